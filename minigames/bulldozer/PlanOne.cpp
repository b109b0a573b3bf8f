/*
 * Keeps one plate's state (free, covered or painted) and shows the child object that matches it.
 * init frees a plate taken from the pool, cover blocks it for a tool, and changeColor switches it
 * between unpainted and painted and reports new paint to the rules. A covered plate ignores
 * changeColor until the next init.
 */
#include "minigames/bulldozer/PlanOne.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "minigames/bulldozer/App.h"
#include "minigames/bulldozer/GameMgr.h"
#include "minigames/bulldozer/HuaKuai.h"

#include <algorithm>

namespace TuiTu {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on)
{
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

}  // namespace

void PlanOne::awake()
{
    // A template may leave the children unset; they are found by name then.
    if (!before) before = gameObject().findChild("before");
    if (!after) after = gameObject().findChild("after");
    if (!suiNiBan) suiNiBan = gameObject().findChild("suiNiBan");
}

void PlanOne::init(int face)
{
    // The steps below need the child references that awake looks up, and init may be called before
    // awake has run.
    if (!hasWoken()) awake();
    Show(suiNiBan, false);
    addId.reset();
    canMove = true;
    dir = face;
    transform().setLocalEulerAngles({0.f, HuaKuai::FaceAngle(face), 0.f});
    m_initialised = true;
    // Comes last: changeColor does nothing while addId is set, and it unpaints only once
    // m_initialised is true.
    changeColor(false);
}

void PlanOne::cover(int toolId)
{
    canMove = false;
    addId = toolId;
    Show(before, false);
    Show(after, false);
}

void PlanOne::changeColor(bool paint)
{
    if (addId) return;
    if (paint) {
        // A plate crossed twice is reported once, so repeated slides over it do not call
        // onPaintOne again.
        if (hasBePaint) return;
        if (GameMgr* rules = App::GameManager.get()) {
            auto& painted = rules->arrPaintPlan;
            if (std::none_of(painted.begin(), painted.end(), [&](const auto& p) { return p.get() == this; }))
                painted.emplace_back(this);
            rules->onPaintOne();
        }
        Show(after, true);
        Show(before, false);
        hasBePaint = true;
    } else if (m_initialised) {
        Show(before, true);
        Show(after, false);
        hasBePaint = false;
    }
}

void PlanOne::fields(engine::FieldVisitor& v)
{
    v.field("before", before);
    v.field("after", after);
    v.field("suiNiBan", suiNiBan);
}

}  // namespace TuiTu
