#include "ui/main/StarBand.h"

#include <algorithm>
#include <array>

namespace {

// The share of a band that is filled, within 0..1. A band without width is full once
// reached and empty before.
float Share(float into, float width)
{
    if (!(width > 0.f)) return into >= 0.f ? 1.f : 0.f;
    return std::clamp(into / width, 0.f, 1.f);
}

}  // namespace

StarBand StarBand::Of(float e, const std::vector<float>& thresholds, float total)
{
    std::array<float, 4> t{total, total, total, total};
    for (std::size_t i = 0; i < t.size() && i < thresholds.size(); ++i) t[i] = thresholds[i];

    if (e < t[0]) return {0, Share(e, t[0]), e, t[0]};
    for (int band = 1; band <= 3; ++band) {
        const float low = t[static_cast<std::size_t>(band - 1)];
        const float high = t[static_cast<std::size_t>(band)];
        if (low <= e && e < high) return {band, Share(e - low, high - low), e - low, high - low};
    }
    if (t[3] <= e && e < total) return {4, Share(e - t[3], total - t[3]), e - t[3], total - t[3]};
    return {5, 1.f, e - t[3], total - t[3]};
}
