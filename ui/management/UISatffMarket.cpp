/*
 * Offers a batch of candidates for one staffed post, lets the player hire, replace or dismiss its
 * member, and renews the batch by a countdown or a rewarded ad. Init restores the member, the
 * candidates and the renewal time from the preferences and starts the countdown; from there CdDown
 * and CountdownEnded keep each other going, with Refresh and CreateStaff making the new batch.
 * Cards report back through the callbacks of FillCard to OnBuyClick and OnFireClick, which store
 * the change and notify the game. Candidates and renewal time are keyed by BID and the member by
 * EID, so the posts of one building share a batch. An m_current.EID of "0" marks an empty post.
 */
#include "ui/management/UISatffMarket.h"

#include "data/DataManager.h"
#include "data/JsonRecord.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Scene.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/sdk/Union.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/controllers/SubjectTwo.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "ui/management/StaffMarketItem.h"
#include "ui/offers/UIGetMoney.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }
int64_t NowTicks() { return engine::Platform::current().clock().now().ticks(); }

// What the panel needs to know of a building: typeText is a localization key for the heading, and
// staffRow is handed to StaffData when candidates are made.
struct PostKind {
    std::string_view building;
    std::string_view typeText;
    int staffRow;
};

// The row numbers are not consecutive (7 is followed by 9), so a row cannot be derived from the
// position in the table. The last entry is a blank that PostOf skips.
constexpr std::array<PostKind, 22> kPosts{{
    {"M1kemu1", "150008", 1},         {"M1kemu2", "150010", 2},
    {"M1kemu3", "150012", 3},         {"M1kemu4", "150014", 4},
    {"M1weixiuchang", "150018", 5},   {"M1canting", "150016", 6},
    {"M1baomingchu", "150006", 7},    {"M2kemu1", "150008", 9},
    {"M2kemu2", "150010", 10},        {"M2yiwushi", "150022", 11},
    {"M2canting", "150016", 12},      {"M2baomingchu", "150006", 13},
    {"M2shangdian", "150020", 14},    {"M3lilunkejiaoshi", "150032", 15},
    {"M3wajuejichangdi", "150026", 16}, {"M3zhuangzaijichangdi", "150030", 17},
    {"M3zhatuchechangdi", "150028", 18}, {"M3yalujichangdi", "150024", 19},
    {"M3shicaochangdi", "150034", 20}, {"M3baomingchu", "150006", 21},
    {"M3canting", "150016", 22},      {"", "", 0},
}};

// Null for an unknown building. An empty bid finds nothing either, because the blank entry is
// passed over instead of matching it.
const PostKind* PostOf(std::string_view bid)
{
    for (const PostKind& p : kPosts)
        if (!p.building.empty() && p.building == bid) return &p;
    return nullptr;
}

// The stored candidate list of a building: {"Data":[records]}.
struct SaleStaffList {
    // May hold fewer or more records than the panel shows; Init brings the list to kCandidates
    // after loading.
    std::vector<GF::StaffData> Data;
    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("Data", self.Data);
    }
};

// The stored time of the last renewal; a text that is not a tick count is treated as absent.
std::optional<int64_t> StoredTicks(const std::string& key)
{
    if (!prefs().hasKey(key)) return std::nullopt;
    const std::string text = prefs().getString(key);
    int64_t ticks = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be a number: "123x" parses as 123 but stops before the end, so it is
    // refused as well. An empty text fails with an error code.
    if (ec != std::errc() || end != text.data() + text.size()) {
        MyDebug::LogError(key + " is not a tick count, treated as absent: \"" + text + "\"");
        return std::nullopt;
    }
    return ticks;
}

void StoreNow(const std::string& key) { prefs().setString(key, std::to_string(NowTicks())); }

}  // namespace

