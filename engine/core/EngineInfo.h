#pragma once

namespace engine {
// Version of the engine layer, independent of the game's.
const char* EngineVersion();
}
