#include "engine/input/InputTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/TouchInputController.h"

namespace engine {

// Input itself is an engine service driven by the test driver.
void registerInputTypes(TypeRegistry& registry) { registry.add<TouchInputController>("TouchInputController"); }

}  // namespace engine
