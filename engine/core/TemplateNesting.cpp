/*
 * Scans the raw text of a template once, character by character, keeping a stack of open brackets
 * and a count of open template objects. An opening bracket that passes either limit throws a
 * ContentError with its position, which is worked out only then. Strings are skipped whole, so
 * brackets inside them do not count, and the last one is remembered to recognise a "children"
 * array.
 */
#include "engine/core/TemplateNesting.h"

#include "engine/core/ContentError.h"
#include "engine/core/Template.h"

#include <fmt/format.h>

#include <vector>

namespace engine {

static_assert(TemplateNesting::kMaxJsonDepth >= 2 * Template::kMaxDepth,
              "every object of a template takes two JSON levels");

namespace {

struct Level {
    bool array = false;
    bool children = false;  // an array under the key "children"
    bool object = false;    // a template object (root or child), counted for the object depth
};

// Line and column of a byte offset; columns count characters, as an editor shows them.
std::pair<int, int> positionOf(std::string_view text, std::size_t at)
{
    // Lines and columns both start at 1.
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < at; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    int column = 1;
    // UTF-8 continuation bytes, 10xxxxxx in binary, are not counted, so a two-byte letter moves
    // the column by one.
    for (std::size_t i = lineStart; i < at; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
    return {line, column};
}

}  // namespace

void TemplateNesting::check(std::string_view text, const std::string& file)
{
    std::vector<Level> levels;
    // Objects open at this point, not objects in total: siblings do not add up, since each closing
    // bracket takes its object off again.
    int objects = 0;
    std::string_view lastKey;  // the last string seen, the key when a value follows
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t start = i + 1;
            // A backslash skips the character after it, so an escaped quote does not end the
            // string. In unfinished text this can carry i past the end, which is why the length
            // below is clamped.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            lastKey = text.substr(start, std::min(i, text.size()) - start);
            continue;
        }
        if (c == '{' || c == '[') {
            Level level;
            level.array = c == '[';
            if (level.array) {
                // The parent must be an object for the last string to be a key. In {"children":
                // [{}]} the array is marked and the inner object counts as the second one.
                level.children = !levels.empty() && !levels.back().array && lastKey == "children";
            } else {
                level.object = levels.empty() || levels.back().children;
                if (level.object && ++objects > Template::kMaxDepth) {
                    auto [line, column] = positionOf(text, i);
                    throw ContentError(file, fmt::format("objects nest deeper than {} levels", Template::kMaxDepth),
                                       line, column);
                }
            }
            levels.push_back(level);
            if (static_cast<int>(levels.size()) > kMaxJsonDepth) {
                auto [line, column] = positionOf(text, i);
                throw ContentError(file, fmt::format("JSON nests deeper than {} levels", kMaxJsonDepth), line, column);
            }
            // Cleared so that a key cannot be taken for that of a later bracket.
            lastKey = {};
        } else if (c == '}' || c == ']') {
            if (levels.empty()) return;  // malformed; the parser says where
            if (levels.back().object) --objects;
            levels.pop_back();
            lastKey = {};
        } else if (c == ',') {
            lastKey = {};
        }
    }
}

}  // namespace engine
