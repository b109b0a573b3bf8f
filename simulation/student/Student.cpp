/*
 * Drives a student as a state machine tied to a navigation agent. ChangeState stores the state and
 * sets up its walk and clip; fixedUpdate notices the end of the path and OnArrival acts on the
 * stored state. Arrival at an entrance passes the student to a facility controller, while an exit
 * or an idle pause leads to NextToDo, which picks a state and calls ChangeState again. InitData
 * has to run first, because it fills the references to agent, clip player and bubble that the
 * other methods use and skip when they are null.
 */
#include "simulation/student/Student.h"

#include "data/DRBuilding.h"
#include "engine/core/AssetBundle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/media/ClipPlayer.h"
#include "engine/nav/NavAgent.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "engine/time/Wait.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/MapPoint.h"
#include "simulation/controllers/FacilityController.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "stations/Emoji.h"

#include <cmath>

namespace {

// Masks for SetGraphMask: paths are sought on the first one outdoors and on the second once a
// student has reached a facility's entrance.
constexpr int OutdoorGraph = 1;
constexpr int FacilityGraph = 2;
// Each routine is stopped by its name before it is started again, so two copies never run side by
// side.
constexpr const char* HungerRoutine = "ConsumeRepletion";
constexpr const char* IdleRoutine = "ChangeIdlePos";
constexpr const char* CallbackRoutine = "Move2PosCallback";

engine::Random& Rng() { return engine::Platform::current().random(); }

// The states whose arrival is at a facility's entrance, handed to its controller.
bool IsGoingState(State s)
{
    switch (s) {
    case State::Go2Registr:
    case State::Go2Toilet:
    case State::Go2SubjectOne:
    case State::Go2SubjectTwo:
    case State::Go2SubjectThree:
    case State::Go2SubjectFour:
    case State::Go2DiningHall:
    case State::Go2Shop:
    case State::Go2Medical:
    // Listed so that arrival is handed to a controller, although ChangeState sets up no walk for
    // this state.
    case State::Go2Moto:
    case State::Go2Lilun:
    case State::Go2YLJ:
    case State::Go2WJJ:
    case State::Go2ZTC:
    case State::Go2ZZJ:
    case State::Go2SC:
        return true;
    default:
        return false;
    }
}

// The states whose arrival is at a facility's exit: back outdoors, then the next choice.
bool IsCompleteState(State s)
{
    switch (s) {
    case State::RegistrComplete:
    case State::ToiletComplete:
    case State::SubjectOneComplete:
    case State::SubjectTwoComplete:
    case State::SubjectThreeComplete:
    case State::SubjectFourComplete:
    case State::DiningHallComplete:
    case State::ShopComplete:
    case State::MedicalComplete:
    case State::MotoComplete:
    case State::LilunComplete:
    case State::YLJComplete:
    case State::WJJComplete:
    case State::ZTCComplete:
    case State::ZZJComplete:
    case State::SCComplete:
        return true;
    default:
        return false;
    }
}

// States in which the student stands and loops through the waiting clips. ShopPay_QueueUp is left
// out because ChangeState gives it a clip of its own.
bool IsQueueState(State s)
{
    switch (s) {
    case State::Registr_QueueUp:
    case State::Toilet_QueueUp:
    case State::SubjectOne_QueueUp:
    case State::SubjectTwo_QueueUp:
    case State::SubjectThree_QueueUp:
    case State::SubjectFour_QueueUp:
    case State::DiningHall_QueueUp:
    case State::Shop_QueueUp:
    case State::YLJ_QueueUp:
    case State::WJJ_QueueUp:
    case State::ZTC_QueueUp:
    case State::ZZJ_QueueUp:
    case State::SC_QueueUp:
        return true;
    default:
        return false;
    }
}

const MapPoint* Points() { return MapPoint::Instance.get(); }

engine::Vector3 Entrance(const MapPoint::Points& facility) { return MapPoint::PositionOf(facility, 0); }
engine::Vector3 Exit(const MapPoint::Points& facility) { return MapPoint::PositionOf(facility, 1); }

// The facility array a going or complete state walks to.
const MapPoint::Points* FacilityOf(const MapPoint& p, State s)
{
    switch (s) {
    case State::Go2Registr:
    case State::RegistrComplete:
        return &p.RegistrationPos;
    case State::Go2Toilet:
    case State::ToiletComplete:
        return &p.ToiletPos;
    case State::Go2SubjectOne:
    case State::SubjectOneComplete:
        return &p.SubjectOnePos;
    case State::Go2SubjectTwo:
    case State::SubjectTwoComplete:
        return &p.SubjectTwoPos;
    case State::Go2SubjectThree:
    case State::SubjectThreeComplete:
        return &p.SubjectThreePos;
    case State::Go2SubjectFour:
    case State::SubjectFourComplete:
        return &p.SubjectFourPos;
    case State::Go2DiningHall:
    case State::DiningHallComplete:
        return &p.DiningHallPos;
    case State::Go2Shop:
    case State::ShopComplete:
        return &p.ShopNode;
    case State::Go2Medical:
    case State::MedicalComplete:
        return &p.Yiwushi;
    case State::Go2Lilun:
    case State::LilunComplete:
        return &p.TheoryPos;
    case State::Go2YLJ:
    case State::YLJComplete:
        return &p.RoadRollerPos;
    case State::Go2WJJ:
    case State::WJJComplete:
        return &p.GarbPos;
    case State::Go2ZTC:
    case State::ZTCComplete:
        return &p.SlagCarPos;
    case State::Go2ZZJ:
    case State::ZZJComplete:
        return &p.LoaderCarPos;
    case State::Go2SC:
    case State::SCComplete:
        return &p.PlayGroundPos;
    // Go2Moto and MotoComplete land here, and ChangeState handles both before it dereferences the
    // result. A state added to IsGoingState or IsCompleteState needs a case above as well, or that
    // dereference hits null.
    default:
        return nullptr;
    }
}

// Null when there is no map or no such building; NextToDoBands then gives the entry no share in
// the draw.
const GF::Building* BuildingNamed(std::string_view name)
{
    const GF::Map* map = GF::Map::Instance.get();
    return map ? map->FindBuilding(name) : nullptr;
}

// One candidate for the next choice, with its weight before the check that its building is there.
struct ChainEntry {
    const char* building;  // null: idle, always counted
    State state;
    int weight;
};

}  // namespace

