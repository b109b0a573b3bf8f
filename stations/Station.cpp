/*
 * Carries a student through a station: TakeOne marks the equipment busy, WalkIn starts the walk
 * with a watching routine beside it, and WaitService times the stay. The state a student has when
 * a step begins serves as proof that it still belongs here; once curState differs, the step runs
 * its release callback instead. Lookups fall back to a neutral value when equipment, building or
 * staff is absent.
 */
#include "stations/Station.h"

#include "data/DREquipment.h"
#include "engine/core/GameObject.h"
#include "engine/time/Wait.h"
#include "framework/client/MyDebug.h"
#include "simulation/controllers/FacilityController.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Staff.h"
#include "simulation/student/Student.h"
#include "stations/SeatMap.h"

#include <memory>

void Station::start() { data = gameObject().getComponent<GF::Equipment>(); }

bool Station::IsFree() const { return data && data->Level >= 1 && !data->IsWork; }

void Station::Use(Student&)
{
    MyDebug::LogError("station " + gameObject().name() + " takes no student this way");
}

FacilityController* Station::Controller() const { return gameObject().getComponentInParent<FacilityController>(); }

GF::Building* Station::OwnBuilding() const
{
    if (FacilityController* c = Controller()) return c->data.get();
    return nullptr;
}

GF::Staff* Station::OwnStaff() const { return data ? data->Staff.get() : nullptr; }

void Station::AddSeats(SeatMap& seats) const
{
    if (data && data->Data)
        for (const engine::Vector3& offset : data->Data->StudentPos()) seats.Add(offset);
}

float Station::Property(int id) const { return data ? static_cast<float>(data->GetCurPropertyWithLink(id)) : 0.f; }

float Station::BuildingBuff(int id, float value, bool isAdd) const
{
    const GF::Building* building = OwnBuilding();
    if (!building) return value;
    // Buffs chain: each staff member gets the value the one before returned, so the order of
    // Equipments can matter when additions and factors mix.
    for (const engine::Ref<GF::Equipment>& e : building->Equipments)
        if (e && e->Staff) value = e->Staff->UseBuff(id, value, isAdd);
    return value;
}

float Station::OwnStaffBuff(int id, float value, bool isAdd) const
{
    const GF::Staff* staff = OwnStaff();
    return staff ? staff->UseBuff(id, value, isAdd) : value;
}

engine::Vector3 Station::Position() const { return transform().position(); }

engine::Vector3 Station::StudentPos(std::size_t k) const
{
    if (!data || !data->Data || k >= data->Data->StudentPos().size()) return {};
    return data->Data->StudentPos()[k];
}

engine::Vector3 Station::StudentRotate(std::size_t k) const
{
    if (!data || !data->Data || k >= data->Data->StudentRotate().size()) return {};
    return data->Data->StudentRotate()[k];
}

void Station::StaffWork() const
{
    if (GF::Staff* staff = OwnStaff()) staff->Work();
}

void Station::StaffIdle() const
{
    if (GF::Staff* staff = OwnStaff()) staff->PlayIdleAnim();
}

void Station::TakeOne(Student& s, State doing, engine::Vector3 approach, Arrival arrive, const std::string& clip)
{
    if (data) data->IsWork = true;
    // The state must change before WalkIn, which reads curState as the one to watch for.
    s.ChangeState(doing);
    engine::Ref<Station> self(this);
    WalkIn(s, approach, std::move(arrive), clip, [self] {
        if (Station* st = self.get()) st->Release();
    });
}

void Station::WalkIn(Student& s, engine::Vector3 approach, Arrival arrive, const std::string& clip,
                     std::function<void()> release)
{
    // Shared by the walk callback and the watching routine, as either may outlast the other.
    auto arrived = std::make_shared<bool>(false);
    engine::Ref<Station> self(this);
    const State doing = s.curState;
    s.Move2Pos(approach, [self, arrived, doing, arrive = std::move(arrive)](Student& st) {
        // A student sent elsewhere on the way may still carry this callback; the watch has
        // given the station back for it already.
        if (!self || st.curState != doing) return;
        *arrived = true;
        // The flag is set before this call, so a state change made inside arrive is not taken for
        // a student who left on the way.
        arrive(st);
    }, clip);
    startRoutine(WatchWalk(engine::Ref<Student>(&s), doing, arrived, std::move(release)), "WatchWalk");
}

engine::Routine Station::WatchWalk(engine::Ref<Student> s, State doing, std::shared_ptr<bool> arrived,
                                   std::function<void()> release)
{
    // The condition only points into this frame: it owns nothing that could be released twice.
    const engine::Ref<Student>* student = &s;
    const bool* reached = arrived.get();
    // Wakes on arrival, on the student's destruction or on a change of state. Only the last two
    // lead to release; after an arrival, giving the station back is up to the arrive callback and
    // the wait it starts.
    co_await engine::Wait::until([student, reached, doing] {
        return *reached || !*student || (*student)->curState != doing;
    });
    if (!*reached) release();
}

void Station::WaitService(Student& s, float time, Arrival end, std::function<void()> release, std::string name)
{
    startRoutine(Serve(engine::Ref<Student>(&s), s.curState, time, std::move(end), std::move(release)), std::move(name));
}

engine::Routine Station::Serve(engine::Ref<Student> s, State doing, float time, Arrival end,
                               std::function<void()> release)
{
    // The student is checked only once the full time is over, so a station whose student leaves
    // early stays busy until then.
    co_await engine::Wait::seconds(time);
    if (Student* student = s.get(); student && student->curState == doing)
        end(*student);
    else
        release();
}

void Station::Release()
{
    // Cleared before StationFreed, so the controller finds this station free when it looks for a
    // place for its waiting students.
    if (data) data->IsWork = false;
    StaffIdle();
    if (FacilityController* c = Controller()) c->StationFreed();
}
