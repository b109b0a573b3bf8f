/*
 * Runs the mini-game hub: it keeps the heart stock, refills it over time, and fills one set of
 * cards for whichever game is chosen. OnEnter builds the cards once, and both OnEnter and OnResume
 * go through InitUI, which reloads the hearts, credits the time passed and refreshes the cards.
 * The stock lives in hp and the prefs together, so each change to hp is followed by StoreHp. While
 * the hub is open, the CD routine counts down to the next heart; across closings the stored time
 * stamp does that job.
 */
#include "minigames/hub/UIMiniGame.h"

#include "data/DataManager.h"
#include "data/StoredValue.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/time/DelayedCall.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/sdk/ThinkingSDK.h"
#include "framework/ui/UIManager.h"
#include "minigames/hub/HeartRefill.h"
#include "minigames/hub/STItem.h"
#include "simulation/GameManager.h"

#include <charconv>
#include <cmath>
#include <exception>

namespace {

using GF::MVC::MSG;

// One offer row serves both ways to gain hearts: Parameter1 is the refill interval in seconds,
// Parameter2 the hearts a video grants.
constexpr int kAdsHearts = 15;
constexpr const char* kHpKey = "MGHP";
constexpr const char* kTimeKey = "MGTime";
// The label shown in place of a countdown, not to be confused with HeartRefill::kFull, the number
// of hearts.
constexpr const char* kFull = "FULL";

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }
int64_t nowTicks() { return engine::Platform::current().clock().now().ticks(); }

void SetShown(engine::GameObject* object, bool shown)
{
    if (object) object->setActive(shown);
}
template <class T>
void SetShown(const engine::Ref<T>& widget, bool shown)
{
    if (T* w = widget.get()) w->gameObject().setActive(shown);
}
// A non-template overload wins over the template above, so a Ref to a game object is switched
// directly and not through gameObject().
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) { SetShown(object.get(), shown); }

// The stored refill base; a value the game never writes counts as absent.
std::optional<int64_t> StoredStamp()
{
    const engine::Prefs& store = prefs();
    if (!store.hasKey(kTimeKey)) return std::nullopt;
    const std::string text = store.getString(kTimeKey);
    int64_t ticks = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, ticks);
    // The whole text must be one non-negative number. "12x" stops before the end and "-5" parses
    // but is negative, so both are logged and count as absent.
    if (text.empty() || ec != std::errc() || ptr != end || ticks < 0) {
        MyDebug::LogError(std::string("UIMiniGame: MGTime is not a tick count, ignored: ") + text);
        return std::nullopt;
    }
    return ticks;
}

// The 64-bit count is kept as decimal text, the form StoredStamp parses.
void StoreStamp(int64_t ticks) { prefs().setString(kTimeKey, std::to_string(ticks)); }

void SendEvent(EventID id)
{
    if (GF::ThinkingSDK* sdk = GF::ThinkingSDK::Instance.get()) sdk->SendEvent(id, "", "");
}

}  // namespace

void UIMiniGame::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("transBg", transBg);
    v.field("btnClose", btnClose);
    v.field("btnBack", btnBack);
    v.field("btnAddHp", btnAddHp);
    v.field("btnSubjectTwo", btnSubjectTwo);
    v.field("btnS3Play", btnS3Play);
    v.field("btnS3Test", btnS3Test);
    v.field("txtCd", txtCd);
    v.field("txtHp", txtHp);
    v.field("objMenu", objMenu);
    v.field("objST", objST);
    v.field("objSTItem", objSTItem);
    v.field("objS3Lock", objS3Lock);
    v.field("objS3Unlock", objS3Unlock);
    v.field("imgTips", imgTips);
    v.field("spTips", spTips);
}

void UIMiniGame::awake()
{
    UIPopup::awake();
    Instance = this;
}

void UIMiniGame::onDestroy()
{
    UnwireButtons();
    // Another hub may have taken Instance since, and an old one going away must not clear it.
    if (Instance.get() == this) Instance = nullptr;
    UIPopup::onDestroy();
}

std::vector<std::string> UIMiniGame::ListNotificationInterests() { return {MSG::BuyHp, MSG::MiniGame}; }

