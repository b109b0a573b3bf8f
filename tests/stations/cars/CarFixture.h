/*
 * Builds by hand the scene that repair tests need: exam cars with level models, broken looks,
 * bubble and effects, a garage with one chair, and a mechanic. Equipment takes its data from table
 * rows parsed out of text and kept in the fixture. A garage has to exist before mechanic(), which
 * creates him as its child, and listen() has to run before heard(), which reads the recorder made
 * there. The three builders run a frame before they return, so a test gets objects that have
 * already started.
 */
#pragma once

#include "../../simulation/student/StudentFixture.h"

#include "data/DREquipment.h"
#include "data/DataManager.h"
#include "engine/media/Renderer.h"
#include "engine/nav/NavAgent.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/WorldText.h"
#include "simulation/controllers/Carage.h"
#include "simulation/staff/Maintainer.h"
#include "stations/cars/BreakableCar.h"
#include "stations/garage/Carage_Chair.h"

#include <deque>
#include <string>

namespace simtest {

// The smallest exam car: only its kind.
class TestCar : public BreakableCar {
public:
    explicit TestCar(CarKind kind) : kind(kind) {}
    CarKind Kind() const override { return kind; }
    CarKind kind;
};

// Exam cars with their repair parts, a garage whose chair sets the repair time and pays 39 a
// repair, and mechanics, all built by hand on the student school.
class CarTest : public StudentTest {
protected:
    CarTest()
    {
        carRow = &row("\t2\tCar\tcar\t3\t1#2\t0,0,1\t0,0,0\t\t0,0,-2\t0,0,0\tidle1\t0\t\t\t\t2#8\t5#8\t"
                      "1!100#1!200#1!300\t2:5+8:10+5:6#2:7+8:9+5:7#2:9+8:8+5:8");
        // The parameter list belongs to a process-wide singleton. It is cleared here and again in
        // the destructor, so that a break chance set by one test cannot reach another.
        GF::DataManager::Instance().adsParameters.clear();
    }
    ~CarTest() override { GF::DataManager::Instance().adsParameters.clear(); }

    const GF::DREquipment& row(const std::string& text)
    {
        GF::DREquipment& r = rows_.emplace_back();
        // EXPECT is used because ASSERT cannot return from a function with a result; a bad row
        // fails the test, yet the caller still gets a reference.
        EXPECT_TRUE(r.ParseDataRow(text, nullptr)) << text;
        return r;
    }

    // The garage at `level`; its chair's service time is `chairTime`, its pay 39.
    void garageAt(int level, int chairTime)
    {
        // The last field holds the chair's effects, pay under 5 and service time under 8: a
        // chairTime of 120 gives "5:39+8:120".
        const GF::DREquipment& chairRow =
            row("\t5\tChair\tchair\t1\t1#2\t0,0,1\t0,0,0\t\t0,0,0\t0,0,0\tidle1\t0\t\t\t\t5#8\t5#8\t1!400\t5:39+8:" +
                std::to_string(chairTime));
        garageObject = &scene().createObject("M1weixiuchang");
        garageObject->transform().setPosition({-30, 0, 0});
        auto& building = garageObject->addComponent<GF::Building>();
        building.Level = level;
        engine::GameObject& chair = scene().createObject("Chair", garageObject);
        GF::Equipment& e = chair.addComponent<GF::Equipment>();
        e.Data = &chairRow;
        e.Level = 1;
        // The chair is entered in the building before the garage component is added, so it is in
        // place when the garage first runs.
        building.Equipments.emplace_back(&e);
        chair.addComponent<Carage_Chair>();
        garageObject->addComponent<Carage>();
        frames(1);
    }

    // Appends an entry instead of replacing one, so a test that changes the chance has to clear
    // the list first. The value is a percentage: 100 makes the check break the car, 0 prevents it.
    void chance(float percent)
    {
        GF::AdsParameter p;
        p.Id = 5;
        p.Parameter1 = percent;
        GF::DataManager::Instance().adsParameters.push_back(p);
    }

