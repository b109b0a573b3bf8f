/*
 * Tests how the panel manager opens, layers, focuses and closes panels. Most tests drive the
 * manager and then compare the step log, the registered panels and CurrentUI, the panel with the
 * focus. A newly opened panel is set up first, then registered and entered; a closed one leaves
 * the registry at once, but its object lives until the end of the frame. For that reason tests run
 * a frame before they expect an object to be gone. The last two tests look at the interface root
 * itself, its camera and its layers.
 */
#include "PanelTestFixture.h"

#include "engine/camera/Camera.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <stdexcept>

using paneltest::PanelTest;
using paneltest::TestPanel;

namespace {

// Puts a space before each item except the first, so {"a", "b"} becomes "a b" and a whole log can
// be compared as one string.
std::string joined(const std::vector<std::string>& items)
{
    std::string out;
    for (const std::string& s : items) out += (out.empty() ? "" : " ") + s;
    return out;
}

}  // namespace

// Each row plays open/close/hide/top steps and checks where the focus ends, every step the
// panels were given, and that only the focused panel accepts input.
TEST_F(PanelTest, FocusFollowsTheTopmostShownPanel)
{
    // The expected log is exact in content and order, so an additional pause or resume fails the
    // row even when the focus ends in the right place.
    struct Case {
        const char* title;
        std::vector<std::pair<std::string, EUITYPE>> steps;
        const char* focus;
        const char* expectedLog;
    };
    using enum EUITYPE;
    // The layers decide these rows: UIMain lies on the main layer, UIBuild on the middle one and
    // UIGetMoney on the tip layer. In the CloseTopUI row UIBuild is covered, so it gets just an
    // exit. UIGetMoney holds the focus, so it is paused, the focus moves to UIMain and then
    // UIGetMoney exits. UIGuide stays open but is passed over for the focus.
    const std::vector<Case> cases = {
        {"a tip over the main screen pauses it; closing the tip resumes it",
         {{"open", UIMain}, {"open", UIGetMoney}, {"close", UIGetMoney}},
         "UIMain",
         "UIMain.resume UIMain.enter UIMain.pause UIGetMoney.resume UIGetMoney.enter "
         "UIGetMoney.pause UIMain.resume UIGetMoney.exit"},
        {"on one layer the later panel has the focus and hands it back",
         {{"open", UIBuild}, {"open", UIEquipmentLevelUp}, {"close", UIEquipmentLevelUp}},
         "UIBuild",
         "UIBuild.resume UIBuild.enter UIBuild.pause UIEquipmentLevelUp.resume UIEquipmentLevelUp.enter "
         "UIEquipmentLevelUp.pause UIBuild.resume UIEquipmentLevelUp.exit"},
        {"a panel opened under a tip waits for the focus",
         {{"open", UIGetMoney}, {"open", UIMain}},
         "UIGetMoney",
         "UIGetMoney.resume UIGetMoney.enter UIMain.enter"},
        {"a covered panel gets the focus once the tip above it closes",
         {{"open", UIGetMoney}, {"open", UIMain}, {"close", UIGetMoney}},
         "UIMain",
         "UIGetMoney.resume UIGetMoney.enter UIMain.enter UIGetMoney.pause UIMain.resume UIGetMoney.exit"},
        {"closing a covered panel leaves the focus where it is",
         {{"open", UIMain}, {"open", UIGetMoney}, {"close", UIMain}},
         "UIGetMoney",
         "UIMain.resume UIMain.enter UIMain.pause UIGetMoney.resume UIGetMoney.enter UIMain.exit"},
        {"closing the last panel leaves no focus",
         {{"open", UIMain}, {"close", UIMain}},
         "",
         "UIMain.resume UIMain.enter UIMain.pause UIMain.exit"},
        {"CloseTopUI keeps the main screen and the given panel",
         {{"open", UIMain}, {"open", UIBuild}, {"open", UIGetMoney}, {"open", UIGuide}, {"top", UIGuide}},
         "UIMain",
         "UIMain.resume UIMain.enter UIMain.pause UIBuild.resume UIBuild.enter UIBuild.pause "
         "UIGetMoney.resume UIGetMoney.enter UIGuide.enter UIBuild.exit UIGetMoney.pause UIMain.resume "
         "UIGetMoney.exit"},
        {"the tutorial overlay leaves the focus to the panel it lies over",
         {{"open", UIMain}, {"open", UIGetMoney}, {"open", UIGuide}},
         "UIGetMoney",
         "UIMain.resume UIMain.enter UIMain.pause UIGetMoney.resume UIGetMoney.enter UIGuide.enter"},
        {"opening a shown panel again changes nothing",
         {{"open", UIMain}, {"open", UISetting}, {"open", UIMain}},
         "UISetting",
         "UIMain.resume UIMain.enter UIMain.pause UISetting.resume UISetting.enter"},
        {"a hidden panel closed stays registered and comes back without entering",
         {{"open", UIMain}, {"open", UISetting}, {"hide", UISetting}, {"close", UISetting}, {"open", UISetting}},
         "UISetting",
         "UIMain.resume UIMain.enter UIMain.pause UISetting.resume UISetting.enter "
         "UISetting.pause UIMain.resume UIMain.pause UISetting.resume"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Clears what the row before left behind. CloseTopUI spares the main screen, so that needs
        // its own close, and the frame lets the closed objects go.
        manager->CloseTopUI(UIMain);
        manager->CloseUI(UIMain);
        frames(1);
        ASSERT_EQ(manager->RegisteredUICount(), 0);
        // Cleared after the cleanup, because closing the old panels writes steps too.
        log.clear();

        for (const auto& [step, type] : c.steps) {
            if (step == "open") manager->OpenUI(type);
            if (step == "close") manager->CloseUI(type);
            if (step == "top") manager->CloseTopUI(type);
            // Hides the object directly, behind the manager's back. A close then pauses the panel
            // without an exit and keeps it registered, so the next open brings the same one back.
            if (step == "hide") manager->GetUI(type)->gameObject().setActive(false);
        }
        // Null when no panel has the focus; the empty name stands for that in the table.
        UIBase* focus = manager->CurrentUI.get();
        EXPECT_EQ(focus ? focus->gameObject().name() : "", c.focus);
        EXPECT_EQ(joined(log), c.expectedLog);
        for (const auto& [type, panel] : manager->_dicUIObj)
            if (panel) {
                // Compares in both directions: the focused panel must accept input and the others
                // must refuse it.
                EXPECT_EQ(panel->handleAble(), panel.get() == focus) << EUITYPEName(type);
            }
        frames(1);
    }
}

TEST_F(PanelTest, OpenedPanelsFillTheirLayerUnderTheMemberName)
{
    // One panel for each layer. They are not closed between rounds, which gives the count of 3 at
    // the end.
    const std::vector<std::pair<EUITYPE, const char*>> cases = {
        {EUITYPE::UIMain, "MainRoot"}, {EUITYPE::UIBuild, "MiddleRoot"}, {EUITYPE::UIGetMoney, "TipRoot"}};
    for (const auto& [type, layerName] : cases) {
        SCOPED_TRACE(layerName);
        TestPanel& panel = open(type);
        engine::GameObject& object = panel.gameObject();
        EXPECT_EQ(object.name(), EUITYPEName(type));
        EXPECT_EQ(object.parent(), &layer(layerName));
        EXPECT_EQ(object.transform().localScale(), (engine::Vector3{1, 1, 1}));
        EXPECT_EQ(object.transform().localEulerAngles(), (engine::Vector3{0, 0, 0}));
        const engine::RectTransform* rect = engine::RectTransform::of(object);
        ASSERT_NE(rect, nullptr);
        // With the anchors at the corners, a size delta and position of zero mean no margin on any
        // side.
        EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{0, 0}));
        EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{0, 0}));
        // Anchored to the corners of the layer root, it now covers the whole screen.
        EXPECT_EQ(rect->worldRect(), engine::RectTransform::of(layer(layerName))->worldRect());
    }
    EXPECT_EQ(manager->RegisteredUICount(), 3);
}

