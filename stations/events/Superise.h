#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/DateTime.h"
#include "engine/time/Tween.h"
#include "engine/ui/PointerClickHandler.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class WorldText;
}  // namespace engine

// The surprise flag: five taps, each within 10 s of the last, speak five lines; the sixth opens
// the surprise offer. A declined offer silences it for 5 h, an accepted one for good.
class Superise : public engine::Behaviour, public engine::PointerClickHandler {
public:
    static constexpr double kSilentHours = 5.0;
    static constexpr float kSeriesSeconds = 10.f;

    engine::Ref<engine::GameObject> objToast;
    engine::Ref<engine::WorldText> text;
    engine::Ref<engine::GameObject> objFlag;
    engine::Ref<engine::GameObject> objCNFlag;
    engine::Ref<engine::GameObject> objOSFlag;
    int Combie = 0;
    engine::Tween toastTweener;
    std::vector<std::string> MSG{"400003", "400004", "400005", "400006", "400007"};

    // The decline time stored under "Superise01PassTime"; none when absent or not a date.
    static std::optional<engine::DateTime> PassTime();
    // The stored text of a moment: an OLE Automation date in invariant fixed notation.
    static std::string OADateText(const engine::DateTime& moment);

    void fields(engine::FieldVisitor& v) override;
    void onPointerClick(engine::PointerEventData& event) override;

protected:
    void awake() override;

private:
    void ShowLine();
    engine::Routine DoCD();
};
