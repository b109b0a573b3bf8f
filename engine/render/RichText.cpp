/*
 * Turns a label's string into a flat list of code points, each stamped with the colour and size in
 * force where it stands. parse walks the bytes once with one stack for colours and one for sizes:
 * an opening tag pushes, a closing tag pops, and whatever is not a recognised tag goes through
 * decode as ordinary text. The helpers in the unnamed namespace read the value of a colour tag.
 */
#include "engine/render/RichText.h"

#include "engine/core/ContentJson.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>

namespace engine {
namespace {

std::optional<Color> namedColour(std::string_view name)
{
    struct Named {
        std::string_view name;
        Color colour;
    };
    static constexpr std::array<Named, 14> names{{
        {"black", {0, 0, 0, 1}},         {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
        {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},       {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},  {"brown", {0.65f, 0.16f, 0.16f, 1}},
    }};
    // The match is exact and case-sensitive: "Red" gives nullopt, which makes parse leave the tag
    // in the text.
    for (const Named& n : names)
        if (n.name == name) return n.colour;
    return std::nullopt;
}

std::optional<Color> parseColour(std::string_view value)
{
    // Quotes are stripped only as a matching pair. The size check keeps a lone quote from serving
    // as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') return ContentJson::toColor(nlohmann::json(std::string(value)));
    return namedColour(value);
}

}  // namespace

char32_t RichText::decode(std::string_view text, std::size_t& at)
{
    // `at` must be inside the text. The lead byte is consumed before it is judged, so even a bad
    // byte moves `at` on and the loop in parse ends.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t code = 0;
    // The high bits of the lead tell how many bytes follow: 0xC3 0xA9 has one, keeps 3 from the
    // lead, and gives (3 << 6) | 0x29 = 0xE9.
    if ((lead >> 5) == 0x6) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead >> 4) == 0xE) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead >> 3) == 0x1E) {
        extra = 3;
        code = lead & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks the sequence is not consumed, so a plain letter after a cut-off
        // sequence is still read by the next call.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) >> 6) != 0x2) return 0xFFFD;
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return code;
}

std::vector<RichText::Character> RichText::parse(std::string_view text, bool rich, Color colour, int size)
{
    std::vector<Character> out;
    out.reserve(text.size());
    // The bottom entry of each stack is the label's own value and is never popped, so back() is
    // valid and a surplus closing tag is simply swallowed.
    std::vector<Color> colours{colour};
    std::vector<int> sizes{size};
    std::size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                const bool closing = !tag.empty() && tag.front() == '/';
                if (closing) tag.remove_prefix(1);
                const std::size_t eq = tag.find('=');
                const std::string_view name = tag.substr(0, eq);
                const std::string_view value = eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
                bool known = true;
                if (name == "b" || name == "i") {
                    known = eq == std::string_view::npos;
                } else if (name == "color") {
                    if (closing) {
                        if (colours.size() > 1) colours.pop_back();
                    } else if (auto c = parseColour(value)) {
                        // The tag's own alpha goes with the label's.
                        colours.push_back({c->r, c->g, c->b, c->a * colour.a});
                    } else {
                        known = false;
                    }
                } else if (name == "size") {
                    // The whole value must be a positive number: "12" is pushed, while "12px", "0"
                    // and "-3" leave the tag as text.
                    int v = 0;
                    if (closing) {
                        if (sizes.size() > 1) sizes.pop_back();
                    } else if (auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
                               ec == std::errc() && p == value.data() + value.size() && v > 0) {
                        sizes.push_back(v);
                    } else {
                        known = false;
                    }
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // For a '<' that opens no known tag only that one character is taken, so "<<b>" yields '<'
        // and the <b> after it is still recognised.
        const char32_t code = decode(text, i);
        out.push_back({code, colours.back(), sizes.back()});
    }
    return out;
}

}  // namespace engine
