/*
 * Puts a key-value store through the same checks in memory and on disk, then exposes the
 * file-backed one to what can go wrong with a file: a killed process, garbage contents, a damaged
 * page, a path taken by a folder and a lock held elsewhere. The parameterised fixture opens its
 * store in SetUp; the plain tests build a file in their own temporary folder. In the failure cases
 * open still returns a usable store and logs an error naming the path. An empty file() then means
 * that the store lives in memory only.
 */
#include "engine/platform/LogCapture.h"
#include "engine/platform/Prefs.h"
#include "tests/engine/platform/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;
using platform_tests::TempFolder;

namespace {

// Binary mode keeps the bytes unconverted. A file that cannot be opened gives an empty string, not
// an error.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the bytes are written out before the
// caller opens the file as a store. Existing contents are replaced.
void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Each behaviour runs on a memory store and on a file-backed one.
class PrefsStore : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { prefs = GetParam() ? Prefs::open(folder / "prefs.db") : Prefs::inMemory(); }

    // Declared before prefs so that it is destroyed after it: the store closes its file before the
    // folder is removed.
    TempFolder folder;
    std::unique_ptr<Prefs> prefs;
};

INSTANTIATE_TEST_SUITE_P(Stores, PrefsStore, testing::Bool(),
                         [](const auto& test) { return test.param ? "File" : "Memory"; });

