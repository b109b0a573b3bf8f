/*
 * Lays out the rows of one class by ascending score and carries existing row objects to their new
 * places. Refresh stores the data and the callback, sets the title, then hands over to
 * RefreshContent, which works out the scroll offset, numbers the ranks and places or animates each
 * row. GetChildOne finds or makes the object of a row through a key, so a school keeps its object
 * between refreshes. The offset of the previous layout, held in oldHight, decides how long the
 * next animated move takes.
 */
#include "ui/rank/UIExamResultCunJi.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/client/MyClient.h"
#include "ui/rank/UIExamResultOne.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kScaleTime = 0.5f;
constexpr float kFloorMoveTime = 0.4f;
// Rival keys end in "#" and a number, so no rival name can produce this key.
constexpr const char* kSelfKey = "\x01self";

void Sound(const char* name)
{
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySound(name, false);
}

void SetChildText(engine::GameObject& parent, std::size_t index, const std::string& id)
{
    engine::GameObject* child = parent.child(index);
    engine::Text* label = child ? child->getComponent<engine::Text>() : nullptr;
    const MyClient* client = MyClient::Instance.get();
    if (label && client) label->setText(client->GetLocalization(id));
}

}  // namespace

// Class 1 gives 310017 and 310037, class 6 gives 310012 and 310032. With empty ids Refresh leaves
// the title texts as they are.
std::pair<std::string, std::string> UIExamResultCunJi::TitleTextIds(int type)
{
    if (type < 1 || type > 6) return {};
    return {std::to_string(310018 - type), std::to_string(310038 - type)};
}

void UIExamResultCunJi::Refresh(int type, std::vector<ExamResultChildOne> rows, std::optional<ExamResultChildOne> self,
                                float scrollSpeed, const engine::AssetRef<engine::Sprite>& title, bool selfIsAnction,
                                bool otherIsAnction, float extraTime, std::function<void()> callback)
{
    arrData = std::move(rows);
    // Must be set before RefreshContent, which without animation calls it before Refresh returns.
    m_cb = std::move(callback);
    selfData = std::move(self);
    speed = scrollSpeed;
    addTime = extraTime;
    if (titleImage) {
        titleImage->setSprite(title);
        const auto [first, second] = TitleTextIds(type);
        if (!first.empty()) {
            SetChildText(titleImage->gameObject(), 0, first);
            SetChildText(titleImage->gameObject(), 2, second);
        }
    }
    RefreshContent(selfIsAnction, otherIsAnction);
}

// Rivals A, B, A get the keys A#0, B#0 and A#1. The own row is left out of the count, so sharing a
// name with a rival does not shift the numbers.
std::string UIExamResultCunJi::ChildKey(std::size_t index) const
{
    const ExamResultChildOne& record = arrData[index];
    if (record.isSelf) return kSelfKey;
    // The n-th rival of a name keeps the n-th object of that name.
    const auto sameBefore = std::count_if(arrData.begin(), arrData.begin() + static_cast<std::ptrdiff_t>(index),
                                          [&](const ExamResultChildOne& r) { return !r.isSelf && r.name == record.name; });
    return record.name + "#" + std::to_string(sameBefore);
}

engine::GameObject* UIExamResultCunJi::GetChildOne(std::size_t index)
{
    if (index >= arrData.size()) return nullptr;
    const std::string key = ChildKey(index);
    // An entry whose object is gone counts as missing: the row is made again and the entry
    // replaced.
    if (auto found = m_childMap.find(key); found != m_childMap.end() && found->second) return found->second.get();
    const bool self = arrData[index].isSelf;
    engine::GameObject* made = nullptr;
    // The own row takes the object already under selfParent if there is one; a copy of childOne is
    // the fallback.
    if (self && selfParent && selfParent->childCount() > 0) made = selfParent->child(0);
    if (!made && childOne) {
        engine::GameObject* parent = self ? selfParent.get() : (content ? &content->gameObject() : nullptr);
        if (!parent) parent = &gameObject();
        made = &gameObject().scene().instantiate(*childOne, parent);
        made->setActive(true);
    }
    if (made) m_childMap[key] = engine::Ref<engine::GameObject>(made);
    return made;
}

