/*
 * Checks that each car in a map tree can play its driving course. It collects the ClipPlayers at
 * or below the car, looks for every course clip in each player's list, and loads the clips that
 * have a fixed wait to compare their lengths. Missing clips and wrong lengths become problems
 * located at the player's clip list.
 */
#include "data/validation/ClosedCourseCheck.h"

#include "data/validation/MapTree.h"
#include "engine/core/AnimationClip.h"
#include "engine/core/AssetBundleManager.h"
#include "engine/core/ContentError.h"
#include "engine/platform/LogCapture.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace GF {

namespace {

// A clip with waits 0 must be listed but is never loaded here, so its length goes unchecked.
struct CourseClip {
    std::string_view name;
    float waits;  // seconds at speed 1 the drive waits on it; 0: any length
};
constexpr std::array<CourseClip, 9> kCourseClips{{
    {"start", 0.f}, {"drive", 0.f}, {"1", 4.4f}, {"2", 13.833f}, {"3", 4.967f}, {"4", 12.767f},
    {"5-1", 38.4f}, {"5-2", 38.4f}, {"5-3", 37.2f},
}};
// In seconds, either way: for a wait of 4.4, a length of 4.405 passes and 4.42 is reported.
constexpr float kTolerance = 0.01f;

std::vector<std::string> ClipsOf(const nlohmann::json& player)
{
    // Entries that are not strings are skipped, and without a clips array the list stays empty, so
    // every course clip is then reported as lacking.
    std::vector<std::string> clips;
    if (player.contains("clips") && player["clips"].is_array())
        for (const auto& clip : player["clips"])
            if (clip.is_string()) clips.push_back(clip.get<std::string>());
    return clips;
}

bool Names(const std::string& reference, std::string_view clip)
{
    // The slash in the suffix keeps short names apart: "cars/1" names clip "1", but "cars/11" does
    // not.
    return reference == clip || reference.ends_with("/" + std::string(clip));
}

void Players(const MapTree& tree, const MapTree::Object& from, std::vector<const MapTree::Object*>& out)
{
    // The starting object is tested too, so a player on the car itself counts; the walk then goes
    // down through all descendants.
    if (from.Behaviour("ClipPlayer")) out.push_back(&from);
    for (std::size_t child : from.children) Players(tree, tree.At(child), out);
}

std::string FormatSeconds(float seconds)
{
    // Six decimals are printed and then trimmed: "4.400000" becomes "4.4". The point stops the
    // trimming, so "10.000000" ends as "10" and not "1".
    std::string text = std::to_string(seconds);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace

ClosedCourseCheck::ClosedCourseCheck(engine::AssetBundleManager& manager, ContentProblems& problems)
    : m_manager(manager), m_problems(problems)
{
}

void ClosedCourseCheck::Check(const std::string& bundle, const MapTree& tree)
{
    for (const MapTree::Object* car : tree.WithBehaviour("SubjectTwo_Car")) {
        std::vector<const MapTree::Object*> players;
        Players(tree, *car, players);
        if (players.empty()) m_problems.Add(tree.File(), car->path, "no ClipPlayer under the car: it plays no course");
        for (const MapTree::Object* player : players) {
            // The dereference relies on Players having collected only objects with a ClipPlayer.
            const std::vector<std::string> clips = ClipsOf(*player->Behaviour("ClipPlayer"));
            const std::string location = player->path + ".ClipPlayer.clips";
            for (const CourseClip& course : kCourseClips) {
                // The first matching reference is the one measured; later entries with the same
                // clip name are not looked at.
                const auto it = std::find_if(clips.begin(), clips.end(),
                                             [&](const std::string& c) { return Names(c, course.name); });
                if (it == clips.end())
                    m_problems.Add(tree.File(), location, "lacks \"" + std::string(course.name) + "\", a course clip");
                else if (course.waits > 0.f)
                    CheckClip(bundle, tree.File(), location, *it, course.waits);
            }
        }
    }
}

void ClosedCourseCheck::CheckClip(const std::string& bundle, const std::string& file, const std::string& location,
                                  const std::string& reference, float waits)
{
    // Splits at the first slash: "cars/1" is clip "1" of bundle "cars", while a plain "1" is
    // sought in the bundle passed in.
    const std::size_t slash = reference.find('/');
    const std::string from = slash == std::string::npos ? bundle : reference.substr(0, slash);
    const std::string name = slash == std::string::npos ? reference : reference.substr(slash + 1);
    std::shared_ptr<const engine::AnimationClip> clip;
    try {
        engine::LogCapture quiet;
        clip = m_manager.load<engine::AnimationClip>(from, name);
    } catch (const engine::ContentError&) {
        return;  // the bundle check reports why it does not load
    }
    // A load can also end without an exception and without a clip, which is reported here as a bad
    // reference.
    if (!clip) {
        m_problems.Add(file, location, "names \"" + reference + "\", which is no clip of bundle " + from);
        return;
    }
    if (std::fabs(clip->length - waits) > kTolerance)
        m_problems.Add(file, location,
                       "\"" + reference + "\" lasts " + FormatSeconds(clip->length) + " s; the course waits " +
                           FormatSeconds(waits) + " s on it");
}

}  // namespace GF
