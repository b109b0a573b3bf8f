/*
 * Builds UI panels from JSON templates and checks the live widgets that result. Some templates
 * come from a fixture asset bundle, others are written inline and handed straight to the parser.
 * Panels from the bundle get one frame before their rectangles are read or pointer input is sent
 * to them. Templates with a badly typed field must end in a ContentError that points at the
 * mistake, with the scene still holding nothing but the canvas from the fixture.
 */
#include "UiFixture.h"

#include "engine/core/AssetBundleManager.h"
#include "engine/core/ContentError.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <string>

namespace uitest {
namespace {

class WidgetTemplateTest : public UiFixture {
protected:
    WidgetTemplateTest() : assets(std::string(DS_FIXTURES_DIR) + "/engine/ui/AssetBundle/Android") {}

    // The panel belongs to the scene, so the returned reference is good for as long as the scene
    // keeps the object.
    GameObject& openSetting()
    {
        GameObject& panel = assets.loadTemplate("uipanels", "UISetting")->instantiate(scene());
        // Tests read world rectangles and click by position, so a frame runs first to let layout
        // settle.
        frames(1);
        return panel;
    }
    // The path is relative to root and leaves out root's own name. The two expectations tell a
    // wrong path apart from an object that lacks the component.
    template <class T>
    T& at(GameObject& root, const char* path)
    {
        GameObject* o = root.find(path);
        EXPECT_TRUE(o) << path;
        T* t = o ? o->getComponent<T>() : nullptr;
        EXPECT_TRUE(t) << path;
        return *t;
    }

