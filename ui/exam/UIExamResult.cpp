/*
 * Grades an exam, stores its outcome and plays the ranking sequence up to the payout. OnEnter
 * wires the buttons and calls InitData, which computes the grade, notes the gain as pending and
 * goes on to RefreshPaiHang; that compares the classes, saves the result and starts
 * ResultAnimation. Without a promotion the own row moves and OnSelfArrived shows the rewards. With
 * one, SlideToNextClass, PlayPromotion and the promotion's close come first. The collect buttons
 * end in Collect, which pays through ClosePopup's callback. The steps share selfData and isNext,
 * so their order matters.
 */
#include "ui/exam/UIExamResult.h"

#include "data/DataManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/sdk/Union.h"
#include "framework/util/GFUtil.h"
#include "minigames/panels/PanelArt.h"
#include "simulation/ExamPassRate.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Map.h"
#include "ui/exam/SchoolClass.h"
#include "ui/main/MoneyEffect.h"
#include "ui/rank/RankingTable.h"
#include "ui/rank/UIExamResultCunJi.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using GF::MVC::MSG;

// Parameter1 to Parameter4 of this row weigh the four subjects in the gain; Parameter6 is the
// reward multiplier.
constexpr int kAdsParameterId = 9;
constexpr int kHeartsWithoutPromotion = 3;
constexpr int kHeartsAbsent = 10;
constexpr int kResultGuide = 11;
constexpr int kAfterCollectGuide = 101;
// Used both for the rows' movement inside a list and for the slide between two lists, so the two
// keep the same pace.
constexpr float kListSpeed = 500.f;
constexpr float kRewardButtonsDelay = 0.25f;

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

std::string Localized(const std::string& id)
{
    return MyClient::Localized(id);
}

// "ExamScore" with scene 2 gives "ExamScore2". SchoolClass builds the same keys for reading, so
// both sides must change together.
std::string MapKey(const char* key, int sceneIndex) { return key + std::to_string(sceneIndex); }

// Grows from whatever scale the object has now, so an object already at 1 just appears. The real
// clock keeps the motion going while game time is stopped.
void PopIn(engine::GameObject* object, float overshoot = 1.70158f)
{
    if (!object) return;
    object->setActive(true);
    engine::TransformTweens::scaleTo(*object, 1.f, 0.25f)
        .setEase(engine::Ease::OutBack, overshoot)
        .setClock(engine::TweenTime::Real);
}

void Sound(const char* name)
{
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySound(name, false);
}

void SetText(engine::Text* label, const std::string& text)
{
    if (label) label->setText(text);
}

int Truncated(double value)
{
    if (!std::isfinite(value)) return 0;
    const double limit = static_cast<double>(std::numeric_limits<int>::max());
    return static_cast<int>(std::clamp(std::trunc(value), -limit, limit));
}

}  // namespace

void UIExamResult::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("transBg", transBg);
    v.field("btnHelp", btnHelp);
    v.field("objHelper", objHelper);
    v.field("transHelperBg", transHelperBg);
    v.field("SocreText", SocreText);
    v.field("ProjectText", ProjectText);
    v.field("zongPingText", zongPingText);
    v.field("addPeopleText", addPeopleText);
    v.field("paiMingAddMoneyText", paiMingAddMoneyText);
    v.field("paiMingAddPeopleText", paiMingAddPeopleText);
    v.field("txtTitle", txtTitle);
    v.field("cunJiNow", cunJiNow);
    v.field("cunJiNext", cunJiNext);
    v.field("arrTitleImg", arrTitleImg);
    v.field("btnLingQu", btnLingQu);
    v.field("btnAdLingQu", btnAdLingQu);
    v.field("btnFree", btnFree);
    v.field("imgReward", imgReward);
    v.field("spNoChange", spNoChange);
    v.field("txtNoChange", txtNoChange);
    v.field("objKey", objKey);
    v.field("objPeople", objPeople);
    v.field("objPromotion", objPromotion);
    v.field("btnPromotionClose", btnPromotionClose);
    v.field("SG", SG);
    v.field("anims", anims);
    v.field("txtAdTimes", txtAdTimes);
    v.field("txtFreeTimes", txtFreeTimes);
}

