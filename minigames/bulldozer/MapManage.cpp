/*
 * Publishes the board root and its cell size to the rules on awake, and returns the board to its
 * unturned state for a new level. The rules must exist by then, since awake does not try again.
 */
#include "minigames/bulldozer/MapManage.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/time/TweenManager.h"
#include "minigames/bulldozer/App.h"
#include "minigames/bulldozer/GameMgr.h"
#include "minigames/bulldozer/HouseOne.h"

namespace TuiTu {

void MapManage::awake()
{
    if (GameMgr* rules = App::GameManager.get()) {
        rules->MapManage = this;
        rules->scaleSize = scaleSize;
    }
}

void MapManage::ResetForLevel(engine::Vector3 levelSize)
{
    size = levelSize;
    // Ended before the reset, or a turn still running could rotate the board away from identity
    // again.
    engine::TweenManager::current().kill(gameObject());
    transform().setLocalRotation(engine::Quaternion::identity());
    roundTo = 0.f;
    roundToNow = 0.f;
    isRotate = false;
}

void MapManage::fields(engine::FieldVisitor& v)
{
    v.field("house", house);
    v.field("scaleSize", scaleSize);
}

}  // namespace TuiTu
