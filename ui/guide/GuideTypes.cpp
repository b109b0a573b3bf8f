/*
 * Adds UIGuide to the type registry under its class name.
 */
#include "ui/guide/GuideTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/guide/UIGuide.h"

void registerGuideTypes(engine::TypeRegistry& registry) { registry.add<UIGuide>("UIGuide"); }
