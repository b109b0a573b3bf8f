#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/UIBase.h"

namespace engine {
class GameObject;
}

// An exam transition screen: a progress bar runs, the exam cooldown restarts at 300 s and the
// current map loads again. Registered, but the exam cycle in use does not open it.
class UITest : public UIBase {
public:
    engine::Ref<engine::GameObject> transProgress;

    void OnEnter() override;

    // The scene row that reloads map index sceneIndex.
    static int SceneOf(int sceneIndex);

    void fields(engine::FieldVisitor& v) override;

private:
    void EndStep();
};
