/*
 * Gives an object its name lookups, its place in the hierarchy and its behaviours. Changes to
 * activity, parent and attached behaviours are passed to the scene, while lookups walk the child
 * lists and parent pointers directly. Sibling order works on the list the scene returns, so roots
 * and children are handled alike.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : m_scene(&scene), m_name(std::move(name)), m_transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) { m_scene->setObjectActive(*this, active); }

void GameObject::setParent(GameObject* parent, bool worldPositionStays)
{
    m_scene->reparent(*this, parent, worldPositionStays);
}

GameObject* GameObject::child(std::size_t index) const
{
    return m_children.at(index);
}

GameObject* GameObject::findChild(std::string_view name) const
{
    // With duplicate names the first in sibling order wins.
    for (const auto& c : m_children.items())
        if (c && c->m_name == name) return c.get();
    return nullptr;
}

GameObject* GameObject::find(std::string_view path) const
{
    const GameObject* at = this;
    // "a/b" looks up "a" here, then "b" under it. A missing part ends the walk with null, and an
    // empty path returns this object.
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        at = at->findChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

std::size_t GameObject::siblingIndex() const
{
    return m_scene->siblingsOf(*this).indexOf(*this);
}

void GameObject::setSiblingIndex(std::size_t index)
{
    ChildList& siblings = m_scene->siblingsOf(*this);
    const std::size_t from = siblings.indexOf(*this);
    // The index is clamped to the last place, so a large one moves the object to the end.
    siblings.move(from, std::min(index, siblings.size() - 1));
}

void GameObject::setAsLastSibling() { setSiblingIndex(m_scene->siblingsOf(*this).size() - 1); }

bool GameObject::isChildOf(const GameObject& ancestor) const
{
    // Starts at the parent, so an object is not its own child.
    for (const GameObject* o = m_parent; o; o = o->m_parent)
        if (o == &ancestor) return true;
    return false;
}

std::string GameObject::path() const
{
    // The root's name is included, giving "a/b/c", whereas find called on a expects "b/c".
    return m_parent ? m_parent->path() + "/" + m_name : m_name;
}

Behaviour& GameObject::addBehaviour(std::unique_ptr<Behaviour> behaviour) { return attach(std::move(behaviour)); }

Behaviour& GameObject::attach(std::unique_ptr<Behaviour> behaviour)
{
    // The reference is taken before the pointer is moved. Owner and list are set before the scene
    // is told, so it sees the behaviour fully attached.
    Behaviour& b = *behaviour;
    b.m_gameObject = this;
    m_components.push_back(std::move(behaviour));
    m_scene->attachBehaviour(*this, b);
    return b;
}

}  // namespace engine
