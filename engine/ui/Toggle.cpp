/*
 * Switches a flag, enables or disables its graphic to match, and has its group turn the others off
 * when it goes on. Taps and setters run through set(), where the group may overrule a switch-off
 * before listeners are told.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::onEnable()
{
    Selectable::onEnable();
    if (ToggleGroup* g = m_group.get()) {
        // Registered before notifying: unless the group allows switching off, the others must find
        // this one through anyTogglesOn or they would turn back on.
        g->registerToggle(*this);
        if (m_isOn && g->usable()) g->notifyToggleOn(*this, true);
    }
    showGraphic();
}

void Toggle::onDisable()
{
    if (ToggleGroup* g = m_group.get()) g->unregisterToggle(*this);
    Selectable::onDisable();
}

void Toggle::setGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = m_group.get()) old->unregisterToggle(*this);
    m_group = group;
    if (group && isActiveAndEnabled()) {
        group->registerToggle(*this);
        if (m_isOn && group->usable()) group->notifyToggleOn(*this, true);
    }
}

void Toggle::setGraphic(Graphic* g)
{
    m_graphic = g;
    showGraphic();
}

void Toggle::set(bool on, bool notify)
{
    if (m_isOn == on) return;
    m_isOn = on;
    ToggleGroup* g = m_group.get();
    if (g && g->usable() && isActiveAndEnabled()) {
        // The last one on stays on unless the group lets it go.
        if (m_isOn || (!g->anyTogglesOn() && !g->allowSwitchOff())) {
            m_isOn = true;
            g->notifyToggleOn(*this, notify);
        }
    }
    showGraphic();
    // False when the group turned it back on, so a refused switch-off is silent.
    if (notify && m_isOn == on) {
        // A bound handler may destroy this toggle; the reference tells whether it is still there.
        Ref<Toggle> self(*this);
        m_boundValueChanged.invoke(m_isOn);
        if (self) m_onValueChanged.invoke(m_isOn);
    }
}

void Toggle::showGraphic()
{
    if (Graphic* g = m_graphic.get()) g->setEnabled(m_isOn);
}

void Toggle::onPointerClick(PointerEventData&)
{
    if (!isInteractable()) return;
    setIsOn(!m_isOn);
}

void Toggle::fields(FieldVisitor& v)
{
    Selectable::fields(v);
    v.field("isOn", m_isOn);
    v.field("group", m_group);
    v.field("graphic", m_graphic);
    v.field("onValueChanged", m_boundValueChanged);
}

}  // namespace engine
