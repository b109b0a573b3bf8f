/*
 * Checks which widget receives a tap. Tests lay out boxes and buttons on a canvas, then send
 * pointer input through the engine or ask the event system to click a path, which also reports
 * what was hit and why a click failed. The topmost graphic under the pointer takes the hit, with
 * later siblings above earlier ones and canvases ranked by sorting order. From there the click
 * goes up through the parents to an object that handles it. Click counts show who acted on it.
 */
#include "UiFixture.h"

#include "engine/platform/LogCapture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace uitest {
namespace {

class EventSystemTest : public UiFixture {};

// How a full-screen layer over a button may or may not stop a tap.
struct Overlay {
    // Also the name of the test, so it may hold only letters, digits and underscores.
    const char* name;
    // Runs when the overlay already lies over the button, so a case has only to change what makes
    // it block.
    std::function<void(GameObject& overlay)> setUp;
    bool buttonGetsTheTap;
};

class OverlayTest : public UiFixture, public ::testing::WithParamInterface<Overlay> {};

TEST_P(OverlayTest, DecidesWhetherTheButtonBelowIsTapped)
{
    const Overlay& c = GetParam();
    // The button spans 440 to 640 by 910 to 1010, which puts the tap below at its centre.
    Counted ok = button("Ok", {440, 910, 200, 100});
    GameObject& overlay = box("Overlay", {0, 0, 1080, 1920});  // a later sibling: on top
    c.setUp(overlay);

    tap({540, 960});
    EXPECT_EQ(*ok.clicks, c.buttonGetsTheTap ? 1 : 0);
    EXPECT_EQ(events().isPointerOverUI(0), true);  // the button or the overlay is under it
    // A click by path is subject to the same covering as a real tap, so both have to agree; an
    // accepted one raises the count to 2.
    const ClickResult r = events().click("Canvas/Ok");
    EXPECT_EQ(r.accepted, c.buttonGetsTheTap) << r.detail;
    EXPECT_EQ(*ok.clicks, c.buttonGetsTheTap ? 2 : 0);
}

// Being invisible does not let a tap through. The overlay has to be inactive, disabled, excluded
// from raycasts by itself or its group, or lie below the button.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverlayTest,
    ::testing::Values(
        Overlay{"plainOverlayBlocks", [](GameObject&) {}, false},
        Overlay{"transparentOverlayStillBlocks", [](GameObject& o) { o.addComponent<CanvasGroup>().setAlpha(0); },
                false},
        Overlay{"inactiveOverlay", [](GameObject& o) { o.setActive(false); }, true},
        Overlay{"notARaycastTarget", [](GameObject& o) { o.getComponent<Image>()->setRaycastTarget(false); }, true},
        Overlay{"disabledImage", [](GameObject& o) { o.getComponent<Image>()->setEnabled(false); }, true},
        Overlay{"groupLetsThrough", [](GameObject& o) { o.addComponent<CanvasGroup>().setBlocksRaycasts(false); },
                true},
        Overlay{"movedBelowTheButton", [](GameObject& o) { o.setAsFirstSibling(); }, true}),
    [](const ::testing::TestParamInfo<Overlay>& p) { return std::string(p.param.name); });

TEST_F(EventSystemTest, BlockedClickSaysWhatCoveredTheWidget)
{
    button("Ok", {440, 910, 200, 100});
    box("Overlay", {0, 0, 1080, 1920});
    const ClickResult r = events().click("Canvas/Ok");
    // The path leads to a widget, so found is true although the click was not accepted. A path
    // that leads nowhere gives false, as the last line checks.
    EXPECT_TRUE(r.found);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.hit, scene().find("Canvas/Overlay"));
    EXPECT_NE(r.detail.find("covered by 'Canvas/Overlay'"), std::string::npos) << r.detail;
    EXPECT_FALSE(events().click("Canvas/Nothing").found);
}