void UIExamResultCunJi::RefreshContent(bool selfIsAnction, bool otherIsAnction)
{
    const int count = static_cast<int>(arrData.size());
    const auto own = std::find_if(arrData.begin(), arrData.end(), [](const ExamResultChildOne& r) { return r.isSelf; });
    const int a = selfData && own != arrData.end() ? static_cast<int>(own - arrData.begin()) : -1;
    float start = static_cast<float>(pading);
    // Rows lie at start + k * space, so a lower start brings later rows down. With ten rows, space
    // 60 and the own row at index 5, start is 5 - 60 * 3 = -175 and the own row lands at 125, the
    // place of index 2 in an unscrolled list. The bound count - 3 limits the scroll near the end:
    // index 9 gives -295 instead of -415.
    if (a >= 3) start -= static_cast<float>(space) * static_cast<float>(std::min(a, count - 3) - 2);

    // Distance over speed, but at least 0.4 s: from 5 to -175 at speed 500 would take 0.36 s and
    // is raised to 0.4 s. It needs the old offset, so oldHight may only be overwritten afterwards.
    const float moveTime =
        (otherIsAnction ? std::max(std::abs(oldHight - start) / std::max(speed, 1e-3f), kFloorMoveTime) : 0.f) + addTime;
    oldHight = start;

    engine::TweenManager& tweens = engine::TweenManager::current();
    for (int k = 0; k < count; ++k) {
        const auto at = static_cast<std::size_t>(k);
        // The last row has the highest score and gets rank 0. The rank is set before the record is
        // copied, because the views read it from the copy.
        arrData[at].rank = count - 1 - k;
        const ExamResultChildOne record = arrData[at];
        engine::GameObject* row = GetChildOne(at);
        if (!row) continue;
        UIExamResultOne* view = row->getComponent<UIExamResultOne>();
        const engine::Vector3 place{0.f, start + static_cast<float>(k * space), 0.f};
        if (record.isSelf) {
            if (selfIsAnction) {
                tweens.kill(*row);
                // With a moveTime of 0.4 s the row grows until 0.5 s, moves until 0.9 s and
                // shrinks back until 1.4 s; then the callback runs.
                engine::TransformTweens::localMoveTo(*row, place, moveTime)
                    .setDelay(kScaleTime)
                    .onUpdate([] { Sound("rankListUp1"); })
                    .onComplete([] { Sound("rankListUp2"); });
                engine::TransformTweens::scaleTo(*row, 1.08f, kScaleTime).setEase(engine::Ease::OutBack, 3.f);
                // Held by copy, so the tween calls the callback of this refresh even if m_cb has
                // been replaced since.
                std::function<void()> cb = m_cb;
                engine::TransformTweens::scaleTo(*row, 1.f, kScaleTime)
                    .setDelay(kScaleTime + moveTime)
                    .setEase(engine::Ease::OutBack, 5.f)
                    .onComplete([cb] {
                        if (cb) cb();
                    });
                if (view) view->Refresh(record, true, moveTime, kScaleTime, count);
            } else {
                // A move still running from an earlier refresh would carry it off its place.
                tweens.kill(*row);
                row->transform().setLocalPosition(place);
                if (view) view->Refresh(record, false, 0.f, 0.f, count);
                if (m_cb) m_cb();
            }
        } else if (otherIsAnction) {
            // A rival's view is refreshed only on arrival, so its former rank stays visible during
            // the move. The record is captured by copy because arrData may hold another list by
            // then.
            engine::Ref<UIExamResultOne> shown(view);
            engine::TransformTweens::localMoveTo(*row, place, moveTime).setDelay(kScaleTime).onComplete([shown, record, count] {
                if (shown) shown->Refresh(record, false, 0.f, 0.f, count);
            });
        } else {
            tweens.kill(*row);
            row->transform().setLocalPosition(place);
            if (view) view->Refresh(record, false, 0.f, 0.f, count);
        }
    }
    if (content) {
        // The height follows the shifted start: ten rows from -175 give -175 + 600 + 5 = 430.
        const engine::Vector2 size = content->sizeDelta();
        content->setSizeDelta({size.x, start + static_cast<float>(count * space + pading)});
    }
}

void UIExamResultCunJi::fields(engine::FieldVisitor& v)
{
    engine::Behaviour::fields(v);
    v.field("titleImage", titleImage);
    v.field("childOne", childOne);
    v.field("content", content);
    v.field("selfParent", selfParent);
    v.field("pading", pading);
    v.field("space", space);
    v.field("speed", speed);
    v.field("oldHight", oldHight);
    v.field("addTime", addTime);
}
