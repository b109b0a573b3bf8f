/*
 * Constructors of the mediator base; both fall back to NAME, so neither leaves a mediator
 * nameless.
 */
#include "framework/bus/Mediator.h"

namespace GF::MVC {

Mediator::Mediator() : m_mediatorName(NAME) {}

Mediator::Mediator(std::string mediatorName, engine::Object* viewComponent)
    : m_mediatorName(mediatorName.empty() ? std::string(NAME) : std::move(mediatorName)), m_viewComponent(viewComponent)
{
}

}  // namespace GF::MVC
