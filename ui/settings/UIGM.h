#pragma once

#include "engine/core/Ref.h"
#include "framework/bus/ComponentEx.h"

namespace engine {
class Button;
class GameObject;
class Text;
template <class T>
class OperationTable;
}  // namespace engine

// The hidden debug panel on the interface root: its button shows once the settings' music
// toggle has been tapped often enough.
class UIGM : public GF::MVC::ComponentEx {
public:
    static inline engine::Ref<UIGM> Instance;

    engine::Ref<engine::GameObject> objPanel;
    engine::Ref<engine::Button> btnGM;
    engine::Ref<engine::Text> txtIDFV;

    void ShowGM();
    void OpenPanel();
    void ClosePanel();
    // Builds every facility of the map and raises its equipment to the top, paying for each
    // step; what the balance does not cover is skipped.
    void UpLevel();
    void AddMoney();
    void AddDiamond();
    void AddKey();
    void ResetData();
    void ClearUserData();

    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<UIGM>& ops);

protected:
    void awake() override;
};
