#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiRaycastResult.h"

#include <vector>

namespace engine {

class Scene;

// The root of an interface tree drawn over the screen. Its rectangle is the screen
// measured in canvas units: the canvas scales the reference resolution to the screen by
// blending the width ratio and the height ratio in log space,
//     scale = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), matchWidthOrHeight),
// so match 0 keeps the reference width across the screen, 1 keeps the reference height.
//
// Drawing follows the hierarchy: a parent before its children, siblings in order, so a later
// sibling is on top. Among root canvases a higher sorting order is on top; on a tie, the one
// enabled later. Both render modes lay out and hit-test in screen space here.
class Canvas final : public UiBehaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

    // The screen of the running engine, in pixels (1080x1920 until set).
    static Vector2 screenSize();
    static void setScreenSize(Vector2 pixels);
    static constexpr Vector2 kDefaultScreen{1080.f, 1920.f};

    Vector2 referenceResolution() const { return m_referenceResolution; }
    void setReferenceResolution(Vector2 v) { m_referenceResolution = v; }
    float matchWidthOrHeight() const { return m_match; }
    void setMatchWidthOrHeight(float v) { m_match = v; }
    RenderMode renderMode() const { return m_renderMode; }
    void setRenderMode(RenderMode m) { m_renderMode = m; }
    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int v) { m_sortingOrder = v; }

    // Canvas units to screen pixels.
    float scaleFactor() const;
    // The screen in canvas units.
    Vector2 size() const;
    // A canvas below another interface object draws as part of that tree.
    bool isRootCanvas() const;

    // Places the canvas over the screen (position, scale) and brings its tree up to date:
    // rect transforms follow their anchors, layout groups whose children changed rebuild.
    void updateLayout();
    // Top-most raycast target of this canvas under a screen point.
    UiRaycastResult raycast(Vector2 screen);
    // The layout pass over every root canvas of the current scene.
    static void forceUpdateCanvases();
    // Enabled root canvases of a scene, bottom first.
    static std::vector<Canvas*> rootCanvases(const Scene& scene);
    // The same into `out` (cleared first), for callers that keep a list for every frame.
    static void rootCanvases(const Scene& scene, std::vector<Canvas*>& out);

    void fields(FieldVisitor& v) override;

    // Writes the screen placement into the canvas's transform and rect transform.
    void applyScreen();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Vector2 m_referenceResolution{1080.f, 1920.f};
    float m_match = 0.f;
    RenderMode m_renderMode = RenderMode::ScreenSpaceCamera;
    int m_sortingOrder = 0;
    unsigned long m_enableOrder = 0;
};

}  // namespace engine
