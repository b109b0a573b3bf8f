/*
 * Adds PriceButton to the type registry under its own name.
 */
#include "ui/kit/UiKitTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/kit/PriceButton.h"

void registerUiKitTypes(engine::TypeRegistry& registry) { registry.add<PriceButton>("PriceButton"); }
