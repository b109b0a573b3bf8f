/*
 * Reads and writes JSON values for content files, and turns bad text into an error with a
 * position. Parsing runs the library once; if that throws, the text is read a second time to find
 * where. The readers check shape and range and answer nullopt rather than throw, so the caller
 * decides how to report it. The writers produce what the readers accept: numbers go through the
 * shortest float text, and colours become hex only when no channel loses precision.
 */
#include "engine/core/ContentJson.h"

#include "engine/core/ContentError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// All or nothing: a wrong length or one element that toFloat refuses rejects the whole array, so
// callers may index up to count without checking.
std::optional<std::vector<float>> floats(const nlohmann::json& j, std::size_t count)
{
    if (!j.is_array() || j.size() != count) return std::nullopt;
    std::vector<float> out;
    out.reserve(count);
    for (const auto& e : j) {
        auto f = ContentJson::toFloat(e);
        if (!f) return std::nullopt;
        out.push_back(*f);
    }
    return out;
}

std::optional<float> hexByte(std::string_view s)
{
    // from_chars stops at the first character that is no hex digit and still reports success, so
    // the end pointer is compared as well: "1g" would otherwise read as 1.
    unsigned v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return static_cast<float>(v) / 255.f;
}

// A channel written as hex must read back to the same float.
bool isByteExact(float c, unsigned& byte)
{
    // Written as a negated range test so that NaN, which fails both comparisons, is turned away
    // before lround sees it.
    if (!(c >= 0.f && c <= 1.f)) return false;
    byte = static_cast<unsigned>(std::lround(c * 255.f));
    // 0.5 gives 127.5, rounds to 128 and reads back as about 0.502, so it is not exact; 1 gives
    // 255 and is.
    return static_cast<float>(byte) / 255.f == c;
}

}  // namespace

nlohmann::json ContentJson::parse(std::string_view text, const std::string& file)
{
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // Not only syntax: a number out of range ("1e999") is refused by the library too.
        if (const std::optional<Fault> fault = findFault(text))
            throw ContentError(file, "malformed JSON: " + fault->reason, fault->line, fault->column);
        // Reached only when the second reading finds no fault although the first threw; the error
        // then carries no line.
        throw ContentError(file, std::string("malformed JSON: ") + e.what());
    }
}

// Runs over the text with a handler that accepts every event, so the first parse_error is the only
// thing that can stop it. The offset reported there is then turned into a line and column by
// counting through the text.
std::optional<ContentJson::Fault> ContentJson::findFault(std::string_view text)
{
    // A reader that keeps nothing and only notes where the library gives up; the library's own
    // exceptions carry no position for faults other than syntax.
    struct Locator final : nlohmann::json_sax<nlohmann::json> {
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(number_integer_t) override { return true; }
        bool number_unsigned(number_unsigned_t) override { return true; }
        bool number_float(number_float_t, const string_t&) override { return true; }
        bool string(string_t&) override { return true; }
        bool binary(binary_t&) override { return true; }
        bool start_object(std::size_t) override { return true; }
        bool key(string_t&) override { return true; }
        bool end_object() override { return true; }
        bool start_array(std::size_t) override { return true; }
        bool end_array() override { return true; }
        bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& e) override
        {
            at = position;
            what = e.what();
            failed = true;
            // Returning false ends the reading, so the first fault is the one kept.
            return false;
        }
        std::size_t at = 0;
        std::string what;
        bool failed = false;
    } locator;
    nlohmann::json::sax_parse(text.begin(), text.end(), &locator);
    if (!locator.failed) return std::nullopt;

    // The position counts the characters read, the offending one included.
    const std::size_t at = locator.at == 0 ? 0 : std::min<std::size_t>(locator.at - 1, text.size());
    Fault fault;
    fault.line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < at; ++i) {
        if (text[i] == '\n') {
            ++fault.line;
            lineStart = i + 1;
        }
    }
    // Columns count characters as an editor shows them, not UTF-8 bytes (names are Chinese).
    fault.column = 1;
    // UTF-8 continuation bytes have 10 as their top bits and are skipped, so a three-byte
    // character advances the column by one.
    for (std::size_t i = lineStart; i < at; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++fault.column;
    // Keep the library's reason, drop its exception id and its own position prefix.
    std::string what = std::move(locator.what);
    // Syntax messages hold the position before ": syntax error", so the cut falls after the colon
    // and space. Other messages, such as a number overflow, have only the bracketed id to drop.
    if (auto pos = what.find(": syntax error"); pos != std::string::npos)
        what = what.substr(pos + 2);
    else if (auto id = what.find("] "); id != std::string::npos)
        what = what.substr(id + 2);
    fault.reason = std::move(what);
    return fault;
}

std::optional<bool> ContentJson::toBool(const nlohmann::json& j)
{
    if (!j.is_boolean()) return std::nullopt;
    return j.get<bool>();
}