void UIExamResult::operations(engine::OperationTable<UIExamResult>& ops)
{
    ops.add("OnFreeClick", &UIExamResult::OnFreeClick);
    ops.add("OnCloseHelperClick", &UIExamResult::OnCloseHelperClick);
    ops.add("OnClosePromotionClick", &UIExamResult::OnClosePromotionClick);
}

std::string UIExamResult::PendingKey(int sceneIndex) { return MapKey("ExamRewardPending", sceneIndex); }

// Takes the subject with the most passes and subtracts the share of temporaries that passed it.
// With counts 40, 50, 30, 20, a fraction of 0.5 for the second and 5 temporaries, 2.5 is cut to 2
// and 48 graduate. On equal counts the earlier subject wins, and the result does not fall below 0.
int UIExamResult::GraduationCount(const std::array<float, 4>& passPro, const std::array<int, 4>& passCount,
                                  int temporaries)
{
    std::size_t k = 0;
    for (std::size_t i = 1; i < passCount.size(); ++i)
        if (passCount[i] > passCount[k]) k = i;
    const int t = Truncated(static_cast<double>(passPro[k] * static_cast<float>(std::max(0, temporaries))));
    return std::max(0, passCount[k] - t);
}

// Works only on its arguments and touches no panel state; InitData supplies the live values and
// copies the results into the members.
UIExamResult::Grade UIExamResult::Compute(const std::array<float, 4>& fractions, int curStudents, int temporaries,
                                          int maxStudents, int totalGain, const std::vector<int>& examScore,
                                          int storedScore, const GF::AdsParameter* parameters)
{
    Grade grade;
    // The score is cumulative: this exam's points are added to the stored score. The wider type
    // holds sums beyond the int range until the clamp below.
    long long score = storedScore;
    for (std::size_t i = 0; i < 4; ++i) {
        // std::clamp would let a NaN through, so a non-finite fraction becomes 0 first.
        const float fraction = std::isfinite(fractions[i]) ? std::clamp(fractions[i], 0.f, 1.f) : 0.f;
        grade.PassPro[i] = fraction;
        // Fractions of a student are cut off: 0.5 of 25 students makes 12 passes.
        grade.PassCount[i] = Truncated(static_cast<double>(fraction * static_cast<float>(std::max(0, curStudents))));
        // A subject without an entry in examScore adds no points, though its passes still count
        // for the gain and the graduates.
        if (i < examScore.size()) score += static_cast<long long>(grade.PassCount[i]) * examScore[i];
    }
    grade.Score = static_cast<int>(std::clamp<long long>(score, 0, std::numeric_limits<int>::max()));
    // No capacity or no exam parameters: the exam pays nothing rather than a NaN.
    if (parameters && maxStudents > 0) {
        // With all four weights at 1, passes of 20, 20, 10 and 0, a capacity of 100 and a total
        // gain of 1000, this gives 50 / 100 * 1000 = 500. Dividing by capacity rather than by
        // current students means empty places lower the pay.
        const float weighted = parameters->Parameter1 * static_cast<float>(grade.PassCount[0]) +
                               parameters->Parameter2 * static_cast<float>(grade.PassCount[1]) +
                               parameters->Parameter3 * static_cast<float>(grade.PassCount[2]) +
                               parameters->Parameter4 * static_cast<float>(grade.PassCount[3]);
        grade.Gain = std::max(0, Truncated(static_cast<double>(weighted / static_cast<float>(maxStudents) *
                                                              static_cast<float>(totalGain))));
    }
    grade.GraduateCount = GraduationCount(grade.PassPro, grade.PassCount, temporaries);
    return grade;
}

// Falls back to 1 when the row is missing or Parameter6 is not positive, so a multiplied reward is
// not wiped out or turned negative by the data.
float UIExamResult::Multiplier() const
{
    const GF::AdsParameter* parameters = GF::DataManager::Instance().GetAdsParameter(kAdsParameterId);
    return parameters && parameters->Parameter6 > 0.f ? parameters->Parameter6 : 1.f;
}

