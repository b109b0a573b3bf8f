/*
 * Supplies the version as a string literal, valid for the whole run.
 */
#include "engine/core/EngineInfo.h"

namespace engine {
const char* EngineVersion() { return "0.1.0"; }
}
