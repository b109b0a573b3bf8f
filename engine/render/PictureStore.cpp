/*
 * Looks a picture up in the cache first, then as a BMP in the bundle folders, and stores the
 * outcome under the full requested name, null included. The cache owns the pictures; a pointer
 * from find() stays valid until add() replaces that name or the store goes away.
 */
#include "engine/render/PictureStore.h"

#include "engine/core/AssetBundleManager.h"
#include "engine/core/AssetName.h"

#include <SDL.h>

#include <algorithm>
#include <system_error>
#include <vector>

namespace engine {

PictureStore::PictureStore(const std::filesystem::path& contentRoot)
    : m_bundleRoot(AssetBundleManager::bundleRootFor(contentRoot))
{
}

void PictureStore::add(Picture picture)
{
    // Copied first, because the move below is evaluated before the index and would leave
    // picture.name empty.
    std::string name = picture.name;
    m_cache[name] = std::make_unique<Picture>(std::move(picture));
}

std::unique_ptr<Picture> PictureStore::load(const std::filesystem::path& file, std::string name)
{
    SDL_Surface* loaded = SDL_LoadBMP(file.c_str());
    if (!loaded) return nullptr;
    // Conversion gives 32-bit pixels in Picture's layout whatever depth the file has.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return nullptr;
    auto p = std::make_unique<Picture>();
    p->name = std::move(name);
    p->width = argb->w;
    p->height = argb->h;
    p->pixels.resize(std::size_t(p->width) * std::size_t(p->height));
    SDL_LockSurface(argb);
    for (int y = 0; y < p->height; ++y) {
        // Copied row by row, since the pitch may include padding beyond width * 4 bytes.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + p->width, p->pixels.begin() + std::ptrdiff_t(y) * p->width);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return p;
}

const Picture* PictureStore::find(std::string_view name)
{
    if (auto it = m_cache.find(name); it != m_cache.end()) return it->second.get();
    std::unique_ptr<Picture> found;
    const auto ref = AssetName::split(name);
    if (ref && !m_bundleRoot.empty()) {
        std::vector<std::filesystem::path> folders;
        std::error_code ec;
        if (!ref->bundle.empty()) {
            folders.push_back(m_bundleRoot / std::string(ref->bundle));
        } else {
            for (const auto& entry : std::filesystem::directory_iterator(m_bundleRoot, ec))
                if (entry.is_directory(ec)) folders.push_back(entry.path());
            // Directory order is unspecified; sorting makes a bare name found in two bundles
            // resolve to the same one each time.
            std::sort(folders.begin(), folders.end());
        }
        for (const auto& folder : folders) {
            const auto file = folder / (std::string(ref->asset) + ".bmp");
            // A file that fails to load leaves `found` null, and the search goes on to the next
            // folder.
            if (std::filesystem::is_regular_file(file, ec) && (found = load(file, std::string(name)))) break;
        }
    }
    return m_cache.emplace(std::string(name), std::move(found)).first->second.get();
}

}  // namespace engine
