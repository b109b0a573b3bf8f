#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the money offer, the temporary students' summary and its side-bar button, and the
// repair button and panel for templates.
void registerOffersMoreTypes(engine::TypeRegistry& registry);
