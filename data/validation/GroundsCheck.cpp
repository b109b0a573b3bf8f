/*
 * Looks through one map tree for machine stations, tool cabinets and the practice ground, and
 * reports what their lessons would lack. Check runs three passes that do not depend on each other;
 * each finds its objects by behaviour type, so a tree without them passes with no report.
 * CheckMachines also loads the work clips from the map's bundle, to compare their length with the
 * last event. Findings go to the problem list given to the constructor.
 */
#include "data/validation/GroundsCheck.h"

#include "data/validation/MapTree.h"
#include "engine/core/AnimationClip.h"
#include "engine/core/AssetBundleManager.h"
#include "engine/core/ContentError.h"
#include "engine/platform/LogCapture.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace GF {

namespace {

// The machines' work clips, the receivers of their events and the frame (1/30 s) of the last
// event the station registers on the clip.
struct MachineFact {
    std::string_view station;
    std::string_view clip;
    std::string_view receiver;
    // Divided by 30 to get seconds: 110 stands for about 3.67 s.
    int lastFrame;
};
constexpr auto kMachines = std::to_array<MachineFact>({
    {"Yaluji_Yaluji", "yaluji_yalu", "YalujiEvent", 110},
    {"Wajueji_Wajueji", "wajueji_watu", "WajuejiEvent", 331},
    {"Zhangtuche_ZhangtuChe", "zhatuche_daotu", "ZhangtucheEvent", 112},
    {"Zhangzaiji_Zhuangzaiji", "zhuangzaiji_zhuangtu", "ZhangzaijiEvent", 60},
    {"Shicao_che", "shicao", "ShicaoEvent", 1045},
});
// Valid values of m_CarType run from 0 to kCarTypes - 1; the report's text spells the range out,
// so change both together.
constexpr int kCarTypes = 4;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A field that is absent or not an integer reads as 0, which lies inside the car type range.
int IntField(const nlohmann::json& fields, const char* name)
{
    const auto it = fields.find(name);
    return it != fields.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// Returns only the references that resolve, while written counts the array's entries before
// resolving. Five entries with two dangling give three objects and written 5, so the caller can
// tell an empty list from a broken one. A field that is no array gives 0.
std::vector<const MapTree::Object*> Refs(const MapTree& tree, const nlohmann::json& fields, const char* name,
                                         std::size_t& written)
{
    std::vector<const MapTree::Object*> out;
    written = 0;
    const auto it = fields.find(name);
    if (it == fields.end() || !it->is_array()) return out;
    written = it->size();
    for (const auto& reference : *it)
        if (const MapTree::Object* o = tree.Resolve(reference)) out.push_back(o);
    return out;
}

}  // namespace

GroundsCheck::GroundsCheck(engine::AssetBundleManager& manager, ContentProblems& problems)
    : m_manager(manager), m_problems(problems)
{
}

void GroundsCheck::Check(const MapTree& tree, const std::string& bundle)
{
    CheckMachines(tree, bundle);
    CheckCabinets(tree);
    CheckPracticeGround(tree);
}

void GroundsCheck::CheckMachines(const MapTree& tree, const std::string& bundle)
{
    for (const MachineFact& fact : kMachines) {
        const std::vector<const MapTree::Object*> stations = tree.WithBehaviour(fact.station);
        // A station's children are taken as its level models, and each one needs the clip and the
        // receiver for itself.
        for (const MapTree::Object* station : stations) {
            // The dereference holds because WithBehaviour returns only objects that carry this
            // type.
            const int carType = IntField(*station->Behaviour(fact.station), "m_CarType");
            if (fact.receiver == "ShicaoEvent" && (carType < 0 || carType >= kCarTypes))
                m_problems.Add(tree.File(), station->path + ".m_CarType",
                               std::to_string(carType) + " is no machine a practice car imitates (0 to 3)");
            for (std::size_t c : station->children) {
                const MapTree::Object& model = tree.At(c);
                const nlohmann::json* player = model.Behaviour("ClipPlayer");
                bool hasClip = false;
                if (player && player->contains("clips") && (*player)["clips"].is_array())
                    for (const auto& clip : (*player)["clips"])
                        if (clip.is_string()) {
                            const std::string name = clip.get<std::string>();
                            // A clip may be listed bare or with a folder. The slash in the suffix
                            // test keeps a longer name from matching: "a/shicao" counts as
                            // "shicao", "myshicao" does not.
                            hasClip = hasClip || name == fact.clip || name.ends_with("/" + std::string(fact.clip));
                        }
                if (!hasClip)
                    m_problems.Add(tree.File(), model.path,
                                   "plays no " + Quoted(fact.clip) + "; the machine's lesson is that clip");
                if (!model.Behaviour(fact.receiver))
                    m_problems.Add(tree.File(), model.path,
                                   "carries no " + std::string(fact.receiver) + "; the clip's events show nothing");
            }
        }
        // A map without this machine need not ship its clip, so the bundle is asked only after a
        // station was found.
        if (stations.empty()) continue;
        std::shared_ptr<const engine::AnimationClip> clip;
        try {
            engine::LogCapture quiet;
            clip = m_manager.load<engine::AnimationClip>(bundle, fact.clip);
        } catch (const engine::ContentError&) {
            // A clip that fails to load is treated like one that is absent, so both end in the
            // same report.
            clip = nullptr;
        }
        const std::string file = "AssetBundle/Android/" + bundle + "/" + std::string(fact.clip) + ".anim.json";
        // For frame 331 this is about 11.03 s, so a clip of 11 s is reported. A clip exactly as
        // long as its last event passes.
        const float last = static_cast<float>(fact.lastFrame) / 30.f;
        if (!clip)
            m_problems.Add(file, "", "missing; " + std::string(fact.station) + " plays it");
        else if (clip->length < last)
            m_problems.Add(file, "length",
                           fmt::format("lasts {:g} s; its last event, at {:.3g} s, would never fire", clip->length, last));
    }
}

void GroundsCheck::CheckCabinets(const MapTree& tree)
{
    for (const MapTree::Object* cabinet : tree.WithBehaviour("S3_Gongjugui")) {
        std::size_t written = 0;
        const auto route = Refs(tree, *cabinet->Behaviour("S3_Gongjugui"), "transMovePos", written);
        // An absent list and an empty one both give 0 here; testing this first keeps the dangling
        // count for routes that do have entries.
        if (written == 0)
            m_problems.Add(tree.File(), cabinet->path + ".transMovePos", "empty; the ground's coach never patrols");
        else if (route.size() != written)
            m_problems.Add(tree.File(), cabinet->path + ".transMovePos",
                           std::to_string(written - route.size()) + " of its way points name nothing in the tree");
    }
}

void GroundsCheck::CheckPracticeGround(const MapTree& tree)
{
    const std::vector<const MapTree::Object*> grounds = tree.WithBehaviour("S3SC");
    const std::vector<const MapTree::Object*> registries = tree.WithBehaviour("MapPoint");
    // The queue matters only where both the ground and the way-point registry exist. The first of
    // each in hierarchy order is used.
    if (grounds.empty() || registries.empty()) return;
    // Counted below the ground itself, so practice cars placed elsewhere in the tree do not
    // enlarge the group.
    const std::size_t cars = tree.WithBehaviour("Shicao_che", *grounds.front()).size();
    std::size_t written = 0;
    const auto points = Refs(tree, *registries.front()->Behaviour("MapPoint"), "PlayGroundPos", written);
    // Entrance, exit, and a queue place for every member but the one whose arrival fills the group.
    const std::size_t needed = 2 + (cars > 0 ? cars - 1 : 0);
    // Four cars need 2 + 3 = 5 points. With no cars the need stays 2, as the test above keeps the
    // unsigned subtraction from wrapping. Points that did not resolve do not count.
    if (points.size() < needed)
        m_problems.Add(tree.File(), "MapPoint.PlayGroundPos",
                       "holds " + std::to_string(points.size()) + " points; a group of " + std::to_string(cars) +
                           " forms in its queue and needs " + std::to_string(needed));
}

}  // namespace GF
