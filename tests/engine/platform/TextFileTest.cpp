#include "engine/platform/TextFile.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using platform_tests::TempFolder;

TEST(TextFileTest, ReadsBytesAsTheyAreAndReportsWhatCannotBeRead)
{
    const TempFolder folder;
    std::ofstream(folder / "a.txt", std::ios::binary) << "one\r\ntwo";
    std::filesystem::create_directory(folder / "folder.json");

    EXPECT_EQ(engine::TextFile::read(folder / "a.txt"), std::optional<std::string>("one\r\ntwo"));
    // Neither a missing file nor a directory in place of a file throws; both cannot be read.
    EXPECT_EQ(engine::TextFile::read(folder / "missing.txt"), std::nullopt);
    EXPECT_EQ(engine::TextFile::read(folder / "folder.json"), std::nullopt);
}
