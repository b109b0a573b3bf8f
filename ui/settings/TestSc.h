#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/EndDragHandler.h"

#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
template <class T>
class OperationTable;
}  // namespace engine

// Pages a horizontal scroll view: a drag or a page button eases it to the next or previous
// page, one page per child of the content.
class TestSc : public engine::Behaviour, public engine::BeginDragHandler, public engine::EndDragHandler {
public:
    // 0: the previous-page button, 1: the next-page button.
    std::vector<engine::Ref<engine::GameObject>> btns;
    engine::Ref<engine::ScrollRect> rect;
    float targethorizontal = 0.f;
    std::vector<float> posList;
    bool isDrag = true;
    float startTime = 0.f;
    float startDragHorizontal = 0.f;
    int curIndex = 0;
    float speed = 4.f;
    engine::Vector2 startPos;
    engine::Vector2 endPos;

    // The page positions of `pages` children in content `contentWidth` wide seen through a view
    // `viewWidth` wide; all at 0 when the content is no wider than the view (nothing to scroll).
    static std::vector<float> PagePositions(int pages, float contentWidth, float viewWidth);

    void Btn_PageTo(int step);
    void onBeginDrag(engine::PointerEventData& event) override;
    void onEndDrag(engine::PointerEventData& event) override;

    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<TestSc>& ops);

protected:
    void start() override;
    void update() override;

private:
    void GoTo(int index);
    void SetButtons();
};
