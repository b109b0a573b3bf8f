/*
 * Slides the bulldozer from cell to cell until something stops it. huaKuaiMove starts one short
 * tween per plate, and the tween's completion paints the plate reached and calls huaKuaiMove
 * again, so a slide is a chain of calls and not a loop. isMove guards the chain: a swipe that
 * arrives during a step is ignored. init must run first, because it supplies the cell, the face
 * and the board whose plates are looked up.
 */
#include "minigames/bulldozer/HuaKuai.h"

#include "engine/core/GameObject.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "framework/audio/AudioManager.h"
#include "minigames/bulldozer/App.h"
#include "minigames/bulldozer/GameMgr.h"
#include "minigames/bulldozer/HouseOne.h"
#include "minigames/bulldozer/MapManage.h"
#include "minigames/bulldozer/PlanOne.h"

#include <cmath>
#include <numbers>

namespace TuiTu {

float HuaKuai::FaceAngle(int face)
{
    switch (face) {
    case 1: return -90.f;
    case 2: return 180.f;
    case 3: return 90.f;
    default: return 0.f;
    }
}

void HuaKuai::init(engine::Vector2 start, int face)
{
    if (!hasInit) {
        hasInit = true;
        if (gameObject().childCount() > 0) cubContent = gameObject().child(0);
    }
    // A pooled bulldozer may have been put away mid-slide.
    engine::TweenManager::current().kill(gameObject());
    // A killed slide does not get to clear this flag in its completion, and a flag left set would
    // make later swipes return at once.
    isMove = false;
    GameMgr* rules = App::GameManager.get();
    if (rules) {
        rules->HuaKuai = this;
        mapManage = rules->MapManage;
    }
    P = start;
    dir = face;
    transform().setLocalEulerAngles({0.f, FaceAngle(face), 0.f});
    gameObject().setActive(true);
}

void HuaKuai::huaKuaiMove(float dx, float dy, bool firstStep)
{
    if (isMove) return;
    isMove = true;
    if (engine::GameObject* model = cubContent.get())
        model->transform().setRotation(engine::Quaternion::lookRotation(engine::Vector3{dx, 0.f, dy}));

    const int tx = static_cast<int>(P.x + dx);
    const int ty = static_cast<int>(P.y + dy);
    TuiTu::MapManage* board = mapManage.get();
    HouseOne* house = board ? board->house.get() : nullptr;
    PlanOne* target = house ? house->planAt(tx, ty) : nullptr;
    engine::GameObject& self = gameObject();

    if (target && target->canMove && target->dir == dir) {
        // Only the first step ends older tweens and starts the squash: the squash lasts 0.1 s and
        // a step 0.05 s, so doing this on each step would cut it off.
        if (firstStep) {
            if (AudioManager::Instance) AudioManager::Instance->PlaySound("Map3Rock", true);
            engine::TweenManager::current().kill(self, true);
            const engine::Vector3 squash = dx != 0.f ? engine::Vector3{1.2f, 0.8f, 1.f} : engine::Vector3{0.8f, 1.8f, 1.f};
            engine::TransformTweens::scaleTo(self, squash, 0.1f).setEase(engine::Ease::OutBack).setClock(engine::TweenTime::Game);
        }
        // P changes as the step starts, so during the tween it already names the cell being
        // reached.
        P = engine::Vector2(static_cast<float>(tx), static_cast<float>(ty));
        engine::Ref<PlanOne> plate(*target);
        engine::TransformTweens::localMoveTo(self, target->transform().localPosition(), 0.05f)
            .setClock(engine::TweenTime::Game)
            .onComplete([this, plate, dx, dy] {
                if (PlanOne* p = plate.get()) p->changeColor(true);
                // Must be cleared before the call below, whose guard would otherwise end the slide
                // after one cell.
                isMove = false;
                huaKuaiMove(dx, dy, false);
            });
        return;
    }
    // Reached at the end of a slide and also when the first step is blocked, in which case P has
    // not changed.
    if (AudioManager::Instance) AudioManager::Instance->StopSound("Map3Rock");
    engine::TransformTweens::scaleTo(self, 1.f, 0.2f).setEase(engine::Ease::OutBack).setClock(engine::TweenTime::Game);
    isMove = false;
}

}  // namespace TuiTu
