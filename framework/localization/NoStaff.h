#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/WorldText.h"
#include "framework/localization/CallBack.h"

#include <string>

// The sign over equipment without staff: the text of `Id` on the 3D text of its object,
// read when created and again when the language changes.
class NoStaff : public engine::Behaviour {
public:
    // The text id, set on the object.
    std::string Id;

    void fields(engine::FieldVisitor& visitor) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void Refresh();

    engine::Ref<engine::WorldText> text;
    CallBack m_onChangeLanguage;
};
