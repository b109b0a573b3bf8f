/*
 * Walks a live GameObject tree and builds ordered JSON from it, one recursive call per object.
 * Each registered behaviour lists its fields through a TemplateFieldWriter, then a fresh instance
 * of the same type does likewise, and the values that match are dropped. One path function, bound
 * to the written root, is handed down the whole recursion, so paths come out relative to that root
 * at every depth.
 */
#include "engine/core/TemplateWriter.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ContentError.h"
#include "engine/core/ContentJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateFieldWriter.h"
#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <optional>

namespace engine {

namespace {

using ojson = nlohmann::ordered_json;
constexpr std::string_view kRectTransform = "RectTransform";

// Climbs from the target towards the root, putting each name in front and leaving out the root's
// own: Icon under Panel under the root gives "Panel/Icon". Nullopt means the climb passed the top
// without meeting the root, so the target lies outside the written tree.
std::optional<std::string> pathBelow(const GameObject& root, const GameObject& target)
{
    if (&target == &root) return std::string(".");
    std::string path;
    for (const GameObject* o = &target; o; o = o->parent()) {
        if (o == &root) return path;
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    return std::nullopt;
}

ojson behaviourFields(Behaviour& b, const TemplateFieldWriter::PathOf& pathOf)
{
    ojson out = ojson::object();
    TemplateFieldWriter writer(out, pathOf);
    b.fields(writer);
    return out;
}

ojson withoutDefaults(ojson live, const std::string& type, const TemplateFieldWriter::PathOf& pathOf)
{
    std::unique_ptr<Behaviour> fresh = TypeRegistry::instance().create(type);
    if (!fresh) return live;
    const ojson defaults = behaviourFields(*fresh, pathOf);
    // The loop runs over the defaults, so erasing from `live` cannot upset it. A key found only in
    // `live` stays.
    for (const auto& [key, value] : defaults.items()) {
        auto it = live.find(key);
        if (it != live.end() && *it == value) live.erase(it);
    }
    return live;
}

ojson transformJson(const Transform& t)
{
    ojson out = ojson::object();
    if (t.localPosition() != Vector3::zero()) out["position"] = ContentJson::from(t.localPosition());
    if (t.localEulerAngles() != Vector3::zero()) out["rotation"] = ContentJson::from(t.localEulerAngles());
    if (t.localScale() != Vector3::one()) out["scale"] = ContentJson::from(t.localScale());
    return out;
}

ojson objectJson(const GameObject& o, const TemplateFieldWriter::PathOf& pathOf, int depth)
{
    // A tree built in code can nest deeper than any template may; it could not be read back.
    if (depth > Template::kMaxDepth)
        throw ContentError(o.name(), fmt::format("objects nest deeper than {} levels below the written root; a "
                                                 "template cannot hold them",
                                                 Template::kMaxDepth));
    ojson out = ojson::object();
    out["name"] = o.name();
    if (o.tag() != "Untagged") out["tag"] = o.tag();
    if (o.layer() != 0) out["layer"] = o.layer();
    if (!o.activeSelf()) out["active"] = false;
    if (ojson t = transformJson(o.transform()); !t.empty()) out["transform"] = std::move(t);

    const TypeRegistry& registry = TypeRegistry::instance();
    ojson behaviours = ojson::array();
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        Behaviour& b = *o.component(i);
        const std::string& type = registry.nameOf(b);
        if (type.empty()) {
            Log::warning(fmt::format("'{}': {} is not a registered type; not written", o.path(), typeName(typeid(b))));
            continue;
        }
        ojson fields = withoutDefaults(behaviourFields(b, pathOf), type, pathOf);
        // Only a RectTransform in the first slot gets its own key. It is written even when no
        // field is left, since the empty object still records that the component is there.
        if (i == 0 && type == kRectTransform) {
            out["rectTransform"] = std::move(fields);
            continue;
        }
        ojson entry = ojson::object();
        // Ordered JSON keeps insertion order, so setting the type first puts it ahead of the
        // fields.
        entry["type"] = type;
        for (auto& [key, value] : fields.items()) entry[key] = value;
        behaviours.push_back(std::move(entry));
    }
    if (!behaviours.empty()) out["behaviours"] = std::move(behaviours);

    if (o.childCount() > 0) {
        ojson children = ojson::array();
        for (std::size_t i = 0; i < o.childCount(); ++i) children.push_back(objectJson(*o.child(i), pathOf, depth + 1));
        out["children"] = std::move(children);
    }
    return out;
}

}  // namespace

nlohmann::ordered_json TemplateWriter::write(const GameObject& root)
{
    // The lambda holds `root` by reference, so it must not be kept beyond this call.
    const TemplateFieldWriter::PathOf pathOf = [&root](const GameObject& target) { return pathBelow(root, target); };
    // The root itself counts as level 1 towards the depth limit.
    return objectJson(root, pathOf, 1);
}

std::string TemplateWriter::toText(const GameObject& root) { return write(root).dump(2) + "\n"; }

}  // namespace engine