void UIExamResult::OnEnter()
{
    UIPopup::OnEnter();
    PanelArt::ShowTitle(SG.get(), anims);
    // Drops listeners left from an earlier entry, so that a button does not answer one tap twice.
    Unwire();
    if (btnLingQu) _wired.emplace_back(btnLingQu, btnLingQu->onClick().addListener(*this, [this] { OnClickLingQu(); }));
    if (btnAdLingQu)
        _wired.emplace_back(btnAdLingQu, btnAdLingQu->onClick().addListener(*this, [this] { OnClickAdLingQu(); }));
    if (btnHelp) _wired.emplace_back(btnHelp, btnHelp->onClick().addListener(*this, [this] { OnShowHelperClick(); }));
    const std::string shown = GF::GFUtil::Replaced(Localized("310020"), "XX", GF::GFUtil::NumberText(Multiplier()));
    SetText(txtAdTimes.get(), shown);
    SetText(txtFreeTimes.get(), shown);
    if (btnFree) btnFree->gameObject().setActive(false);
    InitData();
    if (btnFree) btnFree->gameObject().setActive(true);
}

void UIExamResult::InitData()
{
    const int scene = MyClient::SceneIndex;
    GameManager* gm = GameManager::Instance.get();
    GF::Map* map = GF::Map::Instance.get();
    GF::DataManager& data = GF::DataManager::Instance();
    const GF::AdsParameter* parameters = data.GetAdsParameter(kAdsParameterId);
    if (!parameters) MyDebug::LogError("GameData/AdsParameter.json: no row 9 (examresults): the exam pays nothing");

    // A missing GameManager or Map counts as zero students or zero gain, so the exam still runs
    // and the score stays at its stored value.
    const int temporaries = gm ? static_cast<int>(gm->TemporaryStudents.size()) : 0;
    const Grade grade = Compute(ExamPassRate::Fractions(scene), gm ? gm->CurStudentCount() : 0, temporaries,
                                gm ? gm->MaxStudentCount() : 0, map ? map->GetTotalGain(1) : 0,
                                data.config.ExamScore, SchoolClass::StoredScore(scene), parameters);
    PassPro = grade.PassPro;
    PassCount = grade.PassCount;
    Score = grade.Score;
    Gain = grade.Gain;

    static const std::array<const char*, 4> kRoadSubjects{"150036", "150037", "150038", "150039"};
    static const std::array<const char*, 4> kMachineSubjects{"150002", "150003", "150004", "150005"};
    // Only map index 2 uses the second set of subject names; any other index gets the first.
    const auto& names = scene == 2 ? kMachineSubjects : kRoadSubjects;
    for (std::size_t i = 0; i < ProjectText.size() && i < names.size(); ++i) SetText(ProjectText[i].get(), Localized(names[i]));

    SetText(addPeopleText.get(), std::to_string(gm ? gm->MaxStudentCount() : 0));
    SetText(paiMingAddMoneyText.get(), "+" + GF::GFUtil::Instance().FormatCurrency(static_cast<float>(Gain), 2));
    SetText(paiMingAddPeopleText.get(), "+10");

    // Kept until collected: a game closed on this panel pays it when it starts again.
    PayPendingReward(scene);
    // Must follow PayPendingReward: written earlier, this exam's gain would be paid out there at
    // once and then a second time by Collect.
    prefs().setInt(PendingKey(scene), Gain);
    if (gm) gm->Graduate(grade.GraduateCount);
    RefreshPaiHang();
}

void UIExamResult::RefreshPaiHang()
{
    const int scene = MyClient::SceneIndex;
    const std::vector<const GF::DRExamResult*> rows = SchoolClass::TableRows();
    const RankingTable table = RankingTable::FromContent();
    // Both old values are read before the writes below, which replace the same keys. Read later,
    // the old score would equal the new one and the total would have nothing to roll.
    oldScore = SchoolClass::StoredScore(scene);
    oldType = SchoolClass::StoredClass(scene);
    newType = SchoolClass::OfScore(SchoolClass::Ranges(rows), Score);
    // Smaller numbers are better classes: going from 4 to 3 is a promotion. A worse result is not
    // stored, so a school in class 4 whose score reaches only 5 keeps its 4.
    isNext = newType < oldType;
    if (isNext) prefs().setInt(MapKey("SchoolLevel", scene), newType);
    arrData = table.Rows(oldType);
    arrNextData = table.Rows(newType);
    if (const std::string title = SchoolClass::TitleId(oldType); !title.empty()) SetText(txtTitle.get(), Localized(title));
    // The own row first stands at the old score; ResultAnimation inserts it again at the new one
    // to make it move.
    selfData = RankingTable::InsertSelf(arrData, oldScore, RankingTable::SelfName());
    // Saved before the animation starts, so the result does not depend on the sequence being
    // watched to its end.
    prefs().setInt(MapKey("ExamScore", scene), Score);
    if (objPeople) objPeople->setActive(isNext);
    if (objKey) objKey->setActive(!isNext);
    startRoutine(ResultAnimation(), "ExamResult");
}

