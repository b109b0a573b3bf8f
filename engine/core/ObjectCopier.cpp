/*
 * Duplicates a subtree in two phases: first every object and behaviour is created, then fields are
 * carried over pair by pair. The creation phase fills maps from originals to copies, and the field
 * phase uses them to redirect references. For each pair the copier visits the original's fields to
 * capture values by name, then the copy's fields to write them back, with m_pass telling the
 * shared callbacks which side they are on. The whole run sits inside one scene batch, and a
 * failure destroys the partial copy before rethrowing.
 */
#include "engine/core/ObjectCopier.h"

#include "engine/core/PersistentCallList.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>

namespace engine {

GameObject& ObjectCopier::copy(Scene& scene, const GameObject& original, GameObject* parent,
                               const std::optional<Placement>& placement)
{
    ObjectCopier copier;
    Scene::Batch batch(scene);
    try {
        copier.copyTree(scene, original, parent);
        // Runs only after the full tree exists, so a field can refer to an object that is created
        // later than its own.
        for (auto& [from, to] : copier.m_pairs) copier.copyFields(*from, *to);
        GameObject& root = *copier.m_root;
        root.setName(root.name() + std::string(Template::cloneSuffix));
        if (placement) {
            root.transform().setPosition(placement->position);
            root.transform().setRotation(placement->rotation);
        } else if (!parent && original.parent()) {
            // The copied local values were relative to the original's parent. At the root they
            // would mean another place, so the world position and rotation are set instead.
            root.transform().setPosition(original.transform().position());
            root.transform().setRotation(original.transform().rotation());
        }
        return root;
    } catch (...) {
        // Nothing in the batch has woken yet, so the partial copy goes without a hook.
        if (GameObject* root = copier.m_root.get()) scene.destroyImmediate(*root);
        throw;
    }
}

void ObjectCopier::copyTree(Scene& scene, const GameObject& original, GameObject* parent)
{
    // The shape is taken first: the copy may be placed inside the original's own subtree.
    struct Node {
        // Children are kept as indices because the vector reallocates while it grows, which would
        // invalidate pointers to nodes.
        const GameObject* object;
        std::vector<std::size_t> children;  // indices in `nodes`
    };
    std::vector<Node> nodes{{&original, {}}};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const GameObject& o = *nodes[i].object;
        for (std::size_t c = 0; c < o.childCount(); ++c) {
            if (const GameObject* child = o.child(c)) {
                // The index is taken before the push, when size() is the slot the child is about
                // to get. For a root with A and B, and C under A, the nodes are root, A, B, C; the
                // root lists 1 and 2, and A lists 3.
                nodes[i].children.push_back(nodes.size());
                nodes.push_back({child, {}});
            }
        }
    }
    // Created depth-first, parent before child and siblings in order, as a template is.
    auto build = [&](auto& self, std::size_t i, GameObject* under) -> void {
        // The recursion creates root, A, C, B for that tree, although the nodes were gathered
        // level by level.
        GameObject& made = copyObject(scene, *nodes[i].object, under);
        for (std::size_t child : nodes[i].children) self(self, child, &made);
    };
    build(build, 0, parent);
}

GameObject& ObjectCopier::copyObject(Scene& scene, const GameObject& original, GameObject* parent)
{
    GameObject& o = scene.createObject(original.name(), parent);
    // The parent is built before its children, so the first object made is the root of the copy.
    if (!m_root) m_root = &o;
    m_objects.emplace(&original, &o);
    o.setTag(original.tag());
    o.setLayer(original.layer());
    if (!original.activeSelf()) o.setActive(false);

    const Transform& from = original.transform();
    Transform& to = o.transform();
    to.setLocalPosition(from.localPosition());
    to.setLocalEulerAngles(from.localEulerAngles());  // the authored angles survive
    // A rotation that the angles do not reproduce exactly is written directly. The comparison is
    // exact, so even a rounding difference takes this path.
    if (!(to.localRotation() == from.localRotation())) to.setLocalRotation(from.localRotation());
    to.setLocalScale(from.localScale());

    const TypeRegistry& registry = TypeRegistry::instance();
    for (std::size_t i = 0; i < original.componentCount(); ++i) {
        Behaviour* b = original.component(i);
        std::unique_ptr<Behaviour> made = registry.create(registry.nameOf(*b));
        // A skipped behaviour enters neither map nor pair list. References to it are handled later
        // as lost, while its object is still copied.
        if (!made) {
            Log::warning(fmt::format("copy of '{}': {} is not a registered type; not copied", original.path(),
                                     typeName(typeid(*b))));
            continue;
        }
        Behaviour& copy = o.addBehaviour(std::move(made));
        if (!b->enabled()) copy.setEnabled(false);
        // The map serves lookups when call targets are redirected; the pair list keeps creation
        // order, which an unordered map would not.
        m_behaviours.emplace(b, &copy);
        m_pairs.emplace_back(b, &copy);
    }
    return o;
}