TEST_F(PanelTest, NewPanelIsHandedOverBeforeItIsRegisteredAndEntered)
{
    // Both start with values the checks below reject, so the test also fails if the callback never
    // runs.
    bool registeredInCallback = true;
    std::size_t logInCallback = 99;
    UIBase& viaCallback = manager->OpenUI(EUITYPE::UIMain, [&](UIBase& p) {
        registeredInCallback = manager->GetUI(EUITYPE::UIMain) != nullptr;
        logInCallback = log.size();
        EXPECT_EQ(p.gameObject().name(), "UIMain");
    });
    EXPECT_FALSE(registeredInCallback);
    EXPECT_EQ(logInCallback, 0u);
    EXPECT_EQ(manager->GetUI(EUITYPE::UIMain), &viaCallback);

    log.clear();
    auto& viaParams = dynamic_cast<TestPanel&>(manager->OpenUI(EUITYPE::UIBuild, {7, "M1kemu2"}));
    // Init comes before the old panel is even paused, so a panel has its parameters by the time it
    // resumes and enters.
    EXPECT_EQ(joined(log), "UIBuild.init UIMain.pause UIBuild.resume UIBuild.enter");
    ASSERT_EQ(viaParams.received.size(), 2u);
    EXPECT_EQ(viaParams.received[0].asInt(), 7);
    EXPECT_EQ(viaParams.received[1].asString(), "M1kemu2");
}

