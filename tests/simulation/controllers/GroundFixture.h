#pragma once

#include "ControllerFixture.h"

#include "engine/media/AnimationEventReceiver.h"
#include "engine/media/ClipPlayer.h"
#include "simulation/controllers/MachineGround.h"
#include "simulation/controllers/S3SC.h"
#include "simulation/staff/S3Staff.h"
#include "stations/grounds/S3_Gongjugui.h"
#include "stations/grounds/Shicao_che.h"

#include <string>
#include <vector>

namespace simtest {

// Hears every clip event of the model it sits on, as "function:parameter".
class HeardEvents : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    std::vector<std::string> heard;
    void onAnimationEvent(const engine::AnimationEvent& e) override
    {
        heard.push_back(e.function + ":" + (e.hasInt ? std::to_string(e.intParameter) : e.stringParameter));
    }
};

// Map-3 grounds built by hand: machines with level models that play their work clip, tool
// cabinets with a coach walking two way points, the practice cars.
class GroundTest : public ControllerTest {
protected:
    GroundTest()
    {
        // Lessons of 6 s (property 8), gain 8 (5), skill 8 (14 road roller, 11 excavator, ...).
        machineRow = &row("\t43\tMachine\tmachine\t3\t1#2\t\t\t\t0,0,0\t0,0,0\t\t0\t\t\t\t14#5#8\t14#5#8\t"
                          "1!10#1!10#1!10\t5:8+8:6+14:8+11:8+12:8+13:8#5:9+8:6+14:9#5:10+8:6+14:10");
        carRow = &row("\t59\tCar\tcar\t1\t1#2\t\t\t\t0,0,0\t0,0,0\t\t0\t\t\t\t5#8\t5#8\t1!10\t5:45+8:5");
        cabinetRow = &row("\t44\tCabinet\tcabinet\t1\t1#2\t\t\t\t0,0,3\t0,180,0\tidle1\tM3YLJjiaolian\t\t\t\t5\t5\t"
                          "1!10\t5:4");
    }

    // A machine of kind M with `levels` level models, each playing `clip` (`length` s) and
    // hearing its events; level 1 is the current model.
    template <class M>
    M& machine(engine::GameObject& building, const std::string& name, engine::Vector3 pos, const GF::DREquipment* data,
               const std::string& clip, float length, int levels = 1)
    {
        M& m = station<M>(building, name, data, pos);
        GF::Equipment& e = *m.gameObject().template getComponent<GF::Equipment>();
        e.GUID = name;
        for (int level = 1; level <= levels; ++level) {
            engine::GameObject& model = scene().createObject("lv" + std::to_string(level), &m.gameObject());
            scene().createObject("cheshen", &model);
            model.setActive(level == 1);
            engine::AnimationClip c;
            c.name = clip;
            c.length = length;
            model.addComponent<engine::ClipPlayer>().addClip(c);
            model.addComponent<HeardEvents>();
            if (level == 1) e.ObjCur = &model;
        }
        return m;
    }

    // The ground's tool cabinet; with a coach when `hired`, who walks two way points.
    S3_Gongjugui& cabinet(engine::GameObject& building, engine::Vector3 pos, bool hired)
    {
        S3_Gongjugui& c = station<S3_Gongjugui>(building, "Cabinet", cabinetRow, pos);
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& p = scene().createObject("p" + std::to_string(i), &building);
            p.transform().setPosition(pos + engine::Vector3{-5.f * static_cast<float>(i + 1), 0, 0});
            c.transMovePos.emplace_back(&p);
        }
        if (hired) coach(c.gameObject(), pos + engine::Vector3{0, 0, 3});
        return c;
    }

    S3Staff& coach(engine::GameObject& equipment, engine::Vector3 pos)
    {
        engine::GameObject& o = scene().createObject("coach", &equipment);
        o.transform().setPosition(pos);
        engine::ClipPlayer& player = o.addComponent<engine::ClipPlayer>();
        for (const char* name : {"idle1", "walk", "teach", "command1", "command2"}) {
            engine::AnimationClip c;
            c.name = name;
            c.length = 2.f;
            player.addClip(c);
        }
        S3Staff& staff = o.addComponent<S3Staff>();
        staff.InitData({}, {"idle1"});
        if (GF::Equipment* e = equipment.getComponent<GF::Equipment>()) e->Staff = &staff;
        return staff;
    }

    // A machine ground G over the facility array `array` (entrance at z -10): `count` machines
    // of kind M along x and a cabinet; started.
    template <class G, class M>
    G& machineGround(MapPoint::Points& array, const std::string& building, int count, int places, bool hired,
                     const std::string& clip = "work", float length = 3.f)
    {
        facilityArray(array, {0, 0, -10}, places);
        engine::GameObject& b = buildingObject(building);
        for (int i = 0; i < count; ++i)
            machine<M>(b, "Machine" + std::to_string(i), {4.f + 12.f * i, 0, -14}, machineRow, clip, length);
        cabinet(b, {-6, 0, -14}, hired);
        G& g = b.addComponent<G>();
        frames(1);
        return g;
    }

    // The practical ground: `count` practice cars along x (those in `unbuilt` at level 0), a
    // cabinet with its coach; started.
    S3SC& practiceGround(int count, int places, std::vector<int> unbuilt = {}, int levels = 1)
    {
        facilityArray(points->PlayGroundPos, {0, 0, -10}, places);
        engine::GameObject& b = buildingObject("M3shicaochangdi");
        for (int i = 0; i < count; ++i) {
            Shicao_che& car = machine<Shicao_che>(b, "Car" + std::to_string(i), {4.f + 3.f * i, 0, -14}, carRow,
                                                  "shicao", 36.f, levels);
            car.m_CarType = static_cast<CarType>(i % 4);
            for (int u : unbuilt)
                if (u == i) car.gameObject().getComponent<GF::Equipment>()->Level = 0;
        }
        cabinet(b, {-6, 0, -14}, true);
        S3SC& g = b.addComponent<S3SC>();
        frames(1);
        return g;
    }

    const GF::DREquipment* machineRow = nullptr;
    const GF::DREquipment* carRow = nullptr;
    const GF::DREquipment* cabinetRow = nullptr;
};

}  // namespace simtest
