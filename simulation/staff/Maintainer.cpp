#include "simulation/staff/Maintainer.h"

void Maintainer::DoRepair() {}
void Maintainer::PlayMoneyEffect() {}
