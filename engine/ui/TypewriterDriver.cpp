#include "engine/ui/TypewriterDriver.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

// "<b>", "</color>", "<size=15>": a name of letters, an optional "=value", nothing else.
std::size_t tagLength(const std::string& s, std::size_t at)
{
    if (s[at] != '<') return 0;
    const std::size_t close = s.find('>', at + 1);
    if (close == std::string::npos) return 0;
    std::size_t i = at + 1;
    if (i < close && s[i] == '/') ++i;
    const std::size_t nameStart = i;
    while (i < close && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
    if (i == nameStart) return 0;
    if (i < close && s[i] != '=') return 0;
    if (s.find('<', at + 1) < close) return 0;
    return close - at + 1;
}

std::size_t codePointLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte counts on its own rather than stall the writer
}

}  // namespace

TypewriterDriver::TypewriterDriver(Setter setter, std::string text, bool richText)
    : m_setter(std::move(setter)), m_text(std::move(text))
{
    std::size_t i = 0;
    while (i < m_text.size()) {
        if (richText)
            if (const std::size_t tag = tagLength(m_text, i)) {
                i += tag;
                continue;
            }
        i = std::min(m_text.size(), i + codePointLength(static_cast<unsigned char>(m_text[i])));
        m_ends.push_back(i);
    }
}

std::string TypewriterDriver::prefix(std::size_t characters) const
{
    if (characters >= m_ends.size()) return m_text;
    return characters == 0 ? std::string() : m_text.substr(0, m_ends[characters - 1]);
}

void TypewriterDriver::begin()
{
    m_shown = 0;
    m_setter(std::string());
}

void TypewriterDriver::apply(float eased, long)
{
    const float count = float(m_ends.size());
    // A character appears once its whole share of the time has passed.
    const auto n = static_cast<std::size_t>(std::clamp(std::floor(eased * count + 1e-4f), 0.f, count));
    if (n == m_shown) return;
    m_shown = n;
    m_setter(prefix(n));
}

}  // namespace engine
