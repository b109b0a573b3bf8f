/*
 * Takes a student through one drive as a chain of routines: Use claims the car and walks the
 * student in, Wait2Drive follows the route and plays the course clips, and Wait2Complete pays out
 * and parks. The drives to and from the road move the car's transform by tween, while the course
 * itself is clips timed by fixed waits. curState is what the course judges when cars share a road,
 * so it changes only at set points of the drive. IsWork marks the car as taken from Use until
 * Park.
 */
#include "stations/cars/SubjectTwo_Car.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/media/ClipPlayer.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/Wait.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyDebug.h"
#include "simulation/controllers/SubjectTwo.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"
#include "stations/Emoji.h"
#include "stations/cars/SubjectTwo_Road.h"

namespace {

constexpr int GainProperty = 5;
constexpr int SkillProperty = 2;
constexpr float StudentScale = 0.01f;
constexpr float BarTime = 1.f;
const engine::Vector3 StudentSeat{5.f, 0.35f, 0.f};
const engine::Vector3 SmokeAt{-0.072f, 0.f, -0.004f};
const engine::Vector3 BubbleTurn{-45.f, -45.f, 0.f};
const engine::Vector3 AlongRoad{0.f, 90.f, 0.f};
const engine::Vector3 BackFromRoad{0.f, -90.f, 0.f};

AudioManager* Audio() { return AudioManager::Instance.get(); }

}  // namespace

void SubjectTwo_Car::start()
{
    BreakableCar::start();
    _anim.clear();
    for (engine::ClipPlayer* player : gameObject().getComponentsInChildren<engine::ClipPlayer>(true))
        _anim.emplace_back(player);
}

void SubjectTwo_Car::lateUpdate()
{
    // World angles are set again on each call, so the bubble keeps its tilt while the car beneath
    // it turns.
    if (engine::GameObject* bubble = objEmoji.get()) bubble->transform().setEulerAngles(BubbleTurn);
}

float SubjectTwo_Car::DriveSpeed() const
{
    const int level = data ? data->Level : 1;
    // Level 1 drives at 7.5 units per second and level 3 at 10.5. The level is read at the start
    // of each drive, so a level gained on the course already counts on the way back.
    return static_cast<float>(level - 1) * 1.5f + 7.5f;
}

SubjectTwo_Road* SubjectTwo_Car::CurrentRoad() const
{
    const SubjectTwo* course = SubjectTwo::Instance.get();
    return course ? course->Road(roadType) : nullptr;
}

void SubjectTwo_Car::Use(Student& student)
{
    SubjectTwo* course = SubjectTwo::Instance.get();
    // The road is held in a local until the route has passed the check; a refused student leaves
    // roadType, IsWork and curState as they were. Three points are needed because the drive uses
    // indexes 0, 1 and 2.
    RoadType road = roadType;
    const MapPoint::Points* route = course ? course->GetPath(road) : nullptr;
    // The course asks for a road before it hands a student over; a route too short to drive
    // is a fault of the map.
    if (!route || route->size() < 3) {
        MyDebug::LogError("closed-course car " + gameObject().name() + " has no road to take a student on");
        return;
    }
    AttachBubbleToBody();
    // The drive back ends at this spot, so it must be taken before the car moves.
    startPos = transform().position();
    const int level = data ? data->Level : 1;
    animSpeed = static_cast<float>(level - 1) * 0.25f + 1.f;
    if (data) data->IsWork = true;
    _curStudent = &student;
    roadType = road;
    path = *route;
    curState = StageOf(roadType, 1);
    // CurrentRoad looks the road up by roadType, so this has to come after roadType is set. Level
    // 3 gives 1.5 before the coach's buff. The result stays fixed for the whole drive, because the
    // clip players and the waits in Wait2Drive must use the same speed.
    if (const SubjectTwo_Road* r = CurrentRoad()) animSpeed = r->GetTime(animSpeed);
    for (const auto& player : _anim)
        if (engine::ClipPlayer* p = player.get()) p->setSpeedOfAllClips(animSpeed);
    student.ChangeState(State::DoSubjectTwo);
    // The walk can outlast the car, so the callbacks hold a Ref and do nothing once the car is
    // gone.
    engine::Ref<SubjectTwo_Car> self(this);
    WalkIn(student, transform().position() + StudentSeat, [self](Student& s) {
        if (SubjectTwo_Car* car = self.get()) car->Drive(s);
    }, "walk", [self] {
        // The student went away before it got in: the car never left and its road is free.
        SubjectTwo_Car* car = self.get();
        if (!car) return;
        car->curState = CarState::Parking;
        car->Release();
    });
}

