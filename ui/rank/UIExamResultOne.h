#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "ui/rank/ExamResultChildOne.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
struct Sprite;
class Text;
}  // namespace engine

// One school's row in a ranking list: medal or place, head, name and score, own row marked.
class UIExamResultOne : public engine::Behaviour {
public:
    // 0 rival, 1 own school.
    std::vector<engine::AssetRef<engine::Sprite>> arrBg;
    std::vector<engine::Color> arrTextColor;
    // Medals of the top places, indexed by rank.
    std::vector<engine::AssetRef<engine::Sprite>> rankSprite;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::Image> rankImg;
    engine::Ref<engine::Image> headImg;
    engine::Ref<engine::Text> jiaXiaoName;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::GameObject> selfMark;
    // What the row showed last, so an animated refresh counts on from there.
    int oldRank = 0;
    int oldScore = 0;

    // Animated: the place counts to the record's rank over delayTime after time seconds, the
    // score to the record's score over 0.3 s. allCount is the list's length.
    void Refresh(const ExamResultChildOne& record, bool isRankAnction, float time, float delayTime, int allCount);
    void RefreshRank(int rank);

    void fields(engine::FieldVisitor& v) override;

private:
    engine::Tween m_rankCount;
    engine::Tween m_scoreCount;
};