// The formula equals 8000 / (skill + 80), so a better skill makes its lesson less likely: skill 0
// gives 100, 20 gives 80, 80 gives 50 and 320 gives 20. The fraction is cut off, so 100 gives 44.
int Student::SkillWeight(float skill)
{
    const float w = 100.f - (skill * 100.f) / (skill + 80.f);
    // A skill of -80 (never reached in play) divides by zero; no NaN becomes a weight.
    if (!std::isfinite(w)) return 0;
    return static_cast<int>(w);
}

// Turns the weights into running upper bounds for one random draw. An entry that does not count
// repeats the bound before it and so has no width. Example on scene 0 with only M1kemu1 (skill 0)
// and M1canting (Repletion 70) at level 1: idle ends at 15, subject one at 115, the next three
// stay at 115, the dining hall ends at 145 and the toilet stays at 145.
std::vector<Student::Band> Student::NextToDoBands() const
{
    // The weight grows as Repletion falls: 70 gives 30, and 100 or more gives 0. A value that is
    // not finite counts as 0 and gives the full 100.
    const int fullness = std::max(0, 100 - static_cast<int>(std::isfinite(data.Repletion) ? data.Repletion : 0.f));
    // Has no building to check, so the total is at least 15 on every scene, even when nothing is
    // built.
    std::vector<ChainEntry> chain{{nullptr, State::Go2Idle, 15}};
    switch (MyClient::SceneIndex) {
    case 0:
        chain.insert(chain.end(), {{"M1kemu1", State::Go2SubjectOne, SkillWeight(data.SubjectOneSpeed)},
                                   {"M1kemu2", State::Go2SubjectTwo, SkillWeight(data.SubjectTwoSpeed)},
                                   {"M1kemu3", State::Go2SubjectThree, SkillWeight(data.SubjectThreeSpeed)},
                                   {"M1kemu4", State::Go2SubjectFour, SkillWeight(data.SubjectFourSpeed)},
                                   {"M1canting", State::Go2DiningHall, fullness},
                                   {"M1weishengjian", State::Go2Toilet, 15}});
        break;
    case 1:
        chain.insert(chain.end(), {{"M2kemu1", State::Go2SubjectOne, SkillWeight(data.SubjectOneSpeed)},
                                   {"M2kemu2", State::Go2Moto, SkillWeight(data.SubjectTwoSpeed)},
                                   {"M2canting", State::Go2DiningHall, fullness},
                                   {"M2weishengjian", State::Go2Toilet, 15},
                                   {"M2shangdian", State::Go2Shop, 15}});
        break;
    case 2:
        chain.insert(chain.end(), {{"M3yalujichangdi", State::Go2YLJ, SkillWeight(data.SubjectOneSpeed)},
                                   {"M3wajuejichangdi", State::Go2WJJ, SkillWeight(data.SubjectTwoSpeed)},
                                   {"M3zhatuchechangdi", State::Go2ZTC, SkillWeight(data.SubjectThreeSpeed)},
                                   {"M3zhuangzaijichangdi", State::Go2ZZJ, SkillWeight(data.SubjectFourSpeed)},
                                   {"M3canting", State::Go2DiningHall, fullness},
                                   {"M3weishengjian", State::Go2Toilet, 15},
                                   {"M3lilunkejiaoshi", State::Go2Lilun, 15},
                                   {"M3shicaochangdi", State::Go2SC, 80}});
        break;
    default:
        break;
    }
    std::vector<Band> bands;
    int upper = 0;
    for (const ChainEntry& e : chain) {
        bool counts = e.building == nullptr;
        if (!counts)
            if (const GF::Building* b = BuildingNamed(e.building)) counts = b->Level >= 1;
        // A negative weight, possible for a skill below -80, would make the bounds fall, and the
        // search in NextToDo relies on them never doing so.
        if (counts) upper += std::max(0, e.weight);
        bands.push_back({e.state, upper});
    }
    return bands;
}