void UISatffMarket::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("transBg", transBg);
    v.field("btnClose", btnClose);
    v.field("Cur", Cur);
    v.field("objNoStaff", objNoStaff);
    v.field("txtType", txtType);
    v.field("ObjStaff", ObjStaff);
    v.field("btnRefresh", btnRefresh);
    v.field("btnFree", btnFree);
    v.field("btnHelp", btnHelp);
    v.field("objHelp", objHelp);
    v.field("transHelip", transHelip);
    v.field("btnMiniGame", btnMiniGame);
    v.field("btnWanghong", btnWanghong);
    v.field("txtCD", txtCD);
    v.field("objNoStaffTip", objNoStaffTip);
    v.field("AdRefresh", AdRefresh);
    v.field("FreeRefresh", FreeRefresh);
    v.field("imgTips", imgTips);
    v.field("imgHelp", imgHelp);
    v.field("spTips", spTips);
    v.field("starCN", starCN);
    v.field("starTW", starTW);
    v.field("starEN", starEN);
}

void UISatffMarket::operations(engine::OperationTable<UISatffMarket>& ops)
{
    ops.add("OnFreeClick", &UISatffMarket::OnFreeClick);
    ops.add("CloseHelp", &UISatffMarket::CloseHelp);
    ops.add("OnRefreshClick", &UISatffMarket::OnRefreshClick);
    ops.add("OnHelpClick", &UISatffMarket::OnHelpClick);
}

engine::GameObject* UISatffMarket::PopupBody() const { return transBg ? &transBg->gameObject() : nullptr; }

// Looks the equipment up by GUID among the building's equipment. Null when there is no map, no
// such building or no match, so callers have to test the result.
GF::Equipment* UISatffMarket::PostEquipment(std::string_view bid, std::string_view eid)
{
    GF::Map* map = GF::Map::Instance.get();
    GF::Building* building = map ? map->GetBuilding(bid) : nullptr;
    if (!building) return nullptr;
    for (const auto& e : building->Equipments)
        if (e && e->GUID == eid) return e.get();
    return nullptr;
}

std::string UISatffMarket::FormatCountdown(int seconds)
{
    // A negative count is shown as 00:00:00.
    seconds = std::max(seconds, 0);
    const int hours = seconds / 3600;
    // Minutes are the total minutes less those already counted as hours: 3725 seconds give 1 hour,
    // 62 - 60 = 2 minutes and 5 seconds, shown as 01:02:05.
    return fmt::format("{:02}:{:02}:{:02}", hours, seconds / 60 - hours * 60, seconds % 60);
}

// Seconds until a cycle begun at startTicks is over; negative once it is overdue. The division
// cuts towards zero, so half a second overdue still gives 0, which Init treats as expired.
int64_t UISatffMarket::RemainingSeconds(int64_t startTicks, int64_t nowTicks)
{
    constexpr int64_t cycle = int64_t{kCycleSeconds} * engine::DateTime::TicksPerSecond;
    // Ticks are below 3.2e18, so start + cycle - now stays inside 64 bits; seconds are exact.
    return (startTicks + cycle - nowTicks) / engine::DateTime::TicksPerSecond;
}

// Turns an overdue time into the place within the running cycle, as if cycles had followed one
// another without a gap. A remaining of -10 gives kCycleSeconds - 10, and exactly one whole cycle
// overdue gives 0. Values of zero or more are just capped at one cycle.
int UISatffMarket::WrapIntoCycle(int64_t remaining)
{
    if (remaining >= 0) return static_cast<int>(std::min<int64_t>(remaining, kCycleSeconds));
    const int64_t wrapped = remaining % kCycleSeconds;
    // In C++ the remainder of a negative number is negative or zero, so a cycle is added to bring
    // it back into range.
    return static_cast<int>(wrapped < 0 ? wrapped + kCycleSeconds : wrapped);
}

// Row 0 stands for a building that is not in the table.
int UISatffMarket::StaffRowOf(std::string_view bid)
{
    const PostKind* p = PostOf(bid);
    return p ? p->staffRow : 0;
}

std::string_view UISatffMarket::PostTypeTextOf(std::string_view bid)
{
    const PostKind* p = PostOf(bid);
    return p ? p->typeText : std::string_view{};
}

// Chooses the help picture and the set of mode pictures that ShowModeSprite draws from. Other
// languages, or a missing client, leave both as they were.
void UISatffMarket::PickLanguageSprites()
{
    const MyClient* client = MyClient::Instance.get();
    if (!client) return;
    int set = -1;
    switch (client->language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: set = 0; break;
    case SystemLanguage::ChineseTraditional: set = 1; break;
    case SystemLanguage::English: set = 2; break;
    }
    if (set < 0) return;
    if (imgHelp && static_cast<std::size_t>(set) < spTips.size()) imgHelp->setSprite(spTips[static_cast<std::size_t>(set)]);
    star = set == 0 ? starCN : set == 1 ? starTW : starEN;
}

