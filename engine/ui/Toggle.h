#pragma once

#include "engine/core/PersistentCallList.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch. Its listeners hear every change, from a tap or from code, and nothing
// when the value stays. In a group, switching one on switches the one that was on off
// first, so its "off" is heard before the new "on". Handlers bound in its template
// ("onValueChanged") run before the listeners added in code.
class Toggle final : public Selectable, public PointerClickHandler {
public:
    bool isOn() const { return m_isOn; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }
    UiEvent<bool>& onValueChanged() { return m_onValueChanged; }
    const PersistentCallList& boundValueChanged() const { return m_boundValueChanged; }

    ToggleGroup* group() const { return m_group.get(); }
    void setGroup(ToggleGroup* group);
    // Shown while on (the check mark).
    Graphic* graphic() const { return m_graphic.get(); }
    void setGraphic(Graphic* g);

    void onPointerClick(PointerEventData& event) override;

    void fields(FieldVisitor& v) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showGraphic();

    bool m_isOn = true;
    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
    PersistentCallList m_boundValueChanged{ArgumentKind::Bool};
    UiEvent<bool> m_onValueChanged;
};

}  // namespace engine
