/*
 * Tells RectTransform whenever a behaviour is constructed or destroyed, and requests the object's
 * rect transform as soon as it wakes.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace engine {

UiBehaviour::UiBehaviour() { RectTransform::partsChanged(); }

UiBehaviour::~UiBehaviour() { RectTransform::partsChanged(); }

RectTransform& UiBehaviour::rectTransform() const { return RectTransform::require(gameObject()); }

void UiBehaviour::awake() { rectTransform(); }

}  // namespace engine
