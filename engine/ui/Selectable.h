#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Base of the widgets a player presses (button, toggle, slider). It tracks the pressed
// state and, with sprite swap, shows the matching sprite on its target image.
class Selectable : public UiBehaviour, public PointerDownHandler, public PointerUpHandler {
public:
    enum class Transition { None = 0, SpriteSwap = 1 };
    enum class State { Normal = 0, Pressed = 1, Disabled = 2 };

    bool interactable() const { return m_interactable; }
    void setInteractable(bool v);
    // Its own flag, enabled and active, and no canvas group above it locked.
    bool isInteractable() const;
    State currentState() const;

    Graphic* targetGraphic() const { return m_targetGraphic.get(); }
    void setTargetGraphic(Graphic* g) { m_targetGraphic = g; }
    Transition transition() const { return m_transition; }
    void setTransition(Transition t) { m_transition = t; }
    const AssetRef<Sprite>& pressedSprite() const { return m_pressedSprite; }
    void setPressedSprite(const AssetRef<Sprite>& s) { m_pressedSprite = s; }
    const AssetRef<Sprite>& disabledSprite() const { return m_disabledSprite; }
    void setDisabledSprite(const AssetRef<Sprite>& s) { m_disabledSprite = s; }

    // Shows the sprite of the state now; the canvas pass calls it so a group that locks
    // the widget is seen without an event.
    void refreshState();

    void onPointerDown(PointerEventData& event) override;
    void onPointerUp(PointerEventData& event) override;

    void fields(FieldVisitor& v) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
    Transition m_transition = Transition::None;
    AssetRef<Sprite> m_pressedSprite;
    AssetRef<Sprite> m_disabledSprite;
    bool m_pressed = false;
    State m_shown = State::Normal;
};

}  // namespace engine
