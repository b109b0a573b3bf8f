/*
 * Returns the version as a string literal, so the pointer stays valid for the whole run and must
 * not be freed.
 */
#include "app/GameVersion.h"

namespace app {
const char* GameVersion() { return "0.1.0"; }
}
