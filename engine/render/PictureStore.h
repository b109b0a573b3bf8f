#pragma once

#include "engine/render/Picture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Pictures for the sprites content names: "<sprite>.bmp" beside the sprite's asset in a
// bundle folder (any bundle for a bare name, that bundle for "bundle/name"). The game ships
// none, so every look-up may miss; misses are remembered too.
class PictureStore {
public:
    PictureStore() = default;
    // Bundle folders under <contentRoot>/AssetBundle/Android.
    explicit PictureStore(const std::filesystem::path& contentRoot);

    // Null when no picture of that name is shipped.
    const Picture* find(std::string_view name);
    // A picture made in code (tests, tools); it wins over files.
    void add(Picture picture);

    // Reads a BMP file; null when it cannot be read.
    static std::unique_ptr<Picture> load(const std::filesystem::path& file, std::string name);

private:
    std::filesystem::path m_bundleRoot;
    std::map<std::string, std::unique_ptr<Picture>, std::less<>> m_cache;
};

}  // namespace engine
