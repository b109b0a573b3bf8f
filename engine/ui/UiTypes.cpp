#include "engine/ui/UiTypes.h"

namespace engine {

void registerUiTypes(TypeRegistry& /*registry*/) {}

}  // namespace engine
