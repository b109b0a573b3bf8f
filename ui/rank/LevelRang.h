#pragma once

// The scores one school class spans, widened row by row.
struct LevelRang {
    int max = 0;
    int min = 99999999;
};