void SubjectTwo_Car::Drive(Student& student) { startRoutine(Wait2Drive(engine::Ref<Student>(&student)), "Wait2Drive"); }

void SubjectTwo_Car::PlayAnim(const std::string& clip)
{
    for (const auto& player : _anim)
        if (engine::ClipPlayer* p = player.get()) p->play(clip);
}

void SubjectTwo_Car::SendRoad(int exercise)
{
    // A roadType of value 0 with exercise 2 sends "MSG_A12".
    const char letter = static_cast<char>('A' + static_cast<int>(roadType));
    SendNotification(std::string("MSG_") + letter + "1" + std::to_string(exercise));
}

void SubjectTwo_Car::StartSmoke()
{
    engine::GameObject* body = objBody.get();
    if (!body) return;
    auto smoke = AssetManager::Instance().LoadAsset<engine::Template>("effect", "carSmoke");
    if (!smoke) return;
    engine::GameObject& effect = smoke->instantiate(gameObject().scene(), body);
    effect.transform().setLocalPosition(SmokeAt);
    // Wait2Complete destroys the effect held here when the car is back.
    objEffect = &effect;
}

// The points are taken by value so that they live in the routine's own frame across the wait.
engine::Routine SubjectTwo_Car::DriveAlong(std::vector<engine::Vector3> wayPoints)
{
    const engine::Tween drive =
        engine::TransformTweens::path(gameObject(), wayPoints, DriveSpeed(), engine::PathType::CatmullRom, true)
            .setSpeedBased()
            .setEase(engine::Ease::Linear)
            .setClock(engine::TweenTime::Game);
    // The tween is a local of the routine, so the pointer stays valid while the routine is
    // suspended. The wait ends when the tween is no longer active, whether it finished or was
    // killed.
    const engine::Tween* running = &drive;
    co_await engine::Wait::until([running] { return !running->isActive(); });
}

engine::Routine SubjectTwo_Car::Wait2Drive(engine::Ref<Student> student)
{
    if (Student* s = student.get()) {
        s->StopMove(s->transform().eulerAngles(), true);
        // The student rides along as an object of zero size; Wait2Complete gives the size back.
        s->transform().setLocalScale({0.f, 0.f, 0.f});
    }
    PlayAnim("start");
    StartSmoke();
    if (AudioManager* audio = Audio()) audio->Play3DSound(gameObject(), "carStart2", false);
    co_await engine::Wait::seconds(StartTime);

    StartBreakCheck();
    PlayAnim("drive");
    if (AudioManager* audio = Audio()) audio->Play3DSound(gameObject(), "carRuning", true);
    // Built before the await: a braced list inside a co_await expression trips GCC 12.
    std::vector<engine::Vector3> out{startPos, MapPoint::PositionOf(path, 0), MapPoint::PositionOf(path, 1)};
    co_await DriveAlong(std::move(out));

    transform().setLocalEulerAngles(AlongRoad);
    // curState is read at each check, so the same test serves both waits, each time with the stage
    // the car holds then. Without a course there is nobody to wait for and the car goes on.
    const auto mayDrive = [this] {
        const SubjectTwo* c = SubjectTwo::Instance.get();
        return !c || c->CanDrive(curState);
    };
    co_await engine::Wait::until(mayDrive);
    // The stage moves on only after the wait. Until then the car counts as being in its old stage,
    // which is what keeps two cars from entering the same one.
    curState = NextStage(curState);
    for (int segment = 0; segment < 4; ++segment) {
        PlayAnim(std::to_string(segment + 1));
        if (segment > 0) SendRoad(segment);
        // The wait stands in for the end of the clip. At speed 1.5 the second segment lasts 13.833
        // / 1.5, about 9.2 s. The first segment sends no message; exercises 1 to 3 are sent as
        // segments 2 to 4 begin, and 4 once the last has ended.
        co_await engine::Wait::seconds(SegmentTimes[segment] / animSpeed);
    }
    SendRoad(4);
    co_await engine::Wait::until(mayDrive);

    const int road = static_cast<int>(roadType);
    PlayAnim("5-" + std::to_string(road + 1));
    curState = StageOf(roadType, 3);
    // Sent after the stage has changed, so a listener that asks the course sees the new stage.
    SendNotification(GF::MVC::MSG::HasRoad);
    co_await engine::Wait::seconds(FinalTime[road] / animSpeed);

    curState = NextStage(curState);
    // The routine leaves the car's transform alone while the clips play, so it is put at the point
    // where the drive back begins.
    transform().setPosition(MapPoint::PositionOf(path, 2));
    transform().setLocalEulerAngles(BackFromRoad);
    PlayAnim("drive");
    std::vector<engine::Vector3> back{MapPoint::PositionOf(path, 2), startPos};
    co_await DriveAlong(std::move(back));
    startRoutine(Wait2Complete(_curStudent), "Wait2Complete");
}