void UIMiniGame::HandleNotification(GF::MVC::INotification& n)
{
    if (n.Name() == MSG::MiniGame) {
        // The body says whether a level is being entered (true) or left (false); a message without
        // a bool changes nothing.
        const bool* entering = n.Body().tryGet<bool>();
        if (!entering) return;
        if (*entering) {
            transform().setPosition({kOffScreen, kOffScreen, kOffScreen});
        } else if (engine::RectTransform* rect = engine::RectTransform::of(gameObject())) {
            rect->setAnchoredPosition({0.f, 0.f});
            // Moving off screen also changed z, which the anchored position does not cover, so it
            // is set back separately.
            const engine::Vector3 local = transform().localPosition();
            transform().setLocalPosition({local.x, local.y, 0.f});
            rect->setSizeDelta({0.f, 0.f});
        }
        return;
    }
    if (n.Name() == MSG::BuyHp) {
        const GF::AdsParameter* row = GF::DataManager::Instance().GetAdsParameter(kAdsHearts);
        // The hearts come on top of the stock with no cap here, so hp may end above
        // HeartRefill::kFull. Without the row nothing is added.
        hp += row ? static_cast<int>(row->Parameter2) : 0;
        StoreHp();
        // Below full, a running countdown simply goes on; from full upward it must stop, or it
        // would add one more heart at its end.
        if (hp > HeartRefill::kFull - 1) {
            StopCd();
            ShowFull();
        }
        ShowHp();
    }
}

void UIMiniGame::OnEnter()
{
    UIPopup::OnEnter();
    ShowTips();
    ShowBulldozerTile();
    BuildCards();
    InitUI();
    WireButtons();
}

void UIMiniGame::OnResume()
{
    UIPopup::OnResume();
    InitUI();
}

void UIMiniGame::OnPause()
{
    UIPopup::OnPause();
    // A hub scaled down to nothing keeps the scroll position saved earlier.
    if (transform().localScale().x == 0.f) return;
    if (const engine::RectTransform* content = ListContent()) ContectY = content->anchoredPosition().y;
}

void UIMiniGame::OnExit()
{
    UIPopup::OnExit();
    UnwireButtons();
    // The routine and the delayed scroll both act on this hub, so both end with it. The stored
    // stamp remains, and the next InitUI counts from it.
    StopCd();
    m_restoreList.kill();
    // A task's level is over once its hub closes, whichever way it closed.
    if (GameManager* manager = GameManager::Instance.get()) manager->IsTask = false;
}

void UIMiniGame::ShowTips()
{
    const MyClient* client = MyClient::Instance.get();
    if (!client || !imgTips) return;
    std::size_t index = 0;
    switch (client->language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: index = 0; break;
    case SystemLanguage::ChineseTraditional: index = 1; break;
    case SystemLanguage::English: index = 2; break;
    default: return;  // any other language keeps the template's picture
    }
    // A picture list shorter than expected, or an empty entry, leaves the current picture in
    // place.
    if (index < spTips.size() && spTips[index]) imgTips->setSprite(spTips[index]);
}

void UIMiniGame::ShowBulldozerTile()
{
    const engine::Prefs& store = prefs();
    // Stars of both maps count together: 2 and 1 keep the tile locked, 2 and 2 unlock it.
    const bool locked = store.getInt("Map1StarCount", 0) + store.getInt("Map2StarCount", 0) < 4;
    SetShown(objS3Lock, locked);
    SetShown(btnS3Test, locked);
    SetShown(objS3Unlock, !locked);
    SetShown(btnS3Play, !locked);
    // From the second day on the tile's art shows it open; its buttons stay as they are.
    if (MyClient::Day > 1) {
        SetShown(objS3Unlock, true);
        SetShown(objS3Lock, false);
    }
}

void UIMiniGame::BuildCards()
{
    // The flag is set only once the template is found, so an entry without it leaves a later one
    // free to build.
    if (m_cardsBuilt || !objSTItem) return;
    m_cardsBuilt = true;
    engine::GameObject* content = objSTItem->parent();
    for (std::size_t i = 0; i < GF::DataManager::Instance().config.MiniGameLevelID.size(); ++i) {
        engine::GameObject& card = gameObject().scene().instantiate(*objSTItem, content);
        card.setActive(true);
        if (STItem* item = card.getComponent<STItem>()) STItems.emplace_back(*item);
    }
}

