/*
 * Answers the ShowStar notification by playing a particle effect and launching as many stars as
 * its integer body says. Each star grows at the effect, drifts by a random offset, flies to the
 * star counter and is then switched off and pooled, where a later launch finds it. The motion runs
 * on real time, so game speed does not alter it.
 */
#include "ui/main/GetStar.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/media/ParticleSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/time/TransformTweens.h"
#include "engine/ui/Text.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "ui/main/UIMain.h"

std::vector<std::string> GetStar::ListNotificationInterests() { return {GF::MVC::MSG::ShowStar}; }

void GetStar::HandleNotification(GF::MVC::INotification& notification)
{
    if (notification.Name() != GF::MVC::MSG::ShowStar) return;
    if (ps) ps->play();
    const GF::MVC::NotificationValue& body = notification.Body();
    // A body that is no integer, or is zero or less, launches no star, but the effect has already
    // played.
    const int count = body.isInt() ? body.asInt() : 0;
    for (int i = 0; i < count; ++i) LoadStar();
}

void GetStar::LoadStar()
{
    // The search walks the whole scene, so its result is kept and sought again only while ui is
    // empty.
    if (!ui) {
        gameObject().scene().forEachObject([this](engine::GameObject& object) {
            if (!ui)
                if (auto* main = object.getComponent<UIMain>()) ui = main;
        });
    }
    engine::GameObject* piece = nullptr;
    // Pooled entries whose object is gone yield null and are dropped on the way to a usable one.
    while (!piece && !StarPool.empty()) {
        piece = StarPool.front().get();
        StarPool.erase(StarPool.begin());
    }
    if (!piece) {
        if (!objStar) return;
        piece = &gameObject().scene().instantiate(*objStar, &gameObject());
    }
    piece->setActive(true);
    piece->transform().setLocalScale({0.f, 0.f, 0.f});
    if (ps) piece->transform().setLocalPosition(ps->transform().localPosition());

    engine::Random& random = engine::Platform::current().random();
    const engine::Vector3 offset{random.range(-150.f, 150.f), random.range(-100.f, 100.f), 0.f};
    engine::TransformTweens::scaleTo(*piece, 1.f, 0.1f).setClock(engine::TweenTime::Real);
    engine::TransformTweens::localMoveBy(*piece, offset, 0.2f).setClock(engine::TweenTime::Real);
    // Fixed at launch. With no counter to aim at, the star flies back to where it started.
    const engine::Vector3 target =
        ui && ui->txtStar ? ui->txtStar->transform().position() : piece->transform().position();
    const engine::Ref<engine::GameObject> star(*piece);
    const engine::Ref<GetStar> self(*this);
    // The 0.4 s delay lets the 0.2 s drift end before this move starts; the star arrives 1.4 s
    // after launch.
    engine::TransformTweens::moveTo(*piece, target, 1.f)
        .setEase(engine::Ease::InBack)
        .setDelay(0.4f)
        .setClock(engine::TweenTime::Real)
        .onComplete([star, self] {
            if (!star) return;
            star->setActive(false);
            if (GetStar* burst = self.get()) burst->StarPool.push_back(star);
        });
}

void GetStar::fields(engine::FieldVisitor& v)
{
    v.field("ps", ps);
    v.field("objStar", objStar);
}