void Student::InitData(StudentData record)
{
    data = std::move(record);
    objShadow = gameObject().findChild("yingzi");
    // Restored directly, not through ChangeState, so none of that state's side effects run on
    // loading.
    curState = StateFromInt(data.curState);
    _ai = gameObject().getComponentInChildren<engine::NavAgent>(true);
    // The same agent under a second reference: _seeker is used for the graph mask, _ai for
    // everything else.
    _seeker = _ai;
    _anim = gameObject().getComponentInChildren<engine::ClipPlayer>(true);
    if (engine::ClipPlayer* anim = _anim.get())
        for (const char* clip : {"walk", "run", "limpwalk"}) anim->setSpeed(clip, ClipSpeed);
    if (engine::NavAgent* ai = _ai.get())
        if (const MapPoint* p = Points()) ai->setDestination(p->GetAIPos());
    emoji = gameObject().getComponentInChildren<Emoji>(true);
    RequestPath();
    StartHunger();
}

// Sets the state and whatever movement belongs to it. Queue states only idle, going states walk to
// the entrance, complete states walk to the exit, and the rest are handled one by one. Nothing
// here waits for the walk to end; that is left to fixedUpdate and OnArrival.
void Student::ChangeState(State state)
{
    // A graduate on its way out is no longer any station's: a service that ends after the
    // exam let it go must not pull it back into the school.
    if (m_leaving && state != State::Graduate) {
        MyDebug::Log("a leaving student ignores state " + std::to_string(StateToInt(state)));
        return;
    }
    // A state set from outside ends a pending idle pause, which would choose over it; the
    // pause's end (agent on, outdoor graph) happens now instead.
    if (idleTween.isActive()) {
        idleTween.kill();
        AgentOn();
        SetGraphMask(OutdoorGraph);
    }
    curState = state;
    // The record keeps the state as an integer, which InitData converts back.
    data.curState = StateToInt(state);
    const MapPoint* p = Points();
    engine::NavAgent* ai = _ai.get();

    if (IsQueueState(state)) {
        PlayIdle();
    } else if (IsGoingState(state) && state != State::Go2Moto) {
        if (p && ai) {
            const engine::Vector3 entrance = Entrance(*FacilityOf(*p, state));
            if (state == State::Go2Medical) {
                // Named outright, so the limp shows whether or not isIll is set; ChangeAnim swaps
                // only "walk".
                Walk(entrance, "limpwalk", moveSpeed);
            } else if (state == State::Go2Registr || state == State::Go2Toilet || state == State::Go2DiningHall) {
                Walk(entrance, "run", runSpeed);
            } else {
                Walk(entrance, "walk", moveSpeed);
            }
        }
    } else if (IsCompleteState(state)) {
        if (state == State::RegistrComplete) {
            // The hunger routine ends by itself while the state is Npc, so it has to be started
            // anew once the student is enrolled.
            StartHunger();
            SendNotification(GF::MVC::MSG::RegistrComplete, this);
        }
        if (state == State::MotoComplete) {
            AgentOn();
            SetGraphMask(OutdoorGraph);
            // There is no exit to walk to, so the next choice is made at once. It calls
            // ChangeState again, which has already set the new state and requested its path; hence
            // the return straight after.
            NextToDo();
            return;
        }
        // StopMove may have switched the agent off during the service, and without it the walk to
        // the exit would not start.
        AgentOn();
        if (p && ai) Walk(Exit(*FacilityOf(*p, state)), "walk", moveSpeed);
    } else {
        switch (state) {
        case State::Npc:
            SetGraphMask(OutdoorGraph);
            data.ResetData();
            if (p && ai) ai->setDestination(p->GetNpcPos());
            AgentOn();
            if (GameManager* manager = GameManager::Instance.get()) manager->AddNpcs(*this);
            ChangeAnim("walk");
            break;
        case State::Go2Idle:
            if (p && ai) Walk(p->GetAIPos(), "walk", moveSpeed);
            break;
        case State::Graduate:
            // From here on other states are refused, and Move2Pos, SetPos and StopMove do nothing,
            // so no station can divert the walk to the gate.
            m_leaving = true;
            AgentOn();
            SetGraphMask(OutdoorGraph);
            if (p && ai) {
                const engine::Vector3 gate = p->GetEnterPos();
                if (Rng().range(0, 2) == 0)
                    Walk(gate, "walk", moveSpeed);
                else
                    Walk(gate, "run", runSpeed);
            }
            break;
        case State::ShopPay_QueueUp:
            ChangeAnim("checkout");
            break;
        default:
            break;  // stay: the station or controller that set it moves the student
        }
    }
    // Searches now for the destination set above; Walk itself does not request a path.
    RequestPath();
}

