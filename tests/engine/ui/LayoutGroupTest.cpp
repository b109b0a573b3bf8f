/*
 * Checks where horizontal, vertical and grid layout groups put their children, comparing world
 * rectangles with ones worked out by hand. A test builds a 600x400 panel carrying one group, lets
 * a layout pass run and reads the children back in creation order. The pass comes from rebuild(),
 * from an ordinary frame, or from rebuildImmediate() on the panel's rectangle. The y axis points
 * up, so the first entry of a column has the highest y, measured down from the panel's top edge at
 * 500.
 */
#include "UiFixture.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

class LayoutGroupTest : public UiFixture {
protected:
    // A 600x400 panel at (100, 100) with `n` children of the given size.
    template <class G>
    G& panelWith(int n, Vector2 childSize)
    {
        panel = &box("Panel", {100, 100, 600, 400});
        G& g = panel->addComponent<G>();
        for (int i = 0; i < n; ++i) addChild(childSize);
        return g;
    }
    // Needs panelWith() to have run, since the panel's child count gives the name and the panel is
    // the parent.
    GameObject& addChild(Vector2 size)
    {
        GameObject& c = box(fmt::format("C{}", panel->childCount()), {0, 0, size.x, size.y}, panel);
        children.push_back(&c);
        return c;
    }
    // The index is the order of creation, not the slot in the layout: hiding child 0 leaves at(1)
    // on the same object. It is not range checked.
    Rect at(int i) const { return RectTransform::of(*children[std::size_t(i)])->worldRect(); }

    GameObject* panel = nullptr;
    std::vector<GameObject*> children;
};

