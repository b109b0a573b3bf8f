/*
 * Works out the inherited group settings of an object by walking from it to the root on every
 * call; nothing is cached, so a changed group or parent counts at once.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Starts at the object itself. Objects without a rect transform are passed over, but the walk goes
// on above them.
template <class Fn>
void forEachGroupAbove(const GameObject& object, Fn&& fn)
{
    for (const GameObject* o = &object; o; o = o->parent()) {
        const RectTransform* rt = RectTransform::of(*o);
        if (!rt) continue;
        CanvasGroup* g = rt->parts().group;
        if (g && g->isActiveAndEnabled()) fn(*g);
    }
}

}  // namespace

float CanvasGroup::alphaAt(const GameObject& object)
{
    // Starting from 1 leaves an object without groups opaque; two groups at 0.5 give 0.25.
    float a = 1.f;
    forEachGroupAbove(object, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::interactableAt(const GameObject& object)
{
    bool v = true;
    forEachGroupAbove(object, [&](const CanvasGroup& g) { v = v && g.interactable(); });
    return v;
}

bool CanvasGroup::blocksRaycastsAt(const GameObject& object)
{
    bool v = true;
    forEachGroupAbove(object, [&](const CanvasGroup& g) { v = v && g.blocksRaycasts(); });
    return v;
}

void CanvasGroup::fields(FieldVisitor& v)
{
    v.field("alpha", m_alpha);
    v.field("interactable", m_interactable);
    v.field("blocksRaycasts", m_blocksRaycasts);
}

}  // namespace engine
