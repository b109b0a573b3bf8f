#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/localization/CallBack.h"

#include <string>

// Puts the text of `key` on the interface text of its object when created, and again when
// the language changes. An empty key leaves the text as it is.
class LocalizationHelp : public engine::Behaviour {
public:
    // The text id ("93025"), set on the object.
    std::string key;

    void fields(engine::FieldVisitor& visitor) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void Refresh();

    engine::Ref<engine::Text> txt;
    CallBack m_onChangeLanguage;
};