TEST_F(EventSystemTest, LabelOnAButtonPassesTheClickToTheButton)
{
    Counted ok = button("Ok", {440, 910, 200, 100});
    GameObject& label = scene().createObject("Label", ok.object);
    // Positions are relative to the parent, so the label covers the whole button.
    place(label, {0, 0, 200, 100});
    label.addComponent<Text>().setText("<color=#35ba16>OK</color>");
    tap({540, 960});
    EXPECT_EQ(*ok.clicks, 1);
    EXPECT_TRUE(events().click("Canvas/Ok"));
    // A raycast names the graphic that was hit, not the object that will handle the click.
    EXPECT_EQ(events().raycast({540, 960}).object, &label);
}

TEST_F(EventSystemTest, LockedGroupLetsTheButtonTakeButNotActOnTheClick)
{
    GameObject& panel = box("Panel", {0, 0, 1080, 1920});
    CanvasGroup& group = panel.addComponent<CanvasGroup>();
    Counted ok = button("Ok", {440, 910, 200, 100}, &panel);
    // Set on the panel but effective for the button inside it. The button still takes the hit, so
    // nothing behind it is clicked instead.
    group.setInteractable(false);
    const ClickResult r = events().click("Canvas/Panel/Ok");
    EXPECT_FALSE(r);
    EXPECT_NE(r.detail.find("not interactable"), std::string::npos) << r.detail;
    EXPECT_EQ(*ok.clicks, 0);
    EXPECT_EQ(ok.button->currentState(), Selectable::State::Disabled);
    group.setInteractable(true);
    EXPECT_TRUE(events().click("Canvas/Panel/Ok"));
}

TEST_F(EventSystemTest, DisabledButtonLeavesTheClickToTheButtonAroundIt)
{
    Counted row = button("Row", {0, 0, 1080, 200});
    Counted buy = button("Buy", {800, 50, 200, 100}, row.object);
    // Turns off only the button's behaviour. Its graphic is still hit, and the click moves on to
    // the row around it.
    buy.button->setEnabled(false);
    tap({900, 100});
    EXPECT_EQ(*buy.clicks, 0);
    EXPECT_EQ(*row.clicks, 1);
    const ClickResult r = events().click("Canvas/Row/Buy");
    // The row took the click, but for the caller who asked for Buy that is a failure; receiver
    // tells who got it.
    EXPECT_FALSE(r);
    EXPECT_EQ(r.receiver, row.object);
    EXPECT_NE(r.detail.find("not interactable"), std::string::npos) << r.detail;
}

TEST_F(EventSystemTest, GraphicRemovedOrAddedIsSeenByTheNextRaycast)
{
    GameObject& icon = box("Icon", {0, 0, 100, 100});
    EXPECT_EQ(events().raycast({50, 50}).object, &icon);
    // No frame runs between these steps, so the raycast must not rely on a list of graphics
    // refreshed once per frame.
    scene().destroyImmediate(*icon.getComponent<Image>());
    EXPECT_FALSE(events().raycast({50, 50}));
    icon.addComponent<Text>();
    EXPECT_EQ(events().raycast({50, 50}).object, &icon);
}

TEST_F(EventSystemTest, MaskClipsItsChildrenToItsRectangle)
{
    GameObject& view = box("View", {100, 100, 300, 300});
    view.addComponent<Mask>();
    // Half of the button hangs out of the mask, over empty screen.
    Counted row = button("Row", {150, 150, 300, 100}, &view);
    tap({300, 300});  // inside both
    EXPECT_EQ(*row.clicks, 1);
    tap({530, 300});  // on the button, outside the mask
    EXPECT_EQ(*row.clicks, 1);
    EXPECT_FALSE(events().raycast({530, 300}));
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverThePressedWidget)
{
    Counted a = button("A", {0, 0, 200, 200});
    Counted b = button("B", {300, 0, 200, 200});
    Input& in = engine->input();

    in.pressPointer(0, {100, 100});
    // Moves from A, which ends at x = 200, onto B, which starts at 300. Neither may count a click:
    // A lost the release and B never had the press.
    in.movePointer(0, {400, 100});
    in.releasePointer(0);
    frames(3);
    EXPECT_EQ(*a.clicks + *b.clicks, 0) << "released over another widget";

    in.pressPointer(0, {100, 100});
    in.movePointer(0, {400, 100});
    // Back over A before the release: only where the pointer is let go counts, not where it went
    // in between.
    in.movePointer(0, {150, 100});
    in.releasePointer(0);
    frames(3);
    EXPECT_EQ(*a.clicks, 1) << "came back before the release";
}

