/*
 * Renames "Back" tags to "Forward" throughout the spot's subtree, starting from this object's
 * parent so that its siblings are included. A directional spot keeps its tags.
 */
#include "minigames/driving/CheWei.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace {

void Retag(engine::GameObject& object)
{
    if (object.compareTag("Back")) object.setTag("Forward");
    for (std::size_t i = 0; i < object.childCount(); ++i) Retag(*object.child(i));
}

}  // namespace

void CheWei::fields(engine::FieldVisitor& v)
{
    v.field("IsDir", IsDir);
}

void CheWei::awake()
{
    if (IsDir) return;
    if (engine::GameObject* spot = gameObject().parent()) Retag(*spot);
}
