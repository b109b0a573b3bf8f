#pragma once

#include <string>
#include <string_view>

namespace engine {

// Measures how deep a template's text nests before it is parsed, so the recursive readers
// after it never meet more than Template::kMaxDepth objects or kMaxJsonDepth JSON levels
// (a template nested thousands deep would otherwise overflow the stack). Objects are the
// root and the entries of "children" arrays. Malformed text is left for the JSON parser.
class TemplateNesting {
public:
    static constexpr int kMaxJsonDepth = 400;

    // Throws ContentError naming the file, the line and column, and the limit passed.
    static void check(std::string_view text, const std::string& file);
};

}  // namespace engine
