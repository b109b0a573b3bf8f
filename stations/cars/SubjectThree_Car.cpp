/*
 * Takes one student through the road exam and brings the car and its coach back to their places.
 * Use records startPos, sends the coach to the car and walks the student in; the walk's callback
 * starts Wait2Drive, one long routine that waits for the gate, drives out, follows the map path,
 * returns, settles pay and skill and hands over to DriveEnded. IsWork is set in Use and cleared in
 * Free, which CoachBack reaches whether the drive ran or the student turned away.
 */
#include "stations/cars/SubjectThree_Car.h"

#include "data/DREquipment.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/media/ClipPlayer.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/time/Wait.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyDebug.h"
#include "simulation/MapPoint.h"
#include "simulation/controllers/FacilityController.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Staff.h"
#include "simulation/student/Student.h"
#include "stations/Emoji.h"
#include "stations/cars/SubjectThree_Pole.h"
#include "stations/cars/VehicleClips.h"

namespace {

constexpr int PayProperty = 5;
constexpr int SkillProperty = 3;
constexpr int TourProperty = 8;
constexpr int ClipSpeedBuff = 7;
constexpr int PayBuff = 11;
constexpr float BarTime = 1.f;
const engine::Vector3 CoachSeat{0.f, 0.f, -3.f};
const engine::Vector3 StudentDoor{0.f, 0.35f, -5.f};
const engine::Vector3 Lane{15.f, 0.f, 0.f};
const engine::Vector3 SmokeAt{-0.072f, 0.f, -0.004f};
const engine::Vector3 Parked{0.f, 180.f, 0.f};

// People in the car are shrunk to zero scale, not deactivated, so a zero scale also serves as the
// sign that the coach is aboard.
bool Hidden(const engine::GameObject& o) { return o.transform().localScale() == engine::Vector3{}; }

}  // namespace

void SubjectThree_Car::start()
{
    BreakableCar::start();
    _anim.clear();
    for (engine::ClipPlayer* player : gameObject().getComponentsInChildren<engine::ClipPlayer>(true)) _anim.emplace_back(player);
}

void SubjectThree_Car::fixedUpdate()
{
    engine::GameObject* bubble = objEmoji.get();
    if (!bubble || !bubble->activeInHierarchy()) return;
    if (engine::Camera* camera = engine::Camera::main()) bubble->transform().lookAt(camera->transform().position());
}

// Level 1 gives 7.5 and each further level adds 1.5, so level 3 drives at 10.5; without data level
// 1 is assumed.
float SubjectThree_Car::DriveSpeed() const
{
    const int level = data ? data->Level : 1;
    return static_cast<float>(level - 1) * 1.5f + 7.5f;
}

void SubjectThree_Car::PlayAnim(const std::string& clip)
{
    VehicleClips::Play(_anim, clip);
}

void SubjectThree_Car::Use(Student& s)
{
    // Checked before IsWork is set, so a refused student does not leave the car marked busy.
    GF::Staff* coach = OwnStaff();
    if (!coach || !data) {
        MyDebug::LogError("road-course car " + gameObject().name() + " was given a student without its coach");
        return;
    }
    AttachBubbleToBody();
    // Read while the car is still parked: the return leg ends here and the car is set down on it.
    startPos = Position();
    const int level = data->Level;
    // The base speed is 1 plus 0.25 for each level above the first, so 1.5 at level 3, before the
    // coach's buff is applied.
    animSpeed = coach->UseBuff(ClipSpeedBuff, static_cast<float>(level - 1) * 0.25f + 1.f, true);
    data->IsWork = true;
    for (const auto& player : _anim)
        if (player) player->setSpeedOfAllClips(animSpeed);
    CoachIn(*coach);

    // Set before the walk, because Wait2Drive compares against this state and gives no drive if it
    // differs.
    s.ChangeState(State::DoSubjectThree);
    engine::Ref<SubjectThree_Car> self(this);
    WalkIn(s, Position() + StudentDoor, [self](Student& st) {
        if (SubjectThree_Car* car = self.get()) car->Drive(st);
    }, "walk", [self] {
        // The student went elsewhere before it got in: the coach gets out again.
        if (SubjectThree_Car* car = self.get()) car->CoachBack();
    });
}

void SubjectThree_Car::CoachIn(GF::Staff& coach)
{
    m_coach = &coach;
    engine::GameObject& body = coach.gameObject();
    // Drops an earlier walk, so that two tweens do not move the coach at once.
    engine::TweenManager::current().kill(body);
    coach.Work();
    const engine::Ref<engine::GameObject> who(&body);
    engine::TransformTweens::path(body, {body.transform().position(), Position() + CoachSeat}, WalkSpeed,
                                  engine::PathType::CatmullRom, true)
        .setSpeedBased()
        .setEase(engine::Ease::Linear)
        .onComplete([who] {
            if (engine::GameObject* o = who.get()) o->transform().setLocalScale({});
        });
}

