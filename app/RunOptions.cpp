/*
 * Turns the command line into a RunOptions value or an error text, and supplies the help text and
 * the default save folder. Parse starts from the defaults in the class, walks the arguments once
 * from left to right, and checks combinations only after the last one. It stops at the first
 * problem and prints nothing itself; main shows the error. When an option is repeated the last
 * value counts, except for --screenshot, which adds to a list.
 */
#include "app/RunOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

// Succeeds only when the number takes up the whole text: from_chars stops at the first character
// it cannot use, so "12x" leaves ptr short of end. It skips no leading space and takes no plus
// sign. Empty text fails, a value beyond the range of T is an error instead of wrapping round, and
// "-1" fails for the unsigned seed.
template <class T>
bool parseNumber(const std::string& text, T& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::filesystem::path RunOptions::DefaultSaveFolder()
{
    // A variable that is set but empty counts as unset. Without the test of its first character,
    // an empty XDG_DATA_HOME would give the relative path "drivingschool".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "drivingschool";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "drivingschool";
    return "save";
}

std::string RunOptions::Usage()
{
    // The save folder is worked out during the call, so the text shows the one this user's
    // environment leads to.
    return "usage: drivingschool [--content DIR] [--save DIR] [--language NAME] [--seed N] [--seconds S]\n"
           "                     [--window [--headless-render] [--screenshot SECONDS:FILE.png]...]\n"
           "                     [--script FILE|-] [--status] [--digest] [--verbose] [--version] [--help]\n"
           "  --content DIR    shipped data (default: content)\n"
           "  --save DIR       where the save and analytics files live (default: " +
           DefaultSaveFolder().string() +
           ")\n"
           "  --language NAME  device language: English, ChineseSimplified, ChineseTraditional\n"
           "  --seed N         seed of the game's random numbers\n"
           "  --seconds S      seconds of play after start-up (default: 10; with --window: until closed)\n"
           "  --window         play in a window (mouse = touch, keys held)\n"
           "  --headless-render  draw the window without a display (for screenshots)\n"
           "  --screenshot T:FILE  write what the window shows at game time T seconds as a PNG\n"
           "  --script FILE    play the player actions of FILE (JSON lines; - reads standard input),\n"
           "                   answering each with a JSON line; --seconds then plays on after it\n"
           "  --status         a line per minute of game time: money, students, capacity, stars\n"
           "  --digest         print a hash of the state of play at the end of the run\n"
           "  --verbose        show the game's information log\n";
}

std::optional<RunOptions> RunOptions::Parse(const std::vector<std::string>& args, std::string& error)
{
    RunOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--version") {
            options.showVersion = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
            continue;
        }
        if (arg == "--verbose" || arg == "--digest" || arg == "--status") {
            (arg == "--verbose" ? options.verbose : arg == "--digest" ? options.digest : options.status) = true;
            continue;
        }
        if (arg == "--window" || arg == "--headless-render") {
            (arg == "--window" ? options.window : options.headlessRender) = true;
            continue;
        }
        // Settled before a value is fetched, so an unknown option is reported as unknown even at
        // the end of the line. It also leaves --seconds as the only option that can reach the last
        // else below.
        const bool takesValue = arg == "--content" || arg == "--save" || arg == "--language" || arg == "--seed" ||
                                arg == "--seconds" || arg == "--screenshot" || arg == "--script";
        if (!takesValue) {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // Moves i onto the value so that the loop does not read it as an option. A leading dash is
        // no obstacle, which is how "-" reaches --script.
        const std::string& value = args[++i];
        if (arg == "--content") {
            options.content = value;
        } else if (arg == "--save") {
            options.save = value;
        } else if (arg == "--script") {
            options.script = value;
        } else if (arg == "--language") {
            options.language = value;
        } else if (arg == "--seed") {
            if (!parseNumber(value, options.seed)) {
                error = "--seed takes a whole number, not " + value;
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            // Splits at the first colon, so the file name may hold more of them:
            // "2.5:shots/a:b.png" gives 2.5 and "shots/a:b.png". The finite test is needed because
            // from_chars reads "inf" and "nan" as valid floats.
            const std::size_t colon = value.find(':');
            Screenshot shot{0.f, {}};
            if (colon == std::string::npos || colon + 1 >= value.size() ||
                !parseNumber(value.substr(0, colon), shot.gameTime) || !std::isfinite(shot.gameTime) ||
                shot.gameTime < 0.f) {
                error = "--screenshot takes SECONDS:FILE.png, not " + value;
                return std::nullopt;
            }
            shot.file = value.substr(colon + 1);
            options.screenshots.push_back(std::move(shot));
        } else {
            if (!parseNumber(value, options.seconds) || !std::isfinite(options.seconds) || options.seconds < 0.f) {
                error = "--seconds takes a number of seconds, not " + value;
                return std::nullopt;
            }
            // Tells a given length from the default of 10, which applies only to a headless run
            // without a script.
            options.secondsGiven = true;
        }
    }
    // Combinations wait until the loop is done, since either option may come first on the line.
    if (options.window && options.script) {
        error = "--script plays headless; it cannot be used with --window";
        return std::nullopt;
    }
    if (!options.window && (options.headlessRender || !options.screenshots.empty())) {
        error = std::string(options.headlessRender ? "--headless-render" : "--screenshot") + " needs --window";
        return std::nullopt;
    }
    return options;
}

}  // namespace app
