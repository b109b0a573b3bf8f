/*
 * Ties one node of the scene tree to its behaviours and answers typed lookups over both. Children
 * and behaviours are owned here, while the parent is a plain back pointer, so ownership runs
 * downwards only. Lookups cache nothing: each call scans the behaviours with dynamic_cast and
 * returns non-owning pointers. Downward searches go depth-first through the child list and by
 * default cut off inactive branches; the upward search follows the parent pointers and ignores
 * active state.
 */
#pragma once

#include "engine/core/ChildList.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Scene;

// A node of the scene tree. Parents own their children; the scene owns the roots.
// Create objects through Scene::createObject, never directly.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Scene& scene() const { return *m_scene; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer; }

    // The object's own switch, true from the start. activeInHierarchy() is a separate stored flag
    // that starts false, and it is the one the downward searches test.
    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void setActive(bool active);
    // True from Destroy() until the end of the frame that removes it.
    bool destroyPending() const { return m_destroyPending; }

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    // Hierarchy.
    GameObject* parent() const { return m_parent; }
    void setParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return m_children.size(); }
    GameObject* child(std::size_t index) const;
    GameObject* findChild(std::string_view name) const;  // direct child, inactive included
    GameObject* find(std::string_view path) const;       // "a/b/c" below this object
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    bool isChildOf(const GameObject& ancestor) const;
    std::string path() const;  // "root/child/grandchild"

    // Behaviours.
    template <class T, class... Args>
    T& addComponent(Args&&... args)
    {
        // The behaviour is fully constructed before attach() receives it, so its constructor runs
        // while it does not yet belong to this object.
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move, because the unique_ptr is empty afterwards. The behaviour itself
        // stays at the same heap address.
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    Behaviour& addBehaviour(std::unique_ptr<Behaviour> behaviour);
    std::size_t componentCount() const { return m_components.size(); }
    // The index is not checked; it must be below componentCount().
    Behaviour* component(std::size_t index) const { return m_components[index].get(); }

    template <class T>
    T* getComponent() const
    {
        // dynamic_cast also matches classes derived from T, so asking for a base type returns the
        // first behaviour of that family in list order.
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth-first, self first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const
    {
        // Returning here prunes the whole subtree, not just this object: an active child under an
        // inactive parent is never visited.
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (T* t = getComponent<T>()) return t;
        // Entries in the child list can be null, so each one is tested before it is followed.
        for (const auto& ch : m_children.items())
            if (T* t = ch ? ch->getComponentInChildren<T>(includeInactive) : nullptr) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        // One vector is filled by the whole recursion, so results come out parent before child,
        // without merging a list per level.
        collectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const
    {
        // Starts at this object, so a match here wins over any ancestor. Inactive objects are
        // searched too.
        for (const GameObject* o = this; o; o = o->m_parent)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class Scene;
    friend class ChildList;

    Behaviour& attach(std::unique_ptr<Behaviour> behaviour);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        // The same cut-off as in getComponentInChildren: with inactive objects excluded, nothing
        // below this point is collected.
        if (!includeInactive && !m_activeInHierarchy) return;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& ch : m_children.items())
            if (ch) ch->collectInChildren(out, includeInactive);
    }

    Scene* m_scene;
    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;  // set by the scene once the object is placed
    bool m_destroyPending = false;
    Transform m_transform;
    GameObject* m_parent = nullptr;
    ChildList m_children;
    std::size_t m_siblingSlot = 0;  // where it sits in its parent's (or the scene's) list
    // List order is the order the lookups search in, so it decides which behaviour getComponent
    // returns when several match.
    std::vector<std::unique_ptr<Behaviour>> m_components;
};

}  // namespace engine
