/*
 * Keeps references to the toggles that registered and lets one of them be on at a time.
 * Toggle::set calls notifyToggleOn, which switches the others off through their own set(), and
 * each of those asks anyTogglesOn before staying off. start() settles the state the toggles begin
 * with.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

bool ToggleGroup::usable() const { return isActiveAndEnabled(); }

void ToggleGroup::start() { ensureValidState(); }

void ToggleGroup::registerToggle(Toggle& t)
{
    // References to destroyed toggles are dropped here; a second registration of the same toggle
    // adds nothing.
    std::erase_if(m_toggles, [](const Ref<Toggle>& r) { return !r; });
    if (std::find(m_toggles.begin(), m_toggles.end(), Ref<Toggle>(t)) == m_toggles.end()) m_toggles.emplace_back(t);
}

void ToggleGroup::unregisterToggle(Toggle& t)
{
    std::erase_if(m_toggles, [&](const Ref<Toggle>& r) { return !r || r.get() == &t; });
}

void ToggleGroup::notifyToggleOn(Toggle& on, bool notify)
{
    // Copy: a listener may move toggles between groups.
    const auto toggles = m_toggles;
    for (const Ref<Toggle>& r : toggles) {
        Toggle* t = r.get();
        if (!t || t == &on) continue;
        if (notify)
            t->setIsOn(false);
        else
            t->setIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::anyTogglesOn() const
{
    return std::any_of(m_toggles.begin(), m_toggles.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const
{
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : m_toggles)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::setAllTogglesOff(bool notify)
{
    const bool old = m_allowSwitchOff;
    // Without this the last toggle on would be switched back on by Toggle::set; the group's own
    // setting is put back afterwards.
    m_allowSwitchOff = true;
    const auto toggles = m_toggles;
    for (const Ref<Toggle>& r : toggles)
        if (Toggle* t = r.get()) {
            if (notify)
                t->setIsOn(false);
            else
                t->setIsOnWithoutNotify(false);
        }
    m_allowSwitchOff = old;
}

void ToggleGroup::ensureValidState()
{
    const auto on = activeToggles();
    // With none on, the first registered toggle is switched on and its listeners hear it; an empty
    // group stays as it is.
    if (!m_allowSwitchOff && on.empty()) {
        for (const Ref<Toggle>& r : m_toggles)
            if (Toggle* t = r.get()) {
                t->setIsOn(true);
                break;
            }
        return;
    }
    // More than one on (each set on in a template): the first keeps it.
    for (std::size_t i = 1; i < on.size(); ++i) on[i]->setIsOn(false);
}

void ToggleGroup::fields(FieldVisitor& v) { v.field("allowSwitchOff", m_allowSwitchOff); }

}  // namespace engine
