/*
 * Loads a sprite by bundle and name, treating a runtime_error from the loader like an empty
 * result.
 */
#include "ui/management/FacilityIcons.h"

#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/assets/AssetManager.h"
#include "framework/client/MyDebug.h"

#include <set>
#include <stdexcept>

void FacilityIcons::Show(engine::Image& image, const std::string& bundle, const std::string& name)
{
    std::shared_ptr<const engine::Sprite> sprite;
    try {
        sprite = AssetManager::Instance().LoadAsset<engine::Sprite>(bundle, name);
    } catch (const std::runtime_error&) {
        sprite = nullptr;
    }
    if (sprite) {
        image.setSprite(sprite);
        return;
    }
    // Kept for the whole run and keyed by bundle and name, so repeated refreshes don't repeat the
    // message.
    static std::set<std::string> reported;
    if (reported.insert(bundle + "/" + name).second) MyDebug::Log("no picture " + name + " in bundle " + bundle);
}