void UISatffMarket::Init(const std::vector<GF::MVC::NotificationValue>& param)
{
    UIPopup::Init(param);
    // An opening stores several values (a first batch of candidates, the renewal time): all or none.
    const engine::Prefs::Batch batch(prefs());
    // Set by OnRefreshClick after a watched ad; a new opening starts without that reward.
    isReward = false;
    PickLanguageSprites();
    // Expects [building, equipment]. A value that is missing or not a string leaves the earlier
    // BID or EID in place.
    if (param.size() >= 2) {
        if (const std::string* bid = param[0].tryGet<std::string>()) BID = *bid;
        if (const std::string* eid = param[1].tryGet<std::string>()) EID = *eid;
    }
    if (txtType) {
        const std::string_view text = PostTypeTextOf(BID);
        if (!text.empty() && MyClient::Instance) txtType->setText(MyClient::Instance->GetLocalization(text));
    }
    // Reset first, so that a post without a readable record does not keep the member of the post
    // shown before.
    m_current = GF::StaffData{};
    std::optional<GF::StaffData> stored;
    if (prefs().hasKey(EID + "CurStaff")) {
        std::string error;
        stored = GF::JsonRecord::Parse<GF::StaffData>(prefs().getString(EID + "CurStaff"), &error);
        if (!stored) MyDebug::LogError(EID + "CurStaff unreadable, the post shows no member: " + error);
    }
    if (stored) {
        m_current = *stored;
        if (Cur) {
            Cur->gameObject().setActive(true);
            FillCard(*Cur, m_current);
        }
        if (objNoStaff) objNoStaff->setActive(false);
    } else {
        if (Cur) Cur->gameObject().setActive(false);
        if (objNoStaff) objNoStaff->setActive(true);
    }
    // Read once for the candidates and the picture below. The Refresh(false) further down does not
    // change the mode, so the value stays valid to the end.
    const int mode = Mode();
    // Candidates of the building this panel showed before are not this building's to replace.
    staffs.clear();
    std::optional<SaleStaffList> saved;
    if (prefs().hasKey(BID + "SaleStaff")) {
        std::string error;
        saved = GF::JsonRecord::Parse<SaleStaffList>(prefs().getString(BID + "SaleStaff"), &error);
        if (!saved) MyDebug::LogError(BID + "SaleStaff unreadable, new candidates are made: " + error);
    }
    if (saved) {
        staffs = saved->Data;
        // Brings a stored list of another length to exactly one entry per card; CreateStaff reuses
        // the cards when it finds just that number.
        staffs.resize(kCandidates);
        for (GF::StaffData& s : staffs) {
            StaffMarketItem* card = MakeCard();
            // An empty name marks a slot whose candidate was hired. It still gets a card, filled
            // with no member, so cards and staffs stay in step.
            if (s.Name.empty()) {
                if (card) FillCard(*card, std::nullopt);
                continue;
            }
            // The list is stored per building, so it may have been made for another post there;
            // the candidates are assigned to the post now open.
            s.EID = EID;
            if (card) FillCard(*card, s);
        }
    } else {
        CreateStaff(mode);
    }
    if (const std::optional<int64_t> start = StoredTicks(BID + "RefreshTime")) {
        const int64_t remaining = RemainingSeconds(*start, NowTicks());
        // The upper limit matters when the device clock was set back: the remaining time would
        // then exceed a full cycle.
        offsetTime = remaining <= 0 ? 0 : static_cast<int>(std::min<int64_t>(remaining, kCycleSeconds));
        if (remaining <= 0) {
            // Refresh(false) leaves offsetTime alone, so this wrapped value is what CdDown starts
            // from below.
            offsetTime = WrapIntoCycle(remaining);
            Refresh(false);
        }
    } else {
        // No usable renewal time: the cycle begins now and runs its full length.
        StoreNow(BID + "RefreshTime");
        offsetTime = kCycleSeconds;
    }
    // Must come after offsetTime is settled, since the tween takes it as both start value and
    // duration.
    CdDown();
    ShowModeSprite(mode);
}

