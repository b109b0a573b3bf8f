/*
 * Builds the map list from five opening parameters and fades it in and out alongside the popup's
 * own motion. Init checks the parameters and passes them to Fill, which reuses or copies cards,
 * refreshes each and keeps them in coms. OnEnter starts the fade and wires the close button;
 * OnExit undoes the wiring, including that of the cards in coms.
 */
#include "ui/maps/UIMapGuide.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/client/MyDebug.h"
#include "ui/maps/MapGuideChildOne.h"

#include <algorithm>
#include <string>

void UIMapGuide::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("CG", CG);
    v.field("Bg", Bg);
    v.field("titleStartText", titleStartText);
    v.field("mapParent", mapParent);
    v.field("btnClose", btnClose);
}

int UIMapGuide::RowIdAt(int index)
{
    // Map 3 is the second map one reaches, so its card comes before map 2's.
    switch (index) {
    case 0:
        return 1;
    case 1:
        return 3;
    case 2:
        return 2;
    // Position 3 gives row 4, the map still to come.
    default:
        return index + 1;
    }
}

// Matches the swap in RowIdAt, counting scenes from 0: scene 1 sits at position 2, which shows row
// 2, and scene 2 at position 1, which shows row 3.
int UIMapGuide::RowOfMap(int sceneIndex)
{
    if (sceneIndex == 1) return 2;
    if (sceneIndex == 2) return 1;
    return sceneIndex;
}

void UIMapGuide::Init(const std::vector<GF::MVC::NotificationValue>& param)
{
    UIPopup::Init(param);
    if (param.size() < 5) {
        MyDebug::LogError("UIMapGuide: opened with " + std::to_string(param.size()) + " parameters, 5 expected");
        return;
    }
    const auto* stars = param[2].tryGet<std::vector<int>>();
    const int* total = param[0].tryGet<int>();
    const int* max = param[1].tryGet<int>();
    const int* scene = param[3].tryGet<int>();
    const int* rows = param[4].tryGet<int>();
    // All five are checked before anything is filled, so a wrong kind leaves the list untouched
    // and not half written.
    if (!stars || !total || !max || !scene || !rows) {
        MyDebug::LogError("UIMapGuide: opened with parameters of the wrong kind");
        return;
    }
    Fill(*total, *max, *stars, *scene, *rows);
}

void UIMapGuide::Fill(int totalStars, int maxStars, const std::vector<int>& stars, int sceneIndex, int rows)
{
    if (titleStartText) titleStartText->setText(std::to_string(totalStars) + "/" + std::to_string(maxStars));
    coms.clear();
    engine::GameObject* list = mapParent ? &mapParent->gameObject() : nullptr;
    if (!list || list->childCount() == 0) {
        MyDebug::LogError("UIMapGuide: mapParent holds no card template");
        return;
    }
    const int current = RowOfMap(sceneIndex);
    for (int i = 0; i < rows; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Cards present under mapParent are used first; copies of child 0 are made only for the
        // positions beyond them.
        engine::GameObject* card = at < list->childCount() ? list->child(at) : nullptr;
        if (!card) {
            // Named by position, so each card can be found by its path.
            card = &list->scene().instantiate(*list->child(0), list);
            card->setName(list->child(0)->name() + std::to_string(i));
        }
        card->setActive(true);
        auto* row = card->getComponent<MapGuideChildOne>();
        if (!row) continue;
        // The stars are read by list position, not by row id, so they must come in card order. A
        // position past their end counts as 0 stars.
        row->Refresh(RowIdAt(i), totalStars, at < stars.size() ? stars[at] : 0, i == current);
        coms.emplace_back(*row);
    }
    // Hides cards beyond the requested number. The clamp matters for a negative count: cast
    // directly, -1 would become a huge index and nothing would be hidden, while 0 hides them all.
    for (std::size_t k = static_cast<std::size_t>(std::max(rows, 0)); k < list->childCount(); ++k)
        list->child(k)->setActive(false);
}

void UIMapGuide::OnEnter()
{
    UIPopup::OnEnter();
    if (CG) {
        CG->setAlpha(0.f);
        // Runs on real time, so a changed game speed does not stretch or shorten the fade.
        _fade = engine::UiTweens::fade(*CG, 1.f, kMotionSeconds).setEase(engine::Ease::Linear).setClock(engine::TweenTime::Real);
    }
    if (btnClose) _closeListener = btnClose->onClick().addListener(*this, [this] { OnClickClose(); });
}

void UIMapGuide::update()
{
    // The frame's scaling drags the list out of place; it is put back while the frame moves.
    if (mapParent && motionTween().isActive()) mapParent->setAnchoredPosition({0.f, kListY});
}

void UIMapGuide::OnClickClose()
{
    // A refused close must leave the list visible, so the fade-out starts only after ClosePopup
    // agrees.
    if (!ClosePopup()) return;
    // Ends a fade-in still running, which would otherwise pull the alpha against the fade-out.
    _fade.kill();
    if (CG) _fade = engine::UiTweens::fade(*CG, 0.f, kMotionSeconds).setEase(engine::Ease::Linear).setClock(engine::TweenTime::Real);
}

void UIMapGuide::OnExit()
{
    UIPopup::OnExit();
    _fade.kill();
    if (btnClose && _closeListener != 0) btnClose->onClick().removeListener(_closeListener);
    _closeListener = 0;
    // The cards wired their own go buttons in Refresh, so each has to release its listener here.
    for (const engine::Ref<MapGuideChildOne>& row : coms)
        if (MapGuideChildOne* item = row.get()) item->Unwire();
}
