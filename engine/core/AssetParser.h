#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct AnimationClip;
struct AudioClip;
struct Material;
struct SkeletonData;
struct Sprite;
struct TextAsset;

// Reads the small description files of the plain asset kinds. Each throws ContentError
// naming the file for malformed JSON, an unknown key or a value of the wrong kind.
class AssetParser {
public:
    // Dispatches on the kind's name; null for a kind it does not know (templates included).
    static std::shared_ptr<const void> parse(std::string_view kind, std::string_view text, std::string name,
                                             const std::string& file);

    static std::shared_ptr<const Sprite> sprite(std::string_view text, std::string name, const std::string& file);
    static std::shared_ptr<const AudioClip> audioClip(std::string_view text, std::string name, const std::string& file);
    static std::shared_ptr<const TextAsset> textAsset(std::string_view text, std::string name);
    static std::shared_ptr<const Material> material(std::string_view text, std::string name, const std::string& file);
    static std::shared_ptr<const AnimationClip> animationClip(std::string_view text, std::string name,
                                                              const std::string& file);
    static std::shared_ptr<const SkeletonData> skeleton(std::string_view text, std::string name, const std::string& file);
};

}  // namespace engine