void expectRect(const Rect& got, const Rect& want, const std::string& what)
{
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

TEST_F(LayoutGroupTest, RowWithPaddingSpacingAndCentring)
{
    auto& g = panelWith<HorizontalLayoutGroup>(3, {100, 50});
    // Left, right, top, bottom: 100 + 10, 700 - 20, 500 - 30 and 100 + 40 are the edges of the
    // inner box.
    g.setPadding({10, 20, 30, 40});
    g.setSpacing(5);
    g.setChildAlignment(TextAnchor::MiddleCenter);
    g.rebuild();
    // Inner box x 110..680, y 140..470; the row is 310 wide, centred: starts at 240.
    expectRect(at(0), {240, 280, 100, 50}, "first");
    // One width and one gap on: 240 + 100 + 5. The middle of 140..470 is 305, less half the height
    // gives y 280.
    expectRect(at(1), {345, 280, 100, 50}, "second");
    expectRect(at(2), {450, 280, 100, 50}, "third");
}

TEST_F(LayoutGroupTest, ColumnControllingAndExpandingSizesFillsTheInnerBox)
{
    auto& g = panelWith<VerticalLayoutGroup>(2, {100, 50});
    g.setSpacing(20);
    // Controlling lets the group overwrite the 100x50 the children were made with; expanding
    // shares out the room left over.
    g.setChildControlWidth(true);
    g.setChildControlHeight(true);
    g.setChildForceExpandWidth(true);
    g.setChildForceExpandHeight(true);
    g.rebuild();
    // 400 high, 20 between: 190 each, top first.
    expectRect(at(0), {100, 310, 600, 190}, "top");
    expectRect(at(1), {100, 100, 600, 190}, "bottom");
}

TEST_F(LayoutGroupTest, GridFillsRowsOfFixedColumns)
{
    auto& g = panelWith<GridLayoutGroup>(5, {10, 10});
    g.setCellSize({100, 80});
    g.setSpacing({10, 20});
    g.setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g.setConstraintCount(2);
    g.rebuild();
    // The top row sits at 500 - 80 = 420 and each further row is 80 + 20 lower. Child 4 is alone
    // in the third row, as 4 / 2 = 2.
    expectRect(at(0), {100, 420, 100, 80}, "row 0, col 0");
    expectRect(at(1), {210, 420, 100, 80}, "row 0, col 1");
    expectRect(at(2), {100, 320, 100, 80}, "row 1, col 0");
    expectRect(at(4), {100, 220, 100, 80}, "row 2, col 0");
}

TEST_F(LayoutGroupTest, FlexibleGridFitsAsManyColumnsAsTheWidthTakes)
{
    auto& g = panelWith<GridLayoutGroup>(4, {10, 10});
    g.setCellSize({190, 100});
    // The three columns use up the width exactly, so a fit with nothing to spare must not wrap
    // early.
    g.setSpacing({15, 0});
    g.rebuild();  // 190 + 15 + 190 + 15 + 190 = 600: three columns
    expectRect(at(2), {510, 400, 190, 100}, "third cell, first row");
    expectRect(at(3), {100, 300, 190, 100}, "wraps");
}

TEST_F(LayoutGroupTest, ChildrenAddedOrHiddenArePlacedAtTheNextPass)
{
    auto& g = panelWith<VerticalLayoutGroup>(2, {100, 50});
    frames(1);
    expectRect(at(1), {100, 400, 100, 50}, "second below the first");
    GameObject& late = addChild({100, 50});
    frames(1);
    expectRect(RectTransform::of(late)->worldRect(), {100, 350, 100, 50}, "appended");
    // An inactive child takes no slot, so the second one moves from 400 up to 500 - 50 = 450.
    children[0]->setActive(false);
    frames(1);
    expectRect(at(1), {100, 450, 100, 50}, "moved up into the gap");
    (void)g;
}

TEST_F(LayoutGroupTest, ChildMovedByATweenKeepsItsPlaceUntilTheLayoutChanges)
{
    panelWith<VerticalLayoutGroup>(2, {100, 50});
    frames(1);
    Transform& t = children[1]->transform();
    t.setLocalPosition(t.localPosition() + Vector3{30, 0, 0});
    // Two frames pass with nothing changed in the group; if it placed its children every frame,
    // the 30 units would be lost here.
    frames(2);
    EXPECT_NEAR(at(1).x, 130.f, 0.01f);
    addChild({100, 50});
    frames(1);
    EXPECT_NEAR(at(1).x, 100.f, 0.01f) << "a new child puts every child back in line";
}

TEST_F(LayoutGroupTest, FoldingARowMovesTheRowsBelowOnImmediateRebuild)
{
    // A list of rows; a row is a header plus a body it can hide, and is as tall as they are.
    auto& list = panelWith<VerticalLayoutGroup>(0, {});
    // The rows are made with height 0, so the list has to take each height from the row's own
    // layout.
    list.setChildControlHeight(true);
    for (int r = 0; r < 2; ++r) {
        GameObject& row = addChild({600, 0});
        auto& rowLayout = row.addComponent<VerticalLayoutGroup>();
        // Header and body keep their own heights, which makes a full row 60 + 100 = 160. They come
        // from box(), not addChild(), so at() counts rows only.
        rowLayout.setChildControlHeight(false);
        box("Header", {0, 0, 600, 60}, &row);
        box("Body", {0, 0, 600, 100}, &row);
    }
    // No frame runs in this test: one call on the panel must settle the inner rows as well as the
    // list. The second row then starts at 500 - 160 - 160 = 180.
    LayoutGroup::rebuildImmediate(*RectTransform::of(*panel));
    expectRect(at(1), {100, 180, 600, 160}, "second row under a full first row");

    children[0]->findChild("Body")->setActive(false);
    LayoutGroup::rebuildImmediate(*RectTransform::of(*panel));
    // The first row shrinks to its header, 500 - 60 = 440, and the second hangs below it at 440 -
    // 160 = 280.
    expectRect(at(0), {100, 440, 600, 60}, "folded");
    expectRect(at(1), {100, 280, 600, 160}, "moved up by the body's height");
}

}  // namespace
}  // namespace uitest
