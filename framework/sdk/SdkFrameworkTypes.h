#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the analytics front for templates: "ThinkingSDK".
void registerSdkFrameworkTypes(engine::TypeRegistry& registry);