TEST_F(PanelTest, RecordParametersReachThePanelTyped)
{
    // As the find-item popup is opened: [event record, state]; a staff market with an array.
    struct FindRecord {
        // A type local to this test, which shows that a parameter can carry a record the interface
        // code knows nothing about.
        std::string itemName;
        float gain = 0.f;
    };
    auto& panel = dynamic_cast<TestPanel&>(
        manager->OpenUI(EUITYPE::UIGetMoney, {FindRecord{"M1kemu2", 40.f}, 1, std::array<int, 4>{1, 3, 2, 0}}));
    ASSERT_EQ(panel.received.size(), 3u);
    ASSERT_TRUE(panel.received[0].is<FindRecord>());
    EXPECT_EQ(panel.received[0].get<FindRecord>().itemName, "M1kemu2");
    EXPECT_EQ(panel.received[0].get<FindRecord>().gain, 40.f);
    EXPECT_EQ(panel.received[1].asInt(), 1);
    EXPECT_EQ((panel.received[2].get<std::array<int, 4>>()), (std::array<int, 4>{1, 3, 2, 0}));
    // Asking for the wrong type throws instead of converting. The cast to void discards the result
    // on purpose.
    EXPECT_THROW((void)panel.received[0].get<std::string>(), GF::MVC::BodyKindError);
}

TEST_F(PanelTest, OpeningAnOpenPanelOnlyShowsIt)
{
    auto& first = dynamic_cast<TestPanel&>(manager->OpenUI(EUITYPE::UIBuild, {1}));
    bool called = false;
    // The panel is already open, so neither the callback nor the new parameters are used: it keeps
    // the 1 from its first open and ignores 2 and 3.
    UIBase& again = manager->OpenUI(EUITYPE::UIBuild, [&](UIBase&) { called = true; });
    UIBase& third = manager->OpenUI(EUITYPE::UIBuild, {2, 3});
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(&third, &first);
    EXPECT_FALSE(called);
    ASSERT_EQ(first.received.size(), 1u);
    EXPECT_EQ(first.received[0].asInt(), 1);
    // One resume and one enter for three opens, so showing a panel that is already visible does
    // not repeat its steps.
    EXPECT_EQ(joined(log), "UIBuild.init UIBuild.resume UIBuild.enter");
    EXPECT_EQ(layer("MiddleRoot").childCount(), 1u);
    EXPECT_EQ(manager->RegisteredUICount(), 1);
}

