#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UiBehaviour.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; unless switching off is allowed, also at least one
// (the first registered is switched on at start when none is).
class ToggleGroup final : public UiBehaviour {
public:
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void setAllowSwitchOff(bool v) { m_allowSwitchOff = v; }

    bool anyTogglesOn() const;
    // The toggles that are on, in registration order.
    std::vector<Toggle*> activeToggles() const;
    const std::vector<Ref<Toggle>>& toggles() const { return m_toggles; }
    void setAllTogglesOff(bool notify = true);

    void fields(FieldVisitor& v) override;

protected:
    void start() override;

private:
    friend class Toggle;
    void registerToggle(Toggle& t);
    void unregisterToggle(Toggle& t);
    // Switches every other toggle off (heard by their listeners when `notify`).
    void notifyToggleOn(Toggle& t, bool notify);
    void ensureValidState();
    bool usable() const;

    bool m_allowSwitchOff = false;
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace engine
