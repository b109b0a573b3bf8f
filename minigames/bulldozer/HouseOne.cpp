/*
 * Builds one level's board from pooled objects and gives those objects back on request.
 * creatorMapBg must run first, since it fills dicPlan with the plates that creatorMap and
 * creatorHuaKuai look up by cell. creatorMap then blocks the plates under tools, and
 * creatorHuaKuai puts the bulldozer on its start plate. Plates and bulldozer are direct children
 * of this object, while tools hang under their plates, and recycleAll depends on that split.
 * Sizes, level data and the start cell come from App::GameManager; without it or the pool nothing
 * is built.
 */
#include "minigames/bulldozer/HouseOne.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/client/MyDebug.h"
#include "minigames/bulldozer/App.h"
#include "minigames/bulldozer/GameMgr.h"
#include "minigames/bulldozer/HuaKuai.h"
#include "minigames/bulldozer/MapManage.h"
#include "minigames/bulldozer/PlanOne.h"
#include "minigames/bulldozer/PoolManage.h"
#include "minigames/bulldozer/ToolOne.h"

#include <algorithm>

namespace TuiTu {

namespace {

constexpr const char* kBundle = "tuitu";
constexpr const char* kPlan = "plan";
constexpr const char* kHuaKuai = "huaKuai";

// Parents keeping the object's own local rotation and scale.
void PlaceUnder(engine::GameObject& object, engine::GameObject& parent, engine::Vector3 localPosition)
{
    // Read before setParent, so the values put back are the object's own, whatever the change of
    // parent does to them.
    const engine::Quaternion rotation = object.transform().localRotation();
    const engine::Vector3 scale = object.transform().localScale();
    object.setParent(&parent, false);
    object.transform().setLocalRotation(rotation);
    object.transform().setLocalScale(scale);
    object.transform().setLocalPosition(localPosition);
}

}  // namespace

float HouseOne::FitScale(float setX, float setY, float cell, float maxH, float maxV, float margin)
{
    // Each axis counts the margin, in cells, on both sides. With 5 cells of 8.2 and a margin of
    // 0.2 the width is 8.2 * 5.4 = 44.28, so a maxH of 40 gives about 0.90. The cap of 1 keeps a
    // small board from being enlarged.
    return std::min({maxH / (cell * (setX + 2.f * margin)), maxV / (cell * (setY + 2.f * margin)), 1.f});
}

bool HouseOne::checkDicPlan(int x, int y) const
{
    return planAt(x, y) != nullptr;
}

PlanOne* HouseOne::planAt(int x, int y) const
{
    const auto column = dicPlan.find(x);
    if (column == dicPlan.end()) return nullptr;
    const auto cell = column->second.find(y);
    return cell == column->second.end() ? nullptr : cell->second.get();
}

void HouseOne::creatorMapBg()
{
    dicPlan.clear();
    GameMgr* rules = App::GameManager.get();
    if (!rules || !App::PoolManage) return;
    const int setX = static_cast<int>(rules->size.x);
    const int setY = static_cast<int>(rules->size.y);
    const float c = rules->scaleSize;
    for (int x = 0; x < setX; ++x) {
        // Rows start at setY because the level data numbers front-face cells that way. With setY =
        // 4 they run from 4 to 7, and the position below subtracts setY again.
        for (int y = setY; y < 2 * setY; ++y) {
            engine::GameObject* object = App::PoolManage->GetTemplateByName(gameObject().scene(), kPlan, kBundle);
            if (!object) return;
            // Centres the grid on this object: with setX = 5 and c = 8.2, column 0 lies at (0 - 2)
            // * 8.2 = -16.4 and column 2 at 0.
            const engine::Vector3 local{(static_cast<float>(x) - static_cast<float>(setX - 1) / 2.f) * c, 0.f,
                                        (static_cast<float>(y - setY) - static_cast<float>(setY - 1) / 2.f) * c};
            PlaceUnder(*object, gameObject(), local);
            PlanOne* plan = object->getComponent<PlanOne>();
            if (!plan) plan = &object->addComponent<PlanOne>();
            plan->init(0);
            dicPlan[x][y] = plan;
        }
    }
    transform().setLocalScale(engine::Vector3::one() *
                              FitScale(rules->size.x, rules->size.y, c, rules->maxH, rules->maxV, weiLanOffset));
}

void HouseOne::creatorMap()
{
    dicMianTool.clear();
    GameMgr* rules = App::GameManager.get();
    if (!rules || !App::PoolManage) return;
    for (const MapDataOne& tool : rules->mapData.arrToolData) {
        // The start marker shares the list with the tools but is no obstacle: covering its plate
        // would keep it from being painted.
        if (tool.id == rules->huaKuaiId) continue;
        PlanOne* plan = planAt(tool.x, tool.y);
        if (!plan) continue;
        engine::GameObject* object =
            App::PoolManage->GetTemplateByName(gameObject().scene(), rules->getNameById(tool.id), kBundle);
        if (!object) continue;
        plan->cover(tool.id);
        PlaceUnder(*object, plan->gameObject(), engine::Vector3{});
        // Extra cells are offsets from the tool's own cell: a tool at (2, 5) with an extra of (1,
        // 0) also covers (3, 5). An extra cell without a plate is logged and skipped, and the tool
        // stays.
        for (const engine::Vector2& extra : tool.arrExtraP) {
            PlanOne* other = planAt(tool.x + static_cast<int>(extra.x), tool.y + static_cast<int>(extra.y));
            if (other)
                other->cover(tool.id);
            else
                MyDebug::LogError("编关错误？？");
        }
        ToolOne* marker = object->getComponent<ToolOne>();
        if (!marker) marker = &object->addComponent<ToolOne>();
        marker->dir = plan->dir;
        dicMianTool[plan->dir].emplace_back(object);
    }
}

void HouseOne::creatorHuaKuai()
{
    GameMgr* rules = App::GameManager.get();
    if (!rules || !App::PoolManage) return;
    const auto face = rules->mapMian.find(rules->showingDir);
    if (face == rules->mapMian.end() || !face->second.huaKuaiP) return;
    const engine::Vector2 start = *face->second.huaKuaiP;
    PlanOne* plan = planAt(static_cast<int>(start.x), static_cast<int>(start.y));
    if (!plan) {
        MyDebug::LogError("神马情况");
        return;
    }
    engine::GameObject* object = App::PoolManage->GetTemplateByName(gameObject().scene(), kHuaKuai, kBundle);
    if (!object) return;
    // A child of this object and not of the plate, so that a slide can use the local positions of
    // other plates as its targets.
    PlaceUnder(*object, gameObject(), plan->transform().localPosition());
    HuaKuai* car = object->getComponent<HuaKuai>();
    if (!car) car = &object->addComponent<HuaKuai>();
    car->init(start, rules->showingDir);
    // Must follow init, which kills the object's tweens and would end the growth started below.
    object->transform().setLocalScale(engine::Vector3{});
    engine::TransformTweens::scaleTo(*object, 1.f, 0.4f).setEase(engine::Ease::OutBack).setClock(engine::TweenTime::Game);
    plan->changeColor(true);
    // On the bulldozer's own source: switching the object off stops it.
    if (AudioManager::Instance) AudioManager::Instance->Play3DSound(*object, "Map3Car1", true);
}

void HouseOne::recycleAll()
{
    if (!App::PoolManage) return;
    // Tools go first: they hang under plates, so the loop over direct children would miss them and
    // they would leave with their plates.
    for (auto& [face, tools] : dicMianTool)
        for (auto& tool : tools)
            if (engine::GameObject* object = tool.get()) App::PoolManage->PushTemplateByName(*object);
    // Runs backwards, so a child that leaves this parent when pushed shifts none of the indexes
    // still to come.
    for (std::size_t i = gameObject().childCount(); i-- > 0;) {
        engine::GameObject* child = gameObject().child(i);
        if (!child) continue;
        if (PlanOne* plan = child->getComponent<PlanOne>())
            if (engine::GameObject* slab = plan->suiNiBan.get()) engine::TweenManager::current().kill(*slab);
        // A bulldozer still sliding must not finish its step into the next level.
        engine::TweenManager::current().kill(*child);
        App::PoolManage->PushTemplateByName(*child);
    }
}

void HouseOne::fields(engine::FieldVisitor& v)
{
    v.field("weiLanOffset", weiLanOffset);
}

}  // namespace TuiTu
