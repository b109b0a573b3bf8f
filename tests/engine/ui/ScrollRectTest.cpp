#include "UiFixture.h"

#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

// A paging helper of the kind the game puts next to a scroll view: it hears the same drags.
struct DragLog : Behaviour, BeginDragHandler, EndDragHandler {
    void onBeginDrag(PointerEventData& e) override { log.push_back("begin " + std::to_string(int(e.position.y))); }
    void onEndDrag(PointerEventData& e) override { log.push_back("end " + std::to_string(int(e.position.y))); }
    std::vector<std::string> log;
};

class ScrollRectTest : public UiFixture {
protected:
    // A 400x400 view over a 400x1000 column of rows, top edges together.
    ScrollRectTest()
    {
        view = &box("List", {100, 100, 400, 400});
        view->addComponent<Mask>();
        scroll = &view->addComponent<ScrollRect>();
        GameObject& content = scene().createObject("Content", view);
        RectTransform& crt = RectTransform::require(content);
        crt.setAnchorMin({0, 1});
        crt.setAnchorMax({0, 1});
        crt.setPivot({0, 1});
        crt.setSizeDelta({400, 1000});
        crt.setAnchoredPosition({0, 0});
        scroll->setContent(&crt);
        scroll->setHorizontal(false);
        scroll->setMovementType(ScrollRect::MovementType::Clamped);
        row = button("Row0", {0, 900, 400, 100}, &content);
        dragLog = &view->addComponent<DragLog>();
    }

    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    Counted row{};
    DragLog* dragLog = nullptr;
};

TEST_F(ScrollRectTest, StartsAtTheTop)
{
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
}

TEST_F(ScrollRectTest, DragMovesTheContentAndTakesThePressFromTheRow)
{
    Input& in = engine->input();
    std::vector<Vector2> values;
    scroll->onValueChanged().addListener([&](Vector2 v) { values.push_back(v); });

    in.pressPointer(0, {300, 450});  // on the row
    in.movePointer(0, {300, 455});   // under the drag threshold: still a press
    frames(1);
    EXPECT_TRUE(dragLog->log.empty());
    EXPECT_EQ(row.button->currentState(), Selectable::State::Pressed);

    in.movePointer(0, {300, 750});  // content up by 300 of its 600 hidden
    frames(1);
    EXPECT_EQ(dragLog->log, (std::vector<std::string>{"begin 750"}));
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_EQ(row.button->currentState(), Selectable::State::Normal) << "the drag released the row";

    in.movePointer(0, {300, 2000});  // far past the end: clamped
    in.releasePointer(0);
    frames(2);
    EXPECT_EQ(dragLog->log, (std::vector<std::string>{"begin 750", "end 2000"}));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-4f);
    EXPECT_EQ(*row.clicks, 0);
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back().y, 0.f, 1e-4f);
}

TEST_F(ScrollRectTest, SettingTheNormalizedPositionMovesTheContent)
{
    scroll->setVerticalNormalizedPosition(0.f);
    EXPECT_NEAR(RectTransform::of(*view->findChild("Content"))->anchoredPosition().y, 600.f, 1e-3f);
    scroll->setVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
    // The row scrolled out of the view is clipped away: its centre is above the mask.
    scroll->setVerticalNormalizedPosition(0.f);
    EXPECT_FALSE(events().click("Canvas/List/Content/Row0"));
}

TEST_F(ScrollRectTest, ElasticContentSnapsBackWhenTheDragEnds)
{
    scroll->setMovementType(ScrollRect::MovementType::Elastic);
    Input& in = engine->input();
    in.pressPointer(0, {300, 300});
    in.movePointer(0, {300, 100});  // pulls the content down past its top
    frames(1);
    EXPECT_GT(scroll->verticalNormalizedPosition(), 1.f);
    in.releasePointer(0);
    frames(1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f, 1e-4f);
}

}  // namespace
}  // namespace uitest