void SubjectThree_Car::Drive(Student& s) { startRoutine(Wait2Drive(engine::Ref<Student>(&s)), "Wait2Drive"); }

// Speed-based, so the number is units per second and the time follows from the path's length; the
// lap in Wait2Drive is instead given a duration.
engine::Tween SubjectThree_Car::DriveTo(const std::vector<engine::Vector3>& points, engine::PathType type, float speed)
{
    return engine::TransformTweens::path(gameObject(), points, speed, type, true)
        .setSpeedBased()
        .setEase(engine::Ease::Linear);
}

engine::Routine SubjectThree_Car::Wait2Drive(engine::Ref<Student> student)
{
    // A student that went elsewhere on the last steps of its walk (it may still carry the
    // callback) gets no drive.
    if (!student || student->curState != State::DoSubjectThree) {
        CoachBack();
        co_return;
    }
    student->StopMove({}, true);
    student->transform().setLocalScale({});
    const engine::Ref<GF::Staff> coach = m_coach;
    // Wait conditions only point into this frame: they own nothing that could be released twice.
    const engine::Ref<GF::Staff>* inCar = &coach;
    // Leaves when the gate is free and the coach has shrunk to zero. A missing gate or coach
    // counts as ready, so the wait does not hang on one that is gone.
    co_await engine::Wait::until([inCar] {
        const SubjectThree_Pole* gate = SubjectThree_Pole::Instance.get();
        return (!gate || !gate->IsBusy()) && (!*inCar || Hidden((*inCar)->gameObject()));
    });

    SubjectThree_Pole* gate = SubjectThree_Pole::Instance.get();
    if (gate) gate->DoWork();
    PlayAnim("start");
    m_engineOn = true;
    AddSmoke();
    AudioManager* audio = AudioManager::Instance.get();
    if (audio) audio->Play3DSound(gameObject(), "carStart2", false);
    co_await engine::Wait::seconds(StartWait);

    StartBreakCheck();
    PlayAnim("drive");
    if (audio = AudioManager::Instance.get(); audio) audio->Play3DSound(gameObject(), "carRuning", true);
    const engine::Vector3 gatePoint = MapPoint::Instance ? MapPoint::PositionOf(MapPoint::Instance->OutPos) : startPos;
    // The middle point lies 15 units short of the gate on x: with the gate at x 40 the car passes
    // x 25 first. Without a MapPoint the gate point is startPos itself.
    engine::Tween drive = DriveTo({startPos, gatePoint - Lane, gatePoint}, engine::PathType::CatmullRom, DriveSpeed());
    // Points to the variable and not to one tween, so the same condition follows the return leg
    // once drive is reassigned.
    const engine::Tween* driving = &drive;
    co_await engine::Wait::until([driving] { return !driving->isActive(); });

    engine::TweenManager::current().kill(gameObject());
    // Looked up again after the wait, as the gate may have gone meanwhile; ArmTime then stands in
    // for the length of its animation.
    gate = SubjectThree_Pole::Instance.get();
    co_await engine::Wait::seconds(gate ? gate->DoOutAnim() : SubjectThree_Pole::ArmTime);

    // This property is the duration of the whole lap in seconds, so a longer map path is driven
    // faster. The same number times the wait below.
    const float tour = Property(TourProperty);
    path.clear();
    path.push_back(transform().position());
    if (MapPoint::Instance)
        for (const auto& point : MapPoint::Instance->Path) path.push_back(MapPoint::PositionOf(point));
    engine::TransformTweens::path(gameObject(), path, tour, engine::PathType::Linear, true).setEase(engine::Ease::Linear);
    co_await engine::Wait::seconds(tour);

    // The lap is timed by the wait and not by its tween, so what is left of the tween is killed
    // before the return leg moves the same object.
    engine::TweenManager::current().kill(gameObject());
    if (SubjectThree_Pole* exit = SubjectThree_Pole::Instance.get()) exit->startRoutine(exit->Back(), "Back");
    co_await engine::Wait::seconds(ExitWait);

    const engine::Vector3 here = transform().position();
    drive = DriveTo({here, here - Lane, startPos}, engine::PathType::Linear, DriveSpeed());
    co_await engine::Wait::until([driving] { return !driving->isActive(); });

    engine::TweenManager::current().kill(gameObject());
    if (audio = AudioManager::Instance.get(); audio) audio->Stop3DSound(gameObject());
    // From here a level-up adds no smoke to the parked car.
    m_engineOn = false;
    if (engine::GameObject* smoke = objEffect.get()) smoke->scene().destroy(*smoke);
    PlayAnim("start");
    transform().setPosition(startPos);
    transform().setLocalEulerAngles(Parked);
    co_await engine::Wait::seconds(ParkWait);

    // A student taken elsewhere during the drive (it left the school) is neither paid nor raised.
    const bool aboard = student && student->curState == State::DoSubjectThree;
    if (aboard) {
        GF::Staff* staff = coach.get();
        const float gain = staff ? staff->UseBuff(PayBuff, Property(PayProperty), true) : Property(PayProperty);
        student->PlayMoneyEffect(gain);
        // The student is placed while still at zero scale and becomes visible one frame later, at
        // its new position.
        student->SetPos(Position());
        student->ChangeState(State::SubjectThreeComplete);
        student->Delay2ShowToast(0.f, State::Graduate);
    }
    co_await engine::Wait::nextFrame();

    if (aboard && student) {
        student->transform().setLocalScale({StudentScale, StudentScale, StudentScale});
        const float old = student->data.SubjectThreeSpeed;
        student->data.SubjectThreeSpeed += Property(SkillProperty);
        if (Emoji* bubble = student->emoji.get())
            bubble->ShowSubjectThree(Emoji::SkillFraction(old), Emoji::SkillFraction(student->data.SubjectThreeSpeed), BarTime);
    } else if (student) {
        // A student that left was shrunk at the start too and would stay invisible without this.
        student->transform().setLocalScale({StudentScale, StudentScale, StudentScale});
    }
    // Comes after pay and skill, so a car that broke on the way still completes the student's
    // exam.
    DriveEnded();
    co_await engine::Wait::nextFrame();

    AttachBubbleToCar();
    CoachBack();
    if (aboard && student) SendNotification(GF::MVC::MSG::SubjectThreeComplete, student.get());
}

