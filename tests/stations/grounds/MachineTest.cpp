#include "simulation/controllers/GroundFixture.h"

#include "simulation/controllers/S3WJJ.h"
#include "simulation/controllers/S3YLJ.h"
#include "simulation/controllers/S3SC.h"
#include "stations/grounds/EftContral.h"
#include "stations/grounds/Wajueji_Wajueji.h"
#include "stations/grounds/WajuejiEvent.h"
#include "stations/grounds/Yaluji_Yaluji.h"
#include "stations/grounds/YalujiEvent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace simtest {
namespace {

class MachineTest : public GroundTest {
protected:
    // A road-roller ground of one machine whose clip lasts `length` s and whose lesson lasts
    // `time` s less the coach's time buff (%), its models hearing the events and showing the dust.
    Yaluji_Yaluji& roller(int time, float length, int levels = 1, float timeBuff = 0.f)
    {
        facilityArray(points->RoadRollerPos, {0, 0, -10}, 1);
        engine::GameObject& b = buildingObject("M3yalujichangdi");
        const std::string text = "\t43\tRoller\troller\t3\t1#2\t\t\t\t0,0,0\t0,0,0\t\t0\t\t\t\t14#5#8\t14#5#8\t"
                                 "1!1#1!1#1!1\t5:8+8:" + std::to_string(time) + "+14:8#5:8+8:" +
                                 std::to_string(time) + "+14:8#5:8+8:" + std::to_string(time) + "+14:8";
        Yaluji_Yaluji& m = machine<Yaluji_Yaluji>(b, "Roller", {4, 0, -12}, &row(text), "yaluji_yalu", length, levels);
        for (engine::GameObject* model : models(m)) model->addComponent<YalujiEvent>();
        S3_Gongjugui& c = cabinet(b, {-6, 0, -14}, timeBuff != 0.f);
        if (timeBuff != 0.f) {
            GF::Buff buff;
            buff.Id = 44;
            buff.Value = timeBuff;
            c.gameObject().getComponentInChildren<S3Staff>()->SD.Buffs.push_back(buff);
        }
        b.addComponent<S3YLJ>();
        frames(1);
        return m;
    }

    static std::vector<engine::GameObject*> models(const Station& m)
    {
        std::vector<engine::GameObject*> out;
        for (std::size_t i = 0; i < m.gameObject().childCount(); ++i) out.push_back(m.gameObject().child(i));
        return out;
    }

    static engine::GameObject* dust(engine::GameObject& model)
    {
        const YalujiEvent* e = model.getComponent<YalujiEvent>();
        return e ? e->objEffect.get() : nullptr;
    }

