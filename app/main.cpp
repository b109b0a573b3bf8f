#include "app/GameVersion.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("drivingschool %s\n", app::GameVersion());
            return 0;
        }
    }
    std::printf("drivingschool %s (headless)\n", app::GameVersion());
    return 0;
}
