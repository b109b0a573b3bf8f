/*
 * Checks that every localization id quoted in the game's sources is also in kCodeTextIds.
 * QuotedIds walks the game folders, strips the comments from each source with WithoutComments and
 * collects the quoted numbers with the file they were found in. The test then looks each one up in
 * the list. The check runs one way only: a listed id that no source quotes passes.
 */
#include "data/validation/CodeTextIds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The game's own folders; the engine knows no text of the game.
constexpr const char* kGameFolders[] = {"app", "data", "framework", "minigames", "simulation", "stations", "ui"};

// The source without its comments, which may quote ids they explain. String and character
// literals are kept whole, raw strings too, so a "//" inside one is no comment.
std::string WithoutComments(const std::string& source)
{
    std::string code;
    for (std::size_t i = 0; i < source.size();) {
        const char c = source[i];
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        if (c == '/' && next == '/') {
            // The newline itself is left for the next round and kept; without one, find gives npos
            // and min turns that into the end of the source.
            i = std::min(source.find('\n', i), source.size());
        } else if (c == '/' && next == '*') {
            const std::size_t end = source.find("*/", i + 2);
            // A comment that is never closed drops the rest of the source.
            i = end == std::string::npos ? source.size() : end + 2;
        } else if (c == 'R' && next == '"') {
            // A raw string ends only at its own delimiter: for R"x(a)x" the text between quote and
            // bracket is x, so the end searched for is )x" and quotes inside do not end it.
            const std::size_t open = source.find('(', i + 2);
            const std::string close = ")" + source.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = open == std::string::npos ? open : source.find(close, open);
            const std::size_t stop = end == std::string::npos ? source.size() : end + close.size();
            code.append(source, i, stop - i);
            i = stop;
        } else if (c == '"' || c == '\'') {
            // A backslash skips two characters, so an escaped quote does not end the literal. A
            // newline does end it, which keeps a lone quote mark from swallowing the lines below.
            // The skip can step past the end of the source, hence the min after the loop.
            std::size_t end = i + 1;
            while (end < source.size() && source[end] != c && source[end] != '\n') end += source[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, source.size());
            code.append(source, i, end - i);
            i = end;
        } else {
            code += c;
            ++i;
        }
    }
    return code;
}

// Every quoted localization id (5 to 8 digits) in the game's sources, with the first file
// that quotes it.
std::map<std::string, std::string> QuotedIds(const fs::path& root)
{
    // The quotes are part of the pattern, so the digits must be the whole literal: "220006"
    // matches, while a longer text containing 220006 does not.
    static const std::regex quoted("\"([0-9]{5,8})\"");
    // The list is left out of the search, since ids quoted there would count as used by the code.
    const fs::path list = fs::path("data") / "validation" / "CodeTextIds.h";
    std::map<std::string, std::string> ids;
    for (const char* folder : kGameFolders) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            const fs::path relative = fs::relative(entry.path(), root);
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h") || relative == list) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string code = WithoutComments(text.str());
            // The iterators point into code, so it has to be a named string that lives through the
            // loop. Group 1 is the id without its quotes, and try_emplace keeps the file already
            // noted for an id.
            for (auto it = std::sregex_iterator(code.begin(), code.end(), quoted); it != std::sregex_iterator(); ++it)
                ids.try_emplace((*it)[1].str(), relative.string());
        }
    }
    return ids;
}

TEST(CodeTextIdsTest, EveryIdTheCodeQuotesIsListed)
{
    const std::map<std::string, std::string> quoted = QuotedIds(DS_SOURCE_DIR);
    // With no ids found, the loop below would pass without checking anything, for example with a
    // wrong source folder.
    ASSERT_FALSE(quoted.empty()) << "no game sources under " << DS_SOURCE_DIR;
    const std::set<std::string_view> listed(std::begin(GF::kCodeTextIds), std::end(GF::kCodeTextIds));
    for (const auto& [id, file] : quoted)
        EXPECT_TRUE(listed.contains(id)) << file << " shows text " << id << "; add it to data/validation/CodeTextIds.h";
}

}  // namespace