engine::Routine SubjectTwo_Car::Wait2Complete(engine::Ref<Student> student)
{
    if (AudioManager* audio = Audio()) audio->Stop3DSound(gameObject());
    // Pay and skill are worked out on arrival, so a change of coach or level during the stop does
    // not alter them. A drive without a road earns the plain property values.
    const SubjectTwo_Road* road = CurrentRoad();
    const float gain = road ? road->GetGain(Property(GainProperty)) : Property(GainProperty);
    const float skill = road ? road->GetSpeed(Property(SkillProperty)) : Property(SkillProperty);
    if (engine::GameObject* smoke = objEffect.get()) smoke->scene().destroy(*smoke);
    PlayAnim("start");
    transform().setPosition(startPos);
    transform().setLocalEulerAngles(AlongRoad);
    co_await engine::Wait::seconds(StopTime);

    Student* s = student.get();
    // A student sent elsewhere during the drive (it graduated) gets out, but is not served.
    const bool served = s && s->curState == State::DoSubjectTwo;
    // Done for an unserved student too, who would otherwise stay invisible.
    if (s) s->transform().setLocalScale({StudentScale, StudentScale, StudentScale});
    if (served) {
        s->PlayMoneyEffect(gain);
        s->SetPos(s->transform().position());
        s->ChangeState(State::SubjectTwoComplete);
        s->Delay2ShowToast(0.f, State::Graduate);
        // The old value is kept so the bar can run from it to the new one.
        const float old = s->data.SubjectTwoSpeed;
        s->data.SubjectTwoSpeed += skill;
        if (Emoji* emoji = s->emoji.get())
            emoji->ShowSubjectTwo(Emoji::SkillFraction(old), Emoji::SkillFraction(s->data.SubjectTwoSpeed), BarTime);
    }
    // From here the car can be given out again, which is why IsWork is checked once more after the
    // frame.
    Park();
    co_await engine::Wait::nextFrame();

    // The course may have handed the car its next student in that frame.
    if (!data || !data->IsWork) AttachBubbleToCar();
    // A served student is reported by message; otherwise the controller is told only that the
    // station is free.
    if (served)
        SendNotification(GF::MVC::MSG::SubjectTwoComplete, student.get());
    else if (FacilityController* c = Controller())
        c->StationFreed();
}

void SubjectTwo_Car::Park()
{
    if (data) data->IsWork = false;
    curState = CarState::Parking;
    DriveEnded();
}

void SubjectTwo_Car::LevelUp()
{
    BreakableCar::LevelUp();
    // A parked car has no smoke to replace.
    if (data && data->IsWork) StartSmoke();
}
