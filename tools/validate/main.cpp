// validate <contentRoot>: checks the shipped content and prints one line per problem.
#include "app/GameTypes.h"
#include "data/validation/ContentValidator.h"
#include "engine/platform/Log.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: validate <contentRoot>\n";
        return 2;
    }
    // Every problem is printed below once; the loaders' own error log would repeat them.
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    app::RegisterGameTypes();
    GF::ContentValidator validator(argv[1]);
    const GF::ContentProblems& result = validator.Run();
    for (const GF::ContentProblem& problem : result.Problems()) {
        std::cout << problem.Text() << '\n';
    }
    for (const std::string& note : result.Notes()) {
        std::cout << "note: " << note << '\n';
    }
    std::cout << validator.Summary() << '\n';
    return result.Empty() ? 0 : 1;
}
