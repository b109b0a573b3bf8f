#pragma once

namespace app {
// Shown by `drivingschool --version` and written into analytics.
const char* GameVersion();
}