void ObjectCopier::copyFields(Behaviour& from, Behaviour& to)
{
    // Captured values belong to one behaviour. Without clearing, a field of the same name from the
    // previous pair could be found.
    m_values.clear();
    m_pass = Pass::Read;
    from.fields(*this);
    m_pass = Pass::Write;
    m_next = 0;
    // Needed only so that lostReference can name the object being written; it is null outside the
    // write pass.
    m_writing = &to;
    to.fields(*this);
    m_writing = nullptr;
}

const std::any* ObjectCopier::captured(std::string_view name)
{
    // Fields come in the same order on both sides; a search covers fields() that vary.
    std::size_t at = m_next;
    // The cursor also separates repeated names. Two records that each have a field "speed" capture
    // two entries, and reading in order gives the second record the second one; a search from the
    // start finds the first.
    if (at >= m_values.size() || m_values[at].name != name) {
        at = 0;
        while (at < m_values.size() && m_values[at].name != name) ++at;
        // With nothing captured under the name, callers leave the copy's own value untouched.
        if (at == m_values.size()) return nullptr;
    }
    m_next = at + 1;
    return &m_values[at].value;
}

GameObject* ObjectCopier::remap(GameObject* object) const
{
    if (!object) return nullptr;
    // An object missing from the map lies outside the copied subtree, so the reference keeps
    // pointing at the original target.
    auto it = m_objects.find(object);
    return it == m_objects.end() ? object : it->second;
}

void ObjectCopier::lostReference(std::string_view name, const GameObject* target) const
{
    Log::warning(fmt::format("copy of '{}': field '{}' refers to '{}', which was not copied with its type; left null",
                             m_writing->gameObject().path(), name, target ? target->path() : std::string("?")));
}

void ObjectCopier::refField(std::string_view name, const RefBinding& binding)
{
    if (m_pass == Pass::Read) {
        m_values.push_back({std::string(name), binding.current});
        return;
    }
    // The captured pointer may itself be null, meaning the field was empty; that null is still
    // assigned, unlike a field that was never captured.
    if (const auto* target = take<GameObject*>(name))
        if (!binding.assign(remap(*target))) lostReference(name, *target);
}

void ObjectCopier::refListField(std::string_view name, const RefListBinding& binding)
{
    if (m_pass == Pass::Read) {
        m_values.push_back({std::string(name), binding.current});
        return;
    }
    const auto* targets = take<std::vector<GameObject*>>(name);
    if (!targets) return;
    // Sized first, so that every index assigned below exists; entries the copy had beyond that
    // count are dropped.
    binding.resize(targets->size());
    for (std::size_t i = 0; i < targets->size(); ++i)
        if (!binding.assign(i, remap((*targets)[i]))) lostReference(name, (*targets)[i]);
}

void ObjectCopier::assetField(std::string_view name, const AssetBinding& binding)
{
    if (m_pass == Pass::Read) {
        m_values.push_back({std::string(name), Asset{binding.current, binding.loaded}});
        return;
    }
    if (const Asset* asset = take<Asset>(name)) binding.assign(asset->first, asset->second);
}

void ObjectCopier::assetListField(std::string_view name, const AssetListBinding& binding)
{
    if (m_pass == Pass::Read) {
        std::vector<Asset> assets;
        // The loaded list may be shorter than the list of names; missing entries are captured as
        // null so each name keeps its place.
        for (std::size_t i = 0; i < binding.current.size(); ++i)
            assets.emplace_back(binding.current[i], i < binding.loaded.size() ? binding.loaded[i] : nullptr);
        m_values.push_back({std::string(name), std::move(assets)});
        return;
    }
    const auto* assets = take<std::vector<Asset>>(name);
    if (!assets) return;
    binding.resize(assets->size());
    for (std::size_t i = 0; i < assets->size(); ++i) binding.assign(i, (*assets)[i].first, (*assets)[i].second);
}

// The record's name is not captured, so its inner fields land in the same flat list as the
// behaviour's own fields.
void ObjectCopier::recordField(std::string_view, const RecordBinding& binding) { binding.fields(*this); }

void ObjectCopier::recordListField(std::string_view name, const RecordListBinding& binding)
{
    std::size_t count = binding.size;
    // Captures the count on the read pass and replaces it on the write pass. If the original had 3
    // records and the copy none, count goes from 0 to 3, and the resize must precede visiting the
    // elements.
    value(name, count);
    if (m_pass == Pass::Write) binding.resize(count);
    for (std::size_t i = 0; i < count; ++i) binding.fields(i, *this);
}

void ObjectCopier::field(std::string_view name, PersistentCallList& v)
{
    // On the write pass this puts the original's calls into v, still aimed at the original's
    // targets; the loop below then redirects them.
    value(name, v);
    if (m_pass == Pass::Read) return;
    // Handlers aimed inside the copied subtree follow it to the copy.
    for (PersistentCall& call : v.calls()) {
        Behaviour* target = call.target.get();
        if (!target) continue;
        if (auto it = m_behaviours.find(target); it != m_behaviours.end()) {
            // A target with a copy is swapped for it. One whose object was copied but which has no
            // copy itself is cleared with a warning, and one outside the subtree is kept.
            call.target = it->second;
        } else if (m_objects.count(&target->gameObject())) {
            lostReference(name, &target->gameObject());
            call.target = nullptr;
        }
    }
}

}  // namespace engine