// Frees the car at once when there is no coach or data; otherwise Free waits for the end of the
// walk, so the car stays busy until the coach stands beside it.
void SubjectThree_Car::CoachBack()
{
    GF::Staff* coach = m_coach.get();
    if (!coach || !data || !data->Data) {
        Free();
        return;
    }
    engine::GameObject& body = coach->gameObject();
    // The coach may still be walking to the car if the student turned away early; the end of that
    // walk would shrink it to zero.
    engine::TweenManager::current().kill(body);
    body.transform().setLocalScale({StudentScale, StudentScale, StudentScale});
    const engine::Ref<SubjectThree_Car> self(this);
    const engine::Ref<GF::Staff> who(coach);
    // StaffPos is subtracted, so a value of (0, 0, 2) puts the coach 2 units toward negative z
    // from the car.
    engine::TransformTweens::path(body, {body.transform().position(), Position() - data->Data->StaffPos()}, WalkSpeed,
                                  engine::PathType::CatmullRom, true)
        .setSpeedBased()
        .setEase(engine::Ease::Linear)
        .onComplete([self, who] {
            if (GF::Staff* st = who.get()) {
                st->transform().setLocalEulerAngles({});
                st->PlayIdleAnim();
            }
            if (SubjectThree_Car* car = self.get()) car->Free();
        });
}

void SubjectThree_Car::Free()
{
    // Cleared before StationFreed, so that a queue looking for a free car in that call can find
    // this one.
    if (data) data->IsWork = false;
    // The completion went out while the coach was still walking back; the queue hears of the
    // free car now, or a single car would leave its queue waiting for good.
    if (FacilityController* c = Controller()) c->StationFreed();
}

void SubjectThree_Car::AddSmoke()
{
    // Old smoke goes first, so a call during a drive does not leave two effects, and a failed load
    // leaves objEffect null.
    if (engine::GameObject* old = objEffect.get()) old->scene().destroy(*old);
    objEffect = nullptr;
    auto smoke = AssetManager::Instance().LoadAsset<engine::Template>("effect", "carSmoke");
    if (!smoke) {
        MyDebug::LogError("no effect \"carSmoke\"");
        return;
    }
    engine::GameObject* parent = objBody ? objBody.get() : &gameObject();
    engine::GameObject& obj = smoke->instantiate(gameObject().scene(), parent);
    obj.transform().setLocalPosition(SmokeAt);
    objEffect = &obj;
}

// The base runs first, so AddSmoke attaches to whichever objBody it leaves; m_engineOn limits this
// to a car between its start clip and its parking.
void SubjectThree_Car::LevelUp()
{
    BreakableCar::LevelUp();
    if (m_engineOn) AddSmoke();
}
