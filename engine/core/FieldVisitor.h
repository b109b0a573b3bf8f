#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class PersistentCallList;
class FieldVisitor;

// A plain struct held by value in a field: default-constructible, copyable, with a
// fields(FieldVisitor&) member like a behaviour's. Behaviours themselves are not records.
template <class R>
concept Record = std::is_default_constructible_v<R> && std::is_copy_assignable_v<R> &&
                 !std::is_base_of_v<Behaviour, R> && requires(R& r, FieldVisitor& v) { r.fields(v); };

// A behaviour declares its serialised fields once, in fields(FieldVisitor&); the same
// declaration reads a template (the visitor writes into the members) and writes one back
// (the visitor reads them). A field the source does not mention keeps its default.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void field(std::string_view name, bool& v) = 0;
    virtual void field(std::string_view name, int& v) = 0;
    virtual void field(std::string_view name, float& v) = 0;
    virtual void field(std::string_view name, std::string& v) = 0;
    virtual void field(std::string_view name, Vector2& v) = 0;  // [x,y]
    virtual void field(std::string_view name, Vector3& v) = 0;  // [x,y,z]
    virtual void field(std::string_view name, Color& v) = 0;    // [r,g,b,a] or "#rrggbbaa"
    virtual void field(std::string_view name, Rect& v) = 0;     // [x,y,w,h]
    virtual void field(std::string_view name, std::vector<int>& v) = 0;
    virtual void field(std::string_view name, std::vector<float>& v) = 0;
    virtual void field(std::string_view name, std::vector<std::string>& v) = 0;
    virtual void field(std::string_view name, std::vector<Vector3>& v) = 0;
    // Handlers bound in the template: [{"target": {"ref": path}, "type": T, "call": op, ...}].
    virtual void field(std::string_view name, PersistentCallList& v) = 0;
    virtual void field(std::string_view name, std::vector<Vector2>& v) = 0;
    virtual void field(std::string_view name, std::vector<Color>& v) = 0;
    virtual void field(std::string_view name, std::vector<bool>& v) = 0;  // a packed vector: no bool& to its items

    // Enumerations are stored as their int value.
    template <class E>
        requires std::is_enum_v<E>
    void field(std::string_view name, E& e)
    {
        int v = static_cast<int>(e);
        field(name, v);
        e = static_cast<E>(v);
    }

    // {"field": value, ...}: a record, any struct that declares its own fields the same way.
    template <class R>
        requires Record<R>
    void field(std::string_view name, R& record)
    {
        recordField(name, RecordBinding{[&record](FieldVisitor& v) { record.fields(v); }});
    }

    // [{...}, {...}]: records held by value.
    template <class R>
        requires Record<R>
    void field(std::string_view name, std::vector<R>& records)
    {
        RecordListBinding b;
        b.size = records.size();
        b.resize = [&records](std::size_t n) { records.assign(n, R{}); };
        b.fields = [&records](std::size_t i, FieldVisitor& v) { records.at(i).fields(v); };
        recordListField(name, b);
    }

    // {"ref": "relative/path"}: T is GameObject or a behaviour type, taken as the first
    // behaviour of that type on the object the path names.
    template <class T>
    void field(std::string_view name, Ref<T>& ref)
    {
        RefBinding b;
        b.type = &typeid(T);
        b.current = objectOf(ref.get());
        b.assign = [&ref](GameObject* target) { return assignRef(ref, target); };
        refField(name, b);
    }

    template <class T>
    void field(std::string_view name, std::vector<Ref<T>>& refs)
    {
        RefListBinding b;
        b.type = &typeid(T);
        b.current.reserve(refs.size());
        for (const Ref<T>& r : refs) b.current.push_back(objectOf(r.get()));
        b.resize = [&refs](std::size_t n) { refs.assign(n, Ref<T>{}); };
        b.assign = [&refs](std::size_t i, GameObject* target) { return assignRef(refs.at(i), target); };
        refListField(name, b);
    }

    // "assetName" (same bundle as the template) or "bundle/assetName".
    template <class A>
    void field(std::string_view name, AssetRef<A>& asset)
    {
        AssetBinding b;
        b.kind = A::kind;
        b.current = asset.name();
        b.loaded = asset.shared();
        b.assign = [&asset](std::string assetName, std::shared_ptr<const void> loaded) {
            asset.assign(std::move(assetName), std::static_pointer_cast<const A>(std::move(loaded)));
        };
        assetField(name, b);
    }

    // ["a", "bundle/b", ...]: a list of assets of one kind.
    template <class A>
    void field(std::string_view name, std::vector<AssetRef<A>>& assets)
    {
        AssetListBinding b;
        b.kind = A::kind;
        b.current.reserve(assets.size());
        for (const AssetRef<A>& a : assets) {
            b.current.push_back(a.name());
            b.loaded.push_back(a.shared());
        }
        b.resize = [&assets](std::size_t n) { assets.assign(n, AssetRef<A>{}); };
        b.assign = [&assets](std::size_t i, std::string assetName, std::shared_ptr<const void> loaded) {
            assets.at(i).assign(std::move(assetName), std::static_pointer_cast<const A>(std::move(loaded)));
        };
        assetListField(name, b);
    }

    // Type-erased forms the templates above funnel into.
    struct RefBinding {
        const std::type_info* type = nullptr;          // GameObject or the behaviour type
        GameObject* current = nullptr;                 // what the reference names now
        std::function<bool(GameObject*)> assign;       // false when the object lacks the type
    };
    struct RefListBinding {
        const std::type_info* type = nullptr;
        std::vector<GameObject*> current;
        std::function<void(std::size_t)> resize;
        std::function<bool(std::size_t, GameObject*)> assign;
    };
    struct AssetBinding {
        std::string_view kind;                         // the asset kind's file suffix
        std::string current;                           // name as written, empty when unset
        std::shared_ptr<const void> loaded;            // the asset it holds now (copies share it)
        std::function<void(std::string, std::shared_ptr<const void>)> assign;
    };
    struct AssetListBinding {
        std::string_view kind;
        std::vector<std::string> current;
        std::vector<std::shared_ptr<const void>> loaded;
        std::function<void(std::size_t)> resize;
        std::function<void(std::size_t, std::string, std::shared_ptr<const void>)> assign;
    };
    struct RecordBinding {
        std::function<void(FieldVisitor&)> fields;  // visits the record's fields with the given visitor
    };
    struct RecordListBinding {
        std::size_t size = 0;
        std::function<void(std::size_t)> resize;  // to n default records
        std::function<void(std::size_t, FieldVisitor&)> fields;
    };
    virtual void refField(std::string_view name, const RefBinding& binding) = 0;
    virtual void refListField(std::string_view name, const RefListBinding& binding) = 0;
    virtual void assetField(std::string_view name, const AssetBinding& binding) = 0;
    virtual void assetListField(std::string_view name, const AssetListBinding& binding) = 0;
    virtual void recordField(std::string_view name, const RecordBinding& binding) = 0;
    virtual void recordListField(std::string_view name, const RecordListBinding& binding) = 0;

private:
    static GameObject* objectOf(GameObject* o) { return o; }
    template <class T>
    static GameObject* objectOf(T* b)
    {
        return b ? &static_cast<Behaviour*>(b)->gameObject() : nullptr;
    }

    template <class T>
    static bool assignRef(Ref<T>& ref, GameObject* target)
    {
        if constexpr (std::is_same_v<T, GameObject>) {
            ref = target;
            return true;
        } else {
            T* t = target ? target->getComponent<T>() : nullptr;
            ref = t;
            return t != nullptr || target == nullptr;
        }
    }
};

}  // namespace engine