TEST_F(PanelTest, ClosedPanelGoesAtTheEndOfTheFrameAndTheTypeOpensAnew)
{
    TestPanel& old = open(EUITYPE::UIBuild);
    // Lets the test ask whether the old panel still exists without touching it after it is
    // destroyed.
    const engine::Ref<UIBase> oldRef(old);
    manager->CloseUI(EUITYPE::UIBuild);
    EXPECT_TRUE(old.gameObject().destroyPending());
    EXPECT_EQ(manager->RegisteredUICount(), 0);

    TestPanel& fresh = open(EUITYPE::UIBuild);
    // Comparing addresses means something here because the old panel still occupies its memory
    // until the frame ends.
    EXPECT_NE(&fresh, &old);
    EXPECT_TRUE(oldRef.alive());
    // A second close of the one already going does nothing more.
    manager->CloseUI(oldRef);
    frames(1);
    EXPECT_FALSE(oldRef.alive());
    EXPECT_EQ(manager->GetUI(EUITYPE::UIBuild), &fresh);
    EXPECT_EQ(manager->CurrentUI.get(), &fresh);
    // The second close of the old panel adds no pause or exit, and the new panel keeps its place
    // and the focus.
    EXPECT_EQ(joined(log), "UIBuild.resume UIBuild.enter UIBuild.pause UIBuild.exit UIBuild.resume UIBuild.enter");
}

TEST_F(PanelTest, MissingTemplateFailsTheOpenAndRegistersNothing)
{
    // UIShop has no template in the bundle; UIScore's template carries no panel.
    for (EUITYPE type : {EUITYPE::UIShop, EUITYPE::UIScore}) {
        SCOPED_TRACE(std::string(EUITYPEName(type)));
        // Compared again after the failed opens, so that no half-made object is left directly
        // under the root.
        const std::size_t children = uiRoot->childCount();
        EXPECT_THROW(manager->OpenUI(type), std::runtime_error);
        // The overload with parameters must fail in the same way as the plain one.
        EXPECT_THROW(manager->OpenUI(type, {1}), std::runtime_error);
        EXPECT_EQ(manager->RegisteredUICount(), 0);
        EXPECT_EQ(manager->CurrentUI.get(), nullptr);
        EXPECT_EQ(uiRoot->childCount(), children);
    }
    // Closing a type that has no panel, or no panel at all, does nothing.
    manager->CloseUI(EUITYPE::UIShop);
    manager->CloseUI(nullptr);
    EXPECT_TRUE(log.empty());
}

// UIStar's template is set up as a UIBuild panel by mistake: the open warns, and closing it
// must neither unregister the real UIBuild nor leave the going panel registered as UIStar.
TEST_F(PanelTest, PanelSetUpUnderAnotherTypeClosesOnlyItself)
{
    TestPanel& build = open(EUITYPE::UIBuild);
    engine::LogCapture capture;
    TestPanel& star = open(EUITYPE::UIStar);
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "panel template 'UIStar' is set up as type UIBuild"));

    // The close is asked for by the type used to open the panel, while the panel itself says
    // UIBuild. The lines below check that both entries come out right.
    manager->CloseUI(EUITYPE::UIStar);
    EXPECT_EQ(live(EUITYPE::UIBuild), &build);
    EXPECT_EQ(live(EUITYPE::UIStar), nullptr);
    EXPECT_EQ(manager->CurrentUI.get(), &build);
    // Opening it again in the same frame makes a new panel instead of showing the going one.
    TestPanel& again = open(EUITYPE::UIStar);
    EXPECT_NE(&again, &star);
    frames(1);
    // The real UIBuild and the new UIStar; the panel closed above no longer counts.
    EXPECT_EQ(manager->RegisteredUICount(), 2);
}

