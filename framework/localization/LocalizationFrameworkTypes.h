#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the localization behaviours for templates: "LocalizationHelp", "NoStaff".
void registerLocalizationFrameworkTypes(engine::TypeRegistry& registry);
