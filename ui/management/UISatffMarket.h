#pragma once

#include "engine/core/Ref.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Sprite.h"
#include "engine/time/Tween.h"
#include "framework/ui/UIPopup.h"
#include "simulation/facility/StaffData.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
template <class T>
class OperationTable;
}  // namespace engine

namespace GF {
class Equipment;
}

class StaffMarketItem;

// The staff market of one post: three candidates per building, renewed every four hours of
// real time or by the refresh button, and the post's current member.
class UISatffMarket : public UIPopup {
public:
    static constexpr int kCycleSeconds = 14400;
    static constexpr int kCandidates = 3;
    static constexpr float kSlide = 1245.f;

    engine::Ref<engine::RectTransform> transBg;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<StaffMarketItem> Cur;
    engine::Ref<engine::GameObject> objNoStaff;
    engine::Ref<engine::Text> txtType;
    engine::Ref<engine::GameObject> ObjStaff;
    engine::Ref<engine::Button> btnRefresh;
    engine::Ref<engine::Button> btnFree;
    engine::Ref<engine::Button> btnHelp;
    engine::Ref<engine::GameObject> objHelp;
    engine::Ref<engine::GameObject> transHelip;
    engine::Ref<engine::Button> btnMiniGame;
    engine::Ref<engine::Button> btnWanghong;
    engine::Ref<engine::Text> txtCD;
    engine::Ref<engine::GameObject> objNoStaffTip;
    engine::Ref<engine::GameObject> AdRefresh;
    engine::Ref<engine::GameObject> FreeRefresh;
    int offsetTime = kCycleSeconds;
    engine::Tween cdTweener;
    std::vector<GF::StaffData> staffs;
    std::vector<engine::Ref<StaffMarketItem>> staffMarketItems;
    std::string BID;
    std::string EID;
    engine::Ref<engine::Image> imgTips;
    bool needEnterGuide = false;
    bool showHelp = false;
    engine::Ref<engine::Image> imgHelp;
    std::vector<engine::AssetRef<engine::Sprite>> spTips;
    std::vector<engine::AssetRef<engine::Sprite>> starCN;
    std::vector<engine::AssetRef<engine::Sprite>> starTW;
    std::vector<engine::AssetRef<engine::Sprite>> starEN;
    std::vector<engine::AssetRef<engine::Sprite>> star;
    bool isIn60 = false;
    bool isReward = false;

    void Init(const std::vector<GF::MVC::NotificationValue>& param) override;
    void OnEnter() override;
    void OnExit() override;
    void update() override;
    void onDestroy() override;

    void ShowFree(bool isShow);
    void Refresh(bool byAds);
    void OnBuyClick(const GF::StaffData& staff);
    void OnFireClick();
    void OnRefreshClick();
    void OnFreeClick();
    void OnHelpClick();
    void CloseHelp();
    void Close(std::function<void()> callback = {});

    // The post of building bid whose identity is eid on the live map, or null.
    static GF::Equipment* PostEquipment(std::string_view bid, std::string_view eid);
    // "hh:mm:ss" of whole seconds (negative shows zero).
    static std::string FormatCountdown(int seconds);
    // Seconds left of the cycle begun at startTicks, seen at nowTicks: truncated toward zero,
    // never overflowing, whatever the stored time.
    static int64_t RemainingSeconds(int64_t startTicks, int64_t nowTicks);
    // The remaining time of a cycle that ran out, brought into 0..14399.
    static int WrapIntoCycle(int64_t remaining);
    // The staff row and post-type text of a building; row 0 and no text for any other.
    static int StaffRowOf(std::string_view bid);
    static std::string_view PostTypeTextOf(std::string_view bid);

    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<UISatffMarket>& ops);

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;

protected:
    engine::GameObject* PopupBody() const override;
    Motion PopupMotion() const override { return Motion::Slide; }
    engine::Vector3 SlideBy() const override { return {0.f, kSlide, 0.f}; }

private:
    void PickLanguageSprites();
    void CreateStaff(int times);
    StaffMarketItem* MakeCard();
    void FillCard(StaffMarketItem& card, const std::optional<GF::StaffData>& staff);
    int Mode() const;
    void ShowModeSprite(int mode);
    void CdDown();
    void CountdownEnded();
    void ShowCountdown();
    void SaveCandidates() const;
    void SaveCurrent() const;

    GF::StaffData m_current;  // EID "0": the post has no member
    engine::Tween m_closeDelay;
    std::vector<std::pair<engine::Ref<engine::Button>, std::uint64_t>> m_bound;
};
