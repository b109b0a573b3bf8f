#include "ui/offers/UIGetMoney.h"

void UIGetMoney::InitData(GF::NormalEventData, std::function<void(bool)>) {}
