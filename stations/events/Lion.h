#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "engine/ui/PointerClickHandler.h"

// A lion statue: it stands once the first daily sign-in reward is collected and says something
// when tapped.
class Lion : public engine::Behaviour, public engine::PointerClickHandler {
public:
    engine::Ref<engine::GameObject> Toast;
    engine::Tween toastTweener;

    void onPointerClick(engine::PointerEventData& event) override;
    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
};
