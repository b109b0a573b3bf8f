/*
 * Turns road messages into the coach's clips and runs. The start step records his post and the
 * fixed middle point of his path, HandleNotification picks the action from characters of the
 * message name, and RunTo moves him with a tween that ends in the standing clip.
 */
#include "simulation/staff/Cocah4Two.h"

#include "engine/core/GameObject.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"

namespace {

// "MSG_" + road letter + "1" + exercise digit.
constexpr std::size_t RoadLetter = 4;
constexpr std::size_t Exercise = 6;

}  // namespace

void Cocah4Two::start()
{
    const engine::Vector3 here = transform().position();
    path[0] = here;
    path[1] = here + engine::Vector3{9.f, 0.f, 1.f};
    bornPos = here;
    // Ends any idle loop InitData began, which would otherwise play over the command and run
    // clips.
    GF::Staff::Work();
    Play("idle1");
}

std::vector<std::string> Cocah4Two::ListNotificationInterests()
{
    using M = GF::MVC::MSG;
    return {M::A11, M::A12, M::A13, M::A14, M::B11, M::B12, M::B13, M::B14, M::C11, M::C12, M::C13, M::C14};
}

void Cocah4Two::HandleNotification(GF::MVC::INotification& notification)
{
    const std::string& name = notification.Name();
    if (name.size() != Exercise + 1) return;
    // Every coach hears every road; only the coach of the car's road acts.
    if (name[RoadLetter] - 'A' + 1 != roadIndex) return;
    // MSG_B12 has B at index 4, which gives road 2, and 2 at index 6, which sends him onto the
    // course.
    switch (name[Exercise]) {
    case '1':
        Play("command1");
        break;
    case '2':
        RunTo(bornPos + engine::Vector3{17.f, 0.f, -3.f});
        break;
    case '3':
        Play("command2");
        break;
    case '4':
        RunTo(bornPos);
        break;
    default:
        break;
    }
}

void Cocah4Two::RunTo(engine::Vector3 target)
{
    Play("run");
    // path[1] stays as start set it, so the runs out and back pass through the same point.
    path[0] = transform().position();
    path[2] = target;
    engine::GameObject& model = gameObject();
    // An unfinished run is stopped first, so that two tweens do not move the model at once.
    engine::TweenManager::current().kill(model);
    engine::Ref<Cocah4Two> self(this);
    engine::TransformTweens::path(model, {path.begin(), path.end()}, RunTime, engine::PathType::CatmullRom, true)
        .setEase(engine::Ease::Linear)
        .setClock(engine::TweenTime::Game)
        .onComplete([self] {
            Cocah4Two* coach = self.get();
            if (!coach) return;
            coach->Play("idle1");
            coach->transform().setLocalEulerAngles({0.f, 150.f, 0.f});
        });
}
