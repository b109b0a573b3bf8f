/*
 * Checks localization texts and the ids that point at them, adding each finding to m_problems.
 * Require tests one id that some table refers to, while CheckRows walks the whole table and then
 * tests the ids the code itself uses. Both return silently when m_table is null. CheckCodeTexts
 * and CheckOfflineNote use the table without that test, so they must be reached through CheckRows.
 */
#include "data/validation/TextIdCheck.h"

#include "data/ContentFiles.h"
#include "data/DataTableExtension.h"
#include "data/validation/CodeTextIds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace GF {

namespace {

// The placeholders the code replaces (one "X" by the star count, "XX" and "YY" by numbers and
// names). They are the only Latin words a Chinese text may hold.
constexpr std::array<std::string_view, 3> kPlaceholders{"X", "XX", "YY"};
// The offline popup turns the one standalone "2" of this note into 10 (hours).
constexpr std::string_view kOfflineNote = "340003";

// Pairs a column's name for messages with a pointer to its getter, so one loop can treat the
// columns alike.
struct Language {
    const char* name;
    const std::string& (DRLocalization::*text)() const;
    bool chinese;
};
// Order matters: entry 0 is the reference the other columns are compared with, and
// CheckSpacesAndBreaks addresses entries 1 and 2 by index.
constexpr std::array<Language, 3> kLanguages{{
    {"ChineseSimplified", &DRLocalization::ChineseSimplified, true},
    {"ChineseTraditional", &DRLocalization::ChineseTraditional, true},
    {"English", &DRLocalization::English, false},
}};

// ASCII only, so no byte of a multi-byte UTF-8 character matches, and an accented letter ends a
// word.
bool IsLatin(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsPlaceholder(std::string_view word)
{
    return std::find(kPlaceholders.begin(), kPlaceholders.end(), word) != kPlaceholders.end();
}

// The runs of Latin letters in text, in order.
std::vector<std::string_view> LatinWords(std::string_view text)
{
    // The views point into the caller's text, which must outlive them. "XX/YY" gives "XX" and
    // "YY", but "XXX" stays one word and so is no placeholder.
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < text.size();) {
        if (!IsLatin(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsLatin(text[end])) ++end;
        words.push_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

// The code points of a text the table loader has already proven UTF-8.
std::vector<std::uint32_t> CodePoints(std::string_view text)
{
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length, and the mask below keeps its payload bits: 0x1F
        // for two bytes, 0x0F for three, 0x07 for four. For E4 B8 AD, 0xE4 gives 4, then 0x138,
        // then 0x4E2D.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t point = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
        // The bound on i + k stops a sequence cut off at the end from reading past the text.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        points.push_back(point);
        i += length;
    }
    return points;
}

// Han characters, CJK punctuation and full-width forms.
bool IsChineseScript(std::uint32_t point)
{
    // Curly quotes and the long dash (U+2014) lie outside these ranges, so English text may use
    // them.
    return (point >= 0x3000 && point <= 0x303F) || (point >= 0x3400 && point <= 0x4DBF) ||
           (point >= 0x4E00 && point <= 0x9FFF) || (point >= 0xF900 && point <= 0xFAFF) ||
           (point >= 0xFF00 && point <= 0xFFEF);
}

bool IsBlank(std::uint32_t point)
{
    return point == ' ' || point == '\t' || point == 0x3000;
}

std::size_t LineBreaks(std::string_view text)
{
    std::size_t count = 0;
    // Counts the two characters backslash and n, not a real newline byte. The search resumes two
    // characters on, past the whole match.
    for (std::size_t at = text.find("\\n"); at != std::string_view::npos; at = text.find("\\n", at + 2)) ++count;
    return count;
}

std::string Joined(const std::vector<std::string_view>& words)
{
    if (words.empty()) return "none";
    std::string out;
    for (std::string_view word : words) out += (out.empty() ? "" : " ") + std::string(word);
    return out;
}

}  // namespace

void TextIdCheck::Require(std::string_view file, const std::string& location, std::string_view id) const
{
    // Without a table there is nothing to look up, so the id goes unreported.
    if (m_table == nullptr) {
        return;
    }
    int number = 0;
    try {
        number = DataTableExtension::ParseInt(id);
    } catch (const std::invalid_argument&) {
        // Returning here keeps the placeholder value 0 from being looked up as if it were the id.
        m_problems.Add(std::string(file), location, "\"" + std::string(id) + "\" is not a localization id");
        return;
    }
    if (!m_table->HasDataRow(number)) {
        m_problems.Add(std::string(file), location, "localization id " + std::string(id) + " has no Localization row");
    }
}

void TextIdCheck::CheckRows(std::string_view file) const
{
    if (m_table == nullptr) {
        return;
    }
    for (const DRLocalization* row : m_table->GetAllDataRows()) {
        const std::string location = "Id " + std::to_string(row->Id());
        // An empty text doesn't end the row's checks. If only English is empty and the others hold
        // "XX", the row gets a placeholder problem as well.
        if (row->ChineseSimplified().empty()) {
            m_problems.Add(std::string(file), location, "ChineseSimplified is empty");
        }
        if (row->ChineseTraditional().empty()) {
            m_problems.Add(std::string(file), location, "ChineseTraditional is empty");
        }
        if (row->English().empty()) {
            m_problems.Add(std::string(file), location, "English is empty");
        }
        CheckPlaceholders(*row);
        CheckScripts(*row);
        CheckSpacesAndBreaks(*row);
    }
    CheckCodeTexts();
    CheckOfflineNote();
}

void TextIdCheck::CheckCodeTexts() const
{
    // Unlike Require, this doesn't catch a parse failure, so a malformed id in the constant lists
    // would throw out of CheckRows.
    const auto require = [this](std::string_view id) {
        const int number = DataTableExtension::ParseInt(id);
        if (!m_table->HasDataRow(number)) Problem(number, "missing; the game's code shows this text");
    };
    for (std::string_view id : kCodeTextIds) require(id);
    for (std::string_view id : kComputedTextIds) require(id);
}

void TextIdCheck::CheckPlaceholders(const DRLocalization& row) const
{
    // The views stay valid because the getters return references to strings held by the row.
    std::array<std::vector<std::string_view>, kLanguages.size()> found;
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        for (std::string_view word : LatinWords((row.*kLanguages[i].text)()))
            if (IsPlaceholder(word)) found[i].push_back(word);
        // Sorting makes word order irrelevant, since translations may reorder them, but keeps the
        // counts: "X XX" equals "XX X", while "X X" differs from "X".
        std::sort(found[i].begin(), found[i].end());
    }
    // Each column is compared with the first only, so an error in ChineseSimplified can show up as
    // two problems.
    for (std::size_t i = 1; i < kLanguages.size(); ++i) {
        if (found[i] != found[0]) {
            Problem(row.Id(), std::string("placeholders differ: ") + kLanguages[0].name + " has " + Joined(found[0]) +
                                  ", " + kLanguages[i].name + " has " + Joined(found[i]));
        }
    }
}

void TextIdCheck::CheckScripts(const DRLocalization& row) const
{
    for (const Language& language : kLanguages) {
        const std::string& text = (row.*language.text)();
        if (language.chinese) {
            std::vector<std::string_view> stray;
            // The match is exact and case-sensitive, so "x" and "XXX" are both stray.
            for (std::string_view word : LatinWords(text))
                if (!IsPlaceholder(word)) stray.push_back(word);
            if (!stray.empty()) {
                Problem(row.Id(), std::string(language.name) + ": Latin letters \"" + Joined(stray) +
                                      "\"; only the placeholders X, XX and YY may stand in a Chinese text");
            }
            continue;
        }
        // The script ranges are code points, so the bytes must be decoded before testing.
        const std::vector<std::uint32_t> points = CodePoints(text);
        if (std::any_of(points.begin(), points.end(), IsChineseScript)) {
            Problem(row.Id(), std::string(language.name) + ": holds Chinese characters or punctuation");
        }
    }
}

void TextIdCheck::CheckSpacesAndBreaks(const DRLocalization& row) const
{
    std::array<std::size_t, kLanguages.size()> breaks{};
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const std::string& text = (row.*kLanguages[i].text)();
        const std::vector<std::uint32_t> points = CodePoints(text);
        // The empty test must come first, as front and back are undefined on an empty vector.
        // Decoded points are needed to recognise the full-width space, which takes three bytes.
        if (!points.empty() && (IsBlank(points.front()) || IsBlank(points.back()))) {
            Problem(row.Id(), std::string(kLanguages[i].name) + ": starts or ends with a space");
        }
        breaks[i] = LineBreaks(text);
    }
    // Only the number of breaks is compared, not their positions: counts of 2, 2 and 1 give one
    // problem listing all three.
    if (breaks[1] != breaks[0] || breaks[2] != breaks[0]) {
        std::string counts;
        for (std::size_t i = 0; i < kLanguages.size(); ++i)
            counts += (i ? ", " : "") + std::string(kLanguages[i].name) + " " + std::to_string(breaks[i]);
        Problem(row.Id(), "line breaks differ: " + counts);
    }
}

