#include "engine/input/InputTypes.h"

namespace engine {

void registerInputTypes(TypeRegistry& /*registry*/) {}

}  // namespace engine