// Class 3 gives "shi". OnPromotionPlayed appends "2" for the looping follow-up, so each name needs
// both animations. A class outside 1 to 6 gives an empty name, which callers treat as nothing to
// play.
std::string UIExamResult::PromotionAnimation(int type)
{
    static const std::array<const char*, 6> kNames{"guo", "sheng", "shi", "xian", "xiang", "cun"};
    return type >= SchoolClass::kBest && type <= SchoolClass::kLowest ? kNames[static_cast<std::size_t>(type - 1)]
                                                                      : std::string();
}

// Passes the own row only when withSelf is set; a list without it is refreshed with the rival rows
// alone.
void UIExamResult::RefreshList(UIExamResultCunJi* list, int type, const std::vector<ExamResultChildOne>& rows,
                               bool withSelf, bool animated, bool othersAnimated, float extraTime,
                               std::function<void()> callback)
{
    if (!list) {
        // No list to move: what waits for the own row's arrival follows at once.
        if (withSelf && callback) callback();
        return;
    }
    // Indexed by the class number itself, so class 1 reads entry 1 and entry 0 serves no class. A
    // class beyond the array gets an empty sprite reference.
    const auto* title = type >= 0 && static_cast<std::size_t>(type) < arrTitleImg.size()
                            ? &arrTitleImg[static_cast<std::size_t>(type)]
                            : nullptr;
    list->Refresh(type, rows, withSelf ? selfData : std::nullopt, kListSpeed,
                  title ? *title : engine::AssetRef<engine::Sprite>{}, animated, othersAnimated, extraTime,
                  std::move(callback));
}

engine::Routine UIExamResult::ResultAnimation()
{
    co_await engine::Wait::nextFrame();
    // Stays false while the sequence runs; OnSelfArrived sets it again without a promotion,
    // OnPromotionPlayed with one.
    _handleAble = false;
    RefreshList(cunJiNow.get(), oldType, arrData, true, false, false, 0.f, nullptr);
    SetText(zongPingText.get(), std::to_string(oldScore));
    const std::vector<const GF::DRExamResult*> rows = SchoolClass::TableRows();
    // When the old and the new score give the same rank, the first reward icon and its text change
    // to the no-change version. The other reward icons stay as they are.
    if (SchoolClass::RankOf(rows, oldScore) == SchoolClass::RankOf(rows, Score)) {
        if (!imgReward.empty() && imgReward.front())
            if (auto* icon = imgReward.front()->getComponent<engine::Image>(); icon && spNoChange) icon->setSprite(spNoChange);
        SetText(txtNoChange.get(), Localized("310019"));
    }

    co_await engine::Wait::realSeconds(0.25f);
    // Reveals the pass counts one after another, 0.35 s apart, so four labels take 1.4 s. The
    // shorter of the two arrays sets the end.
    for (std::size_t i = 0; i < SocreText.size() && i < PassCount.size(); ++i) {
        Sound("rankNumPopup");
        if (engine::Text* label = SocreText[i].get()) {
            label->setText(std::to_string(PassCount[i]));
            PopIn(&label->gameObject(), 4.f);
        }
        co_await engine::Wait::realSeconds(0.35f);
    }

    co_await engine::Wait::seconds(0.1f);
    const engine::Ref<engine::Text> total = zongPingText;
    // Rolls the total from the old to the new score. The label is held by a Ref because the tween
    // may still call back once it is gone.
    engine::TweenManager::current()
        .fromTo<int>(&gameObject(), [total](int value) {
            if (engine::Text* label = total.get()) label->setText(std::to_string(value));
            Sound("rankScoreRoll");
        }, oldScore, Score, 0.25f)
        .setEase(engine::Ease::Linear)
        .setClock(engine::TweenTime::Real);
    // Waits out the 0.25 s roll; the next wait is a pause before the rows move.
    co_await engine::Wait::realSeconds(0.25f);
    co_await engine::Wait::realSeconds(0.5f);

    const engine::Ref<UIExamResult> self(*this);
    if (!isNext) {
        // Without a promotion the own row moves within the same list, and its arrival leads
        // straight to the rewards.
        selfData = RankingTable::InsertSelf(arrData, Score, RankingTable::SelfName());
        RefreshList(cunJiNow.get(), oldType, arrData, true, true, true, 0.f, [self] {
            if (UIExamResult* panel = self.get()) panel->OnSelfArrived();
        });
        co_return;
    }
    // Already at the top of the old class: nothing to climb, the next class slides in at once.
    const int oldRank = selfData ? selfData->rank : 0;
    selfData = RankingTable::InsertSelf(arrData, Score, RankingTable::SelfName());
    // The next class is prepared without the own row, which joins it in SlideToNextClass. It gets
    // no callback because the sequence waits on the current list.
    RefreshList(cunJiNext.get(), newType, arrNextData, false, false, false, 0.f, nullptr);
    RefreshList(cunJiNow.get(), oldType, arrData, true, oldRank != 0, oldRank != 0, 0.f, [self] {
        if (UIExamResult* panel = self.get()) panel->SlideToNextClass();
    });
}