TEST_F(EventSystemTest, PointerOverInterfaceFollowsThePressedFinger)
{
    box("Bar", {0, 1800, 1080, 120});
    Input& in = engine->input();
    in.pressPointer(0, {500, 1850});
    frames(1);
    EXPECT_TRUE(events().isPointerOverUI(0));
    // The bar begins at y = 1800, so the finger leaves it without being lifted.
    in.movePointer(0, {500, 500});
    frames(1);
    EXPECT_FALSE(events().isPointerOverUI(0));
    EXPECT_FALSE(events().isPointerOverUI(3)) << "no such finger";
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsOnTop)
{
    // Both buttons fill the screen, so only the order of their canvases decides who gets the tap.
    Counted low = button("Low", {0, 0, 1080, 1920});
    GameObject& top = scene().createObject("Top");
    Canvas& c2 = top.addComponent<Canvas>();
    Counted high = button("High", {0, 0, 1080, 1920}, &top);
    // Raises the older canvas above the newer one, which shows that the order of creation does not
    // win over the sorting order.
    canvas->setSortingOrder(5);
    tap({10, 10});
    EXPECT_EQ(*low.clicks, 1);
    c2.setSortingOrder(6);
    tap({10, 10});
    EXPECT_EQ(*high.clicks, 1);
}

struct Thrower : Behaviour, PointerClickHandler {
    void onPointerClick(PointerEventData&) override { throw std::runtime_error("boom"); }
};
struct DownRecorder : Behaviour, PointerDownHandler {
    void onPointerDown(PointerEventData& e) override { seen = e.pressPosition; }
    // A position no tap here uses, so a handler that was never called would show.
    Vector2 seen{-1, -1};
};

TEST_F(EventSystemTest, HandlerThatThrowsIsLoggedAndTheOthersStillRun)
{
    Counted ok = button("Ok", {0, 0, 200, 200});
    // Sits on the same object as the button, so one click has to reach both handlers even though
    // this one throws.
    ok.object->addComponent<Thrower>();
    auto& rec = ok.object->addComponent<DownRecorder>();
    LogCapture log;
    tap({50, 60});
    EXPECT_EQ(*ok.clicks, 1);
    EXPECT_EQ(rec.seen, (Vector2{50, 60}));
    EXPECT_EQ(events().handlerErrorCount(), 1u);
    EXPECT_TRUE(log.contains("boom"));
}

TEST_F(EventSystemTest, ClosingThePanelInTheClickIsSafe)
{
    GameObject& panel = box("Panel", {0, 0, 1080, 1920});
    Counted close = button("Close", {0, 0, 100, 100}, &panel);
    // Destroys the button while its own click is still being delivered. From here on the test may
    // not use the button or the panel, so it looks the panel up by path instead.
    close.button->onClick().addListener([&] { scene().destroyImmediate(panel); });
    const ClickResult r = events().click("Canvas/Panel/Close");
    // The click did its work, so it stays accepted although its receiver is gone; the result gives
    // null and not a dangling pointer.
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(r.receiver, nullptr) << "it no longer exists";
    EXPECT_EQ(scene().find("Canvas/Panel"), nullptr);
}

}  // namespace
}  // namespace uitest
