/*
 * Runs a lesson from arrival to report. Use sends the student over, DoWork hides it and starts the
 * clip, and Wait2Complete leads either to Finish, which pays and teaches, or to a cancel path that
 * only lets the student out and frees the machine. Clip players and their events are set up once
 * at start; a level-up only looks up the new model's body.
 */
#include "stations/grounds/Machine.h"

#include "engine/core/GameObject.h"
#include "engine/media/ClipPlayer.h"
#include "simulation/controllers/MachineGround.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"
#include "stations/Emoji.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int TimeProperty = 8;
constexpr int GainProperty = 5;
// Clip events are given in frames at 30 per second, so frame 45 falls at 1.5 s.
constexpr float FrameTime = 1.f / 30.f;

}  // namespace

engine::AnimationEvent Machine::Event(int frame, std::string function)
{
    engine::AnimationEvent e;
    e.time = static_cast<float>(frame) * FrameTime;
    e.function = std::move(function);
    return e;
}

engine::AnimationEvent Machine::Event(int frame, std::string function, int parameter)
{
    engine::AnimationEvent e = Event(frame, std::move(function));
    e.intParameter = parameter;
    e.hasInt = true;
    return e;
}

engine::AnimationEvent Machine::Event(int frame, std::string function, std::string parameter)
{
    engine::AnimationEvent e = Event(frame, std::move(function));
    e.stringParameter = std::move(parameter);
    return e;
}

void Machine::start()
{
    Station::start();
    _anims.clear();
    for (engine::ClipPlayer* p : gameObject().getComponentsInChildren<engine::ClipPlayer>(true)) _anims.emplace_back(p);
    // The first player's clip length stands for all levels, so the models' work clips need equal
    // lengths to fill the lesson exactly. With no player it is 0.
    animTime = _anims.empty() ? 0.f : _anims.front()->clipLength(m_lesson.clip);
    FindBody();
    // Must follow the filling of _anims, since events go only to the players listed there.
    AddEvent();
    if (GF::Equipment* e = data.get()) {
        engine::Ref<Machine> self(this);
        e->LevelUpCallback.push_back([self] {
            if (Machine* m = self.get()) m->LevelUp();
        });
    }
}

void Machine::LevelUp() { FindBody(); }

void Machine::FindBody()
{
    engine::GameObject* model = data ? data->ObjCur.get() : nullptr;
    objBody = model ? model->findChild("cheshen") : nullptr;
}

void Machine::AddEvent()
{
    const std::vector<engine::AnimationEvent> events = ClipEvents();
    for (const engine::Ref<engine::ClipPlayer>& p : _anims)
        if (engine::ClipPlayer* player = p.get())
            for (const engine::AnimationEvent& e : events) player->addEvent(m_lesson.clip, e);
}

void Machine::PlayAnim(float speed, const std::string& clip)
{
    // The players of models destroyed by a level-up read as null; those of the hidden later
    // levels are left alone, or they would play the lesson out once shown.
    for (const engine::Ref<engine::ClipPlayer>& p : _anims)
        if (engine::ClipPlayer* player = p.get(); player && player->gameObject().activeInHierarchy()) {
            player->setSpeed(clip, speed);
            player->play(clip);
        }
}

// A 6 s clip over a 12 s lesson gives 6 / 12 = 0.5, half speed.
float Machine::SpeedFor(float time) const
{
    if (time > 0.f) return animTime / time;
    return std::numeric_limits<float>::infinity();
}

float Machine::GetTime() const
{
    // The floor keeps a large time buff from giving a negative wait; 0 then takes the infinite
    // branch of SpeedFor.
    return std::max(0.f, BuildingBuff(m_lesson.timeBuff, Property(TimeProperty), false));
}

float Machine::GetGain() const { return BuildingBuff(m_lesson.gainBuff, Property(GainProperty), true); }

MachineGround* Machine::Ground() const { return dynamic_cast<MachineGround*>(Controller()); }

void Machine::Hide(Student& s) { s.gameObject().setActive(false); }

void Machine::Show(Student& s) { s.gameObject().setActive(true); }

void Machine::Use(Student& s)
{
    engine::Ref<Machine> self(this);
    TakeOne(s, m_lesson.doing, Position() + m_lesson.approach, [self](Student& st) {
        if (Machine* m = self.get()) m->DoWork(st);
    });
}

void Machine::DoWork(Student& s)
{
    if (MachineGround* ground = Ground()) ground->StaffWork();
    s.StopMove(s.transform().eulerAngles(), false);
    Hide(s);
    // The speed and the wait below both come from GetTime within the same step, so the clip and
    // the lesson end together.
    PlayAnim(SpeedFor(GetTime()), m_lesson.clip);
    Wait2Complete(s);
}

void Machine::Wait2Complete(Student& s)
{
    engine::Ref<Machine> self(this);
    // The cancel callback is handed no student, so it needs its own reference, which may be null
    // by then.
    engine::Ref<Student> student(&s);
    WaitService(s, GetTime(), [self](Student& st) {
        if (Machine* m = self.get()) m->Finish(st);
    }, [self, student] {
        // Sent elsewhere while inside (it graduated): it comes out all the same.
        if (Student* st = student.get()) Show(*st);
        if (Machine* m = self.get()) m->Release();
    }, "Wait2Complete");
}

// Reached only when the service wait runs its full time; a cancelled lesson pays no gain and
// raises no skill.
void Machine::Finish(Student& s)
{
    if (data) data->IsWork = false;
    Show(s);
    s.ChangeState(m_lesson.complete);
    s.PlayMoneyEffect(GetGain());
    s.Delay2ShowToast(0.f, State::Graduate);
    if (m_lesson.skill && m_lesson.skillProperty > 0) {
        // The member pointer picks which skill of the student's data this lesson raises, and the
        // reference writes straight into it.
        float& skill = s.data.*m_lesson.skill;
        const float before = skill;
        skill = before + Property(m_lesson.skillProperty);
        // The bar runs from the old to the new share on a curve that nears 1 but never reaches it:
        // 20 raised by 10 goes from 20 / 100 = 0.2 to 30 / 110, about 0.27.
        if (Emoji* bubble = s.emoji.get(); bubble && m_lesson.bar)
            (bubble->*m_lesson.bar)(before / (before + 80.f), skill / (skill + 80.f), 1.f);
    }
    SendNotification(m_lesson.report, &s);
}
