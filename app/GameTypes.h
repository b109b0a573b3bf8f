#pragma once

namespace app {

// Registers every behaviour the game's content may name: the framework's, the school's and
// its stations and its screens. The game and the content validator both start with it.
void RegisterGameTypes();

}  // namespace app