void UIExamResult::OnSelfArrived()
{
    // The callback can capture this bare because ShowRewards calls it only after finding the panel
    // alive.
    ShowRewards([this] {
        _handleAble = true;
        if (!prefs().hasKey("ExamGuide"))
            if (GameManager* gm = GameManager::Instance.get()) gm->ShowGuide(kResultGuide, nullptr);
    });
}

void UIExamResult::SlideToNextClass()
{
    float h = 0.f;
    if (cunJiNow)
        if (const engine::RectTransform* rect = engine::RectTransform::of(cunJiNow->gameObject())) h = rect->sizeDelta().y;
    // A list 1000 high slides for 1000 / 500 = 2 s. Without a list or its rectangle the height is
    // 0 and the slide takes no time.
    const float slideTime = h / kListSpeed;
    // The current list leaves by its own height while the next one comes to the origin in the same
    // time, so both move as one strip.
    if (cunJiNow) engine::TransformTweens::localMoveTo(cunJiNow->gameObject(), {0.f, -h, 0.f}, slideTime);
    if (cunJiNext) engine::TransformTweens::localMoveTo(cunJiNext->gameObject(), {0.f, 0.f, 0.f}, slideTime);
    // From here on selfData belongs to the new class's rows instead of the old ones.
    selfData = RankingTable::InsertSelf(arrNextData, Score, RankingTable::SelfName());
    const engine::Ref<UIExamResult> self(*this);
    // The slide's duration goes along as extra time, and the promotion starts from the callback
    // rather than from the end of the two moves.
    RefreshList(cunJiNext.get(), newType, arrNextData, true, true, false, slideTime, [self] {
        if (UIExamResult* panel = self.get()) panel->PlayPromotion();
    });
}