void UISatffMarket::OnEnter()
{
    UIPopup::OnEnter();
    PickLanguageSprites();
    // Keeps each button with its listener id, so that OnExit can remove exactly the listeners
    // added here.
    const auto bind = [this](engine::Ref<engine::Button>& button, std::function<void()> fn) {
        if (button) m_bound.emplace_back(button, button->onClick().addListener(*this, std::move(fn)));
    };
    bind(btnClose, [this] { Close(); });
    bind(btnRefresh, [this] { OnRefreshClick(); });
    bind(btnHelp, [this] { OnHelpClick(); });
    bind(btnMiniGame, [] { UIManager::TryOpenUI(EUITYPE::UIMiniGame); });
    bind(btnWanghong, [] {
        if (GF::NormalEventData* offer = GF::DataManager::Instance().GetNormalEventData("1")) UIGetMoney::Open(*offer, [](bool) {});
    });
    if (GF::Map::Instance && MyClient::SceneIndex == 0) {
        const SubjectTwo* ground = SubjectTwo::Instance.get();
        // The help opens just when the ground's level is above 0. Outside scene 0, or without a
        // map, showHelp keeps its earlier value.
        showHelp = ground && ground->data && ground->data->Level > 0;
    }
    if (FreeRefresh) FreeRefresh->setActive(true);
}

void UISatffMarket::OnExit()
{
    UIPopup::OnExit();
    // A button may have been destroyed before the panel exits, so each reference is resolved
    // before its listener is removed.
    for (auto& [button, id] : m_bound)
        if (engine::Button* b = button.get()) b->onClick().removeListener(id);
    m_bound.clear();
    if (needEnterGuide) {
        // Cleared before the guide is shown, so another exit does not start it again.
        needEnterGuide = false;
        if (UIManager* ui = UIManager::Instance.get()) ui->CloseUI(EUITYPE::UIStudentInfo);
        if (GameManager* gm = GameManager::Instance.get()) gm->ShowGuide(7, nullptr);
    }
}

// Stores member and candidates a last time, then stops the countdown and the pending close, both
// of which would otherwise go on without their panel.
void UISatffMarket::onDestroy()
{
    SaveCurrent();
    SaveCandidates();
    cdTweener.kill();
    m_closeDelay.kill();
    UIPopup::onDestroy();
}

std::vector<std::string> UISatffMarket::ListNotificationInterests() { return {GF::MVC::MSG::MiniGame}; }

void UISatffMarket::HandleNotification(GF::MVC::INotification& notification)
{
    if (notification.Name() != GF::MVC::MSG::MiniGame) return;
    const bool* running = notification.Body().tryGet<bool>();
    if (!running) return;
    // Hides the panel during the mini game by scaling it to zero. The object stays active, so the
    // countdown is not interrupted.
    const float s = *running ? 0.f : 1.f;
    gameObject().transform().setLocalScale({s, s, s});
}

// The building's own mode, or the configured FiveStaff until an ad renewal has stored one.
int UISatffMarket::Mode() const
{
    return prefs().getInt(BID + "StaffMarketMode", GF::DataManager::Instance().config.FiveStaff);
}

void UISatffMarket::ShowModeSprite(int mode)
{
    // A mode outside 1..3 (a configured FiveStaff above 3) has no picture.
    if (!imgTips || mode < 1 || mode > 3 || static_cast<std::size_t>(mode) > star.size()) return;
    imgTips->setSprite(star[static_cast<std::size_t>(mode - 1)]);
}

// Copies the template card beside itself in the list. Null without a template or when the copy has
// no StaffMarketItem, so callers check it.
StaffMarketItem* UISatffMarket::MakeCard()
{
    if (!ObjStaff) return nullptr;
    engine::GameObject& copy = gameObject().scene().instantiate(*ObjStaff, ObjStaff->parent());
    // A copy takes over the active state of its template, which may be switched off.
    copy.setActive(true);
    return copy.getComponent<StaffMarketItem>();
}

