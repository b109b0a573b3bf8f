#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the small scene behaviours for templates: "OSObj", "Rotate", "UVMove",
// "MyLocalNotification", "EventTrigger".
void registerSceneFrameworkTypes(engine::TypeRegistry& registry);
