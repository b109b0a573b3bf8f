#include "data/StoredValue.h"

#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace GF {

namespace {

// More corrupt copies of one key than this means something rewrites it in a loop.
constexpr int kMaxAsideCopies = 1000;

std::string FloatText(float value)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("?");
}

// The kind is not asked of the store: a read of another kind gives the default, so two
// different defaults that come back unchanged tell the kind apart.
void CopyValue(engine::Prefs& prefs, std::string_view from, const std::string& to)
{
    const std::string text = prefs.getString(from, "\x01");
    if (text != "\x01" || prefs.getString(from, "\x02") != "\x02") {
        prefs.setString(to, text);
        return;
    }
    const int number = prefs.getInt(from, 0);
    if (number != 0 || prefs.getInt(from, 1) != 1) {
        prefs.setInt(to, number);
        return;
    }
    prefs.setFloat(to, prefs.getFloat(from, 0.f));
}

}  // namespace

std::optional<int> StoredValue::ReadCount(const engine::Prefs& prefs, std::string_view key)
{
    if (!prefs.hasKey(key)) return std::nullopt;
    const int value = prefs.getInt(key, 0);
    if (value < 0 || value == std::numeric_limits<int>::max()) {
        engine::Log::error("stored " + std::string(key) + " = " + std::to_string(value) +
                           " is out of range; taken as absent");
        return std::nullopt;
    }
    return value;
}

std::optional<float> StoredValue::ReadNumber(const engine::Prefs& prefs, std::string_view key)
{
    if (!prefs.hasKey(key)) return std::nullopt;
    return Finite(key, prefs.getFloat(key, 0.f));
}

std::optional<float> StoredValue::Finite(std::string_view key, float value)
{
    if (std::isfinite(value)) return value;
    engine::Log::error("stored " + std::string(key) + " = " + FloatText(value) + " is no number; taken as absent");
    return std::nullopt;
}

std::string StoredValue::MoveAside(engine::Prefs& prefs, std::string_view key)
{
    if (!prefs.hasKey(key)) return {};
    for (int n = 1; n <= kMaxAsideCopies; ++n) {
        std::string aside = std::string(key) + ".corrupt-" + std::to_string(n);
        if (prefs.hasKey(aside)) continue;
        CopyValue(prefs, key, aside);
        if (!prefs.hasKey(aside)) break;  // the store refused the write: keep the original
        prefs.deleteKey(key);
        return aside;
    }
    engine::Log::error("stored " + std::string(key) + " could not be kept aside");
    return {};
}

}  // namespace GF
