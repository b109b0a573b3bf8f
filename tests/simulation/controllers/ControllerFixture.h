#pragma once

#include "../student/StudentFixture.h"

#include "data/DREquipment.h"
#include "simulation/controllers/FacilityController.h"
#include "simulation/controllers/Registration.h"
#include "simulation/facility/Staff.h"
#include "stations/Registration_Chair.h"
#include "stations/Registration_OfficeTable.h"
#include "stations/Station.h"

#include <deque>
#include <string>
#include <vector>

namespace simtest {

// A one-student station that serves for `serviceTime` seconds and reports
// "MSG_SubjectOneComplete", busy flag cleared first.
class HallDesk : public Station {
public:
    float serviceTime = 1.f;
    engine::Ref<Student> serving;

    void Use(Student& s) override
    {
        serving = &s;
        engine::Ref<HallDesk> self(this);
        TakeOne(s, State::DoSubjectOne, Position(), [self](Student& st) {
            if (!self) return;
            self->WaitService(st, self->serviceTime, [self](Student& done) {
                self->data->IsWork = false;
                self->serving = nullptr;
                done.ChangeState(State::SubjectOneComplete);
                self->SendNotification("MSG_SubjectOneComplete", &done);
            }, [self] { self->Release(); }, "Wait2Complete");
        });
    }
};

// The smallest queueing facility: its desks, its facility array, the queue facing 180.
class Hall : public FacilityController {
public:
    std::vector<engine::Ref<HallDesk>> desks;

protected:
    void start() override
    {
        for (HallDesk* d : gameObject().getComponentsInChildren<HallDesk>(true)) desks.emplace_back(d);
        FacilityController::start();
    }
    State GoingState() const override { return State::Go2SubjectOne; }
    State QueueState() const override { return State::SubjectOne_QueueUp; }
    float QueueYaw(const Student&) const override { return 180.f; }
    const std::vector<engine::Ref<engine::GameObject>>* FacilityPoints(const MapPoint& p) const override
    {
        return &p.SubjectOnePos;
    }
    std::vector<std::string> CompletionNames() const override { return {"MSG_SubjectOneComplete"}; }
    std::vector<Station*> Stations() const override
    {
        std::vector<Station*> out;
        for (const auto& d : desks) out.push_back(d.get());
        return out;
    }
};

// The way-point school with facilities built by hand: a building object, its equipment (each
// at level 1 with a station behaviour), the controller; the facility array is the entrance,
// the exit and `places` queue places one unit apart.
class ControllerTest : public StudentTest {
protected:
    ControllerTest()
    {
        deskRow = &row("\t8\tDesk\tdesk\t3\t1#2\t0,0,1\t0,180,0\t\t0,0,-2\t0,90,0\tidle1\tM1qiantai\t\t\t\t5#8\t5#8\t"
                       "1!300#1!300#1!300\t5:10+8:20#5:12+8:18#5:100+8:10");
        chairRow = &row("\t9\tChair\tbench\t1\t1#2\t0,0,0#1,0,0\t0,90,0\t\t0,0,0\t0,0,0\tidle1\t0\t\t\t\t8\t8\t1!10\t8:0");
    }

    const GF::DREquipment& row(const std::string& text)
    {
        GF::DREquipment& r = rows_.emplace_back();
        EXPECT_TRUE(r.ParseDataRow(text, nullptr)) << text;
        return r;
    }

    void facilityArray(MapPoint::Points& array, engine::Vector3 entrance, int places, float firstPlace = 1.f)
    {
        array.clear();
        auto at = [&](const std::string& name, engine::Vector3 p) {
            engine::GameObject& o = scene().createObject(name, &points->gameObject());
            o.transform().setPosition(p);
            array.emplace_back(&o);
        };
        at("In", entrance);
        at("Out", entrance + engine::Vector3{0, 0, 3});
        for (int i = 0; i < places; ++i) at("Queue" + std::to_string(i), entrance - engine::Vector3{0, 0, firstPlace + i});
    }

    template <class S>
    S& station(engine::GameObject& building, const std::string& name, const GF::DREquipment* data, engine::Vector3 pos)
    {
        engine::GameObject& o = scene().createObject(name, &building);
        o.transform().setPosition(pos);
        GF::Equipment& e = o.addComponent<GF::Equipment>();
        e.Data = data;
        e.Level = 1;
        building.getComponent<GF::Building>()->Equipments.emplace_back(&e);
        return o.addComponent<S>();
    }

    engine::GameObject& buildingObject(const std::string& name)
    {
        engine::GameObject& b = scene().createObject(name);
        b.addComponent<GF::Building>().Level = 1;
        return b;
    }

    // A receptionist with these buffs (id, value) on the equipment of station st.
    GF::Staff& hire(Station& st, std::vector<std::pair<int, float>> buffs = {})
    {
        GF::Staff& staff = scene().createObject("staff", &st.gameObject()).addComponent<GF::Staff>();
        for (auto [id, value] : buffs) {
            GF::Buff b;
            b.Id = id;
            b.Value = value;
            staff.SD.Buffs.push_back(b);
        }
        st.gameObject().getComponent<GF::Equipment>()->Staff = &staff;
        return staff;
    }

    // A hall of `desks` desks whose array has `places` queue places, started.
    Hall& hall(int deskCount, int places, float firstPlace = 1.f)
    {
        facilityArray(points->SubjectOnePos, {0, 0, -10}, places, firstPlace);
        engine::GameObject& b = buildingObject("M1kemu1");
        for (int i = 0; i < deskCount; ++i)
            station<HallDesk>(b, "Desk" + std::to_string(i), deskRow, {4.f + 2.f * i, 0, -10});
        Hall& h = b.addComponent<Hall>();
        frames(1);
        return h;
    }

    // The enrolment office: desks (unstaffed), benches, `places` queue places; started.
    Registration& office(int deskCount, int chairCount, int places)
    {
        facilityArray(points->RegistrationPos, {0, 0, -20}, places);
        engine::GameObject& b = buildingObject("M1baomingchu");
        for (int i = 0; i < deskCount; ++i)
            station<Registration_OfficeTable>(b, "Desk" + std::to_string(i), deskRow, {4.f + 2.f * i, 0, -20});
        for (int i = 0; i < chairCount; ++i)
            station<Registration_Chair>(b, "Chair" + std::to_string(i), chairRow, {-4.f - 3.f * i, 0, -20});
        Registration& r = b.addComponent<Registration>();
        frames(1);
        return r;
    }

    // A student that reaches the entrance of `array` in its going state; its arrival (the next
    // physics step) hands it to the facility's controller.
    Student& arrive(const MapPoint::Points& array, State going)
    {
        Student& s = person(MapPoint::PositionOf(array, 0));
        s.ChangeState(going);
        frames(1);
        return s;
    }

    // Which slot of the facility s holds; -1 for none.
    static int slotOf(const FacilityController& c, const Student& s)
    {
        const auto& slots = c.data->QueueUpData;
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i].student.get() == &s) return static_cast<int>(i);
        return -1;
    }

    std::deque<GF::DREquipment> rows_;
    const GF::DREquipment* deskRow = nullptr;
    const GF::DREquipment* chairRow = nullptr;
};

}  // namespace simtest
