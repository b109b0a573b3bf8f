/*
 * Snaps a horizontal scroll view to pages. At start the page positions are computed from the
 * content's children and widths, and GoTo selects page 0. Drags and page buttons also end in GoTo,
 * which sets the target, updates the buttons and restarts the easing that update carries out each
 * frame. While isDrag is set, update leaves the scroll position to the finger.
 */
#include "ui/settings/TestSc.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

std::vector<float> TestSc::PagePositions(int pages, float contentWidth, float viewWidth)
{
    std::vector<float> positions;
    const float scrollable = contentWidth - viewWidth;
    // Positions are normalized: three pages in content 1200 wide with a view of 400 give 0, 0.5
    // and 1. The check also prevents a division by zero.
    for (int i = 0; i < pages; ++i) positions.push_back(scrollable > 0.f ? viewWidth * static_cast<float>(i) / scrollable : 0.f);
    return positions;
}

void TestSc::fields(engine::FieldVisitor& v)
{
    v.field("btns", btns);
    v.field("speed", speed);
}

void TestSc::operations(engine::OperationTable<TestSc>& ops) { ops.add("Btn_PageTo", &TestSc::Btn_PageTo); }

void TestSc::start()
{
    rect = gameObject().getComponent<engine::ScrollRect>();
    if (rect && rect->content()) {
        engine::RectTransform* content = rect->content();
        const auto* view = gameObject().getComponent<engine::RectTransform>();
        const float viewWidth = view ? view->size().x : 0.f;
        posList = PagePositions(static_cast<int>(content->gameObject().childCount()), content->size().x, viewWidth);
    }
    GoTo(0);
}

void TestSc::update()
{
    if (isDrag || !rect) return;
    startTime += engine::Engine::current().time().deltaTime();
    const float position = rect->horizontalNormalizedPosition();
    // The share grows with the time since GoTo and applies to the remaining distance. At speed 4
    // it reaches 1 after 0.25 s, and the page then sits exactly on its target.
    const float t = std::clamp(startTime * speed, 0.f, 1.f);
    rect->setHorizontalNormalizedPosition(position + t * (targethorizontal - position));
}

void TestSc::onBeginDrag(engine::PointerEventData& event)
{
    startPos = event.position;
    isDrag = true;
    if (rect) startDragHorizontal = rect->horizontalNormalizedPosition();
}

void TestSc::onEndDrag(engine::PointerEventData& event)
{
    endPos = event.position;
    const int last = static_cast<int>(posList.size()) - 1;
    int index = curIndex;
    // A drag to the left goes one page on, whatever its length; without horizontal movement the
    // current page is eased back into place.
    if (startPos.x > endPos.x && curIndex < last) ++index;
    if (startPos.x < endPos.x && curIndex > 0) --index;
    GoTo(index);
}

void TestSc::Btn_PageTo(int step)
{
    const int last = static_cast<int>(posList.size()) - 1;
    if (curIndex <= 0 && step < 0) step = 0;
    if (curIndex >= last && step > 0) step = 0;
    GoTo(curIndex + step);
}

void TestSc::GoTo(int index)
{
    curIndex = posList.empty() ? 0 : std::clamp(index, 0, static_cast<int>(posList.size()) - 1);
    SetButtons();
    targethorizontal = posList.empty() ? 0.f : posList[static_cast<std::size_t>(curIndex)];
    // Clearing the flag lets update run again; it starts out true, so nothing moves before the
    // first GoTo.
    isDrag = false;
    startTime = 0.f;
}

void TestSc::SetButtons()
{
    const int last = static_cast<int>(posList.size()) - 1;
    const bool onFirst = curIndex == 0;
    const bool onLast = curIndex >= last;
    // With three pages, page 0 shows only the second button, page 1 both and page 2 only the
    // first.
    if (!btns.empty() && btns[0]) btns[0]->setActive(!(onFirst && !onLast));
    if (btns.size() > 1 && btns[1]) btns[1]->setActive(!onLast);
}
