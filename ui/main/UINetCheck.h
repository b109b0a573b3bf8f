#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/UIBase.h"

namespace engine {
class RectTransform;
template <class T>
class OperationTable;
}  // namespace engine

// The no-network panel over the loading screen. Only its retry button closes it; when the
// device is still offline 3 s later it opens again. The network coming back by itself does
// not close it: start-up goes on once the player has retried.
class UINetCheck : public UIBase {
public:
    // How long a retry waits, in real time, before it checks the network again.
    static constexpr float kRecheckDelay = 3.f;

    // The frame, at scale 0 in the template.
    engine::Ref<engine::RectTransform> transBg;

    void OnEnter() override;
    // Bound by the template to the retry button; acts only while the panel has the focus.
    void OnRetryClick();

    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<UINetCheck>& ops);
};
