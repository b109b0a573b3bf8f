#pragma once

// The machine a practical-ground car imitates.
enum class CarType {
    YLJ = 0,
    WJJ = 1,
    ZTC = 2,
    ZZJ = 3,
};
