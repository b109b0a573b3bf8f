#include "engine/input/InputTypes.h"

namespace engine {

// Input is an engine service driven by the test driver; it has no behaviours for templates.
void registerInputTypes(TypeRegistry& /*registry*/) {}

}  // namespace engine
