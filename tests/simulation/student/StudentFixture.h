#pragma once

#include "../FacilityFixture.h"

#include "data/DRBuilding.h"
#include "engine/core/Template.h"
#include "engine/media/ClipPlayer.h"
#include "engine/nav/NavAgent.h"
#include "engine/time/Time.h"
#include "simulation/MapPoint.h"
#include "simulation/student/Student.h"
#include "stations/Emoji.h"
#include "stations/StationsTypes.h"

#include <deque>
#include <set>
#include <string>

namespace simtest {

// The small school with its way-points: two entrances, one born, wander and passer-by point
// each, the three parent nodes, every facility array as [entrance, exit, queue place], the
// bus route, and a chain of buildings for the next-activity draw.
class StudentTest : public FacilityTest {
protected:
    StudentTest()
    {
        registerStationsTypes(engine::TypeRegistry::instance());
        engine::GameObject& root = scene().createObject("MapPoint");
        points = &root.addComponent<MapPoint>();
        auto at = [&](const std::string& name, engine::Vector3 p) -> engine::GameObject* {
            engine::GameObject& o = scene().createObject(name, &root);
            o.transform().setPosition(p);
            return &o;
        };
        points->EnterPos = {at("Enter0", {-20, 0, 0}), at("Enter1", {20, 0, 0})};
        points->BornPos = {at("Born", {0, 0, 5})};
        points->AIPos = {at("AI", {5, 0, 5})};
        points->NpcPos = {at("Npc", {-5, 0, 5})};
        points->NpcNode = at("NpcNode", {});
        points->StudentNode = at("StudentNode", {});
        points->TemporaryStudentNode = at("TemporaryStudentNode", {});
        float x = 0.f;
        for (MapPoint::Points* facility :
             {&points->RegistrationPos, &points->ToiletPos, &points->SubjectOnePos, &points->SubjectTwoPos,
              &points->SubjectThreePos, &points->SubjectFourPos, &points->DiningHallPos, &points->ShopNode,
              &points->Yiwushi, &points->TheoryPos, &points->RoadRollerPos, &points->GarbPos, &points->SlagCarPos,
              &points->LoaderCarPos, &points->PlayGroundPos}) {
            x += 2.f;
            *facility = {at("In", {x, 0, -6}), at("Out", {x, 0, -9}), at("Queue", {x, 0, -12})};
        }
        points->TemporaryCarPos = {at("Bus0", {0, 0, 30}), at("Bus1", {0, 0, 20}), at("Bus2", {0, 0, 10}),
                                   at("Bus3", {30, 0, 10})};
        manager->InitData();
    }

    // The buildings of the chains of the three maps, by name, those in `built` at level 1.
    void chain(std::set<std::string> built)
    {
        engine::GameObject& root = scene().createObject("Chain");
        GF::Map& map = root.addComponent<GF::Map>();
        int id = 10;
        for (const char* name :
             {"M1kemu1", "M1kemu2", "M1kemu3", "M1kemu4", "M1canting", "M1weishengjian", "M2kemu1", "M2kemu2",
              "M2canting", "M2weishengjian", "M2shangdian", "M3yalujichangdi", "M3wajuejichangdi",
              "M3zhatuchechangdi", "M3zhuangzaijichangdi", "M3canting", "M3weishengjian", "M3lilunkejiaoshi",
              "M3shicaochangdi"}) {
            GF::DRBuilding& row = rows.emplace_back();
            row.ParseDataRow("\t" + std::to_string(id++) + "\t" + name + "\tx\t1\t0\t0\t0\t0\t5\tDesk+0+1", nullptr);
            GF::Building& b = scene().createObject(name, &root).addComponent<GF::Building>();
            b.Data = &row;
            b.Level = built.count(name) ? 1 : 0;
            map.Buildings.emplace_back(&b);
        }
    }

    // A person from the fixture model at pos, set up like every agent.
    Student& person(engine::Vector3 pos = {}, StudentData record = StudentData("xueyuannan1_1"))
    {
        auto model = AssetManager::Instance().LoadAsset<engine::Template>("character", "xueyuannan1_1");
        engine::GameObject& o = model->instantiate(scene());
        o.transform().setPosition(pos);
        Student& s = o.addComponent<Student>();
        s.InitData(std::move(record));
        return s;
    }

    // Frames until pred holds; false when it never does within the limit.
    template <class Pred>
    bool until(Pred pred, int limit = 600)
    {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            engine->tick();
        }
        return pred();
    }

    static std::string clip(const Student& s) { return s._anim->currentClip(); }

    MapPoint* points = nullptr;
    std::deque<GF::DRBuilding> rows;
};

}  // namespace simtest
