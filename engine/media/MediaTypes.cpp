#include "engine/media/MediaTypes.h"

namespace engine {

void registerMediaTypes(TypeRegistry& /*registry*/) {}

}  // namespace engine
