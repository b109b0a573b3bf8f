#pragma once

#include "ControllerFixture.h"

#include "engine/core/AnimationClip.h"
#include "simulation/controllers/SubjectTwo.h"
#include "simulation/staff/Cocah4Two.h"
#include "stations/cars/SubjectTwo_Car.h"
#include "stations/cars/SubjectTwo_OneRoad.h"
#include "stations/cars/SubjectTwo_ThreeRoad.h"
#include "stations/cars/SubjectTwo_TwoRoad.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace simtest {

// The closed course by hand: `cars` practice cars in a row, the three roads (each an equipment
// with its road behaviour), the three routes and a facility array with `places` queue places.
// Each car has three level models holding its body "cheshen".
// Car property 2 (skill) is 10 and 5 (pay) 30 at level 1.
class ClosedCourseTest : public ControllerTest {
protected:
    ClosedCourseTest()
    {
        carRow = &row("\t5\tM1kemu2che\tcar\t3\t1#2\t0,0,0\t0,0,0\t\t0,0,0\t0,0,0\t\t0\t\t\t\t2#5\t2#5\t"
                      "1!10#1!10#1!10\t2:10+5:30#2:15+5:48#2:22+5:75");
        roadRow = &row("\t6\tM1kemu2luduanA\troad\t3\t1#2\t0,0,0\t0,0,0\t\t0,0,0\t0,150,0\tidle1\tkeerjiaolian\t\t\t\t"
                       "2#5\t2#5\t1!1#1!1#1!1\t2:6+5:5#2:11+5:9#2:18+5:15");
    }

    SubjectTwo& course(int carCount, int places = 2)
    {
        facilityArray(points->SubjectTwoPos, {0, 0, -10}, places);
        route(points->APathPos, "A", -20.f);
        route(points->BPathPos, "B", -25.f);
        route(points->CPathPos, "C", -30.f);
        engine::GameObject& b = buildingObject("M1kemu2");
        for (int i = 0; i < carCount; ++i) {
            auto& car = station<SubjectTwo_Car>(b, "Car" + std::to_string(i), carRow, {4.f + 3.f * static_cast<float>(i), 0, -14});
            GF::Equipment& e = *car.gameObject().getComponent<GF::Equipment>();
            e.GUID = "M1kemu2che" + std::to_string(i);
            // A level model per level, each with its body; the first shown.
            for (int level = 1; level <= 3; ++level) {
                engine::GameObject& model = scene().createObject("lv" + std::to_string(level), &car.gameObject());
                scene().createObject("cheshen", &model);
                model.setActive(level == 1);
            }
            e.ObjCur = car.gameObject().child(0);
            cars.push_back(&car);
        }
        roads = {&station<SubjectTwo_OneRoad>(b, "RoadA", roadRow, {0, 0, -20}),
                 &station<SubjectTwo_TwoRoad>(b, "RoadB", roadRow, {0, 0, -25}),
                 &station<SubjectTwo_ThreeRoad>(b, "RoadC", roadRow, {0, 0, -30})};
        SubjectTwo& c = b.addComponent<SubjectTwo>();
        frames(1);
        return c;
    }

    // Drive out along x = -5 to the course start, the course end 20 units further on.
    void route(MapPoint::Points& array, const std::string& name, float z)
    {
        array.clear();
        for (auto [i, p] : {std::pair{0, engine::Vector3{-5, 0, z + 3}}, {1, {-5, 0, z}}, {2, {15, 0, z}}}) {
            engine::GameObject& o = scene().createObject(name + std::to_string(i), &points->gameObject());
            o.transform().setPosition(p);
            array.emplace_back(&o);
        }
    }

    // A road coach with these buffs, placed on the road's equipment the way a hire places him.
    Cocah4Two& coach(SubjectTwo_Road& road, std::vector<std::pair<int, float>> buffs = {})
    {
        engine::GameObject& model = scene().createObject("coach", &road.gameObject());
        auto& anim = model.addComponent<engine::ClipPlayer>();
        for (const char* clip : {"idle1", "command1", "command2", "run"}) {
            engine::AnimationClip c;
            c.name = clip;
            c.length = 2.f;
            anim.addClip(c);
        }
        Cocah4Two& coach = model.addComponent<Cocah4Two>();
        for (auto [id, value] : buffs) {
            GF::Buff b;
            b.Id = id;
            b.Value = value;
            coach.SD.Buffs.push_back(b);
        }
        coach.m_Anim = &anim;
        GF::Equipment& equipment = *road.gameObject().getComponent<GF::Equipment>();
        equipment.Staff = &coach;
        for (const auto& action : std::vector(equipment.StaffAction))
            if (action) action();
        return coach;
    }

    // Stage of every car, in order.
    void stages(std::initializer_list<CarState> held)
    {
        std::size_t i = 0;
        for (CarState s : held) cars.at(i++)->curState = s;
    }

    const GF::DREquipment* carRow = nullptr;
    const GF::DREquipment* roadRow = nullptr;
    std::vector<SubjectTwo_Car*> cars;
    std::vector<SubjectTwo_Road*> roads;
};

}  // namespace simtest
