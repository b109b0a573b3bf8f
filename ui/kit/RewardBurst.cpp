/*
 * Loads a named effect from the "other" bundle and places a copy under the interface root. Without
 * a root it returns silently, while a missing effect is logged. No handle to the copy is kept, so
 * nothing here can stop it.
 */
#include "ui/kit/RewardBurst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/AssetManager.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRoot.h"

#include <string>

void RewardBurst::Play(const char* effect)
{
    const UIManager* ui = UIManager::Instance.get();
    if (!ui || !ui->UIRoot) return;
    const auto burst = AssetManager::Instance().LoadAsset<engine::Template>("other", effect);
    if (!burst) {
        MyDebug::LogError(std::string("RewardBurst: no effect ") + effect);
        return;
    }
    engine::GameObject& root = ui->UIRoot->gameObject();
    burst->instantiate(root.scene(), &root);
}
