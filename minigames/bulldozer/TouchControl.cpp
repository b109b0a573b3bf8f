/*
 * Turns the static touch events into slide requests for the bulldozer. A press stores the start
 * point, moves are measured against it, and a release clears it. Each handler first asks
 * getCanControl, so touches do nothing while the game is not running or its interval is above
 * zero.
 */
#include "minigames/bulldozer/TouchControl.h"

#include "engine/core/FieldVisitor.h"
#include "minigames/bulldozer/App.h"
#include "minigames/bulldozer/GameMgr.h"
#include "minigames/bulldozer/HuaKuai.h"
#include "minigames/bulldozer/TouchTool.h"

#include <cmath>

namespace TuiTu {

void TouchControl::start()
{
    m_down = TouchTool::onDown.Subscribe([this](engine::Vector3 p, int t) { mouseDown(p, t); });
    m_move = TouchTool::onMove.Subscribe([this](engine::Vector3 p, int t) { mouseMove(p, t); });
    m_up = TouchTool::onUp.Subscribe([this](engine::Vector3 p, int t) { mouseUp(p, t); });
}

void TouchControl::onDestroy()
{
    TouchTool::onDown.Unsubscribe(m_down);
    TouchTool::onMove.Unsubscribe(m_move);
    TouchTool::onUp.Unsubscribe(m_up);
}

bool TouchControl::getCanControl() const
{
    const GameMgr* rules = App::GameManager.get();
    if (!rules || rules->interval > 0.f) return false;
    return rules->isGame;
}

void TouchControl::mouseDown(engine::Vector3 position, int /*touch*/)
{
    if (getCanControl()) startP = position;
}

void TouchControl::mouseMove(engine::Vector3 position, int /*touch*/)
{
    if (!getCanControl()) return;
    ++cdIndex;
    // With cdCount at 2, the distance is tested from the second move on. Below 20 units it returns
    // with the counter and start kept, so slow drags add up until they count.
    if (!App::GameManager->isWin && startP && cdIndex >= cdCount) {
        if ((position - *startP).length() < 20.f) return;
        doMove(position - *startP);
    }
    // Restarting from here lets one held finger request several slides.
    if (cdIndex >= cdCount) {
        cdIndex = 0;
        startP = position;
    }
}

void TouchControl::mouseUp(engine::Vector3 /*position*/, int /*touch*/)
{
    if (!getCanControl()) return;
    startP.reset();
    cdIndex = 0;
}

void TouchControl::doMove(engine::Vector3 delta)
{
    GameMgr* rules = App::GameManager.get();
    HuaKuai* car = rules ? rules->HuaKuai.get() : nullptr;
    if (!rules || rules->isWin || !startP || !car) return;
    // The larger axis wins and a tie goes vertical: (30, -12) asks for (1, 0).
    if (std::fabs(delta.x) > std::fabs(delta.y))
        car->huaKuaiMove(delta.x > 0.f ? 1.f : -1.f, 0.f, true);
    else
        car->huaKuaiMove(0.f, delta.y > 0.f ? 1.f : -1.f, true);
}

void TouchControl::fields(engine::FieldVisitor& v)
{
    v.field("cdCount", cdCount);
}

}  // namespace TuiTu