void UIExamResult::PlayPromotion()
{
    // The promotion path does not pass through OnSelfArrived, so the guide has to be requested
    // here as well.
    if (!prefs().hasKey("ExamGuide"))
        if (GameManager* gm = GameManager::Instance.get()) gm->ShowGuide(kResultGuide, nullptr);
    if (objPromotion) objPromotion->setActive(true);
    // Shows the capacity with the promotion's 10 added, 50 becoming 60. This changes only the
    // label, and the 10 must match the "+10" text set in InitData.
    if (const GameManager* gm = GameManager::Instance.get()) SetText(addPeopleText.get(), std::to_string(gm->MaxStudentCount() + 10));
    if (const std::string title = SchoolClass::TitleId(newType); !title.empty()) SetText(txtTitle.get(), Localized(title));
    const std::string name = PromotionAnimation(newType);
    engine::SkeletonAnimation* view = SG.get();
    if (view && !name.empty()) {
        view->gameObject().transform().setLocalScale({1.f, 1.f, 1.f});
        const engine::Ref<UIExamResult> self(*this);
        // Reacts only to the named animation on track 0, so the end of another animation cannot
        // bring up the close button early.
        view->onComplete = [self, name](int track, const std::string& played) {
            if (track != 0 || played != name) return;
            if (UIExamResult* panel = self.get()) panel->OnPromotionPlayed();
        };
        // When the animation starts, the callback above carries on; a false result falls through
        // to the direct call below.
        if (view->setAnimation(0, name, false)) return;
    }
    // Nothing to play: the promotion waits for its close at once rather than forever.
    OnPromotionPlayed();
}

void UIExamResult::OnPromotionPlayed()
{
    if (engine::SkeletonAnimation* view = SG.get()) {
        view->onComplete = nullptr;
        // The follow-up loops until the player closes the promotion, for example "shi2" after
        // "shi".
        if (const std::string name = PromotionAnimation(newType); !name.empty()) view->setAnimation(0, name + "2", true);
    }
    PopIn(btnPromotionClose ? &btnPromotionClose->gameObject() : nullptr);
    // OnClosePromotionClick checks handleAble, so input has to be open again by the time its
    // button shows.
    _handleAble = true;
}

// Pops in the reward icons, then the collect buttons kRewardButtonsDelay later. If the panel goes
// during the delay, neither the buttons nor whenShown follow.
void UIExamResult::ShowRewards(std::function<void()> whenShown)
{
    Sound("rankRewardPopup");
    for (const engine::Ref<engine::GameObject>& icon : imgReward) PopIn(icon.get());
    const engine::Ref<UIExamResult> self(*this);
    GF::GFUtil::Instance().Delay2Do(kRewardButtonsDelay, [self, whenShown = std::move(whenShown)] {
        UIExamResult* panel = self.get();
        if (!panel) return;
        PopIn(panel->btnAdLingQu ? &panel->btnAdLingQu->gameObject() : nullptr);
        if (panel->btnLingQu) panel->Delay2ShowButton(*panel->btnLingQu, 0.f);
        if (whenShown) whenShown();
    });
}

void UIExamResult::OnClosePromotionClick()
{
    // Acts only while the promotion is showing and not already closing; a second tap during the
    // shrink would otherwise bring in the rewards twice.
    if (!handleAble() || _promotionClosing || !objPromotion || !objPromotion->activeSelf()) return;
    _promotionClosing = true;
    const engine::Ref<UIExamResult> self(*this);
    const auto closed = [self] {
        UIExamResult* panel = self.get();
        if (!panel) return;
        panel->_promotionClosing = false;
        if (panel->objPromotion) panel->objPromotion->setActive(false);
        if (panel->btnPromotionClose) panel->btnPromotionClose->gameObject().transform().setLocalScale({0.f, 0.f, 0.f});
        // No callback is needed: PlayPromotion has handled the guide and OnPromotionPlayed has
        // reopened input.
        panel->ShowRewards(nullptr);
    };
    // With no skeleton to shrink, the closing steps run at once instead of waiting for a tween.
    if (!SG) {
        closed();
        return;
    }
    engine::TransformTweens::scaleTo(SG->gameObject(), 0.f, 0.25f).setEase(engine::Ease::InBack).onComplete(closed);
}

void UIExamResult::OnClickLingQu() { OnClickClose(); }

// isReward is set only by a successful ad, so a plain tap collects the gain once and the ad path
// collects it times Multiplier.
void UIExamResult::OnClickClose() { Collect(isReward ? Multiplier() : 1.f, true); }

// Pays the multiplied gain without an ad and does not ask for the guide that can follow the other
// ways of collecting.
void UIExamResult::OnFreeClick() { Collect(Multiplier(), false); }

