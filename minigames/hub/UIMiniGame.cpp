#include "minigames/hub/UIMiniGame.h"

void UIMiniGame::UseHp() { --hp; }
