/*
 * Drives the machine from the frame update: the first update with an entrance set only starts it,
 * and later ones advance it.
 */
#include "engine/app/ProcedureComponent.h"

#include "engine/core/Engine.h"

namespace engine {

void ProcedureComponent::update()
{
    if (!m_started) {
        if (!m_entrance) return;
        m_started = true;
        m_machine.Start(*m_entrance);
        return;
    }
    const Time& time = Engine::current().time();
    m_machine.Update(time.deltaTime(), time.unscaledDeltaTime());
}

void ProcedureComponent::onDestroy() { m_machine.Shutdown(); }

}  // namespace engine