void UIExamResult::OnClickAdLingQu()
{
    // After a successful ad isReward blocks a second one; an unsuccessful ad leaves it false, so
    // the player can try again or collect the plain gain.
    if (!handleAble() || isReward) return;
    const engine::Ref<UIExamResult> self(*this);
    GF::Union::Instance().ShowRewardVideoAd(AdsType::examresults, [self](bool success) {
        UIExamResult* panel = self.get();
        if (!success || !panel) return;
        panel->isReward = true;
        panel->OnClickClose();
    });
}

void UIExamResult::Collect(float factor, bool tutorial)
{
    // Only the promotion's own close acts while the promotion shows.
    if (objPromotion && objPromotion->activeSelf()) return;
    const int scene = MyClient::SceneIndex;
    // Copied now, so the callback needs no live panel and clears the key of the map the exam was
    // held on, even if SceneIndex has changed by then.
    const int gain = Gain;
    ClosePopup([scene, factor, tutorial, gain] {
        // The pending mark goes together with the payment; left in place, PayPendingReward would
        // pay the same exam again.
        prefs().deleteKey(PendingKey(scene));
        MoneyEffect::Burst("money");
        // A gain of 500 with a factor of 3 pays 1500.
        if (GameManager* gm = GameManager::Instance.get()) gm->AddMoney(factor * static_cast<float>(gain));
        // Here the stored value must be 1, while the earlier guide checks ask only whether the key
        // exists.
        if (tutorial && prefs().getInt("ExamGuide", 0) == 1)
            GF::GFUtil::Instance().Delay2Do(2.f, [] {
                if (GameManager* gm = GameManager::Instance.get()) gm->ShowGuide(kAfterCollectGuide, nullptr);
            });
    });
}

// Pays the plain gain of an exam that was never collected, without the ad multiplier. With no key
// there is nothing to do.
void UIExamResult::PayPendingReward(int sceneIndex)
{
    const std::string key = PendingKey(sceneIndex);
    if (!prefs().hasKey(key)) return;
    const int pending = prefs().getInt(key, 0);
    // Removed before the payment, so a later call finds nothing left to pay.
    prefs().deleteKey(key);
    if (GameManager* gm = GameManager::Instance.get(); gm && pending > 0) gm->AddMoney(static_cast<float>(pending));
}

void UIExamResult::OnShowHelperClick()
{
    if (objHelper) objHelper->setActive(true);
    PopIn(transHelperBg.get());
}

// Shrinks the frame and hides the whole group only at the end, since hiding it first would cut the
// motion off. The frame stays at scale 0, which lets PopIn grow it again at the next opening.
void UIExamResult::OnCloseHelperClick()
{
    engine::GameObject* frame = transHelperBg.get();
    if (!frame) {
        if (objHelper) objHelper->setActive(false);
        return;
    }
    const engine::Ref<engine::GameObject> helper = objHelper;
    engine::TransformTweens::scaleTo(*frame, 0.f, 0.25f)
        .setEase(engine::Ease::InBack)
        .setClock(engine::TweenTime::Real)
        .onComplete([helper] {
            if (engine::GameObject* group = helper.get()) group->setActive(false);
        });
}

void UIExamResult::OnExit()
{
    UIPopup::OnExit();
    Unwire();
    // Clears the map's stored count of temporaries once the result panel is left.
    prefs().setInt(MapKey("TemporaryCount", MyClient::SceneIndex), 0);
}

void UIExamResult::onDestroy()
{
    // An exam without promotion adds 3 to the stored value. When the key does not exist yet it
    // counts as 10, so the first such exam stores 13.
    if (!isNext) prefs().setInt("MGHP", prefs().getInt("MGHP", kHeartsAbsent) + kHeartsWithoutPromotion);
    // Copied because the notification goes out 1 s later, when the panel no longer exists.
    const bool promoted = isNext;
    GF::GFUtil::Instance().Delay2Do(1.f, [promoted] {
        GF::MVC::Facade::getInstance()->SendNotification(MSG::GetMiniGameKey, promoted);
    });
    UIPopup::onDestroy();
}

void UIExamResult::Unwire()
{
    // Removes just the listeners OnEnter recorded and skips buttons that are gone. Clearing the
    // list makes a repeated call harmless, as OnEnter and OnExit both come here.
    for (auto& [button, id] : _wired)
        if (button) button->onClick().removeListener(id);
    _wired.clear();
}