    // A built car at x with level models lv1..lv3 (each holding "cheshen"), broken looks b1..b3,
    // the bubble (sign, ring, wrench, countdown), the two effects and the money text.
    TestCar& car(CarKind kind, const std::string& guid, float x, int level = 1)
    {
        engine::GameObject& o = scene().createObject(guid);
        o.transform().setPosition({x, 0, 20});
        GF::Equipment& e = o.addComponent<GF::Equipment>();
        e.Data = carRow;
        e.Level = level;
        e.GUID = guid;
        // The model of the given level is the one left active and becomes ObjCur. A level outside
        // 1 to 3 would leave ObjCur unassigned, and brokenLook() dereferences it.
        for (int i = 1; i <= 3; ++i) {
            engine::GameObject& model = scene().createObject("lv" + std::to_string(i), &o);
            scene().createObject("cheshen", &model);
            model.setActive(i == level);
            if (i == level) e.ObjCur = &model;
        }
        engine::GameObject& broken = scene().createObject("objBreakCar", &o);
        for (int i = 1; i <= 3; ++i) scene().createObject("b" + std::to_string(i), &broken).setActive(false);
        broken.setActive(false);
        engine::GameObject& bubble = scene().createObject("objEmoji", &o);
        engine::GameObject& body = scene().createObject("body", &bubble);
        // The order of these four children matters, because bubblePart() finds them by index: 0
        // sign, 1 ring, 2 wrench, 3 countdown.
        scene().createObject("sign", &body);
        scene().createObject("ring", &body).addComponent<engine::MeshRenderer>();
        scene().createObject("wrench", &body);
        scene().createObject("countdown", &body).addComponent<engine::WorldText>();
        bubble.setActive(false);
        engine::GameObject& money = scene().createObject("objMoney", &o);
        money.addComponent<engine::WorldText>();
        money.setActive(false);
        // The parts are assigned after the component is added but before the frame below, in which
        // the car starts and may already need them to show a restored breakdown.
        TestCar& c = o.addComponent<TestCar>(kind);
        c.objBreakCar = &broken;
        c.objEmoji = &bubble;
        c.objMoney = &money;
        c.BreakEft = &scene().createObject("BreakEft", &o);
        c.RepairEft = &scene().createObject("RepairEft", &o);
        c.BreakEft->setActive(false);
        c.RepairEft->setActive(false);
        frames(1);
        return c;
    }

    Maintainer& mechanic()
    {
        engine::GameObject& o = scene().createObject("weixiugong", garageObject);
        Maintainer& m = o.addComponent<Maintainer>();
        engine::NavAgent& agent = o.addComponent<engine::NavAgent>();
        // From the garage at x -30 to a car at x 0, z 20 is about 36 units, so the walk takes
        // roughly a second.
        agent.setSpeed(40.f);
        m._ai = &agent;
        frames(1);
        return m;
    }

    static engine::GameObject* bubblePart(const BreakableCar& c, std::size_t i) { return c.objEmoji->child(0)->child(i); }
    static std::string countdown(const BreakableCar& c)
    {
        return bubblePart(c, 3)->getComponent<engine::WorldText>()->text();
    }
    bool brokenLook(const BreakableCar& c) const
    {
        // The look counts as broken when all three hold together. A false result therefore means
        // that at least one is missing, not that the car looks whole.
        return c.objBreakCar->activeSelf() && !c.data->ObjCur->activeSelf() && c.BreakEft->activeSelf();
    }
    int heard(const std::string& name) const
    {
        int n = 0;
        for (const std::string& h : carRecorder->heard) n += h == name;
        return n;
    }
    void listen() { carRecorder = &scene().createObject("CarRecorder").addComponent<Recorder>(std::vector<std::string>{"MSG_CarRepair", "MSG_BuildEquipment"}); }
    // Turns seconds into the nearest whole number of frames at 30 a second: 0.2 s is 6 frames, 8 s
    // is 240.
    void seconds(float s) { frames(static_cast<int>(s * 30.f + 0.5f)); }

    const GF::DREquipment* carRow = nullptr;
    // A deque, because adding at its end leaves references to earlier rows valid; carRow and the
    // Data of the built equipment point into it.
    std::deque<GF::DREquipment> rows_;
    engine::GameObject* garageObject = nullptr;
    Recorder* carRecorder = nullptr;
};

}  // namespace simtest
