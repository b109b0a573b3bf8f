#pragma once

#include <string>

namespace GF {

// One fault the content validator found: the file, where in it, and what is wrong.
struct ContentProblem {
    std::string file;
    std::string location;
    std::string message;

    std::string Text() const
    {
        std::string text = file;
        if (!location.empty()) {
            text += ": " + location;
        }
        return text + ": " + message;
    }
};

}  // namespace GF