    // Frames until the student is inside the machine; the game time then.
    double board(Student& s)
    {
        EXPECT_TRUE(until([&] { return !s.gameObject().activeSelf(); }));
        return engine->time().time();
    }
};

// One play of the work clip lasts the lesson: a 4 s clip over 8 s plays at half speed, so the
// dust shows from 1/15 s to 110/15 s after the start.
TEST_F(MachineTest, WorkClipIsStretchedOverTheLesson)
{
    Yaluji_Yaluji& m = roller(8, 4.f);
    engine::GameObject& model = *models(m).front();
    Student& s = arrive(points->RoadRollerPos, State::Go2YLJ);
    const double start = board(s);
    EXPECT_FLOAT_EQ(m.animTime, 4.f);
    EXPECT_FLOAT_EQ(model.getComponent<engine::ClipPlayer>()->speed("yaluji_yalu"), 0.5f);
    until([&] { return dust(model) != nullptr; });
    EXPECT_NEAR(engine->time().time() - start, 1.0 / 15.0, 1.0 / 30.0 + 1e-3);
    EXPECT_TRUE(dust(model)->activeSelf());
    until([&] { return !dust(model)->activeSelf(); }, 400);
    EXPECT_NEAR(engine->time().time() - start, 110.0 / 15.0, 1.0 / 30.0 + 1e-3);
    until([&] { return s.curState == State::YLJComplete; }, 400);
    EXPECT_NEAR(engine->time().time() - start, 8.0, 1.0 / 30.0 + 1e-3);
}

// Buffs can take a lesson to no time at all: the clip plays through at once (its effects shown
// and hidden again), never at a speed of 0 / 0 or backwards, and the lesson still ends.
TEST_F(MachineTest, LessonOfNoTimePlaysTheClipThroughAndEnds)
{
    // No time in the table; 6 s less a buff of 150 %.
    for (auto [time, buff] : {std::pair{0, 0.f}, std::pair{6, 150.f}}) {
        SCOPED_TRACE(buff);
        for (Student* old : scene().findObjectsOfType<Student>(true)) scene().destroyImmediate(old->gameObject());
        if (S3YLJ::Instance) scene().destroyImmediate(S3YLJ::Instance->gameObject());
        Yaluji_Yaluji& m = roller(time, 3.7f, 1, buff);
        engine::GameObject& model = *models(m).front();
        Student& s = arrive(points->RoadRollerPos, State::Go2YLJ);
        board(s);
        const float speed = model.getComponent<engine::ClipPlayer>()->speed("yaluji_yalu");
        EXPECT_FALSE(std::isnan(speed));
        EXPECT_GT(speed, 0.f);
        EXPECT_TRUE(until([&] { return s.curState == State::YLJComplete; }, 3));
        EXPECT_EQ(model.getComponent<HeardEvents>()->heard, (std::vector<std::string>{"ShowEft:", "HideEft:"}));
        ASSERT_NE(dust(model), nullptr);
        EXPECT_FALSE(dust(model)->activeSelf());
        EXPECT_FALSE(m.data->IsWork);
    }
}

// The level models share one clip; each fires the events once per play, also after a
// level-up and a second registration.
TEST_F(MachineTest, ClipEventsFireOncePerPlayOnEveryLevelModel)
{
    Yaluji_Yaluji& m = roller(2, 3.7f, 3);
    m.AddEvent();  // a second registration adds nothing
    for (int lesson = 0; lesson < 2; ++lesson) {
        SCOPED_TRACE(lesson);
        engine::GameObject& live = *m.data->ObjCur;
        Student& s = arrive(points->RoadRollerPos, State::Go2YLJ);
        board(s);
        ASSERT_TRUE(until([&] { return s.curState == State::YLJComplete; }, 200));
        EXPECT_EQ(live.getComponent<HeardEvents>()->heard, (std::vector<std::string>{"ShowEft:", "HideEft:"}));
        scene().destroyImmediate(s.gameObject());
        // Up a level: the old model goes, the next one shows, and it finds its body again.
        scene().destroyImmediate(live);
        m.data->ObjCur = m.gameObject().child(0);
        m.data->ObjCur->setActive(true);
        for (auto& callback : m.data->LevelUpCallback) callback();
        EXPECT_EQ(m.objBody.get(), m.data->ObjCur->findChild("cheshen"));
    }
}

// The excavator's events name their machine: a receiver acts only on its own.
TEST_F(MachineTest, ExcavatorEffectsActOnlyForTheirOwnMachine)
{
    facilityArray(points->GarbPos, {0, 0, -10}, 1);
    engine::GameObject& b = buildingObject("M3wajuejichangdi");
    Wajueji_Wajueji& m = machine<Wajueji_Wajueji>(b, "Digger", {4, 0, -12}, machineRow, "wajueji_watu", 11.5f);
    WajuejiEvent& receiver = models(m).front()->addComponent<WajuejiEvent>();
    b.addComponent<S3WJJ>();
    frames(1);
    receiver.Drag("Other");
    EXPECT_EQ(receiver.objDrag.get(), nullptr);
    receiver.Drag("Digger");
    ASSERT_NE(receiver.objDrag.get(), nullptr);
    receiver.Put("Other");
    EXPECT_NE(receiver.objDrag.get(), nullptr);
    receiver.Put("Digger");
    frames(1);
    EXPECT_EQ(receiver.objDrag.get(), nullptr);
}

// After a drive the dust is gone and the tyre marks stay; a level-up takes them with the old
// model, and the car puts them on the new body and shows them.
TEST_F(MachineTest, PracticeCarEffectsFollowTheBodyAcrossALevelUp)
{
    S3SC& g = practiceGround(4, 6, {}, 2);
    for (int i = 0; i < 4; ++i) arrive(points->PlayGroundPos, State::Go2SC);
    ASSERT_TRUE(until([&] { return g._Ches[0]->HasBoarded() && g._Ches[0]->objEffect; }));
    Shicao_che& car = *g._Ches[0];
    EXPECT_TRUE(car.objEffect->activeSelf());
    ASSERT_TRUE(until([&] { return !g._isWork; }, 400));
    ASSERT_TRUE(car.objEffect && car.objTerils[0] && car.objTerils[1]);
    EXPECT_FALSE(car.objEffect->activeSelf());
    EXPECT_TRUE(car.objTerils[0]->activeSelf() && car.objTerils[1]->activeSelf());

    scene().destroyImmediate(*car.data->ObjCur);
    car.data->ObjCur = car.gameObject().child(0);
    car.data->ObjCur->setActive(true);
    for (auto& callback : car.data->LevelUpCallback) callback();
    engine::GameObject* body = car.data->ObjCur->findChild("cheshen");
    ASSERT_EQ(car.objBody.get(), body);
    for (const engine::Ref<engine::GameObject>& e : {car.objEffect, car.objTerils[0], car.objTerils[1]}) {
        ASSERT_TRUE(e);
        EXPECT_EQ(e->parent(), body);
        EXPECT_TRUE(e->activeSelf());
    }
}

// The sign of a staffed cabinet: hidden without a coach, shown on a hire and on every model the
// cabinet levels up to.
TEST_F(MachineTest, CabinetSignShowsWhileACoachIsHired)
{
    engine::GameObject& b = buildingObject("M3yalujichangdi");
    EftContral& sign = station<EftContral>(b, "Cabinet", cabinetRow, {});
    GF::Equipment& e = *sign.gameObject().getComponent<GF::Equipment>();
    for (const char* level : {"lv1", "lv2"}) {
        engine::GameObject& model = scene().createObject(level, &sign.gameObject());
        scene().createObject("tools", &model);
        scene().createObject("sign", &model);
    }
    e.ObjCur = sign.gameObject().child(0);
    frames(1);
    EXPECT_FALSE(e.ObjCur->child(1)->activeSelf());
    coach(sign.gameObject(), {});
    for (auto& callback : e.StaffAction) callback();
    EXPECT_TRUE(e.ObjCur->child(1)->activeSelf());
    scene().destroyImmediate(*e.ObjCur);
    e.ObjCur = sign.gameObject().child(0);
    for (auto& callback : e.LevelUpCallback) callback();
    EXPECT_TRUE(e.ObjCur->child(1)->activeSelf());
}

}  // namespace
}  // namespace simtest
