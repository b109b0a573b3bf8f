#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "engine/ui/PointerClickHandler.h"

#include <string>

namespace engine {
class GameObject;
class WorldText;
}  // namespace engine

// The lucky mail box of a map: a countdown on real time, saved per map; once it has run out a
// tap opens the mail-box panel, which pays and calls Replay.
class AdsBoxItem : public engine::Behaviour, public engine::PointerClickHandler {
public:
    static constexpr int kCooldownSeconds = 300;

    static inline engine::Ref<AdsBoxItem> Instance;

    int cd = 0;
    engine::Ref<engine::GameObject> objCd;
    engine::Ref<engine::GameObject> objIcon;
    engine::Ref<engine::WorldText> txtCd;
    engine::Tween cdTweener;

    // The countdown again from 300 s, saved at once.
    void Replay();
    // Starts the countdown from the saved seconds of this map (300 when none are saved).
    void DoCdAction();
    // The countdown has run out and the icon shows.
    bool IsReady() const { return m_ready; }

    // "AdBoxCd" + map index.
    static std::string CooldownKey(int mapIndex);

    void fields(engine::FieldVisitor& v) override;
    void onPointerClick(engine::PointerEventData& event) override;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void SetCd(int seconds);
    void Ready();

    // The map this box belongs to, taken when it wakes: a map change sets the client's index
    // to the next map before this box is gone.
    int m_mapIndex = 0;
    bool m_started = false;
    bool m_cdShown = false;
    bool m_ready = false;
};
