#pragma once

#include "ControllerFixture.h"

#include "engine/time/Time.h"
#include "simulation/controllers/Moto.h"
#include "simulation/controllers/SubjectThree.h"
#include "stations/cars/Moto_Moto.h"
#include "stations/cars/SubjectThree_Car.h"
#include "stations/cars/SubjectThree_Pole.h"

#include <string>
#include <vector>

namespace simtest {

// The road course (cars with a coach each, the gate, the gate point and the tour) and the
// motorbike course (bikes with an instructor each), built by hand on the way-point school.
class RoadCourseTest : public ControllerTest {
protected:
    static constexpr float Tour = 30.f;       // car property 8
    static constexpr float CountDown = 5.f;   // gate property 8
    static constexpr float CarPay = 60.f;     // car property 5 at level 1
    static constexpr float CarSkill = 12.f;   // car property 3 at level 1
    static constexpr float BikePay = 12.f;    // bike property 5 at level 1
    static constexpr float BikeSkill = 8.f;   // bike property 10 at level 1

    RoadCourseTest()
    {
        carRow = &row("\t20\tCar\tcar\t2\t1#2\t\t\t\t6,0,0\t0,0,0\tidle1\tkesanjiaolian\t\t\t\t3#5#8\t3#5#8\t1!10#1!10\t"
                      "3:12+5:60+8:30#3:18+5:96+8:30");
        gateRow = &row("\t21\tGate\tgate\t1\t1#2\t\t\t\t0,0,0\t0,0,0\t\t0\t\t\t\t8\t8\t1!10\t8:5");
        bikeRow = &row("\t22\tBike\tbike\t2\t1#2\t\t\t\t5,0,0\t0,0,0\tidle1\tM2keerjiaolian\t\t\t\t10#5\t10#5\t1!10#1!10\t"
                       "5:12+10:8#5:19+10:12");
        auto at = [&](const std::string& name, engine::Vector3 p) {
            engine::GameObject& o = scene().createObject(name, &points->gameObject());
            o.transform().setPosition(p);
            return &o;
        };
        points->OutPos = at("Gate", gatePoint);
        points->Path = {at("Tour0", {10, 0, -50}), at("Tour1", {30, 0, -50}), at("Tour2", {30, 0, -60})};
    }

    // A coach (or instructor) on the station's equipment at its post, with these buffs.
    GF::Staff& coach(Station& st, std::vector<std::pair<int, float>> buffs = {})
    {
        GF::Staff& staff = hire(st, std::move(buffs));
        staff.transform().setLocalPosition(st.gameObject().getComponent<GF::Equipment>()->Data->StaffPos());
        staff.transform().setLocalScale({0.01f, 0.01f, 0.01f});
        return staff;
    }

    // The road course: `carCount` cars in a row (each coached when `coached`), the gate,
    // `places` queue places; started.
    SubjectThree& roadCourse(int carCount, int places, bool coached = true)
    {
        facilityArray(points->SubjectThreePos, {0, 0, -10}, places);
        engine::GameObject& b = buildingObject("M1kemu3");
        for (int i = 0; i < carCount; ++i) {
            SubjectThree_Car& car = station<SubjectThree_Car>(b, "Car" + std::to_string(i), carRow,
                                                              {10.f + 6.f * i, 0, -20});
            car.transform().setEulerAngles({0, 180, 0});
            if (coached) coach(car);
        }
        engine::GameObject& g = scene().createObject("Gate", &b);
        g.transform().setPosition(gatePoint);
        GF::Equipment& e = g.addComponent<GF::Equipment>();
        e.Data = gateRow;
        e.Level = 1;
        gate = &g.addComponent<SubjectThree_Pole>();
        for (const char* name : {"In", "Out"}) {
            engine::GameObject& arm = scene().createObject(name, &g);
            (std::string(name) == "In" ? gate->In : gate->Out).emplace_back(&arm);
        }
        SubjectThree& c = b.addComponent<SubjectThree>();
        frames(1);
        return c;
    }

    SubjectThree_Car& car(const SubjectThree& c, std::size_t i) { return *c.cars.at(i).get(); }

    // The motorbike course with `bikeCount` bikes, each with its instructor when `coached`.
    Moto& bikeCourse(int bikeCount, bool coached = true)
    {
        engine::GameObject& b = buildingObject("M2kemu2");
        for (int i = 0; i < bikeCount; ++i) {
            Moto_Moto& bike = station<Moto_Moto>(b, "Bike" + std::to_string(i), bikeRow, {-20.f, 0, 10.f + 8.f * i});
            engine::GameObject& model = scene().createObject("lv1", &bike.gameObject());
            engine::GameObject& frame = scene().createObject("motuocheguge001", &model);
            frame.transform().setLocalPosition({0, 1, 0});
            scene().createObject("motuocheguge003", &frame).transform().setLocalScale({0.01f, 0.01f, 0.01f});
            bike.gameObject().getComponent<GF::Equipment>()->ObjCur = &model;
            if (coached) coach(bike);
        }
        Moto& m = b.addComponent<Moto>();
        frames(1);
        return m;
    }

    Moto_Moto& bike(const Moto& m, std::size_t i) { return *m.moto.at(i).get(); }

    float now() { return engine->time().time(); }

    const engine::Vector3 gatePoint{10, 0, -40};
    const GF::DREquipment* carRow = nullptr;
    const GF::DREquipment* gateRow = nullptr;
    const GF::DREquipment* bikeRow = nullptr;
    SubjectThree_Pole* gate = nullptr;
};

}  // namespace simtest