// Connects a card to this panel. The callbacks hold a Ref and resolve it on each call, so a card
// that outlives the panel does nothing. currentStaff points at m_current itself, so the card sees
// later hires and dismissals without being filled again.
void UISatffMarket::FillCard(StaffMarketItem& card, const std::optional<GF::StaffData>& staff)
{
    const engine::Ref<UISatffMarket> self(*this);
    card.currentStaff = [self]() -> const GF::StaffData* {
        UISatffMarket* market = self.get();
        return market ? &market->m_current : nullptr;
    };
    card.Init(
        staff,
        [self](const GF::StaffData& s) {
            if (UISatffMarket* market = self.get()) market->OnBuyClick(s);
        },
        [self] {
            if (UISatffMarket* market = self.get()) market->OnFireClick();
        });
}

// Replaces the whole batch: releases the old names, reuses or rebuilds the cards, makes
// kCandidates new members and saves them. times is the mode; with a pending ad reward, mode 1
// grants the special candidate.
void UISatffMarket::CreateStaff(int times)
{
    staffMarketItems.clear();
    // The names of candidates no longer on offer are free again: only members and candidates
    // hold one, so the list of names in use does not grow with every renewal.
    for (const GF::StaffData& s : staffs)
        if (!s.Name.empty()) GF::DataManager::Instance().RemoveNpcName(s.Name);
    staffs.clear();
    // The three cards of an earlier batch are filled again rather than made anew.
    std::vector<StaffMarketItem*> cards;
    if (ObjStaff)
        if (engine::GameObject* list = ObjStaff->parent()) {
            // Child 0 is taken to be the template and is left out, here and in the removal below.
            for (std::size_t i = 1; i < list->childCount(); ++i)
                if (auto* card = list->child(i)->getComponent<StaffMarketItem>()) cards.push_back(card);
            if (cards.size() != static_cast<std::size_t>(kCandidates)) {
                cards.clear();
                // Runs from the back so that removals do not shift the children still to come:
                // with 4 children i is 3, 2, 1, and child 0 stays. They go at once, so MakeCard
                // adds to a list holding just the template.
                for (std::size_t i = list->childCount(); i-- > 1;) list->scene().destroyImmediate(*list->child(i));
            }
        }
    const int row = StaffRowOf(BID);
    const int firstGuide = prefs().getInt("Guide4New", 0);
    bool superStaff = prefs().getInt("SuperStaff", 0) != 0;
    for (int i = 0; i < kCandidates; ++i) {
        StaffMarketItem* card = cards.size() == static_cast<std::size_t>(kCandidates) ? cards[static_cast<std::size_t>(i)] : MakeCard();
        GF::StaffData staff(BID, EID, row);
        // Counts candidates over all batches and buildings. With three cards a batch, the first
        // batch has 0 to 2, the second 3 to 5 and the third 6 to 8; these numbers pick the
        // scripted candidates below.
        const int guide = firstGuide + i;
        if (guide == 6) {
            staff.Change2Free(row, 3);
            staff.Cost = 0;
        } else if (guide == 7 || guide == 8) {
            staff.Change2Free(row, 0);
        } else if (guide <= 2) {
            staff.Change2Guide(row, i);
        }
        // Comes after the guide cases and so overrides them. Setting times to 3 ends the
        // condition, which leaves the reward to the first candidate of the batch.
        if (times == 1 && isReward) {
            staff.Change2Free(row, 5);
            times = 3;
        }
        // The constructor keeps the later candidates of a batch with a five-star at the school's stars.
        if (staff.Star == 5 && !superStaff) {
            // Has to be stored before the next pass of the loop, because the next candidate is
            // constructed there.
            prefs().setInt("SuperStaff", 1);
            superStaff = true;
        }
        if (card) {
            card->gameObject().setActive(true);
            FillCard(*card, staff);
            staffMarketItems.emplace_back(card);
        }
        staffs.push_back(staff);
    }
    prefs().setInt("Guide4New", firstGuide + kCandidates);
    // The flag applies to a single batch, so it is taken back once the batch is complete.
    if (superStaff) prefs().setInt("SuperStaff", 0);
    // Saved at once: a session killed before the panel goes must not bring them back different.
    SaveCandidates();
}

