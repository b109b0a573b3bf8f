#include "ui/guide/UIGuide.h"

engine::Routine UIGuide::Do(int) { co_return; }
void UIGuide::OpenRegistrationUI() {}
void UIGuide::OpenSubjectOneUI() {}
void UIGuide::OnRefreshClick() {}
void UIGuide::BuySubjectOneStaff() {}
engine::Routine UIGuide::BuyStaff() { co_return; }
GF::Building* UIGuide::FirstRunBuilding(bool) const { return nullptr; }
StaffItem* UIGuide::FirstStaffSlot() const { return nullptr; }
UISatffMarket* UIGuide::StaffMarket() const { return nullptr; }
engine::Routine UIGuide::PointAtStaffChange(bool) { co_return; }
engine::Routine UIGuide::OpenDaily() { co_return; }
void UIGuide::SpawnGuideStudent() {}
void UIGuide::Hire(StaffMarketItem&) {}
void UIGuide::EndFirstRunEarly() {}
void UIGuide::Funnel() {}
