#include "engine/nav/NavTypes.h"

namespace engine {

void registerNavTypes(TypeRegistry& /*registry*/) {}

}  // namespace engine