    AssetBundleManager assets;
};

TEST_F(WidgetTemplateTest, PanelFromATemplateLaysOutAndTakesClicks)
{
    GameObject& panel = openSetting();
    Button& close = at<Button>(panel, "Bg/btnClose");
    int clicks = 0;
    close.onClick().addListener([&] { ++clicks; });

    // Top-right corner, 20 in; the canvas matches width and height halfway (same screen).
    const Rect r = RectTransform::of(*panel.find("Bg/btnClose"))->worldRect();
    // Works out to x 820, y 1804. The y axis points up and the rectangle starts at its lower-left
    // corner, so the top margin is subtracted from 1920.
    EXPECT_EQ(r, (Rect{1080 - 20 - 240, 1920 - 20 - 96, 240, 96}));
    EXPECT_EQ(at<Text>(panel, "Bg/btnClose/Label").text(), "<color=#ffffff>关闭</color>");
    EXPECT_FLOAT_EQ(at<CanvasGroup>(panel, "Bg").alpha(), 0.5f);
    EXPECT_FLOAT_EQ(at<Slider>(panel, "Bg/UITop").value(), 1.f);
    EXPECT_TRUE(at<Toggle>(panel, "Bg/Tabs/tlgMusic").isOn());
    EXPECT_FALSE(at<Toggle>(panel, "Bg/Tabs/tlgSound").isOn());
    // Compares addresses: the toggle must point at the group component inside this very instance.
    EXPECT_EQ(at<Toggle>(panel, "Bg/Tabs/tlgSound").group(), &at<ToggleGroup>(panel, "Bg/Tabs"));
    // The row of tabs is centred: 410 wide in 600.
    EXPECT_NEAR(RectTransform::of(*panel.find("Bg/Tabs/tlgSound"))->worldRect().x, 240 + 95 + 210, 0.01f);

    // Unlike the paths given to at(), this one starts at the scene root, so it needs the
    // instance's name with its "(Clone)" suffix.
    const ClickResult c = events().click("UISetting(Clone)/Bg/btnClose");
    EXPECT_TRUE(c) << c.detail;
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTemplateTest, PressedButtonShowsItsPressedSprite)
{
    GameObject& panel = openSetting();
    Image& img = at<Image>(panel, "Bg/btnClose");
    // An assertion, because the next line dereferences the sprite that is showing.
    ASSERT_TRUE(img.sprite());
    EXPECT_EQ(img.activeSprite()->size, (Vector2{240, 96}));
    const Vector2 centre = RectTransform::of(*panel.find("Bg/btnClose"))->worldRect().center();
    press(centre);
    // The pressed look is an override beside the normal sprite. It exists while the pointer is
    // held, and release clears it to null.
    ASSERT_TRUE(img.overrideSprite());
    EXPECT_EQ(img.overrideSprite()->name, "ok_pressed");
    release(centre);
    EXPECT_EQ(img.overrideSprite(), nullptr);
}

TEST_F(WidgetTemplateTest, WidgetFieldOfTheWrongTypeNamesTheFileAndField)
{
    try {
        // Loading alone must throw; no instance is requested here.
        assets.loadTemplate("uipanels", "wrongfield");
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_TRUE(e.file().ends_with("uipanels/wrongfield.template.json")) << e.file();
        const std::string what = e.what();
        EXPECT_NE(what.find("txtMoney"), std::string::npos) << what;
        EXPECT_NE(what.find("'Text'"), std::string::npos) << what;
        EXPECT_NE(what.find("field 'fontSize'"), std::string::npos) << what;
    }
    EXPECT_EQ(scene().rootCount(), 1u) << "only the fixture's canvas";
}

// Wrong values in other kinds of widget field: each names the file, the object, the
// behaviour and the field.
struct WrongField {
    const char* behaviour;  // JSON of the one behaviour on "widget"
    const char* type;
    // Looked for in the message as field '...', with the quotes, so a mere mention of the word
    // does not match.
    const char* field;
};

TEST_F(WidgetTemplateTest, EveryKindOfWidgetFieldChecksItsType)
{
    // The mistakes cover text for a number, too few colour components, a number for a flag, a
    // number for an object reference, an array for a number, and null.
    const WrongField cases[] = {
        {R"({"type": "Image", "fillAmount": "full"})", "Image", "fillAmount"},
        {R"({"type": "Image", "color": [1, 1]})", "Image", "color"},
        {R"({"type": "RawImage", "uvRect": "all"})", "RawImage", "uvRect"},
        {R"({"type": "Toggle", "isOn": "yes"})", "Toggle", "isOn"},
        {R"({"type": "Slider", "wholeNumbers": 3})", "Slider", "wholeNumbers"},
        {R"({"type": "ScrollRect", "content": 5})", "ScrollRect", "content"},
        {R"({"type": "VerticalLayoutGroup", "spacing": [4]})", "VerticalLayoutGroup", "spacing"},
        {R"({"type": "CanvasGroup", "alpha": null})", "CanvasGroup", "alpha"},
    };
    for (const WrongField& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The closing "]}]}" ends, in order, the behaviours array, the widget, the children array
        // and the panel.
        const std::string json = std::string(R"({"name": "UIPanel", "rectTransform": {}, "children": [)") +
                                 R"({"name": "widget", "rectTransform": {}, "behaviours": [)" + c.behaviour + "]}]}";
        try {
            // Parsing and instantiating share the try block, so the error may come from either
            // step.
            Template::parse(json, "UIPanel", "uipanels/UIPanel.template.json", assets, nullptr)->instantiate(scene());
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            const std::string what = e.what();
            EXPECT_EQ(e.file(), "uipanels/UIPanel.template.json");
            EXPECT_NE(what.find("widget"), std::string::npos) << what;
            EXPECT_NE(what.find(std::string("'") + c.type + "'"), std::string::npos) << what;
            EXPECT_NE(what.find(std::string("field '") + c.field + "'"), std::string::npos) << what;
        }
    }
    EXPECT_EQ(scene().rootCount(), 1u) << "nothing half-built is left";
}

TEST_F(WidgetTemplateTest, RawImageAndScrollRectFieldsLoad)
{
    // The reference "List/Content" is a path from the template's root, not from the List object
    // that holds it, and it names a child that appears later in the text.
    const char* json = R"({"name": "UIRank", "rectTransform": {}, "children": [
        {"name": "Photo", "rectTransform": {}, "behaviours": [{"type": "RawImage", "uvRect": [0.25, 0, 0.5, 1]}]},
        {"name": "List", "rectTransform": {}, "behaviours": [
            {"type": "ScrollRect", "content": {"ref": "List/Content"}, "horizontal": false}],
         "children": [{"name": "Content", "rectTransform": {}}]}]})";
    GameObject& panel = Template::parse(json, "UIRank", "UIRank.template.json", assets, nullptr)->instantiate(scene());
    EXPECT_EQ(at<RawImage>(panel, "Photo").uvRect(), (Rect{0.25f, 0.f, 0.5f, 1.f}));
    EXPECT_EQ(at<ScrollRect>(panel, "List").content(), RectTransform::of(*panel.find("List/Content")));
}

}  // namespace
}  // namespace uitest
