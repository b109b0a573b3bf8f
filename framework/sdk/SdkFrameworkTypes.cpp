/*
 * Binds GF::ThinkingSDK to the registry name "ThinkingSDK", without its namespace.
 */
#include "framework/sdk/SdkFrameworkTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/sdk/ThinkingSDK.h"

void registerSdkFrameworkTypes(engine::TypeRegistry& registry) { registry.add<GF::ThinkingSDK>("ThinkingSDK"); }