// Both games share the cards, so a switch of game sets each one up anew. For the third card the
// bulldozer gets Init(3, 3, 3), while driving gets Init(levels[2], 3, 1), or the card number if
// the config has no such entry.
void UIMiniGame::ShowList(int gameType)
{
    SetShown(objST, true);
    SetShown(btnBack, true);
    SetShown(objMenu, false);
    SetShown(btnClose, false);
    const std::vector<int>& levels = GF::DataManager::Instance().config.MiniGameLevelID;
    for (std::size_t i = 0; i < STItems.size(); ++i) {
        STItem* item = STItems[i].get();
        if (!item) continue;
        const int card = static_cast<int>(i) + 1;
        item->Init(gameType == 3 ? card : (i < levels.size() ? levels[i] : card), card, gameType);
    }
    const std::string key = gameType == 3 ? "MaxLevel_3" : "MaxLevel";
    // The list opens scrolled by the highest card won: 7 gives 7 * 135 = 945, and no win gives the
    // top.
    if (engine::RectTransform* content = ListContent())
        content->setAnchoredPosition({0.f, static_cast<float>(prefs().getInt(key, 0)) * kCardHeight});
}

void UIMiniGame::OnSTClick()
{
    SendEvent(EventID::minigameK2_entryBtn);
    ShowList(1);
}

void UIMiniGame::OnST3Click()
{
    SendEvent(EventID::minigameK3_entryBtn);
    ShowList(3);
}

void UIMiniGame::OnBackClick()
{
    SetShown(objST, false);
    SetShown(btnBack, false);
    SetShown(objMenu, true);
    SetShown(btnClose, true);
}

void UIMiniGame::OnCloseClick() { ClosePopup(); }

void UIMiniGame::OnAddHpClick()
{
    UIManager* ui = UIManager::Instance.get();
    if (!ui) return;
    try {
        ui->OpenUI(EUITYPE::UIBuyHp);
    } catch (const std::exception& e) {
        MyDebug::LogError(std::string("UIMiniGame: ") + e.what());
    }
}

void UIMiniGame::UseHp()
{
    if (hp <= 0) return;
    --hp;
    // Stored at once, since InitUI reads the stock back from the prefs and would otherwise undo
    // the spending.
    StoreHp();
    // The wait for a heart runs from the moment the stock fell below full.
    if (hp == HeartRefill::kFull - 1) StoreStamp(nowTicks());
    ShowHp();
}

std::optional<int> UIMiniGame::RefillSeconds()
{
    const GF::AdsParameter* row = GF::DataManager::Instance().GetAdsParameter(kAdsHearts);
    const float seconds = row ? row->Parameter1 : 0.f;
    // As a float the upper bound is 2147483648, so whatever is below it fits an int. A value such
    // as 0.5 is refused because it would be cut to 0 seconds.
    if (row && std::isfinite(seconds) && seconds >= 1.f && seconds < 2147483647.f) return static_cast<int>(seconds);
    if (!m_noIntervalLogged) {
        m_noIntervalLogged = true;
        MyDebug::LogError(row ? "UIMiniGame: offer row 15 gives no refill interval (Parameter1 " +
                                    std::to_string(seconds) + "); hearts do not refill"
                              : std::string("UIMiniGame: no offer row 15; hearts do not refill"));
    }
    return std::nullopt;
}

