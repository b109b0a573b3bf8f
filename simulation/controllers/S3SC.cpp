/*
 * Runs a ground where students drive as one group instead of one by one. Dispatch and ReCheck fill
 * _Ready, TryStart puts its members into cars, Ready and MemberLost lead to TryDrive, and
 * SCComplete messages empty _Ready until GroupBack reopens the ground. _isWork separates the two
 * uses of _Ready: while false it holds the joiners, while true the students still out. Joining and
 * pruning for a new group therefore happen only while it is false.
 */
#include "simulation/controllers/S3SC.h"

#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "simulation/MapPoint.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"
#include "stations/grounds/Shicao_che.h"

#include <algorithm>

void S3SC::start()
{
    Instance = this;
    Collect(_Ches);
    MachineGround::start();
}

void S3SC::onDestroy()
{
    if (Instance.get() == this) Instance = nullptr;
    MachineGround::onDestroy();
}

const std::vector<engine::Ref<engine::GameObject>>* S3SC::FacilityPoints(const MapPoint& points) const
{
    return &points.PlayGroundPos;
}

std::vector<std::string> S3SC::CompletionNames() const { return {GF::MVC::MSG::SCComplete}; }

std::vector<Shicao_che*> S3SC::GroupCars() const
{
    std::vector<Shicao_che*> cars;
    for (const engine::Ref<Shicao_che>& c : _Ches)
        if (Shicao_che* car = c.get(); car && car->data && car->data->Level >= 1) cars.push_back(car);
    return cars;
}

bool S3SC::InGroup(const Student& s) const
{
    return std::any_of(_Ready.begin(), _Ready.end(), [&s](const engine::Ref<Student>& m) { return m.get() == &s; });
}

void S3SC::Join(Student& s)
{
    if (!InGroup(s)) _Ready.emplace_back(&s);
}

void S3SC::PruneForming()
{
    std::erase_if(_Ready, [](const engine::Ref<Student>& m) {
        const Student* s = m.get();
        return !s || (s->curState != State::Go2SC && s->curState != State::SC_QueueUp);
    });
}

bool S3SC::Dispatch(Student& s)
{
    if (!_isWork) {
        PruneForming();
        // With three built cars and two members, this arrival makes three and TryStart can
        // succeed; a fourth finds the group full and only queues.
        if (_Ready.size() < GroupCars().size()) Join(s);
        if (InGroup(s) && TryStart()) return true;
    }
    engine::Ref<FacilityController> self(this);
    const bool queued = TakeSlot(SlotsFor(s), s, [self](Student& st) {
        if (FacilityController* c = self.get()) c->QueueUp(st);
    }, "walk");
    if (queued) return true;
    // No place to wait: it leaves the group it joined and does something else.
    if (!_isWork) std::erase_if(_Ready, [&s](const engine::Ref<Student>& m) { return m.get() == &s; });
    return false;
}

void S3SC::ReCheck(Student& s)
{
    if (_isWork) return;
    PruneForming();
    if (_Ready.size() < GroupCars().size()) Join(s);
    TryStart();
}

bool S3SC::TryStart()
{
    const std::vector<Shicao_che*> cars = GroupCars();
    if (cars.empty() || _Ready.size() < cars.size()) return false;
    // A car still busy (its student not yet out) holds the group back until it is free.
    if (std::any_of(cars.begin(), cars.end(), [](const Shicao_che* c) { return c->data->IsWork; })) return false;
    // Set before anyone is sent to a car, so a nested Dispatch or ReCheck cannot form another
    // group.
    _isWork = true;
    ReadyCount = 0;
    // Members beyond the cars (a car gone since they joined) wait for the next group.
    _Ready.resize(cars.size());
    // The loop walks a copy, so a change to _Ready during Use cannot upset it.
    const std::vector<engine::Ref<Student>> group = _Ready;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        Student* member = group[i].get();
        LeaveSlots(SlotsFor(*member), *member);
        cars[i]->Use(*member);
    }
    return true;
}

void S3SC::Ready()
{
    ReadyCount += 1;
    TryDrive();
}

void S3SC::TryDrive()
{
    bool anyAboard = false;
    for (const engine::Ref<Shicao_che>& c : _Ches) {
        const Shicao_che* car = c.get();
        // Empty cars do not count. With two students aboard and a third still walking, nobody
        // drives; the third's boarding, or its loss through MemberLost once its car has let go of
        // it, brings the check back here.
        if (!car || !car->_student) continue;
        if (!car->HasBoarded()) return;  // someone is still on the way
        anyAboard = true;
    }
    if (!anyAboard) return;
    for (const engine::Ref<Shicao_che>& c : _Ches)
        if (Shicao_che* car = c.get(); car && car->HasBoarded()) car->DoWork();
}

void S3SC::MemberLost()
{
    if (!_isWork) return;
    // Only the members some car still holds are out.
    std::erase_if(_Ready, [this](const engine::Ref<Student>& m) {
        return !m || std::none_of(_Ches.begin(), _Ches.end(), [&m](const engine::Ref<Shicao_che>& c) {
                   return c && c->_student.get() == m.get();
               });
    });
    if (_Ready.empty()) {
        GroupBack();
        return;
    }
    TryDrive();
}

void S3SC::GroupBack()
{
    ReadyCount = 0;
    // Must be false before StationFreed, since a student offered a place there could not join a
    // group otherwise.
    _isWork = false;
    StationFreed();
}

void S3SC::HandleNotification(GF::MVC::INotification& notification)
{
    if (notification.Name() != GF::MVC::MSG::SCComplete) {
        FacilityController::HandleNotification(notification);
        return;
    }
    const Student* s = notification.Body().asObject<Student>();
    if (s) CountServed();
    Unlist(s);
    // For a group of three, the list shrinks to two, one, then none, and only the last return
    // reaches GroupBack.
    std::erase_if(_Ready, [s](const engine::Ref<Student>& m) { return !m || m.get() == s; });
    // The ground waits for the whole group.
    if (!_Ready.empty()) return;
    GroupBack();
}

std::vector<Station*> S3SC::Stations() const { return AsStations(_Ches); }