// Picks what the student does next, in fixed priority: graduation, then illness on scene 1, then
// the missing hasLilun on scene 2, and only then the weighted draw. lastState holds the previous
// pick so that it is not simply repeated.
void Student::NextToDo()
{
    if (isReady2Graduate) {
        ChangeState(State::Graduate);
        Delay2ShowToast(0.f, State::Graduate);
        return;
    }
    if (MyClient::SceneIndex == 1 && isIll) {
        // Someone still ill after a medical trip idles once before trying again, so the two
        // alternate until isIll is cleared. The scene 2 case below works the same way.
        const State next = lastState == State::Go2Medical ? State::Go2Idle : State::Go2Medical;
        ChangeState(next);
        lastState = next;
        return;
    }
    if (MyClient::SceneIndex == 2 && !data.hasLilun) {
        const State next = lastState == State::Go2Lilun ? State::Go2Idle : State::Go2Lilun;
        ChangeState(next);
        lastState = next;
        return;
    }
    const std::vector<Band> bands = NextToDoBands();
    const int total = bands.empty() ? 0 : bands.back().upper;
    State taken = State::Go2Idle;
    // When only the last state has a band the redraw would never end: after the bound the
    // repeat is accepted.
    for (int draw = 0; draw < MaxNextToDoDraws && total > 0; ++draw) {
        const int c = Rng().range(0, total);
        // The first bound above the number wins. With bounds 15, 115, 115 and 145, a draw of 14 is
        // the first entry, 15 the second and 115 the fourth; the third has no width and can't be
        // hit.
        for (const Band& b : bands)
            if (b.upper > c) {
                taken = b.state;
                break;
            }
        if (taken != lastState) break;
    }
    ChangeState(taken);
    lastState = taken;
}

// Lets a station send the student somewhere and be called back on arrival. For a leaving student
// the request is dropped and the callback never runs.
void Student::Move2Pos(engine::Vector3 pos, Callback callback, const std::string& anim)
{
    if (m_leaving) return;
    AgentOn();
    if (engine::NavAgent* ai = _ai.get()) {
        ai->setSpeed(SpeedFor(moveSpeed));
        ai->setDestination(pos);
    }
    RequestPath();
    ChangeAnim(anim);
    // One hand-over at a time: a newer walk's callback replaces one not yet handed over.
    stopRoutine(CallbackRoutine);
    startRoutine(HandOverCallback(std::move(callback)), CallbackRoutine);
}

engine::Routine Student::HandOverCallback(Callback callback)
{
    // Until the next frame fixedUpdate cannot see the callback, so an end of path still reported
    // from the previous walk does not fire it in the meantime.
    co_await engine::Wait::nextFrame();
    _callback = std::move(callback);
}

