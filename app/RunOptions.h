#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What `drivingschool` was asked to do, read from its command line.
class RunOptions {
public:
    // nullopt with error set when the line cannot be read.
    static std::optional<RunOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();

    // Where saves go when --save is not given: $XDG_DATA_HOME or ~/.local/share, else ./save.
    static std::filesystem::path DefaultSaveFolder();

    std::filesystem::path content = "content";
    std::filesystem::path save = DefaultSaveFolder();
    std::string language;  // empty: English
    uint64_t seed = 0;
    float seconds = 10.f;  // played after start-up
    bool secondsGiven = false;
    // The window front-end: until the window is closed, or for `seconds` when given.
    bool window = false;
    bool headlessRender = false;  // the window drawn without a display
    struct Screenshot {
        float gameTime;
        std::filesystem::path file;
    };
    std::vector<Screenshot> screenshots;
    bool digest = false;  // print the state digest at the end of the run
    // Player actions as JSON lines ("-": standard input), each answered with a JSON line.
    std::optional<std::filesystem::path> script;
    bool status = false;  // a line per game minute
    bool verbose = false;
    bool showVersion = false;
    bool showHelp = false;
};

}  // namespace app
