/*
 * Checks a sink that keeps tracked events in memory and, when given a path, also writes them to a
 * file as one JSON object per line. The first test writes through two sinks in turn and parses the
 * file line by line; the second has no path and looks only at memory.
 */
#include "engine/platform/AnalyticsSink.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using engine::AnalyticsSink;
using nlohmann::json;
using platform_tests::TempFolder;

namespace {

std::vector<std::string> readLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(AnalyticsSink, WritesOneJsonObjectPerLineAndKeepsEvents) {
    TempFolder folder;
    // Nothing here creates the logs folder, so the sink has to.
    const auto file = folder / "logs" / "analytics.jsonl";
    {
        AnalyticsSink sink(file);
        sink.track("af_login");
        sink.track("logintime", {{"times", "3"}});
        sink.track("Funnel", {{"Step", 12}, {"note", "quote \" and\nnewline 中文"}});
        // The bytes 0xff and 0xfe never occur in UTF-8, yet the event must still come out as a
        // line of valid JSON.
        sink.track("bad_utf8", {{"text", std::string("\xff\xfe", 2)}});
        ASSERT_EQ(sink.events().size(), 4u);
        EXPECT_EQ(sink.events()[1]["properties"]["times"], "3");
    }
    AnalyticsSink(file).track("second_run");  // appends, never truncates

    const auto lines = readLines(file);
    // Four events from the first sink and one from the second. A raw newline from the Funnel note
    // would split its event and raise the count.
    ASSERT_EQ(lines.size(), 5u);
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        ASSERT_TRUE(json::accept(line)) << line;
        const json event = json::parse(line);
        ASSERT_TRUE(event["event"].is_string());
        ASSERT_TRUE(event["properties"].is_object());
        ASSERT_TRUE(event["time"].is_number());
        EXPECT_GE(event["time"].get<double>(), 0.0);
        names.push_back(event["event"]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"af_login", "logintime", "Funnel", "bad_utf8", "second_run"}));
    EXPECT_EQ(json::parse(lines[2])["properties"]["note"], "quote \" and\nnewline 中文");
    EXPECT_EQ(json::parse(lines[0])["properties"], json::object());
}

TEST(AnalyticsSink, MemoryOnlyWithoutPath) {
    AnalyticsSink sink;
    sink.track("af_loading_start");
    ASSERT_EQ(sink.events().size(), 1u);
    EXPECT_EQ(sink.events()[0]["event"], "af_loading_start");
    EXPECT_TRUE(sink.file().empty());
}

}  // namespace