// Changes the destination only; unlike Move2Pos it requests no path and leaves clip, speed and
// callback alone.
void Student::SetPos(engine::Vector3 pos)
{
    if (m_leaving) return;
    if (engine::NavAgent* ai = _ai.get()) ai->setDestination(pos);
}

void Student::StopMove(engine::Vector3 euler, bool setPos)
{
    if (m_leaving) return;
    engine::NavAgent* ai = _ai.get();
    // Switched off before the transform is set, so the agent does not steer against the fixed
    // pose. It stays off until something calls AgentOn.
    if (ai) ai->setEnabled(false);
    // Puts the student exactly on the destination, removing whatever distance the agent stopped
    // short of it.
    if (setPos && ai) transform().setPosition(ai->destination());
    transform().setEulerAngles(euler);
}

bool Student::IsMove() const
{
    const engine::NavAgent* ai = _ai.get();
    return ai && ai->isActiveAndEnabled() && !ai->reachedEndOfPath();
}

void Student::HideShadow(bool hide)
{
    if (engine::GameObject* shadow = objShadow.get()) shadow->setActive(!hide);
}

void Student::ChangeAnim(const std::string& anim)
{
    // Otherwise the idle loop would fade back to its own clip after its current wait.
    stopRoutine(IdleRoutine);
    // Only "walk" has a limping form here; an ill student asked to run keeps the "run" clip,
    // though SpeedFor halves the speed.
    const std::string clip = isIll && anim == "walk" ? "limpwalk" : anim;
    if (engine::ClipPlayer* player = _anim.get()) player->crossFade(clip);
}

void Student::PlayIdle()
{
    stopRoutine(IdleRoutine);
    startRoutine(ChangeIdlePos(), IdleRoutine);
}

engine::Routine Student::ChangeIdlePos()
{
    // One routine under its name that goes round, as a restart by name would.
    for (;;) {
        // The player is looked up again after each wait, since it may have gone in the meantime.
        if (engine::ClipPlayer* player = _anim.get()) player->crossFade("idle1");
        co_await engine::Wait::seconds(Rng().range(3.f, 10.f));
        if (engine::ClipPlayer* player = _anim.get()) player->crossFade("lineup");
        co_await engine::Wait::seconds(4.167f);
    }
}

void Student::PlayMoneyEffect(float gain)
{
    if (AudioManager* audio = AudioManager::Instance.get()) audio->Play3DSound(gameObject(), "getMoney", false);
    const bool normalSpeed = engine::Engine::current().time().timeScale() == 1.f;
    // At any time scale other than 1 the "bigGetMoney" effect is used instead.
    const char* name = normalSpeed ? "getMoney" : "bigGetMoney";
    if (auto effect = AssetManager::Instance().LoadAsset<engine::Template>("effect", name)) {
        engine::GameObject& obj = effect->instantiate(gameObject().scene(), gameObject().parent());
        obj.transform().setPosition(transform().position() + engine::Vector3{0.f, 6.5f, 0.f});
        obj.scene().destroy(obj, 3.f);
    } else {
        MyDebug::LogError(std::string("no effect \"") + name + "\"");
    }
    // Booked even when the effect could not be loaded, since the income does not depend on the
    // display.
    data.Gain += gain;
}

// Shows one bubble after a delay; requests made while one is still pending are dropped.
void Student::Delay2ShowToast(float delay, State state)
{
    if (isShow) return;
    isShow = true;
    // The timer may fire after the student is gone, so it holds a reference to test and not a bare
    // pointer.
    const engine::Ref<Student> self = this;
    toastTween = GF::GFUtil::Instance().Delay2Do(delay, [self, state] {
        Student* s = self.get();
        if (!s) return;
        s->isShow = false;
        // For Graduate the state is read when the bubble appears, not when it was asked for; other
        // states are shown as passed in.
        const State shown = state == State::Graduate ? s->curState : state;
        if (Emoji* bubble = s->emoji.get()) bubble->ShowToast(StateToInt(shown));
    });
}

// Runs on each fixed step and acts only while the agent is at the end of its path. A waiting
// callback goes first, then the arrival for the current state.
void Student::fixedUpdate()
{
    engine::NavAgent* ai = _ai.get();
    if (!ai || !ai->reachedEndOfPath()) return;
    if (_callback) {
        // Taken out before the call, so it runs once even if the next step finds the agent still
        // at its end.
        Callback callback = std::move(_callback);
        _callback = nullptr;
        callback(*this);
    }
    // Asked again because the callback may have sent the student on, and then this is no longer an
    // arrival.
    if (ai->reachedEndOfPath()) OnArrival();
}