TEST_F(PanelTest, CloseActsOnlyWhileThePanelHasTheFocus)
{
    TestPanel& mainScreen = open(EUITYPE::UIMain);
    TestPanel& popup = open(EUITYPE::UIGetMoney);

    mainScreen.OnCloseClick();  // covered by the popup
    // Longer than the 0.25 s closing tween, so a close that had wrongly started would have
    // finished by now.
    engine->run(0.5f);
    EXPECT_EQ(live(EUITYPE::UIMain), &mainScreen);

    popup.OnCloseClick();
    popup.OnCloseClick();  // a second tap during the closing tween
    engine->run(0.5f);
    EXPECT_EQ(live(EUITYPE::UIGetMoney), nullptr);
    // Both taps reached the popup, but the guard let one through, so a single delayed close ran.
    EXPECT_EQ(std::count(log.begin(), log.end(), "UIGetMoney.exit"), 1);

    // With the popup gone the main screen has the focus again, so the same tap that was refused
    // before now starts the close.
    mainScreen.OnCloseClick();
    EXPECT_EQ(mainScreen.closeTaps, 2);  // read now: the panel is gone after the frame
    engine->run(0.5f);
    EXPECT_EQ(live(EUITYPE::UIMain), nullptr);
}

TEST_F(PanelTest, ClosingAPanelThatLeftItsListWarnsAndStillCloses)
{
    TestPanel& setting = open(EUITYPE::UISetting);
    // Hiding before the close takes the panel off the visible list yet leaves it registered, which
    // is the state the rest of the test needs.
    setting.gameObject().setActive(false);
    manager->CloseUI(EUITYPE::UISetting);  // hidden: stays registered
    EXPECT_EQ(live(EUITYPE::UISetting), &setting);

    setting.gameObject().setActive(true);  // the panel shows itself again, off the list
    engine::LogCapture capture;
    // Closed by pointer while visible but not on the list: the manager warns, then still
    // unregisters it and lets it exit.
    manager->CloseUI(&setting);
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "RemoveVisibleUIObj UISetting not in VisibleList"));
    EXPECT_EQ(live(EUITYPE::UISetting), nullptr);
    EXPECT_EQ(log.back(), "UISetting.exit");
}

TEST_F(PanelTest, ShieldingPanelsSendTheCameraShieldOnEnterAndExit)
{
    auto& listener = scene().createObject("CameraStandIn").addComponent<paneltest::BodyListener>("MSG_ShieldCamera");
    open(EUITYPE::UIMain);  // does not shield
    open(EUITYPE::UIBuild);
    open(EUITYPE::UIEquipmentLevelUp);
    // Each shielding panel reports for itself: the two opens send True twice, and this close sends
    // False although UIEquipmentLevelUp is still open.
    manager->CloseUI(EUITYPE::UIBuild);
    EXPECT_EQ(joined(listener.bodies), "True True False");
}

TEST_F(PanelTest, RootWithoutCameraRegistersNoLayers)
{
    // From here on the fixture's uiRoot points at a destroyed object, so the test works with the
    // new root and reads the manager from Instance again.
    scene().destroyImmediate(*uiRoot);
    engine::LogCapture capture;
    engine::GameObject& bare = makeRoot("UIRootNoCamera");
    EXPECT_TRUE(capture.contains(engine::LogLevel::Error, "找不到UI相机"));
    UIManager* m = UIManager::Instance.get();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->UICamera(), nullptr);
    EXPECT_EQ(m->UIRoot->LayerRoot(EUILEVELTYPE::Main), nullptr);
    UIBase& panel = m->OpenUI(EUITYPE::UIMain);
    // With no layer roots to hold it, the panel is placed directly under the interface root.
    EXPECT_EQ(panel.gameObject().parent(), &bare);
}

TEST_F(PanelTest, RootKnowsItsCameraAndSwitchesRenderMode)
{
    ASSERT_NE(manager->UICamera(), nullptr);
    EXPECT_EQ(&manager->UICamera()->gameObject(), uiRoot->findChild("UICamera"));
    auto* canvas = uiRoot->getComponent<engine::Canvas>();
    // The mode is passed as a number: 0 selects the overlay and 1 the camera. Overlay goes first,
    // so the second call has to make a real change.
    manager->UIRoot->ChangeRenderMode(0);
    EXPECT_EQ(canvas->renderMode(), engine::Canvas::RenderMode::ScreenSpaceOverlay);
    manager->UIRoot->ChangeRenderMode(1);
    EXPECT_EQ(canvas->renderMode(), engine::Canvas::RenderMode::ScreenSpaceCamera);
}
