/*
 * Takes one reward offer from opening to payout. Open passes the offer to InitData, which fills
 * the texts and pictures and picks the ad type by event id. A granted ad or the free take sets
 * isReward, then Close copies the offer and that flag, asks the base class to close, and answers
 * the opener. Pay runs later, from the close callback, so it works on the copies and not on the
 * panel. The "Reward" factors used for display in InitData and for payment in Pay have to be kept
 * in step.
 */
#include "ui/offers/UIGetMoney.h"

#include "data/DataManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/client/SystemLanguage.h"
#include "framework/sdk/Union.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Map.h"
#include "ui/kit/FreeMarker.h"
#include "ui/main/MoneyEffect.h"

#include <fmt/format.h>

#include <utility>

namespace {

constexpr std::size_t kFreeMarkerIndex = 2;
// One throw of the god of wealth's rain is a tenth of the offer; taking it throws ten.
constexpr const char* kTenThrows = "x10";

// Without a map the income is 0, so money amounts built on it come out as zero.
int IncomePerMinute()
{
    GF::Map* map = GF::Map::Instance.get();
    return map ? map->GetTotalGain(1) : 0;
}

std::string Localized(std::string_view id)
{
    return MyClient::Localized(id, id);
}

std::string Currency(float amount) { return GF::GFUtil::Instance().FormatCurrency(amount, 2); }

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

bool English()
{
    const MyClient* client = MyClient::Instance.get();
    return client && client->language == SystemLanguage::English;
}

}  // namespace

std::string UIGetMoney::TakenTodayKey(const std::string& eventId)
{
    // The date is part of the key, so a new day starts from an absent key, read as 0, with no
    // reset step.
    return "NormalEvent" + engine::Platform::current().clock().now().formatMDY() + eventId;
}

UIGetMoney* UIGetMoney::Open(const GF::NormalEventData& offer, std::function<void(bool)> answer)
{
    UIManager* ui = UIManager::Instance.get();
    if (!ui) {
        if (answer) answer(false);
        return nullptr;
    }
    if (ui->GetUI(EUITYPE::UIGetMoney)) {
        MyDebug::Log("UIGetMoney: an offer is open; offer " + offer.EventId + " is refused");
        if (answer) answer(false);
        return nullptr;
    }
    UIGetMoney* opened = nullptr;
    // opened and answer are captured by reference and opened is returned right after, so this
    // relies on OpenUI running the callback before it returns.
    ui->OpenUI(EUITYPE::UIGetMoney, [&](UIBase& panel) {
        opened = dynamic_cast<UIGetMoney*>(&panel);
        if (opened) opened->InitData(offer, std::move(answer));
    });
    return opened;
}

void UIGetMoney::InitData(GF::NormalEventData offer, std::function<void(bool)> callback)
{
    if (_filled) {
        MyDebug::Log("UIGetMoney: an offer is open; offer " + offer.EventId + " is refused");
        if (callback) callback(false);
        return;
    }
    // Nothing in this class clears the flag, so one panel object carries a single offer for its
    // whole life.
    _filled = true;
    _callback = std::move(callback);
    data = std::move(offer);
    if (txtTitle) txtTitle->setText(Localized(data.Title));
    if (txtInfo) txtInfo->setText(Localized(data.Des));

    // Read once for the displayed amounts; Pay reads the income again when it grants, so the two
    // can differ if it changes in between.
    const int income = IncomePerMinute();
    if (txtValue) {
        // Type 0 is a multiple of the income: 5 at an income of 200 shows 1000 as currency.
        // Otherwise the number is multiplied by 20, so 5 shows "+100".
        txtValue->setText("+" + (data.RewardType == 0 ? Currency(data.RewardNumber * static_cast<float>(income))
                                                      : fmt::format("{}", data.RewardNumber * 20.f)));
        if (data.RewardType == 1) txtValue->setColor({0.0706f, 0.5882f, 0.9176f, 1.f});
    }
    if (imgIcon) {
        // When the sprite can't be loaded, the image keeps the one it already has.
        if (auto icon = AssetManager::Instance().LoadAsset<engine::Sprite>("eventicon", data.InfoIcon)) imgIcon->setSprite(icon);
    }
    if (imgReward) {
        engine::Resources& resources = engine::Resources::current();
        auto reward = resources.load<engine::Sprite>(data.RewardType == 0 ? "Reward/1000-1" : "Reward/1001-1");
        // Student offers replace the picture chosen just above.
        if (data.RewardType == 2) reward = resources.load<engine::Sprite>("Reward/xueyuan");
        if (reward) imgReward->setSprite(reward);
    }

    // This has to come after the general filling, because offers "3" and "4" overwrite the value
    // text set there. An id outside these four leaves rewardType as it was.
    if (data.EventId == "1") {
        rewardType = AdsType::event_wanghong;
    } else if (data.EventId == "2") {
        rewardType = AdsType::event_tuhao;
    } else if (data.EventId == "3") {
        rewardType = AdsType::caishen;
        ThrowTexts();
        // Shows a single throw: with RewardNumber 50 and an income of 200 that is 1000, not the
        // full 10000.
        if (txtValue) txtValue->setText("+" + Currency(data.RewardNumber * static_cast<float>(income) / 10.f));
        if (imgIcon && English()) {
            if (auto icon = AssetManager::Instance().LoadAsset<engine::Sprite>("eventicon", "MSK")) imgIcon->setSprite(icon);
        }
    } else if (data.EventId == "4") {
        rewardType = AdsType::xueyuan;
        // The shared record brings five students whatever the file says.
        data.RewardNumber = 5.f;
        // The write goes through the table's own record, so later readers see 5 as well; the local
        // copy is set too because Pay hands that copy on.
        if (GF::NormalEventData* shared = GF::DataManager::Instance().GetNormalEventData("4")) shared->RewardNumber = 5.f;
        if (txtValue) txtValue->setText("+5");
    }
}

