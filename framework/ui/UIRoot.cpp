/*
 * Sets up the interface camera and layer roots and places panels under them. Init fills
 * _rootGroup, which LayerRoot reads and ShowUI relies on, so Init has to run before the first
 * panel is shown. A layer without a root is no error: its panels go directly under this object.
 */
#include "framework/ui/UIRoot.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIBase.h"

#include <array>
#include <string_view>
#include <utility>

void UIRoot::Init()
{
    _rootGroup.clear();
    engine::GameObject* cameraObject = gameObject().findChild("UICamera");
    _UICamera = cameraObject ? cameraObject->getComponent<engine::Camera>() : nullptr;
    if (!_UICamera) {
        engine::Log::error("找不到UI相机");
        return;
    }
    constexpr std::array<std::pair<EUILEVELTYPE, std::string_view>, 3> kLayers{{
        {EUILEVELTYPE::Main, "MainRoot"},
        {EUILEVELTYPE::Middle, "MiddleRoot"},
        {EUILEVELTYPE::Tip, "TipRoot"},
    }};
    // A missing layer node is left out without a log entry, and LayerRoot then returns null for
    // it.
    for (const auto& [level, name] : kLayers)
        if (engine::GameObject* root = gameObject().findChild(name)) _rootGroup[level] = root;
}

engine::GameObject* UIRoot::LayerRoot(EUILEVELTYPE level) const
{
    auto it = _rootGroup.find(level);
    return it == _rootGroup.end() ? nullptr : it->second.get();
}

void UIRoot::ShowUI(UIBase& panel)
{
    engine::GameObject* parent = LayerRoot(panel.UILevelType);
    if (!parent) parent = &gameObject();
    engine::GameObject& node = panel.gameObject();
    node.setParent(parent, false);
    engine::Transform& t = node.transform();
    // Offsets saved in the template or left from an earlier showing are dropped. Motions that
    // start from another scale must set it afterwards, as UIPopup does in OnEnter.
    t.setLocalPosition({0.f, 0.f, 0.f});
    t.setLocalRotation(engine::Quaternion::identity());
    t.setLocalScale({1.f, 1.f, 1.f});
    if (engine::RectTransform* rect = engine::RectTransform::of(node)) {
        rect->setSizeDelta({0.f, 0.f});
        rect->setAnchoredPosition({0.f, 0.f});
    }
}

engine::Canvas* UIRoot::FindCanvas() const
{
    // A canvas on the root itself wins over one further down.
    if (auto* canvas = gameObject().getComponent<engine::Canvas>()) return canvas;
    return gameObject().getComponentInChildren<engine::Canvas>(true);
}

void UIRoot::ChangeRenderMode(int mode)
{
    engine::Canvas* canvas = FindCanvas();
    if (!canvas) return;
    // Any mode other than 0 selects the camera, so 2 acts like 1.
    canvas->setRenderMode(mode == 0 ? engine::Canvas::RenderMode::ScreenSpaceOverlay
                                    : engine::Canvas::RenderMode::ScreenSpaceCamera);
}