// Can be reached on several steps in a row for one arrival, as long as the agent reports the end
// of its path. Queue states and others not named here do nothing and wait for their station.
void Student::OnArrival()
{
    const State state = curState;
    if (state == State::Npc) {
        if (GameManager* manager = GameManager::Instance.get()) manager->CheckCanRegistration(*this);
    } else if (state == State::Go2Idle) {
        IdlePause();
    } else if (state == State::Graduate) {
        // Arrival can repeat before the object is really gone, so a destruction already under way
        // is not requested twice.
        if (!gameObject().destroyPending()) gameObject().scene().destroy(gameObject());
    } else if (IsGoingState(state)) {
        // Set before the hand-over, so walks the controller orders are already sought on the
        // facility's graph.
        SetGraphMask(FacilityGraph);
        if (FacilityController* controller = FacilityController::ForGoingState(state)) {
            controller->Do(*this);
        } else {
            // No controller for this facility on the map: pause as after an idle walk, then
            // choose again (the last choice is not drawn twice in a row).
            IdlePause();
        }
    } else if (IsCompleteState(state)) {
        // Back to the outdoor graph first, because NextToDo may request a path at once.
        SetGraphMask(OutdoorGraph);
        NextToDo();
    }
}

// Stands the student still for one clip, 4.16 s for "lineup" or 2.4 s for "idle2" with even odds,
// and then chooses again. ChangeState ends the pause early if a state arrives from elsewhere.
void Student::IdlePause()
{
    if (engine::NavAgent* ai = _ai.get()) ai->setEnabled(false);
    const bool lineup = Rng().range(0, 2) == 0;
    ChangeAnim(lineup ? "lineup" : "idle2");
    idleTween.kill();
    const engine::Ref<Student> self = this;
    idleTween = GF::GFUtil::Instance().Delay2Do(lineup ? 4.16f : 2.4f, [self] {
        Student* s = self.get();
        if (!s) return;
        // Cleared before NextToDo, so the ChangeState it leads to does not take this finished
        // pause for a pending one.
        s->idleTween = {};
        s->AgentOn();
        s->SetGraphMask(OutdoorGraph);
        s->NextToDo();
    });
}

void Student::onEnable()
{
    // A student hidden inside a machine had its object inactive, which ended its routines: out
    // again, it goes on getting hungry.
    if (curState != State::Npc) StartHunger();
}

// Stopping the old routine first keeps repeated calls from draining Repletion at double speed.
void Student::StartHunger()
{
    stopRoutine(HungerRoutine);
    startRoutine(ConsumeRepletion(), HungerRoutine);
}

// Takes one point every 5 s, so a Repletion of 70 lasts 350 s. The condition is tested before the
// wait, so one more point can still go after the state has changed to Npc.
engine::Routine Student::ConsumeRepletion()
{
    while (curState != State::Npc && data.Repletion > 0.f) {
        co_await engine::Wait::seconds(5.f);
        data.Repletion -= 1.f;
    }
}

// Sets target, clip and speed only. The agent has to be on already, and the caller has to request
// the path.
void Student::Walk(engine::Vector3 pos, const std::string& anim, float baseSpeed)
{
    engine::NavAgent* ai = _ai.get();
    if (!ai) return;
    ai->setDestination(pos);
    ChangeAnim(anim);
    ai->setSpeed(SpeedFor(baseSpeed));
}

void Student::AgentOn()
{
    if (engine::NavAgent* ai = _ai.get()) ai->setEnabled(true);
}

void Student::SetGraphMask(int mask)
{
    if (engine::NavAgent* seeker = _seeker.get()) seeker->setGraphMask(mask);
}

void Student::RequestPath()
{
    if (engine::NavAgent* ai = _ai.get()) ai->searchPath();
}

// Spreads the speed by up to 10 % either way, drawn afresh for each walk, and halves it for the
// ill. A base of 10 gives 9 to 11, or 4.5 to 5.5 when ill.
float Student::SpeedFor(float base) const
{
    const float r = Rng().range(-0.1f * base, 0.1f * base);
    return (base + r) * (isIll ? 0.5f : 1.f);
}

void Student::onDestroy()
{
    // Both timers run outside this component, so they are cancelled here before the base class
    // cleans up.
    idleTween.kill();
    toastTween.kill();
    ComponentEx::onDestroy();
}
