#pragma once

// Kind of a breakdown; `none` is a whole car. Stored as its number.
enum class BreadType : int {
    repair01 = 0,
    repair02 = 1,
    repair03 = 2,
    repair04 = 3,
    repair05 = 4,
    none = 5,
};
