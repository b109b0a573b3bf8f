/*
 * Reads the save record from the platform's preferences into gameData and writes it back as JSON.
 * Init resets gameData before anything else, so both the missing and the unreadable record leave
 * the defaults in place.
 */
#include "minigames/bulldozer/LocalManage.h"

#include "framework/client/MyDebug.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"

namespace TuiTu {

void LocalManage::Init()
{
    gameData = GameData{};
    engine::Prefs& prefs = engine::Platform::current().prefs();
    if (!prefs.hasKey(ID)) return;
    const std::string text = prefs.getString(ID);
    std::string error;
    if (auto read = GameData::FromJson(text, &error))
        gameData = *read;
    else
        MyDebug::LogError(std::string(ID) + ": saved record unreadable (" + error + "), starting afresh");
}

void LocalManage::SaveData() const
{
    engine::Platform::current().prefs().setString(ID, gameData.ToJson());
}

}  // namespace TuiTu
