/*
 * Checks that map objects hold the children, clips and references their gate, car or motorbike
 * behaviour relies on. Check runs the gate test and then the two vehicle tests over one tree. The
 * tests do not depend on each other, and a finding goes to the shared problem list without
 * stopping the run, so one pass gathers them together. References and seats are resolved by
 * walking child names with Below, clips are looked up with Holds.
 */
#include "data/validation/VehicleCheck.h"

#include "data/validation/MapTree.h"

#include <algorithm>
#include <string>

namespace GF {

namespace {

// The object reached from `from` by a path of child names, or null.
const MapTree::Object* Below(const MapTree& tree, const MapTree::Object& from, std::string_view path)
{
    const MapTree::Object* at = &from;
    // Stops when the path is used up or a name is not found; an empty path yields `from` itself.
    // For "a/b" the first pass takes "a" and leaves "b", the second leaves nothing and returns
    // that child.
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const MapTree::Object* next = nullptr;
        // Among siblings of the same name the first one wins, and the search does not go back to
        // try the others.
        for (std::size_t child : at->children)
            if (tree.At(child).name == name) {
                next = &tree.At(child);
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

// A reference written in the gate's own template names a path below the gate.
const MapTree::Object* Named(const MapTree& tree, const MapTree::Object& owner, const nlohmann::json& fields, const char* field,
                             std::size_t index, bool listed)
{
    if (!fields.contains(field)) return nullptr;
    // An index past the end, or a listed field that is no array, becomes a null value and is
    // turned away by the object test below.
    const nlohmann::json& value = listed ? (fields[field].is_array() && index < fields[field].size() ? fields[field][index]
                                                                                                    : nlohmann::json())
                                         : fields[field];
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string()) return nullptr;
    return Below(tree, owner, value["ref"].get<std::string>());
}

bool Holds(const MapTree::Object& model, std::string_view clip)
{
    const nlohmann::json* player = model.Behaviour("ClipPlayer");
    // A model without a ClipPlayer or a clip array counts as lacking the clip, so the caller
    // reports it.
    if (!player || !player->contains("clips") || !(*player)["clips"].is_array()) return false;
    const auto& clips = (*player)["clips"];
    return std::any_of(clips.begin(), clips.end(), [&](const nlohmann::json& c) { return c.is_string() && c == clip; });
}

}  // namespace

void VehicleCheck::Check(const MapTree& tree)
{
    CheckGate(tree);
    CheckLevelModels(tree, "SubjectThree_Car", {"start", "drive"}, nullptr);
    CheckLevelModels(tree, "Moto_Moto", {"motuoche1", "motuoche2", "motuoche3"}, "motuocheguge001/motuocheguge003");
}

void VehicleCheck::CheckGate(const MapTree& tree)
{
    for (const MapTree::Object* gate : tree.WithBehaviour("SubjectThree_Pole")) {
        const nlohmann::json& fields = *gate->Behaviour("SubjectThree_Pole");
        const MapTree::Object* ring = Named(tree, *gate, fields, "objProgress", 0, false);
        // The order matters: the ring must exist and have a child before front() may be read.
        if (!ring || ring->children.empty() || !tree.At(ring->children.front()).Behaviour("SpriteRenderer"))
            m_problems.Add(tree.File(), gate->path,
                           "SubjectThree_Pole.objProgress must name a ring whose child 0 is a sprite; the count-down fills it");
        for (const char* arms : {"In", "Out"}) {
            // An empty list counts as not listed and is reported like a missing one.
            const bool listed = fields.contains(arms) && fields[arms].is_array() && !fields[arms].empty();
            bool resolved = listed;
            // One entry that does not resolve fails the whole list, which gives one problem per
            // list, not per entry.
            for (std::size_t i = 0; listed && i < fields[arms].size(); ++i)
                resolved = resolved && Named(tree, *gate, fields, arms, i, true) != nullptr;
            if (!resolved)
                m_problems.Add(tree.File(), gate->path,
                               std::string("SubjectThree_Pole.") + arms + " must name the gate's arms; the cars pass through them");
        }
    }
}

void VehicleCheck::CheckLevelModels(const MapTree& tree, const char* type, std::initializer_list<const char*> clips,
                                    const char* seat)
{
    for (const MapTree::Object* vehicle : tree.WithBehaviour(type)) {
        // Capped by the number of children so the index below stays in range: with a maximum level
        // of 3 and 2 children, children 0 and 1 are tested.
        const int levels = std::min<int>(m_maps.MaxLevel(vehicle->name), static_cast<int>(vehicle->children.size()));
        for (int level = 0; level < levels; ++level) {
            const MapTree::Object& model = tree.At(vehicle->children[static_cast<std::size_t>(level)]);
            for (const char* clip : clips)
                if (!Holds(model, clip))
                    m_problems.Add(tree.File(), model.path,
                                   std::string("the level model's ClipPlayer lacks \"") + clip + "\"; the " + type +
                                       " plays it");
            // The cars pass a null seat, which skips this test.
            if (seat && !Below(tree, model, seat))
                m_problems.Add(tree.File(), model.path,
                               std::string("the level model has no ") + seat + "; the rider sits there");
        }
    }
}

}  // namespace GF
