#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Ref.h"
#include "engine/core/SkeletonData.h"
#include "engine/ui/UiEvent.h"
#include "framework/ui/UIPopup.h"
#include "ui/rank/ExamResultChildOne.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class GameObject;
class SkeletonAnimation;
struct Sprite;
class Text;
}  // namespace engine
namespace GF {
struct AdsParameter;
}
class UIExamResultCunJi;

// The end of an exam: passes per subject, the exam's points added to the school's cumulative
// score, the money earned, the graduation, and the school's class among the rival schools
// (promoted when the score reaches a better one). Score, class and graduation happen when it
// opens; the money at the collect. Until then the money is kept under "ExamRewardPending" +
// map index, so a game closed before the collect pays it on its next start.
class UIExamResult : public UIPopup {
public:
    // What one exam comes to, before any display.
    struct Grade {
        std::array<float, 4> PassPro{};
        std::array<int, 4> PassCount{};
        int Score = 0;
        int Gain = 0;
        int GraduateCount = 0;
    };

    engine::Ref<engine::GameObject> transBg;
    engine::Ref<engine::Button> btnHelp;
    engine::Ref<engine::GameObject> objHelper;
    engine::Ref<engine::GameObject> transHelperBg;
    std::vector<engine::Ref<engine::Text>> SocreText;
    std::vector<engine::Ref<engine::Text>> ProjectText;
    engine::Ref<engine::Text> zongPingText;
    engine::Ref<engine::Text> addPeopleText;
    engine::Ref<engine::Text> paiMingAddMoneyText;
    engine::Ref<engine::Text> paiMingAddPeopleText;
    engine::Ref<engine::Text> txtTitle;
    // The old class's list and, after a promotion, the new class's, sliding in from above.
    engine::Ref<UIExamResultCunJi> cunJiNow;
    engine::Ref<UIExamResultCunJi> cunJiNext;
    // List title pictures indexed by class 0..6.
    std::vector<engine::AssetRef<engine::Sprite>> arrTitleImg;
    engine::Ref<engine::Button> btnLingQu;
    engine::Ref<engine::Button> btnAdLingQu;
    engine::Ref<engine::Button> btnFree;
    // The first one doubles as the no-change marker (spNoChange, txtNoChange below it).
    std::vector<engine::Ref<engine::GameObject>> imgReward;
    engine::AssetRef<engine::Sprite> spNoChange;
    engine::Ref<engine::Text> txtNoChange;
    engine::Ref<engine::GameObject> objKey;
    engine::Ref<engine::GameObject> objPeople;
    engine::Ref<engine::GameObject> objPromotion;
    engine::Ref<engine::Button> btnPromotionClose;
    engine::Ref<engine::SkeletonAnimation> SG;
    // The promotion animation in simplified Chinese, traditional Chinese, English.
    std::vector<engine::AssetRef<engine::SkeletonData>> anims;
    engine::Ref<engine::Text> txtAdTimes;
    engine::Ref<engine::Text> txtFreeTimes;

    std::array<float, 4> PassPro{};
    std::array<int, 4> PassCount{};
    int Score = 0;
    int Gain = 0;
    int oldScore = 0;
    int oldType = 6;
    int newType = 6;
    bool isNext = false;
    bool isReward = false;
    // Ranking rows of the old and of the new class; the own row as last inserted.
    std::vector<ExamResultChildOne> arrData;
    std::vector<ExamResultChildOne> arrNextData;
    std::optional<ExamResultChildOne> selfData;

    void OnEnter() override;
    void OnExit() override;
    void onDestroy() override;

    void InitData();
    void RefreshPaiHang();
    void OnClickLingQu();
    void OnClickClose();
    void OnClickAdLingQu();
    void OnFreeClick();
    void OnShowHelperClick();
    void OnCloseHelperClick();
    void OnClosePromotionClick();

    static Grade Compute(const std::array<float, 4>& fractions, int curStudents, int temporaries, int maxStudents,
                         int totalGain, const std::vector<int>& examScore, int storedScore,
                         const GF::AdsParameter* parameters);
    // The count handed to Graduate: passes of the first subject with the most, less its
    // fraction of the temporary students (who all leave anyway).
    static int GraduationCount(const std::array<float, 4>& passPro, const std::array<int, 4>& passCount,
                               int temporaries);
    // A reward kept from an exam whose result was never collected is paid now (once).
    static void PayPendingReward(int sceneIndex);
    static std::string PendingKey(int sceneIndex);
    // The promotion animation of a class ("guo" for class 1 .. "cun" for 6); "" outside 1..6.
    static std::string PromotionAnimation(int type);

    // The template's bindings: the free button, the overlay's and the promotion's close.
    static void operations(engine::OperationTable<UIExamResult>& ops);
    void fields(engine::FieldVisitor& v) override;

protected:
    engine::GameObject* PopupBody() const override { return transBg.get(); }

private:
    engine::Routine ResultAnimation();
    void RefreshList(UIExamResultCunJi* list, int type, const std::vector<ExamResultChildOne>& rows, bool withSelf,
                     bool animated, bool othersAnimated, float extraTime, std::function<void()> callback);
    void OnSelfArrived();
    void SlideToNextClass();
    void PlayPromotion();
    void OnPromotionPlayed();
    // The reward icons pop in, then the collect buttons; whenShown runs as they appear.
    void ShowRewards(std::function<void()> whenShown);
    void Collect(float factor, bool tutorial);
    float Multiplier() const;
    void Unwire();

    std::vector<std::pair<engine::Ref<engine::Button>, engine::UiEvent<>::ListenerId>> _wired;
    bool _promotionClosing = false;
};