// Makes a new batch and restarts its stored time. Only an ad renewal restarts the running
// countdown and advances the mode; with false, the caller looks after offsetTime and the tween.
void UISatffMarket::Refresh(bool byAds)
{
    // The renewal time, the candidates, their names and the mode are stored as one: a kill
    // part-way never leaves a new time beside the old candidates.
    const engine::Prefs::Batch batch(prefs());
    if (byAds && cdTweener.isActive()) {
        // The old tween must be stopped before CdDown starts another, or both would write
        // offsetTime.
        cdTweener.kill();
        offsetTime = kCycleSeconds;
        CdDown();
    }
    StoreNow(BID + "RefreshTime");
    int mode = Mode();
    // Uses the mode shown until now; the step to the next mode follows afterwards and counts for
    // the next batch.
    CreateStaff(mode);
    if (byAds) {
        // This key has no building in front and records that some renewal has taken place. It is
        // set at the end of this method, so if the very first renewal is by ad, the mode stays
        // where it is.
        if (prefs().hasKey("StaffMarketMode")) {
            // The mode steps 3, 2, 1 and back to 3. The batch made at mode 1 is the one that can
            // carry the ad reward.
            mode = mode == 3 ? 2 : mode == 2 ? 1 : 3;
            prefs().setInt(BID + "StaffMarketMode", mode);
        }
        ShowModeSprite(mode);
    }
    if (prefs().getInt("StaffMarketMode", 0) != 1) prefs().setInt("StaffMarketMode", 1);
}

// The ad may end after the panel is gone, hence the Ref. An ad that did not succeed changes
// nothing.
void UISatffMarket::OnRefreshClick()
{
    const engine::Ref<UISatffMarket> self(*this);
    GF::Union::Instance().ShowRewardVideoAd(AdsType::staffrenew, [self](bool success) {
        UISatffMarket* market = self.get();
        if (!market || !success) return;
        // Set before Refresh, because CreateStaff reads it while making the batch.
        market->isReward = true;
        market->Refresh(true);
    });
}

void UISatffMarket::OnFreeClick()
{
    if (offsetTime <= 0) Refresh(false);
}

void UISatffMarket::ShowFree(bool isShow)
{
    if (FreeRefresh) FreeRefresh->setActive(isShow);
}

// Runs offsetTime down to 0 over as many seconds, so the linear value falls by one each second: 90
// takes 90 seconds. Real time keeps it independent of the game's time scale. It does not stop an
// earlier tween itself.
void UISatffMarket::CdDown()
{
    ShowCountdown();
    const engine::Ref<UISatffMarket> self(*this);
    cdTweener = engine::TweenManager::current()
                    .fromTo<int>(this, [self](int v) {
                        if (UISatffMarket* market = self.get()) {
                            market->offsetTime = v;
                            market->ShowCountdown();
                        }
                    }, offsetTime, 0, static_cast<float>(offsetTime))
                    .setEase(engine::Ease::Linear)
                    .setClock(engine::TweenTime::Real)
                    .onComplete([self] {
                        if (UISatffMarket* market = self.get()) market->CountdownEnded();
                    });
}

// Starts the next cycle when the tween reaches zero. offsetTime is set first because
// Refresh(false) leaves it alone and CdDown reads it.
void UISatffMarket::CountdownEnded()
{
    const engine::Prefs::Batch batch(prefs());
    StoreNow(BID + "RefreshTime");
    offsetTime = kCycleSeconds - 1;  // a fresh cycle seen a moment after it began
    Refresh(false);
    CdDown();
}

void UISatffMarket::ShowCountdown()
{
    if (txtCD) txtCD->setText(FormatCountdown(offsetTime));
}

// Makes the countdown text orange and pulsing for the last 60 seconds. isIn60 remembers the state,
// so colour and tween are set once at each change and not on every frame.
void UISatffMarket::update()
{
    if (!txtCD) return;
    if (offsetTime <= 60) {
        if (isIn60) return;
        isIn60 = true;
        txtCD->setColor({255.f / 255.f, 84.f / 255.f, 24.f / 255.f, 1.f});
        engine::TransformTweens::scaleTo(txtCD->gameObject(), 1.1f, 1.f)
            .setEase(engine::Ease::InOutQuad)
            .setLoops(-1, engine::LoopType::Yoyo)
            .setClock(engine::TweenTime::Real);
    } else if (isIn60) {
        isIn60 = false;
        txtCD->setColor(engine::Color::white());
        engine::TweenManager::current().kill(txtCD->gameObject());
        // The killed tween can stop anywhere between 1 and 1.1, so the scale is put back by hand.
        txtCD->gameObject().transform().setLocalScale({1.f, 1.f, 1.f});
    }
}