void UIGetMoney::ThrowTexts()
{
    const std::string claim = Localized("90514");
    if (btnClose) {
        if (engine::Text* label = btnClose->gameObject().getComponentInChildren<engine::Text>(true)) label->setText(claim);
    }
    if (btnAds) {
        if (engine::Text* label = btnAds->gameObject().getComponentInChildren<engine::Text>(true))
            label->setText(claim + kTenThrows);
        FreeMarker::Show(*btnAds, kFreeMarkerIndex, claim + kTenThrows);
    }
}

void UIGetMoney::OnEnter()
{
    UIPopup::OnEnter();
    // Drops listeners left from an earlier entry, so entering twice without an exit can't make one
    // tap fire twice.
    for (auto& [button, id] : _wired)
        if (button) button->onClick().removeListener(id);
    _wired.clear();
    if (btnAds) _wired.emplace_back(btnAds, btnAds->onClick().addListener(*this, [this] { OnAdsClick(); }));
    if (btnClose) _wired.emplace_back(btnClose, btnClose->onClick().addListener(*this, [this] { OnCloseClick(); }));
    // Depends on InitData having stored the offer already: the "x10" wording is chosen by its id,
    // and other offers pass no text of their own.
    if (btnAds) FreeMarker::Show(*btnAds, kFreeMarkerIndex, data.EventId == "3" ? std::optional(Localized("90514") + kTenThrows) : std::nullopt);
}

void UIGetMoney::OnExit()
{
    UIPopup::OnExit();
    for (auto& [button, id] : _wired)
        if (button) button->onClick().removeListener(id);
    _wired.clear();
    // Sent on every exit, whether the offer was taken or declined.
    SendNotification(GF::MVC::MSG::ReSetGetMoney);
}

void UIGetMoney::OnAdsClick()
{
    // A tap while closing or under another panel asks for nothing.
    if (!handleAble()) return;
    GF::Union::Instance().ShowRewardVideoAd(rewardType, [this](bool granted) {
        // Without a grant the popup stays open, and the player can try again or close it.
        if (!granted) return;
        // Must be set before Close, which copies the flag to decide between paying and declining.
        isReward = true;
        Close();
    });
}

void UIGetMoney::OnCloseClick() { Close(); }

void UIGetMoney::SetFree()
{
    if (!btnAds) return;
    FreeMarker::Show(*btnAds, kFreeMarkerIndex, data.EventId == "3" ? std::optional(Localized("90514") + kTenThrows) : std::nullopt);
}

// Takes the reward without an ad, but through the same Close path, so the answer and the payment
// work as for a normal take.
void UIGetMoney::Free()
{
    if (!handleAble()) return;
    isReward = true;
    Close();
}

void UIGetMoney::Close()
{
    // The close callback runs when the popup is gone, so it gets copies rather than reading
    // members.
    const GF::NormalEventData offer = data;
    const bool taken = isReward;
    // If the close is refused, the opener's callback stays in place for a later attempt. Once it
    // is accepted, the callback is emptied before being called, so it answers at most once.
    if (!ClosePopup([offer, taken] {
            if (taken && offer.EventId != "3") Pay(offer);
        }))
        return;
    // The opener hears the answer at once; the grant waits for the popup to be gone.
    if (auto answer = std::exchange(_callback, nullptr)) answer(taken);
}

void UIGetMoney::Pay(const GF::NormalEventData& data)
{
    engine::Prefs& store = prefs();
    const std::string taken = TakenTodayKey(data.EventId);
    store.setInt(taken, store.getInt(taken, 0) + 1);
    switch (data.RewardType) {
    case 2: {
        if (GameManager* gm = GameManager::Instance.get()) gm->BuildTemporaryStudent(data);
        // Student groups are also counted per scene, apart from the daily count of the offer.
        const std::string count = "TemporaryCount" + std::to_string(MyClient::SceneIndex);
        store.setInt(count, store.getInt(count, 0) + 1);
        break;
    }
    case 1:
        MoneyEffect::Burst("diamond");
        // The same factor of 20 as in the displayed text: a RewardNumber of 5 adds 100.
        if (GameManager* gm = GameManager::Instance.get()) gm->AddDiamond(data.RewardNumber * 20.f, 1.f);
        break;
    default:
        MoneyEffect::Burst("money");
        if (GameManager* gm = GameManager::Instance.get())
            gm->AddMoney(data.RewardNumber * static_cast<float>(IncomePerMinute()));
        break;
    }
}

void UIGetMoney::fields(engine::FieldVisitor& v)
{
    // The base class visits its fields first. Run-time state such as the offer, the flags and the
    // callback is left out.
    UIPopup::fields(v);
    v.field("transBg", transBg);
    v.field("txtTitle", txtTitle);
    v.field("imgIcon", imgIcon);
    v.field("imgReward", imgReward);
    v.field("txtInfo", txtInfo);
    v.field("btnClose", btnClose);
    v.field("txtValue", txtValue);
    v.field("btnAds", btnAds);
}
