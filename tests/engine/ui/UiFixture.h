#pragma once

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

#include <deque>
#include <string>

namespace uitest {

using namespace engine;

// A portrait screen at the reference resolution, so canvas units are screen pixels and a
// box placed at (x, y, w, h) covers exactly those pixels.
class UiFixture : public testsupport::EngineTest {
protected:
    UiFixture()
    {
        engine->events().setScreenSize({1080.f, 1920.f});
        root = &scene().createObject("Canvas");
        canvas = &root->addComponent<Canvas>();
    }

    // A rectangle measured from its parent's lower-left corner.
    static RectTransform& place(GameObject& o, Rect r)
    {
        RectTransform& rt = RectTransform::require(o);
        rt.setAnchorMin({0, 0});
        rt.setAnchorMax({0, 0});
        rt.setPivot({0, 0});
        rt.setSizeDelta({r.width, r.height});
        rt.setAnchoredPosition({r.x, r.y});
        return rt;
    }

    GameObject& box(const std::string& name, Rect r, GameObject* parent = nullptr)
    {
        GameObject& o = scene().createObject(name, parent ? parent : root);
        place(o, r);
        o.addComponent<Image>();
        return o;
    }

    struct Counted {
        GameObject* object;
        Button* button;
        int* clicks;
    };
    Counted button(const std::string& name, Rect r, GameObject* parent = nullptr)
    {
        GameObject& o = box(name, r, parent);
        Button& b = o.addComponent<Button>();
        int* n = &clickCounts.emplace_back(0);
        b.onClick().addListener([n] { ++*n; });
        return {&o, &b, n};
    }

    // A tap through Input and the frame loop, the way the player's finger arrives.
    void tap(Vector2 at)
    {
        engine->input().tap(at);
        frames(2);
    }

    // Down and up straight through the event system.
    void press(Vector2 at) { engine->events().pointerDown(0, at); }
    void release(Vector2 at) { engine->events().pointerUp(0, at); }

    EventSystem& events() { return engine->events(); }

    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    std::deque<int> clickCounts;
};

}  // namespace uitest
