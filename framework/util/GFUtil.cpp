#include "framework/util/GFUtil.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/time/DelayedCall.h"
#include "engine/ui/EventSystem.h"
#include "framework/client/MyDebug.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace GF {

namespace {

// General format of a single-precision number: up to 7 significant digits, no trailing zeros,
// "1E+09" past seven digits, as the game's texts have always shown it.
std::string floatText(float value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0.f ? "-Infinity" : "Infinity";
    std::string text = fmt::format("{:.7g}", value);
    if (const std::size_t e = text.find('e'); e != std::string::npos) text[e] = 'E';
    return text;
}

}  // namespace

GFUtil& GFUtil::Instance()
{
    static GFUtil instance;
    return instance;
}

engine::Tween GFUtil::Delay2Do(float delay, std::function<void()> callback)
{
    return engine::DelayedCall::start(delay, std::move(callback), engine::TweenTime::Real);
}

std::string GFUtil::Replaced(std::string text, std::string_view from, std::string_view to)
{
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string GFUtil::NumberText(float value)
{
    if (value == 0.f) return "0";
    return fmt::format("{}", value);
}

std::string GFUtil::FormatCurrency(float num, int digit) const
{
    if (std::isnan(num)) return floatText(num);
    if (num < 1000.f) {
        if (std::isinf(num)) return floatText(num);
        // Whole part toward zero; -0.5 reads "0", and values past int range keep all digits.
        const float whole = std::trunc(num);
        return fmt::format("{:.0f}", whole == 0.f ? 0.f : whole);
    }
    // Dividing infinity never gets below 1000; it is past every unit at once.
    if (std::isinf(num)) {
        MyDebug::LogError("超出单位表中的最⼤单位");
        return floatText(num);
    }
    float scaled = num;
    std::size_t k = 0;
    while (scaled >= 1000.f) {
        scaled /= 1000.f;
        ++k;
    }
    if (k >= unitList.size()) {
        MyDebug::LogError("超出单位表中的最⼤单位");
        return floatText(num);
    }
    return floatText(Round(scaled, digit)) + unitList[k];
}

float GFUtil::Round(float value, int digits)
{
    const float a = static_cast<float>(std::pow(10.0, digits));
    const float floored = std::floor(value * a + 0.5f);
    // Beyond int range the floor is already whole; dividing it gives the same result.
    if (!(std::fabs(floored) < 2147483648.f)) return floored / a;
    return static_cast<float>(static_cast<int>(floored)) / a;
}

bool GFUtil::IsTouchedUI() const
{
    engine::Engine& engine = engine::Engine::current();
    const engine::Input& input = engine.input();
    if (input.touchCount() == 0) return false;
    return engine.events().isPointerOverUI(input.touch(0).fingerId);
}

bool GFUtil::IsNetworkReachability() const { return engine::Platform::current().device().networkReachable(); }

void GFUtil::Vibrate_Android(long milliseconds)
{
    engine::Platform& platform = engine::Platform::current();
    if (platform.prefs().getInt("Vibrate", 1) == 0) return;
    // The headless device records one pulse; its length is the device's business.
    platform.device().vibrate(milliseconds);
}

std::string GFUtil::ReadShipped(std::string_view path)
{
    const engine::Platform& platform = engine::Platform::current();
    if (std::optional<std::string> text = platform.readContentText(path)) return std::move(*text);
    MyDebug::LogError("error : " + (platform.contentRoot() / std::string(path)).string());
    return {};
}

void GFUtil::ConfigParseFailed(std::string_view path, std::string_view error)
{
    const std::string message = std::string(path) + ": " + std::string(error);
    MyDebug::LogError(message);
    throw std::runtime_error(message);
}

void GFUtil::ConfigTypeMismatch(std::string_view key)
{
    throw std::logic_error("GetConfig: \"" + std::string(key) + "\" is cached as another type");
}

}  // namespace GF
