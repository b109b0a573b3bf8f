/*
 * Fills one row from a record, either at once or with counting numbers. Refresh picks background
 * and text colour by whether the row is the own school, then writes rank and score directly or
 * starts two tweens that write them step by step. RefreshRank turns a zero-based rank into a medal
 * or a number, for both ways. The row remembers its last rank and score as the starting values of
 * the next count.
 */
#include "ui/rank/UIExamResultOne.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"

#include <cmath>
#include <string>

namespace {

template <class T>
const T* At(const std::vector<T>& list, std::size_t index)
{
    return index < list.size() ? &list[index] : nullptr;
}

// Rounding up means a rank counting down from 7 to 4 still shows the step for 5 at 4.1 and reaches
// 4 only at the end.
int Ceil(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

void UIExamResultOne::Refresh(const ExamResultChildOne& record, bool isRankAnction, float time, float delayTime,
                              int allCount)
{
    const std::size_t look = record.isSelf ? 1 : 0;
    if (bg)
        if (const auto* picture = At(arrBg, look)) bg->setSprite(*picture);

    // Counters left from an earlier refresh would go on writing over the values set below.
    m_rankCount.kill();
    m_scoreCount.kill();
    if (isRankAnction) {
        // A row that fell counts down from the bottom of the list.
        if (oldRank < record.rank) oldRank = allCount;
        const int rank = record.rank;
        engine::TweenManager& tweens = engine::TweenManager::current();
        m_rankCount = tweens
                          .fromTo<float>(&gameObject(), [this](float v) { RefreshRank(Ceil(v)); },
                                         static_cast<float>(oldRank), static_cast<float>(rank), delayTime)
                          .setDelay(time);
        m_scoreCount = tweens.fromTo<float>(
            &gameObject(), [this](float v) { if (scoreText) scoreText->setText(std::to_string(Ceil(v))); },
            static_cast<float>(oldScore), static_cast<float>(record.score), 0.3f);
    } else {
        RefreshRank(record.rank);
        if (scoreText) scoreText->setText(std::to_string(record.score));
    }

    if (jiaXiaoName) jiaXiaoName->setText(record.name);
    if (const auto* colour = At(arrTextColor, look)) {
        if (jiaXiaoName) jiaXiaoName->setColor(*colour);
        if (scoreText) scoreText->setColor(*colour);
    }
    if (selfMark) selfMark->setActive(record.isSelf);
    // Stored at once, while the counters may still be running, so the next count starts from this
    // record and not from a half-counted number.
    oldRank = record.rank;
    oldScore = record.score;
    if (headImg)
        if (auto head = AssetManager::Instance().LoadAsset<engine::Sprite>("headicon", record.head)) headImg->setSprite(head);
}

void UIExamResultOne::RefreshRank(int rank)
{
    // With three medals, rank 2 shows the third medal and rank 3 shows the text "4". Image and
    // text are switched oppositely, so one row never shows both.
    const bool medal = rank >= 0 && static_cast<std::size_t>(rank) < rankSprite.size();
    if (rankImg) {
        if (medal) rankImg->setSprite(rankSprite[static_cast<std::size_t>(rank)]);
        rankImg->gameObject().setActive(medal);
    }
    if (rankText) {
        if (!medal) rankText->setText(std::to_string(rank + 1));
        rankText->gameObject().setActive(!medal);
    }
}

void UIExamResultOne::fields(engine::FieldVisitor& v)
{
    engine::Behaviour::fields(v);
    v.field("arrBg", arrBg);
    v.field("arrTextColor", arrTextColor);
    v.field("rankSprite", rankSprite);
    v.field("bg", bg);
    v.field("rankText", rankText);
    v.field("rankImg", rankImg);
    v.field("headImg", headImg);
    v.field("jiaXiaoName", jiaXiaoName);
    v.field("scoreText", scoreText);
    v.field("selfMark", selfMark);
    v.field("oldRank", oldRank);
    v.field("oldScore", oldScore);
}