TEST_P(PrefsStore, RoundTripsEachKind) {
    // The default passed to the getters below, 42, is not among the values, so a lost write cannot
    // pass for a stored one.
    const int ints[] = {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (int value : ints) {
        prefs->setInt("int", value);
        EXPECT_EQ(prefs->getInt("int", 42), value);
    }
    // 1e-38f and denorm_min are subnormal, so a short decimal text form or a flush to zero would
    // change them.
    const float floats[] = {0.1f, -120.5f, 1e-38f, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min()};
    for (float value : floats) {
        prefs->setFloat("float", value);
        EXPECT_EQ(prefs->getFloat("float", 42.f), value);  // bit-exact, not approximately
    }
    // The explicit length of 10 keeps the zero byte and what follows it; built from the literal
    // alone, the string would end at "nul".
    const std::string strings[] = {"", "plain", "简体中文", std::string("nul\0inside", 10),
                                   "'); DROP TABLE prefs; --", "line\nbreak"};
    for (const std::string& value : strings) {
        prefs->setString("string", value);
        EXPECT_EQ(prefs->getString("string", "default"), value);
    }
    // Keys are data too.
    prefs->setInt("Login03/07/2024", 1);
    prefs->setInt("' OR 1=1 --", 7);
    prefs->setInt("", 3);
    EXPECT_EQ(prefs->getInt("Login03/07/2024"), 1);
    EXPECT_EQ(prefs->getInt("' OR 1=1 --"), 7);
    EXPECT_EQ(prefs->getInt(""), 3);
}

TEST_P(PrefsStore, MissingOrOtherKindReadsAsDefault) {
    EXPECT_EQ(prefs->getInt("absent", 5), 5);
    EXPECT_EQ(prefs->getFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(prefs->getString("absent", "x"), "x");

    prefs->setInt("i", 12);
    prefs->setFloat("f", 1.5f);
    // "12" would parse as a number, yet getInt and getFloat must give their defaults for it below:
    // a value is not converted between kinds.
    prefs->setString("s", "12");
    EXPECT_EQ(prefs->getFloat("i", -1.f), -1.f);
    EXPECT_EQ(prefs->getString("i", "d"), "d");
    EXPECT_EQ(prefs->getInt("f", -1), -1);
    EXPECT_EQ(prefs->getString("f", "d"), "d");
    EXPECT_EQ(prefs->getInt("s", -1), -1);
    EXPECT_EQ(prefs->getFloat("s", -1.f), -1.f);

    // A set replaces the kind as well as the value.
    prefs->setString("i", "now text");
    EXPECT_EQ(prefs->getInt("i", -1), -1);
    EXPECT_EQ(prefs->getString("i"), "now text");
}

TEST_P(PrefsStore, HasKeyDeleteAndDeleteAll) {
    prefs->setInt("b", 1);
    prefs->setString("a", "x");
    prefs->setFloat("c", 0.f);
    EXPECT_TRUE(prefs->hasKey("a"));
    EXPECT_FALSE(prefs->hasKey("A"));
    // Inserted as b, a, c but listed in sorted order. The extra parentheses keep the macro from
    // splitting its arguments at the commas in the braces.
    EXPECT_EQ(prefs->keys(), (std::vector<std::string>{"a", "b", "c"}));

    prefs->deleteKey("b");
    prefs->deleteKey("never there");
    EXPECT_FALSE(prefs->hasKey("b"));
    EXPECT_EQ(prefs->getInt("b", 9), 9);
    EXPECT_EQ(prefs->keys(), (std::vector<std::string>{"a", "c"}));

    prefs->deleteAll();
    EXPECT_TRUE(prefs->keys().empty());
    EXPECT_FALSE(prefs->hasKey("a"));
    prefs->setInt("after", 1);  // still usable
    EXPECT_EQ(prefs->getInt("after"), 1);
}

TEST(PrefsFile, ValuesSurviveClosingAndReopening) {
    TempFolder folder;
    const auto file = folder / "nested" / "save" / "prefs.db";  // folders created on demand
    {
        auto prefs = Prefs::open(file);
        EXPECT_EQ(prefs->file(), file);
        prefs->setInt("Map1Money", 1500);
        prefs->setFloat("GameTime", 120.5f);
        // This number is far beyond the range of int, so it is kept as text.
        prefs->setString("OfflineTime", "639028656000000000");
        prefs->setInt("gone", 1);
        prefs->deleteKey("gone");
    }
    // The first store was closed at the end of the block above, so these values can come only from
    // the file.
    auto prefs = Prefs::open(file);
    EXPECT_EQ(prefs->getInt("Map1Money"), 1500);
    EXPECT_EQ(prefs->getFloat("GameTime"), 120.5f);
    EXPECT_EQ(prefs->getString("OfflineTime"), "639028656000000000");
    EXPECT_FALSE(prefs->hasKey("gone"));
}

TEST(PrefsFile, ValueSurvivesProcessKilledRightAfterSet) {
    TempFolder folder;
    const auto file = folder / "prefs.db";
    // The child dies without running a destructor: its store is not closed, and its copy of folder
    // does not delete the directory that the parent reads below. Whatever the parent finds was
    // therefore handed to the system before the kill.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto prefs = Prefs::open(file);
        for (int i = 0; i < 50; ++i) {
            prefs->setInt(fmt::format("k{}", i), i);
        }
        prefs->setString("last", "written");
        raise(SIGKILL);
        _exit(0);  // not reached
    }
    int status = 0;
    // Waiting here makes sure the child is gone before its file is reopened. The next two checks
    // rule out an ordinary exit, which could have closed the store normally.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    auto prefs = Prefs::open(file);
    EXPECT_EQ(prefs->getString("last"), "written");
    for (int i = 0; i < 50; ++i) {
        // Defaulting to -1 keeps a lost k0 from looking like its stored 0.
        EXPECT_EQ(prefs->getInt(fmt::format("k{}", i), -1), i);
    }
}

TEST(PrefsFile, CorruptFileIsMovedAsideAndReplacedByAnEmptyStore) {
    TempFolder folder;
    const auto file = folder / "prefs.db";
    std::string garbage(8192, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        // A repeatable pattern that begins 7, 138, 18 and so does not match the header text of an
        // SQLite file.
        garbage[i] = static_cast<char>((i * 131 + 7) % 251);
    }
    writeFile(file, garbage);

    {
        LogCapture log;
        auto prefs = Prefs::open(file);
        EXPECT_TRUE(log.contains(LogLevel::Error, file.string()));
        EXPECT_EQ(readFile(folder / "prefs.db.corrupt-1"), garbage);
        EXPECT_TRUE(prefs->keys().empty());
        EXPECT_EQ(prefs->file(), file);
        prefs->setInt("fresh", 1);
    }
    // The temporary store closes at the end of this statement, which frees the file to be
    // overwritten below.
    EXPECT_EQ(Prefs::open(file)->getInt("fresh"), 1);  // the new store is a real file

    // A second damaged file does not overwrite the first one kept aside.
    writeFile(file, "not a database either, but long enough to look like a header......");
    LogCapture log;
    EXPECT_TRUE(Prefs::open(file)->keys().empty());
    EXPECT_TRUE(log.contains(LogLevel::Error, file.string()));
    EXPECT_EQ(readFile(folder / "prefs.db.corrupt-1"), garbage);
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db.corrupt-2"));
}

TEST(PrefsFile, DamagedPageIsCaughtAtOpen) {
    TempFolder folder;
    const auto file = folder / "prefs.db";
    {
        auto prefs = Prefs::open(file);
        // 200 values of 100 bytes make 20,000 bytes, enough to take the file past the 8192 bytes
        // required below.
        for (int i = 0; i < 200; ++i) {
            prefs->setString(fmt::format("key{}", i), std::string(100, 'v'));
        }
    }  // closing checkpoints the log into the database file
    std::string bytes = readFile(file);
    ASSERT_GT(bytes.size(), 8192u);
    // Bytes 0 to 4095 stay as they were, so the file still begins like a valid database and only a
    // look past the header finds the damage.
    for (std::size_t i = 4096; i < 8192; ++i) {
        bytes[i] = static_cast<char>(0xA5);  // a page past the header
    }
    writeFile(file, bytes);

    LogCapture log;
    auto prefs = Prefs::open(file);
    EXPECT_TRUE(log.contains(LogLevel::Error, file.string()));
    EXPECT_TRUE(prefs->keys().empty());
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db.corrupt-1"));
}

TEST(PrefsFile, UnopenablePathGivesAWorkingMemoryStore) {
    TempFolder folder;
    const auto file = folder / "taken";
    std::filesystem::create_directory(file);  // a folder where the file should be

    LogCapture log;
    auto prefs = Prefs::open(file);
    EXPECT_TRUE(log.contains(LogLevel::Error, file.string()));
    EXPECT_TRUE(prefs->file().empty());
    EXPECT_TRUE(std::filesystem::is_directory(file));  // left alone, not moved aside
    prefs->setInt("still", 2);
    EXPECT_EQ(prefs->getInt("still"), 2);
}

TEST(PrefsFile, FileLockedByAnotherProgramIsLeftInPlace) {
    TempFolder folder;
    const auto file = folder / "prefs.db";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // CREATE TABLE commits on its own and leaves a valid database. The exclusive transaction then
    // stays open and keeps other connections out until the COMMIT at the end.
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE t (x); BEGIN EXCLUSIVE; INSERT INTO t VALUES (1);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);

    LogCapture log;
    auto prefs = Prefs::open(file);  // waits out the busy timeout
    EXPECT_TRUE(log.contains(LogLevel::Error, file.string()));
    // A lock is not damage: moving the file aside here would pull it away from the connection that
    // is still writing to it.
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.db.corrupt-1"));
    EXPECT_TRUE(prefs->file().empty());
    prefs->setInt("meanwhile", 1);
    EXPECT_EQ(prefs->getInt("meanwhile"), 1);

    // The commit has to succeed, which shows that the other connection's work was not disturbed.
    EXPECT_EQ(sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
}

}  // namespace