void TextIdCheck::CheckOfflineNote() const
{
    const int id = DataTableExtension::ParseInt(kOfflineNote);
    const DRLocalization* row = m_table->GetDataRow(id);
    // A missing row has no text to examine, so nothing is reported here.
    if (row == nullptr) {
        return;
    }
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (const Language& language : kLanguages) {
        const std::string& text = (row->*language.text)();
        std::size_t twos = 0;
        std::size_t alone = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Scanning bytes works because an ASCII digit never occurs inside a multi-byte UTF-8
            // character.
            if (text[i] != '2') continue;
            ++twos;
            // A "2" is alone when neither neighbour is a digit; the text's ends count as
            // non-digits. "2 h" gives 1 and 1 and passes, "12 h" gives 1 and 0, and "2 or 12"
            // gives 2 and 1, so both of those are reported.
            if ((i == 0 || !isDigit(text[i - 1])) && (i + 1 == text.size() || !isDigit(text[i + 1]))) ++alone;
        }
        if (twos != 1 || alone != 1) {
            Problem(id, std::string(language.name) + ": needs exactly one \"2\", standing alone (the offline popup " +
                            "turns it into 10 hours); holds " + std::to_string(twos) + ", " +
                            std::to_string(alone) + " alone");
        }
    }
}

void TextIdCheck::Problem(int id, std::string message) const
{
    // Findings made through here are filed under the Localization table, whereas Require files
    // them under the table that holds the reference.
    m_problems.Add(ContentFiles::TableAsset("Localization"), "Id " + std::to_string(id), std::move(message));
}

}  // namespace GF
