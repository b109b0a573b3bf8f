#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/rank/ExamResultChildOne.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
struct Sprite;
}  // namespace engine

// The ranking list of one school class: rows laid out bottom score first, scrolled so the own
// row sits on the third place, moved (not rebuilt) from one refresh to the next.
class UIExamResultCunJi : public engine::Behaviour {
public:
    engine::Ref<engine::Image> titleImage;
    // The row view copied for every school (inactive in the template).
    engine::Ref<engine::GameObject> childOne;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::GameObject> selfParent;
    int pading = 5;
    int space = 60;
    float speed = 1.f;
    float oldHight = 0.f;
    float addTime = 0.f;

    std::vector<ExamResultChildOne> arrData;
    std::optional<ExamResultChildOne> selfData;

    // cb runs once per refresh when there is an own row: at once without animation, after the
    // own row's scale-back with it.
    void Refresh(int type, std::vector<ExamResultChildOne> rows, std::optional<ExamResultChildOne> self,
                 float scrollSpeed, const engine::AssetRef<engine::Sprite>& title, bool selfIsAnction,
                 bool otherIsAnction, float extraTime, std::function<void()> callback);

    // The row object of arrData[index]; rivals of the same name each keep their own.
    engine::GameObject* GetChildOne(std::size_t index);
    // The start offset of the last layout.
    float StartOffset() const { return oldHight; }

    // Localization ids of the two title texts of a class ("" outside 1..6).
    static std::pair<std::string, std::string> TitleTextIds(int type);

    void fields(engine::FieldVisitor& v) override;

private:
    void RefreshContent(bool selfIsAnction, bool otherIsAnction);
    std::string ChildKey(std::size_t index) const;

    std::function<void()> m_cb;
    std::map<std::string, engine::Ref<engine::GameObject>> m_childMap;
};
