#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

// Fades, locks or lets the pointer through a whole subtree. Every setting is inherited:
// a child is as transparent, as locked and as see-through as any enabled group above it.
class CanvasGroup final : public UiBehaviour {
public:
    float alpha() const { return m_alpha; }
    void setAlpha(float a) { m_alpha = a; }
    bool interactable() const { return m_interactable; }
    void setInteractable(bool v) { m_interactable = v; }
    // False: the pointer passes through the subtree to whatever lies below.
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void setBlocksRaycasts(bool v) { m_blocksRaycasts = v; }

    // Products over the enabled groups on an object and its ancestors.
    static float alphaAt(const GameObject& object);
    static bool interactableAt(const GameObject& object);
    static bool blocksRaycastsAt(const GameObject& object);

    void fields(FieldVisitor& v) override;

private:
    float m_alpha = 1.f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

}  // namespace engine
