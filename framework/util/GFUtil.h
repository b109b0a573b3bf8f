#pragma once

#include "data/JsonRecord.h"
#include "engine/time/Tween.h"

#include <any>
#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace GF {

// The framework's small utilities: the real-time delay, money text, the touch-over-interface
// and network tests, vibration and the cached reader of shipped JSON files. One instance,
// made on first use. The encrypted local file store is GFUtil::LocalStorage (LocalStorage.h).
class GFUtil {
public:
    class LocalStorage;
    class Crypto;

    static GFUtil& Instance();

    // Runs callback once after `delay` seconds of real time (time scale 0 or 2 change
    // nothing); 0 runs at the next tween update, never inside the call. Kill the returned
    // tween to cancel.
    engine::Tween Delay2Do(float delay, std::function<void()> callback);

    // Money text: below 1000 the whole part ("999", "-1500"); otherwise thousands steps with
    // "K" or "M" and `digit` decimals ("1.5K", "12.35K", "1.23M"). Single precision throughout.
    std::string FormatCurrency(float num, int digit) const;
    // A number as a text shows it: the shortest invariant form ("500", "1.5", "-0.25").
    static std::string NumberText(float value);
    // text with every `from` replaced by `to`, left to right (a replacement is not searched
    // again); an empty `from` leaves it as it is. Fills the placeholders of localized texts.
    static std::string Replaced(std::string text, std::string_view from, std::string_view to);
    // floor(value * 10^digits + 0.5) / 10^digits, in single precision (2.5 -> 3, -2.5 -> -2).
    static float Round(float value, int digits);

    // Whether touch 0 is over an interface element; false while there is no touch.
    bool IsTouchedUI() const;
    bool IsNetworkReachability() const;
    // One pulse, unless the stored int "Vibrate" (default 1) is 0.
    static void Vibrate_Android(long milliseconds);

    // A shipped JSON file (relative to the content folder), parsed once and kept under key.
    // An unreadable file logs "error : <full path>" and gives an empty T; a file that does not
    // parse logs the file and line and throws std::runtime_error. Asking for a key cached with
    // another type throws std::logic_error.
    template <class T>
    const T& GetConfig(std::string_view path, std::string_view key);

    const std::array<std::string, 3> unitList{"", "K", "M"};

private:
    GFUtil() = default;

    // The file's text, or empty (logged) when it cannot be read.
    static std::string ReadShipped(std::string_view path);
    [[noreturn]] static void ConfigParseFailed(std::string_view path, std::string_view error);
    [[noreturn]] static void ConfigTypeMismatch(std::string_view key);

    std::map<std::string, std::any, std::less<>> m_ConfigDataDictionary;
};

template <class T>
const T& GFUtil::GetConfig(std::string_view path, std::string_view key)
{
    if (const auto it = m_ConfigDataDictionary.find(key); it != m_ConfigDataDictionary.end()) {
        if (const T* cached = std::any_cast<T>(&it->second)) return *cached;
        ConfigTypeMismatch(key);
    }
    T value{};
    if (const std::string text = ReadShipped(path); !text.empty()) {
        std::string error;
        std::optional<T> parsed = JsonRecord::Parse<T>(text, &error);
        if (!parsed) ConfigParseFailed(path, error);
        value = std::move(*parsed);
    }
    const auto it = m_ConfigDataDictionary.emplace(std::string(key), std::move(value)).first;
    return *std::any_cast<T>(&it->second);
}

}  // namespace GF
