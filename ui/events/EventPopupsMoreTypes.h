#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the mail-box, surprise-flag and find-item popups and the find-item side button.
void registerEventPopupsMoreTypes(engine::TypeRegistry& registry);
