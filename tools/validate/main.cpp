// validate <contentRoot>: checks the shipped content and prints one line per problem.
// validate --pacing <contentRoot>: prints the greedy buyer's minutes to each star per map.
#include "app/GameTypes.h"
#include "data/validation/ContentValidator.h"
#include "engine/platform/Log.h"

#include <iostream>
#include <string_view>

int main(int argc, char** argv)
{
    const bool pacing = argc == 3 && std::string_view(argv[1]) == "--pacing";
    if (argc != 2 && !pacing) {
        std::cerr << "usage: validate [--pacing] <contentRoot>\n";
        return 2;
    }
    // Every problem is printed below once; the loaders' own error log would repeat them.
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    app::RegisterGameTypes();
    GF::ContentValidator validator(argv[argc - 1]);
    const GF::ContentProblems& result = validator.Run();
    if (pacing) {
        std::cout << validator.PacingTable();
        return 0;
    }
    for (const GF::ContentProblem& problem : result.Problems()) {
        std::cout << problem.Text() << '\n';
    }
    for (const std::string& note : result.Notes()) {
        std::cout << "note: " << note << '\n';
    }
    std::cout << validator.Summary() << '\n';
    return result.Empty() ? 0 : 1;
}
