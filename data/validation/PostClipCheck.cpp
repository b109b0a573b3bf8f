/*
 * Loads the character template of each distinct model in the Staff table, reads the clip names of
 * the ClipPlayer on its root, and compares them with the clips listed in Posts for the post
 * behaviours on the same root. The caller supplies the bundle manager, and gaps are added to the
 * shared ContentProblems.
 */
#include "data/validation/PostClipCheck.h"

#include "data/DRStaff.h"
#include "data/validation/MapTree.h"
#include "engine/core/AssetBundleManager.h"
#include "engine/core/ContentError.h"
#include "engine/platform/LogCapture.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace GF {

namespace {

struct PostClips {
    std::string_view behaviour;
    std::vector<std::string_view> clips;
};

// A new post needs an entry here, and the array size must grow with it. The views point at string
// literals, so they stay valid.
const std::array<PostClips, 3>& Posts()
{
    static const std::array<PostClips, 3> posts{{
        {"Coach4One", {"walk", "teach"}},
        {"Cocah4Four", {"walk", "teach"}},
        {"Receptionist", {"usepc2"}},
    }};
    return posts;
}

}  // namespace

PostClipCheck::PostClipCheck(const LoadedContent& content, ContentProblems& problems)
    : m_content(content), m_problems(problems)
{
}

void PostClipCheck::CheckAll(engine::AssetBundleManager& manager)
{
    const auto* staff = m_content.Table<DRStaff>();
    if (!staff) return;
    std::set<std::string> seen;
    for (const DRStaff* row : staff->GetAllDataRows()) {
        for (const std::string& model : row->Name()) {
            // Several rows may list the same model; checking it once keeps its problems from being
            // repeated.
            if (!seen.insert(model).second) continue;
            std::shared_ptr<const engine::Template> loaded;
            try {
                engine::LogCapture quiet;
                loaded = manager.loadTemplate("character", model);
            } catch (const engine::ContentError&) {
                continue;  // the bundle check reports why it does not load
            }
            if (!loaded) continue;
            const std::string file = "AssetBundle/Android/character/" + model + ".template.json";
            const MapTree tree(loaded, file);
            const nlohmann::json* player = tree.Root().Behaviour("ClipPlayer");
            // Stays empty when the root has no ClipPlayer or its clips are no array; each clip of
            // a post found below is then reported.
            std::vector<std::string> clips;
            if (player && player->contains("clips") && (*player)["clips"].is_array())
                for (const auto& clip : (*player)["clips"])
                    if (clip.is_string()) clips.push_back(clip.get<std::string>());
            for (const PostClips& post : Posts()) {
                if (!tree.Root().Behaviour(post.behaviour)) continue;
                for (std::string_view clip : post.clips) {
                    const bool has = std::any_of(clips.begin(), clips.end(), [&](const std::string& c) {
                        // A clip may be stored with a path: for "walk", both "walk" and
                        // "person/walk" match, while "moonwalk" does not, because the slash is
                        // part of the suffix.
                        return c == clip || c.ends_with("/" + std::string(clip));
                    });
                    if (!has)
                        m_problems.Add(file, "ClipPlayer.clips",
                                       "lacks \"" + std::string(clip) + "\", which " + std::string(post.behaviour) +
                                           " plays");
                }
            }
        }
    }
}

}  // namespace GF
