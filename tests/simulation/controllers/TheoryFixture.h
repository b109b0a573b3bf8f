#pragma once

#include "ControllerFixture.h"

#include "framework/client/MyClient.h"
#include "simulation/controllers/Lilun.h"
#include "simulation/controllers/SubjectFour.h"
#include "simulation/controllers/SubjectOne.h"
#include "simulation/facility/Staff.h"
#include "stations/theory/Lilun_Chair.h"
#include "stations/theory/Lilun_Platform.h"
#include "stations/theory/SubjectFour_Computer.h"
#include "stations/theory/SubjectFour_Platform.h"
#include "stations/theory/SubjectOne_Computer.h"
#include "stations/theory/SubjectOne_Platform.h"

#include <cmath>
#include <utility>
#include <vector>

namespace simtest {

// A teacher who counts what the room asks of him.
class CountingTeacher : public GF::Staff {
public:
    int works = 0;
    int idles = 0;
    void Work() override
    {
        ++works;
        Staff::Work();
    }
    void PlayIdleAnim() override
    {
        ++idles;
        Staff::PlayIdleAnim();
    }
};

// The test halls and the classroom built by hand: a lectern, computers or seat rows at level 1.
// Computers: skill 5 (id 1), 7 (id 4), 6 (id 9), gain 3, 2 s. Seat rows of two: gain 4, 20 s.
class TheoryTest : public ControllerTest {
protected:
    TheoryTest()
    {
        computerRow = &row("\t30\tPC\tcomputer\t1\t1#2\t-1.5,0.35,0\t0,90,0\t\t0,0,0\t0,0,0\t\t0\t\t\t\t1#4#5#8#9\t1#4#5#8#9\t"
                           "1!10\t1:5+4:7+5:3+8:2+9:6");
        lecternRow = &row("\t31\tLectern\tlectern\t1\t1#2\t\t\t\t0,0,0\t0,0,0\tidle1#teach\tkeyijiaolian\t\t\t\t5\t5\t1!10\t5:1");
        seatRow = &row("\t32\tSeats\tseat row\t1\t1#2\t-1,0.35,0#1,0.35,0\t0,180,0\t\t0,0,0\t0,0,0\t\t0\t\t\t\t5#8\t5#8\t"
                       "1!10\t5:4+8:20");
    }
    ~TheoryTest() override { MyClient::SceneIndex = 0; }

    // The lectern of `building`, with a platform behaviour P.
    template <class P>
    P& lectern(engine::GameObject& building)
    {
        engine::GameObject& o = scene().createObject("Lectern", &building);
        o.transform().setPosition({0, 0, -16});
        GF::Equipment& e = o.addComponent<GF::Equipment>();
        e.Data = lecternRow;
        e.Level = 1;
        building.getComponent<GF::Building>()->Equipments.emplace_back(&e);
        return o.addComponent<P>();
    }

    // A counting teacher with these buffs (id, value) hired on equipment object `at`.
    CountingTeacher& teach(engine::GameObject& at, std::vector<std::pair<int, float>> buffs = {})
    {
        CountingTeacher& t = scene().createObject("teacher", &at).addComponent<CountingTeacher>();
        for (auto [id, value] : buffs) {
            GF::Buff b;
            b.Id = id;
            b.Value = value;
            t.SD.Buffs.push_back(b);
        }
        at.getComponent<GF::Equipment>()->Staff = &t;
        return t;
    }

    // A test hall of `computers` computers and `places` queue places, started: subject four's
    // when `four`, else subject one's on the current map.
    FacilityController& testHall(bool four, int computers, int places)
    {
        facilityArray(four ? points->SubjectFourPos : points->SubjectOnePos, {0, 0, -10}, places);
        engine::GameObject& b = buildingObject(four ? "M1kemu4" : "M1kemu1");
        FacilityController* hall = nullptr;
        if (four) {
            platform = &lectern<SubjectFour_Platform>(b);
            for (int i = 0; i < computers; ++i)
                pcs.push_back(&station<SubjectFour_Computer>(b, "PC" + std::to_string(i), computerRow, {4.f + 2.f * i, 0, -10}));
            hall = &b.addComponent<SubjectFour>();
        } else {
            platform = &lectern<SubjectOne_Platform>(b);
            for (int i = 0; i < computers; ++i)
                pcs.push_back(&station<SubjectOne_Computer>(b, "PC" + std::to_string(i), computerRow, {4.f + 2.f * i, 0, -10}));
            hall = &b.addComponent<SubjectOne>();
        }
        frames(1);
        return *hall;
    }

    // The classroom with `rows` seat rows of two.
    Lilun& classroom(int rows)
    {
        facilityArray(points->TheoryPos, {0, 0, -30}, 0);
        engine::GameObject& b = buildingObject("M3lilunkejiaoshi");
        platform = &lectern<Lilun_Platform>(b);
        for (int i = 0; i < rows; ++i)
            seatRows.push_back(&station<Lilun_Chair>(b, "Row" + std::to_string(i), seatRow, {0, 0, -34.f - 4.f * i}));
        Lilun& room = b.addComponent<Lilun>();
        frames(1);
        return room;
    }

    // Destroys every student and facility object of the previous case.
    void clear()
    {
        for (Student* s : scene().findObjectsOfType<Student>(true)) scene().destroyImmediate(s->gameObject());
        for (FacilityController* c : scene().findObjectsOfType<FacilityController>(true))
            scene().destroyImmediate(c->gameObject());
        pcs.clear();
        seatRows.clear();
        frames(1);
    }

    // Yaw a and b name the same facing.
    static bool sameYaw(float a, float b) { return std::fabs(std::remainder(a - b, 360.f)) < 0.5f; }

    const GF::DREquipment* computerRow = nullptr;
    const GF::DREquipment* lecternRow = nullptr;
    const GF::DREquipment* seatRow = nullptr;
    engine::Behaviour* platform = nullptr;
    std::vector<ExamComputer*> pcs;
    std::vector<Lilun_Chair*> seatRows;
};

}  // namespace simtest