void UIMiniGame::InitUI()
{
    // With no stored count the player starts with full hearts.
    hp = GF::StoredValue::ReadCount(prefs(), kHpKey).value_or(HeartRefill::kFull);
    if (hp < HeartRefill::kFull) {
        if (const std::optional<int> interval = RefillSeconds()) {
            // Time spent away is settled first: CatchUp gets the stock, the stamp, the present
            // time and the interval, and returns the new stock, a stamp to store if there is one,
            // and the seconds to count down.
            const HeartRefill::Result refill = HeartRefill::CatchUp(hp, StoredStamp(), nowTicks(), *interval);
            if (refill.hp != hp) {
                hp = refill.hp;
                StoreHp();
            }
            if (refill.stamp) StoreStamp(*refill.stamp);
            // While a countdown is already running this call changes nothing, so resuming the hub
            // does not start a second one.
            if (refill.countdown > 0) StartCd(refill.countdown);
            if (hp >= HeartRefill::kFull) {
                StopCd();
                ShowFull();
            }
        } else {
            // Nothing counts: no countdown to show.
            StopCd();
            if (txtCd) txtCd->setText("");
        }
    } else {
        StopCd();
        ShowFull();
    }
    ShowHp();
    // Cards read their keys again here, so a level won while the hub was waiting shows as done and
    // opens the next.
    for (const engine::Ref<STItem>& item : STItems)
        if (item) item->Refresh();
    // A restore still pending from an earlier call is dropped, so that one at most is waiting.
    m_restoreList.kill();
    const engine::Ref<UIMiniGame> self(*this);
    m_restoreList = engine::DelayedCall::start(0.01f, [self] {
        UIMiniGame* hub = self.get();
        if (!hub) return;
        if (engine::RectTransform* content = hub->ListContent()) content->setAnchoredPosition({0.f, hub->ContectY});
    });
}

void UIMiniGame::StartCd(int seconds)
{
    // One countdown at a time: the running one goes on.
    if (inCd) return;
    inCd = true;
    m_cd = startRoutine(CD(seconds), "CD");
}

// Shows the remaining seconds once a second, then grants one heart: a start at 3 shows 3, 2 and 1
// and pays after the third wait. It starts itself again while the stock is below full.
engine::Routine UIMiniGame::CD(int seconds)
{
    while (seconds > 0) {
        m_cdLeft = seconds;
        if (txtCd) txtCd->setText(HeartRefill::Format(seconds));
        co_await engine::Wait::realSeconds(1.f);
        --seconds;
    }
    m_cdLeft = 0;
    // Must be cleared before the StartCd below, which returns at once while inCd is set.
    inCd = false;
    ++hp;
    StoreHp();
    // The next heart's wait counts from this one, also if the hub closes before the new countdown
    // ends.
    StoreStamp(nowTicks());
    ShowHp();
    if (hp < HeartRefill::kFull) {
        if (const std::optional<int> interval = RefillSeconds()) StartCd(*interval);
    } else {
        ShowFull();
    }
}

void UIMiniGame::StopCd()
{
    // The handle is used only while a countdown runs; after a finished one it is left alone.
    if (inCd) stopRoutine(m_cd);
    inCd = false;
    m_cdLeft = 0;
}

// Clears the flag but stops no routine, so a caller with a countdown possibly running calls StopCd
// first.
void UIMiniGame::ShowFull()
{
    inCd = false;
    if (txtCd) txtCd->setText(kFull);
}

void UIMiniGame::ShowHp()
{
    if (txtHp) txtHp->setText(std::to_string(hp));
}

void UIMiniGame::StoreHp() { prefs().setInt(kHpKey, hp); }

// Null when the template or its parent is missing, so callers test the result before scrolling.
engine::RectTransform* UIMiniGame::ListContent() const
{
    if (!objSTItem) return nullptr;
    const engine::GameObject* content = objSTItem->parent();
    return content ? engine::RectTransform::of(*content) : nullptr;
}

void UIMiniGame::WireButtons()
{
    UnwireButtons();
    // btnS3Play and btnS3Test share a handler, so the bulldozer tile opens its list whichever of
    // the two is showing.
    const std::pair<engine::Ref<engine::Button>*, void (UIMiniGame::*)()> handlers[] = {
        {&btnSubjectTwo, &UIMiniGame::OnSTClick}, {&btnS3Play, &UIMiniGame::OnST3Click},
        {&btnS3Test, &UIMiniGame::OnST3Click},    {&btnBack, &UIMiniGame::OnBackClick},
        {&btnClose, &UIMiniGame::OnCloseClick},   {&btnAddHp, &UIMiniGame::OnAddHpClick}};
    for (const auto& [button, handler] : handlers) {
        if (!*button) continue;
        // The handler is copied into the listener, because the table ends with this call while the
        // listener lives on.
        const auto id = (*button)->onClick().addListener(*this, [this, h = handler] { (this->*h)(); });
        m_wired.emplace_back(*button, id);
    }
}

void UIMiniGame::UnwireButtons()
{
    for (auto& [button, id] : m_wired)
        if (button) button->onClick().removeListener(id);
    m_wired.clear();
}
