#include "stations/cars/BreakableCar.h"

void BreakableCar::fields(engine::FieldVisitor&) {}
bool BreakableCar::CanTakeStudent() const { return IsFree() && !breakInfo.IsBreak; }
bool BreakableCar::NeedsMechanic() const { return false; }
BreakableCar* BreakableCar::FindBreakCar(const engine::Scene&) { return nullptr; }
void BreakableCar::StartBreakCheck() {}
void BreakableCar::DriveEnded() {}
void BreakableCar::ToBreak() {}
void BreakableCar::Break() {}
void BreakableCar::Repairing(float, Maintainer*) {}
void BreakableCar::OnRepairClick() {}
void BreakableCar::RepairByAds() {}
void BreakableCar::SaveData() const {}
bool BreakableCar::IsCountingDown() const { return false; }
std::string BreakableCar::RecordKey() const { return {}; }
void BreakableCar::AttachBubbleToBody() {}
void BreakableCar::AttachBubbleToCar() {}
void BreakableCar::LeveUpBefore() {}
void BreakableCar::LevelUp() {}
void BreakableCar::start() { Station::start(); }
void BreakableCar::onDestroy() { Station::onDestroy(); }
engine::Routine BreakableCar::DelayCheckIsBreak() { co_return; }
engine::Routine BreakableCar::Wait2Repairing(float) { co_return; }
engine::Routine BreakableCar::Repaired() { co_return; }
void BreakableCar::FindBody() {}
void BreakableCar::LoadRecord() {}
void BreakableCar::ShowWaitingBubble() {}
void BreakableCar::StartRepair(float) {}
void BreakableCar::StartCountdown(float) {}
void BreakableCar::EndOfRepair() {}
void BreakableCar::RestoreRecord() {}
void BreakableCar::CallForRepair() {}
void BreakableCar::ShowBreakModel(bool) {}
void BreakableCar::PayTap() {}
void BreakableCar::Count(bool) {}
