/*
 * Shows the school's standing on the current map from stored preferences and the rival table.
 * OnEnter picks the tips picture for the language, wires the buttons and calls InitData, which
 * reads score and class, inserts the own row among the rivals of that class and passes the list to
 * the row layout. OnExit unwires the buttons again. Both buttons leave through Close, and the go
 * button hands it a callback that opens the exam panel.
 */
#include "ui/rank/UIRank.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/client/MyClient.h"
#include "framework/client/SystemLanguage.h"
#include "framework/ui/UIManager.h"
#include "simulation/GameManager.h"
#include "ui/rank/RankingTable.h"
#include "ui/rank/UIExamResultCunJi.h"

#include <string>

namespace {

constexpr float kListSpeed = 500.f;

template <class T>
const T* At(const std::vector<T>& list, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// Languages outside the switch give no index, and OnEnter then keeps the picture already set.
std::optional<int> TipsIndex(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return 0;
    case SystemLanguage::ChineseTraditional: return 1;
    case SystemLanguage::English: return 2;
    }
    return std::nullopt;
}

}  // namespace

void UIRank::OnEnter()
{
    UIPopup::OnEnter();
    if (const MyClient* client = MyClient::Instance.get(); client && imgTips)
        if (const auto index = TipsIndex(client->language))
            if (const auto* picture = At(spTips, *index)) imgTips->setSprite(*picture);
    // Drops listeners left from an earlier entry; without this a second OnEnter would make one
    // click run its handler twice.
    for (auto& [button, id] : _wired)
        if (button) button->onClick().removeListener(id);
    _wired.clear();
    if (btnClose) _wired.emplace_back(btnClose, btnClose->onClick().addListener(*this, [this] { OnCloseClick(); }));
    if (btnGo) _wired.emplace_back(btnGo, btnGo->onClick().addListener(*this, [this] { OnGoClick(); }));
    InitData();
}

void UIRank::OnExit()
{
    UIPopup::OnExit();
    for (auto& [button, id] : _wired)
        if (button) button->onClick().removeListener(id);
    _wired.clear();
}

void UIRank::InitData()
{
    engine::Prefs& prefs = engine::Platform::current().prefs();
    // The map index is part of the keys, so each map has its own score and class; on map 2 they
    // are "ExamScore2" and "SchoolLevel2".
    const std::string map = std::to_string(MyClient::SceneIndex);
    const int score = prefs.getInt("ExamScore" + map, 0);
    if (zongPingText) zongPingText->setText(std::to_string(score));
    if (const GameManager* gm = GameManager::Instance.get(); gm && addPeopleText)
        addPeopleText->setText(std::to_string(gm->MaxStudentCount()));

    const RankingTable table = RankingTable::FromContent();
    // A map without a stored class starts in the lowest one, 6. The clamped value is used for the
    // rows, title, badge and marks alike, so they agree.
    curType = RankingTable::ClampClass(prefs.getInt("SchoolLevel" + map, RankingTable::kLowestClass));
    arrData = table.Rows(curType);

    if (txtTitle) {
        const std::string id = RankingTable::TitleId(curType);
        txtTitle->setText(MyClient::Localized(id, id));
    }
    if (imgLevel)
        if (const auto* badge = At(spLevel, curType)) imgLevel->setSprite(*badge);
    // Class 6 shows one mark, class 4 the marks 0 to 2, and class 1 up to six.
    for (std::size_t i = 0; i < objRank.size(); ++i)
        if (objRank[i]) objRank[i]->setActive(static_cast<int>(i) <= RankingTable::kLowestClass - curType);

    // Changes arrData in place and returns the own row. The list needs both: the marked row inside
    // arrData and selfData, without which it would not scroll to the own school.
    selfData = RankingTable::InsertSelf(arrData, score, RankingTable::SelfName());
    if (cunJiNow) {
        // A class without a title picture passes an empty reference. Both animation flags are off,
        // so the rows are placed directly when the board opens.
        const auto* title = At(arrTitleImg, curType);
        cunJiNow->Refresh(curType, arrData, selfData, kListSpeed, title ? *title : engine::AssetRef<engine::Sprite>{}, false,
                          false, 0.f, nullptr);
    }
}

void UIRank::OnGoClick()
{
    const GameManager* gm = GameManager::Instance.get();
    // The countdown still runs: no exam to go to yet.
    if (!gm || gm->ExamCD() > 0) return;
    // The exam panel is opened from the close callback, so it is requested as part of closing this
    // one and not while the board is still in use.
    Close([] { UIManager::TryOpenUI(EUITYPE::UIGoExam1, {0}); });
}

void UIRank::OnCloseClick() { Close(nullptr); }

void UIRank::Close(std::function<void()> callback) { ClosePopup(std::move(callback)); }

void UIRank::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("transBg", transBg);
    v.field("imgLevel", imgLevel);
    v.field("spLevel", spLevel);
    v.field("objRank", objRank);
    v.field("btnClose", btnClose);
    v.field("btnGo", btnGo);
    v.field("zongPingText", zongPingText);
    v.field("addPeopleText", addPeopleText);
    v.field("txtTitle", txtTitle);
    v.field("cunJiNow", cunJiNow);
    v.field("arrTitleImg", arrTitleImg);
    v.field("imgTips", imgTips);
    v.field("spTips", spTips);
}
