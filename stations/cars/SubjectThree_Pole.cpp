/*
 * Runs the gate as one reserve-and-release cycle kept in the equipment's IsWork flag. DoWork takes
 * the gate and arms a timeout; DoOutAnim cancels that timeout and starts GoOut, which runs the
 * ring down, swings the entry arms and frees the gate. Back moves the exit arms alone and never
 * touches IsWork, so a returning car neither takes nor frees the gate.
 */
#include "stations/cars/SubjectThree_Pole.h"

#include "engine/camera/Camera.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/media/Renderer.h"
#include "engine/media/RendererTweens.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/time/Wait.h"
#include "simulation/facility/Equipment.h"

namespace {

constexpr int CountDownProperty = 8;
constexpr const char* Fill = "_Fill";
constexpr float FullArc = 360.f;

void Swing(const std::vector<engine::Ref<engine::GameObject>>& arms, float angle, bool fromRest)
{
    // The swing is relative to the angle an arm has now. fromRest first ends a running swing and
    // zeroes the angle; without it, an opening that interrupts another would add its 90 degrees to
    // a half-turned arm. Closing needs no reset: opening takes 0.5 s and the arms stay open for 2
    // s.
    for (const auto& ref : arms) {
        engine::GameObject* arm = ref.get();
        if (!arm) continue;
        if (fromRest) {
            engine::TweenManager::current().kill(*arm);
            arm->transform().setLocalEulerAngles({});
        }
        engine::TransformTweens::localRotateBy(*arm, {angle, 0.f, 0.f}, SubjectThree_Pole::ArmTime)
            .setEase(engine::Ease::OutBounce);
    }
}

}  // namespace

void SubjectThree_Pole::fields(engine::FieldVisitor& v)
{
    v.field("objProgress", objProgress);
    v.field("In", In);
    v.field("Out", Out);
}

void SubjectThree_Pole::start()
{
    Instance = this;
    data = gameObject().getComponent<GF::Equipment>();
    // The equipment shows only its level model; the arms are the gate's own and always stand.
    for (const auto* arms : {&In, &Out})
        for (const auto& arm : *arms)
            if (engine::GameObject* a = arm.get()) a->setActive(true);
}

void SubjectThree_Pole::onDestroy()
{
    if (Instance.get() == this) Instance = nullptr;
    ComponentEx::onDestroy();
}

void SubjectThree_Pole::update()
{
    engine::GameObject* ring = objProgress.get();
    if (!ring || !ring->activeInHierarchy()) return;
    if (engine::Camera* camera = engine::Camera::main()) ring->transform().lookAt(camera->transform().position());
}

bool SubjectThree_Pole::IsBusy() const { return data && data->IsWork; }

float SubjectThree_Pole::CountDown() const
{
    return data ? static_cast<float>(data->GetCurPropertyWithLink(CountDownProperty)) : 0.f;
}

void SubjectThree_Pole::DoWork()
{
    if (data) data->IsWork = true;
    // Each call starts the 10 s afresh.
    stopRoutine("Wait2UnWork");
    startRoutine(Wait2UnWork(), "Wait2UnWork");
}

engine::Routine SubjectThree_Pole::Wait2UnWork()
{
    co_await engine::Wait::seconds(ReleaseTime);
    if (data) data->IsWork = false;
}

float SubjectThree_Pole::DoOutAnim()
{
    stopRoutine("Wait2UnWork");
    startRoutine(GoOut(), "GoOut");
    // With a countdown of 3 s this gives 3.5 s: the ring empties at 3, the arms are up at 3.5, and
    // they begin to close at 5, when the gate is freed.
    return CountDown() + ArmTime;
}

engine::Routine SubjectThree_Pole::GoOut()
{
    const float countDown = CountDown();
    engine::GameObject* ring = objProgress.get();
    engine::GameObject* arc = ring ? ring->child(0) : nullptr;
    if (ring) ring->setActive(true);
    if (engine::Renderer* r = arc ? arc->getComponent<engine::Renderer>() : nullptr) {
        engine::TweenManager::current().kill(*r);
        r->setFloat(Fill, FullArc);
        engine::RendererTweens::floatTo(*r, Fill, 0.f, countDown).setEase(engine::Ease::Linear);
    }
    co_await engine::Wait::seconds(countDown);
    // Looked up again because the ring may have been destroyed during the wait.
    if (engine::GameObject* o = objProgress.get()) o->setActive(false);
    Swing(In, -90.f, true);
    co_await engine::Wait::seconds(ArmsOpen);
    Swing(In, 90.f, false);
    if (data) data->IsWork = false;
}

engine::Routine SubjectThree_Pole::Back()
{
    Swing(Out, 90.f, true);
    co_await engine::Wait::seconds(ArmsOpen);
    Swing(Out, -90.f, false);
}
