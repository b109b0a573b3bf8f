/*
 * Lets an event popup ask for texts and icons without handling failures itself. An icon that
 * cannot be loaded ends in a log entry, not an exception, and the image keeps the sprite it had. A
 * null image or an empty name is skipped silently.
 */
#include "ui/events/EventPopupKit.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "framework/assets/AssetManager.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"

#include <exception>

std::string EventPopupKit::Text(std::string_view id)
{
    return MyClient::Localized(id);
}

void EventPopupKit::SetIcon(engine::Image* image, const std::string& name)
{
    if (!image || name.empty()) return;
    try {
        if (const auto icon = AssetManager::Instance().LoadAsset<engine::Sprite>("eventicon", name)) {
            image->setSprite(icon);
            return;
        }
    } catch (const std::exception& e) {
        // Returning here keeps a load that throws from logging the missing-icon message as well.
        MyDebug::LogError(std::string("no eventicon bundle: ") + e.what());
        return;
    }
    MyDebug::LogError("no event icon '" + name + "' in bundle eventicon");
}