void UISatffMarket::OnBuyClick(const GF::StaffData& staff)
{
    // After a dismissal this is a recruit; the post's equipment retires the member still standing
    // there, so one post never has two members.
    const engine::Prefs::Batch batch(prefs());
    // Has to be read before m_current is overwritten; it decides between ChangeStaff and
    // RecruitStaff below.
    const bool replacing = m_current.EID != "0";
    GF::StaffData hired = staff;
    hired.EID = EID;
    hired.BID = BID;
    m_current = hired;
    // Stored before the notifications go out, so a receiver that reads the key finds the new
    // member.
    prefs().setString(EID + "CurStaff", GF::JsonRecord::Write(hired));
    if (Cur) {
        Cur->gameObject().setActive(true);
        FillCard(*Cur, hired);
    }
    if (objNoStaff) objNoStaff->setActive(false);
    for (GF::StaffData& s : staffs)
        if (s.Name == staff.Name && !s.Name.empty()) {
            s = GF::StaffData{};
            // The empty name marks the slot as sold: Init shows an empty card for it, and
            // CreateStaff does not release the name the hired member still bears.
            s.Name.clear();
            break;
        }
    SaveCandidates();
    SendNotification(replacing ? GF::MVC::MSG::ChangeStaff : GF::MVC::MSG::RecruitStaff, EID);
    SendNotification(GF::MVC::MSG::UpdateStaffInfo, std::vector<GF::MVC::NotificationValue>{EID, hired});
    const engine::Ref<UISatffMarket> self(*this);
    // Leaves the new member visible for 0.3 seconds before closing. The handle is kept so that
    // onDestroy can cancel the call.
    m_closeDelay = GF::GFUtil::Instance().Delay2Do(0.3f, [self] {
        if (UISatffMarket* market = self.get()) market->Close();
    });
}

void UISatffMarket::OnFireClick()
{
    // Nobody to dismiss; this also makes a second click harmless.
    if (m_current.EID == "0") return;
    // Sent while m_current.EID still names the post; two lines on it becomes "0".
    SendNotification(GF::MVC::MSG::FireStaff, m_current.EID);
    prefs().deleteKey(EID + "CurStaff");
    m_current.EID = "0";
    if (Cur) Cur->gameObject().setActive(false);
    if (objNoStaff) objNoStaff->setActive(true);
    // Carries the text "1" where a hire sends the member's record, so receivers must tell the two
    // apart by type.
    SendNotification(GF::MVC::MSG::UpdateStaffInfo, std::vector<GF::MVC::NotificationValue>{EID, std::string("1")});
}

void UISatffMarket::OnHelpClick()
{
    if (!showHelp) return;
    if (objHelp) objHelp->setActive(true);
    // Grows from the zero scale that CloseHelp leaves behind; without that reset, a second opening
    // would show no animation.
    if (transHelip)
        engine::TransformTweens::scaleTo(*transHelip, 1.f, 0.25f).setEase(engine::Ease::OutBack).setClock(engine::TweenTime::Real);
}

void UISatffMarket::CloseHelp()
{
    if (transHelip) transHelip->transform().setLocalScale({0.f, 0.f, 0.f});
    if (objHelp) objHelp->setActive(false);
}

void UISatffMarket::Close(std::function<void()> callback) { ClosePopup(std::move(callback)); }

void UISatffMarket::SaveCandidates() const
{
    // Without a building the key would be the bare "SaleStaff", belonging to no building.
    if (BID.empty()) return;
    SaleStaffList list{staffs};
    prefs().setString(BID + "SaleStaff", GF::JsonRecord::Write(list));
}

// Brings the stored record in line with m_current: written for a member, deleted for an empty
// post, so that the next Init finds no member there.
void UISatffMarket::SaveCurrent() const
{
    if (EID.empty()) return;
    if (m_current.EID != "0")
        prefs().setString(EID + "CurStaff", GF::JsonRecord::Write(m_current));
    else if (prefs().hasKey(EID + "CurStaff"))
        prefs().deleteKey(EID + "CurStaff");
}