std::optional<int> ContentJson::toInt(const nlohmann::json& j)
{
    // The library counts unsigned values as integers too, so this test has to come first:
    // 18446744073709551615 read as int64_t would turn into -1 and pass the range check below.
    // Floats are refused even when whole, so 3.0 is no int.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

std::optional<float> ContentJson::toFloat(const nlohmann::json& j)
{
    if (!j.is_number()) return std::nullopt;
    const double d = j.get<double>();
    // Checked after narrowing: 1e39 is finite as a double but infinite as a float, and is refused.
    // Integers are accepted as floats.
    if (!std::isfinite(static_cast<float>(d))) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<std::string> ContentJson::toString(const nlohmann::json& j)
{
    if (!j.is_string()) return std::nullopt;
    return j.get<std::string>();
}

std::optional<Vector2> ContentJson::toVector2(const nlohmann::json& j)
{
    auto f = floats(j, 2);
    if (!f) return std::nullopt;
    return Vector2{(*f)[0], (*f)[1]};
}

std::optional<Vector3> ContentJson::toVector3(const nlohmann::json& j)
{
    auto f = floats(j, 3);
    if (!f) return std::nullopt;
    return Vector3{(*f)[0], (*f)[1], (*f)[2]};
}

std::optional<Color> ContentJson::toColor(const nlohmann::json& j)
{
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // Seven characters are "#rrggbb", nine add the alpha pair. The length is tested first, so
        // s[0] is not read from an empty string.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
        const std::string_view hex(s.data() + 1, s.size() - 1);
        // Alpha starts at 1 and stays so when only three pairs follow: "#ff8000" fills the first
        // three entries with 1, about 0.502 and 0.
        std::array<float, 4> c{1.f, 1.f, 1.f, 1.f};
        for (std::size_t i = 0; i * 2 < hex.size(); ++i) {
            auto v = hexByte(hex.substr(i * 2, 2));
            if (!v) return std::nullopt;
            c[i] = *v;
        }
        return Color{c[0], c[1], c[2], c[3]};
    }
    if (j.is_array() && j.size() == 3) {
        auto f = floats(j, 3);
        if (!f) return std::nullopt;
        return Color{(*f)[0], (*f)[1], (*f)[2], 1.f};
    }
    // Whatever is left, including objects, numbers and arrays of another length, is refused by the
    // length and type check in floats.
    auto f = floats(j, 4);
    if (!f) return std::nullopt;
    return Color{(*f)[0], (*f)[1], (*f)[2], (*f)[3]};
}

std::optional<Rect> ContentJson::toRect(const nlohmann::json& j)
{
    auto f = floats(j, 4);
    if (!f) return std::nullopt;
    return Rect{(*f)[0], (*f)[1], (*f)[2], (*f)[3]};
}

nlohmann::json ContentJson::from(float v)
{
    // The shortest text that reads back as this float, kept as the double it spells.
    std::array<char, 32> buf{};
    // Widening 0.1f directly would store 0.10000000149011612; going through the text "0.1" stores
    // the double 0.1, which is written as short as it was spelled.
    auto end = std::to_chars(buf.data(), buf.data() + buf.size(), v).ptr;
    double d = 0;
    std::from_chars(buf.data(), end, d);
    // Whole values become integers, so 2.0f is written as 2. The 1e15 limit keeps the cast inside
    // int64_t and also keeps infinity out of it; NaN fails the first comparison.
    if (d == std::floor(d) && std::fabs(d) < 1e15) return static_cast<std::int64_t>(d);
    return d;
}

nlohmann::json ContentJson::from(Vector2 v) { return nlohmann::json::array({from(v.x), from(v.y)}); }

nlohmann::json ContentJson::from(Vector3 v) { return nlohmann::json::array({from(v.x), from(v.y), from(v.z)}); }

nlohmann::json ContentJson::from(Color c)
{
    std::array<unsigned, 4> bytes{};
    const std::array<float, 4> ch{c.r, c.g, c.b, c.a};
    bool exact = true;
    // Once a channel is inexact the && skips the rest and leaves their bytes at zero, so bytes may
    // be used only when exact is still true.
    for (std::size_t i = 0; i < 4; ++i) exact = exact && isByteExact(ch[i], bytes[i]);
    if (!exact) return nlohmann::json::array({from(c.r), from(c.g), from(c.b), from(c.a)});
    static constexpr char digits[] = "0123456789abcdef";
    std::string s = "#";
    // High digit first: 128 gives 8 and 0. Alpha is written even when opaque, so white becomes
    // "#ffffffff".
    for (unsigned b : bytes) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

nlohmann::json ContentJson::from(Rect r)
{
    return nlohmann::json::array({from(r.x), from(r.y), from(r.width), from(r.height)});
}

// The phrase carries its article so it fits straight into a sentence. Integers and floats are told
// apart, which explains why toInt refuses 1.5.
std::string ContentJson::kindOf(const nlohmann::json& j)
{
    switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::number_float: return "a number";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "an integer";
    default: return "a value";
    }
}

}  // namespace engine
