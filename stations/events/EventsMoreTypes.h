#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the mail box, the surprise flag and the find-item pick-up for templates.
void registerEventsMoreTypes(engine::TypeRegistry& registry);
