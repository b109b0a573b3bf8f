/*
 * Maps type names to behaviour factories and C++ types back to names. The first call to instance()
 * builds the registry, adds the engine's types, then runs the stored registrars, so a registrar
 * can replace an engine type by reusing its name. Registrars that arrive later run at once.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/camera/CameraTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/media/MediaTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/UiTypes.h"

#include <algorithm>

namespace engine {

namespace {

struct RegistryState {
    std::unique_ptr<TypeRegistry> registry;
    std::vector<TypeRegistry::Registrar> registrars;
};

RegistryState& state()
{
    // Built on first call, so addRegistrar() works even from another file's static initialiser.
    static RegistryState s;
    return s;
}

const std::string& emptyName()
{
    static const std::string empty;
    return empty;
}

}  // namespace

TypeRegistry& TypeRegistry::instance()
{
    RegistryState& s = state();
    if (!s.registry) {
        // Stored before any registration runs, so a nested instance() call finds this registry
        // instead of building another.
        s.registry = std::make_unique<TypeRegistry>();
        TypeRegistry& r = *s.registry;
        registerUiTypes(r);
        registerPhysicsTypes(r);
        registerNavTypes(r);
        registerMediaTypes(r);
        registerCameraTypes(r);
        registerInputTypes(r);
        for (Registrar registrar : s.registrars) registrar(r);
    }
    return *s.registry;
}

void TypeRegistry::addRegistrar(Registrar registrar)
{
    RegistryState& s = state();
    if (std::find(s.registrars.begin(), s.registrars.end(), registrar) != s.registrars.end()) return;
    s.registrars.push_back(registrar);
    if (s.registry) registrar(*s.registry);
}

void TypeRegistry::add(std::string name, std::type_index type, Factory factory)
{
    // Without this, the replaced type would still report a name that now creates something else.
    if (auto old = m_byName.find(name); old != m_byName.end()) m_byType.erase(old->second.type);
    m_operations.removeType(name);
    // Copies the name, so it must come before the line that moves it away.
    m_byType.insert_or_assign(type, name);
    m_byName.insert_or_assign(std::move(name), Entry{type, std::move(factory)});
}

bool TypeRegistry::contains(std::string_view name) const
{
    return m_byName.find(name) != m_byName.end();
}

std::unique_ptr<Behaviour> TypeRegistry::create(std::string_view name) const
{
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second.factory();
}

const std::string& TypeRegistry::nameOf(const Behaviour& behaviour) const
{
    // Looks up the exact dynamic type: an unregistered subclass of a registered type gives the
    // empty name, not its base's.
    return nameOf(std::type_index(typeid(behaviour)));
}

const std::string& TypeRegistry::nameOf(std::type_index type) const
{
    auto it = m_byType.find(type);
    return it == m_byType.end() ? emptyName() : it->second;
}

std::vector<std::string> TypeRegistry::names() const
{
    std::vector<std::string> out;
    out.reserve(m_byName.size());
    for (const auto& [name, entry] : m_byName) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
