#pragma once

#include <vector>

// Where an experience total stands among a map's star thresholds: the star count, the
// progress within the band and the two numbers the experience label shows.
struct StarBand {
    int stars = 0;
    float fill = 0.f;
    float cur = 0.f;
    float need = 0.f;

    // thresholds: the map's four rising bounds T0..T3; total: the fully built map's
    // experience, the end of the fourth band. Bands are taken in order by their bounds, as
    // written, even when the bounds are out of order. A missing bound stands at total (so a
    // map without thresholds goes from no stars straight to five), and a band of no width
    // shows as full rather than dividing by zero.
    static StarBand Of(float exp, const std::vector<float>& thresholds, float total);
};
