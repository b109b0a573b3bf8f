/*
 * Tests the encrypted local store from both sides: through its own GetItem and SetItem, and by
 * opening its files with a separate OpenSSL decryption, so an error made alike in writing and
 * reading can't hide. Values are cached in memory, so a test that means to read a file first
 * restarts the engine or clears the cache. Unusable files, names, kinds and key settings must end
 * in a LocalStorageError. The LocalStorageShipped tests build a harness of their own because they
 * need other content folders.
 */
#include "framework/util/ServicesHarness.h"

#include "engine/platform/LogCapture.h"
#include "framework/util/Crypto.h"
#include "framework/util/LocalStorage.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using servicestest::ServicesHarness;
using servicestest::ServicesTest;
using Store = GF::GFUtil::LocalStorage;

namespace {

// A record kept as its own JSON, not wrapped.
struct Profile {
    std::string Name;
    int Level = 1;

    // Self is deduced, so the same member list serves a const record and one that can be changed.
    // The order of the calls is the order of the members in the stored JSON.
    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("Name", self.Name);
        v("Level", self.Level);
    }
};

std::string fixtureKey()
{
    const std::string text =
        ServicesHarness::readFile(servicestest::servicesContent() / "Assets/GameMain/Configs/LocalStore.key");
    // AES-256 takes exactly 32 key bytes, so anything after them, such as a line end, is left off.
    return text.substr(0, 32);
}

// Reads a store file the long way round, with OpenSSL's EVP calls and nothing of the store:
// Base64 text -> AES-256-ECB cipher text -> PKCS7-padded plain text.
std::string decryptIndependently(const std::string& base64, const std::string& key)
{
    // Base64 turns four characters into three bytes, so a buffer of the text's own size is more
    // than enough.
    std::string cipher(base64.size(), '\0');
    const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(cipher.data()),
                                        reinterpret_cast<const unsigned char*>(base64.data()),
                                        static_cast<int>(base64.size()));
    if (decoded < 0) return "<not base64>";
    std::size_t padding = 0;
    for (auto it = base64.rbegin(); it != base64.rend() && *it == '='; ++it) ++padding;
    // EVP_DecodeBlock counts the padding as decoded zero bytes, so they are taken off here. For
    // example, 24 characters ending in "==" decode to 18 bytes, less 2 is 16, one AES block.
    cipher.resize(static_cast<std::size_t>(decoded) - padding);

    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // OpenSSL asks for room for one extra block beyond the input when decrypting.
    std::string plain(cipher.size() + 16, '\0');
    int n = 0;
    int tail = 0;
    // The calls must run in this order, and the first failure stops the chain. ECB uses no IV,
    // hence the null argument. The final call checks the PKCS7 padding, so a wrong key or damaged
    // text normally fails there.
    const bool ok =
        EVP_DecryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                           nullptr) == 1 &&
        EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &n,
                          reinterpret_cast<const unsigned char*>(cipher.data()), static_cast<int>(cipher.size())) == 1 &&
        EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + n, &tail) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return "<not our cipher text>";
    // The update holds the last block back until its padding can be checked, and the final call
    // delivers it. For {"data":5}, 10 characters in one 16-byte block, n is 0 and tail is 10.
    plain.resize(static_cast<std::size_t>(n + tail));
    return plain;
}

class LocalStorageTest : public ServicesTest {
protected:
    std::filesystem::path fileOf(const std::string& key) const { return saveFolder() / ("ls_" + key + ".json"); }
    // If decryption fails this yields a text in angle brackets, which matches no JSON and shows
    // the cause in the test output.
    std::string storedJson(const std::string& key) const { return decryptIndependently(readFile(fileOf(key)), fixtureKey()); }
};

}  // namespace

TEST_F(LocalStorageTest, FreshReadWritesTheDefaultAndALaterRunReadsTheNewValue)
{
    EXPECT_FALSE(std::filesystem::exists(fileOf("Coins")));
    EXPECT_EQ(Store::GetItem("Coins", 5), 5);
    ASSERT_TRUE(std::filesystem::exists(fileOf("Coins")));
    EXPECT_EQ(storedJson("Coins"), R"({"data":5})");

    Store::SetItem("Coins", 7);
    EXPECT_EQ(Store::GetItem("Coins", 5), 7) << "the cached value was replaced";
    EXPECT_EQ(storedJson("Coins"), R"({"data":7})");

    // The restart clears the cache, so 7 has to come from the file. The default of 5 would show up
    // if the file were ignored.
    makeEngine();
    EXPECT_EQ(Store::GetItem("Coins", 5), 7);
}

TEST_F(LocalStorageTest, EveryKindRoundTripsThroughTheCipher)
{
    Store::SetItem("Name", "驾校 \"one\"");
    Store::SetItem("Ratio", 0.25);
    Store::SetItem("Sound", false);
    // Written as a subtraction because 2147483648 does not fit an int: the direct form would have
    // a wider type and be stored as another kind.
    Store::SetItem("Big", -2147483647 - 1);
    Store::SetItem("Profile", Profile{"Lin", 4});

    // What an outside reader finds in the files.
    EXPECT_EQ(storedJson("Name"), R"({"data":"驾校 \"one\""})");
    EXPECT_EQ(storedJson("Ratio"), R"({"data":0.25})");
    EXPECT_EQ(storedJson("Sound"), R"({"data":false})");
    EXPECT_EQ(storedJson("Big"), R"({"data":-2147483648})");
    EXPECT_EQ(storedJson("Profile"), R"({"Name":"Lin","Level":4})") << "a record is its own JSON";

    makeEngine();  // nothing cached: every value comes from its file
    // The type is named because a bare "" would be taken as a character pointer. Each default
    // differs from the stored value, so a read that fell back to its default would fail the test.
    EXPECT_EQ(Store::GetItem<std::string>("Name", ""), "驾校 \"one\"");
    EXPECT_DOUBLE_EQ(Store::GetItem("Ratio", 1.0), 0.25);
    EXPECT_FALSE(Store::GetItem("Sound", true));
    EXPECT_EQ(Store::GetItem("Big", 0), -2147483647 - 1);
    const Profile profile = Store::GetItem("Profile", Profile{});
    EXPECT_EQ(profile.Name, "Lin");
    EXPECT_EQ(profile.Level, 4);
}

TEST_F(LocalStorageTest, AFileThatIsNotOursIsReportedAndLeftAsItIs)
{
    // A file written with the shipped key by a build with another key setting.
    Store::SetItem("Other", 3);
    const std::string otherCipher = readFile(fileOf("Other"));
    // The new first character changes at most six bits of the first cipher byte, but AES then
    // turns the whole 16-byte block into noise. As {"data":3} fits in one block, nothing readable
    // is left.
    const std::string broken = "A" + otherCipher.substr(1);

    struct Case {
        const char* name;
        std::string content;
        // When false, the read as a Profile is left out: {"data":3} is a valid JSON object that
        // merely lacks the record's members.
        bool badForARecord = true;
    };
    // The short cipher text loses its last four characters: 24 become 20, which decode to 15 bytes
    // and no longer fill a block. The number 1e999 is larger than a double can hold, and it stands
    // under both data and Level so that the wrapped read and the record read each meet it.
    const std::vector<Case> cases = {
        {"not Base64", "hello, world"},
        {"empty", ""},
        {"Base64 of plain text", "eyJkYXRhIjo1fQ=="},  // {"data":5} without the cipher
        {"cipher text cut short", otherCipher.substr(0, otherCipher.size() - 4)},
        {"one byte changed", broken},
        // Ours, but the JSON library refuses the number.
        {"our cipher, a number out of range", GF::GFUtil::Crypto::ToBase64(GF::GFUtil::Crypto::Encrypt(R"({"data":1e999,"Level":1e999})"))},
        // An int asked for as a string; a record reads members it knows and there are none.
        {"our cipher, another kind", otherCipher, false},
    };
    for (const Case& c : cases) {
        writeFile(fileOf("Foreign"), c.content);
        Store::ClearCache();
        EXPECT_THROW(Store::GetItem<std::string>("Foreign", "default"), GF::LocalStorageError) << c.name;
        // A read of an absent key writes the default, so this makes sure a failed read does not do
        // the same and overwrite what the player had.
        EXPECT_EQ(readFile(fileOf("Foreign")), c.content) << c.name << ": the file is untouched";
        if (c.badForARecord) {
            EXPECT_THROW(Store::GetItem("Foreign", Profile{}), GF::LocalStorageError) << c.name;
        }
        EXPECT_EQ(readFile(fileOf("Foreign")), c.content) << c.name;
    }
}

// Inputs the local-store fuzzer kept: "<kind>\n<plain stored JSON>", each a file this store
// must refuse with its own error.
TEST_F(LocalStorageTest, FuzzReproducersAreRefusedWithTheStoresOwnError)
{
    for (const auto& entry : std::filesystem::directory_iterator(DS_FIXTURES_DIR "/fuzz/localstore")) {
        const std::string input = readFile(entry.path());
        // Only the first line break separates the kind from the JSON, which may contain more of
        // them.
        const std::size_t newline = input.find('\n');
        ASSERT_NE(newline, std::string::npos) << entry.path();
        const std::string kind = input.substr(0, newline);
        // The input is encrypted properly, so the store gets past its cipher and meets the bad
        // JSON itself.
        writeFile(fileOf("Fuzzed"), GF::GFUtil::Crypto::ToBase64(GF::GFUtil::Crypto::Encrypt(input.substr(newline + 1))));
        Store::ClearCache();
        if (kind == "double")
            EXPECT_THROW(Store::GetItem<double>("Fuzzed", 0.0), GF::LocalStorageError) << entry.path();
        else
            EXPECT_THROW(Store::GetItem<std::string>("Fuzzed", ""), GF::LocalStorageError) << entry.path();
    }
}

TEST_F(LocalStorageTest, AWriteKilledPartWayLeavesTheOldFileOrTheNewOne)
{
    // Long values, so that a kill often lands inside a write.
    const std::string first(300000, 'a');
    const std::string second(200000, 'b');
    // A complete file must exist before the first round, or an early kill could leave nothing to
    // read.
    Store::SetItem("Long", first);
    // The wait grows from 1 ms in round 0 to 15 ms in round 7, so the kills land at different
    // points of a write.
    for (int round = 0; round < 8; ++round) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The loop has no end, so the child never gets back into the test or its clean-up,
            // which would delete the folder shared with the parent.
            for (int i = 0;; ++i) Store::SetItem("Long", i % 2 == 0 ? second : first);
        }
        ::usleep(static_cast<useconds_t>(1000 + round * 2000));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting here makes sure the writer is gone before its file is read, and the next check
        // that the signal ended it, not a crash of its own.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // The parent's memory still holds a whole value from before, which would hide a torn file.
        Store::ClearCache();
        try {
            const std::string value = Store::GetItem<std::string>("Long", "");
            // The default is empty and equals neither value, so a file that has vanished fails
            // here as well.
            EXPECT_TRUE(value == first || value == second) << "round " << round << ": " << value.size() << " bytes";
        } catch (const GF::LocalStorageError& e) {
            ADD_FAILURE() << "round " << round << ": torn file: " << e.what();
        }
    }
}

TEST_F(LocalStorageTest, KeysThatAreNotFileNamesAreRefused)
{
    for (const char* key : {"../prefs", "a/b", "a\\b", "line\nbreak"}) {
        EXPECT_THROW(Store::SetItem(key, 1), GF::LocalStorageError) << key;
        EXPECT_THROW(Store::GetItem(key, 1), GF::LocalStorageError) << key;
    }
    EXPECT_FALSE(std::filesystem::exists(saveFolder().parent_path() / "ls_../prefs.json"));
    // No file may appear anywhere below the save folder either. Searching backward from position 0
    // can match only at the start of the name, so 0 means it begins with ls_.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(saveFolder()))
        EXPECT_NE(entry.path().filename().string().rfind("ls_", 0), 0u) << "written: " << entry.path();
}

TEST_F(LocalStorageTest, ACachedValueAskedForAsAnotherKindIsRefused)
{
    EXPECT_EQ(Store::GetItem("Level", 2), 2);
    EXPECT_THROW(Store::GetItem("Level", 2.0), GF::LocalStorageError);
    // The refused call must leave the cached int as it was, so 2 comes back and not the new
    // default of 9.
    EXPECT_EQ(Store::GetItem("Level", 9), 2);
}

TEST_F(LocalStorageTest, TheKeyNeverReachesTheLog)
{
    const std::string key = fixtureKey();
    engine::LogCapture log;
    Store::SetItem("Coins", 1);
    writeFile(fileOf("Foreign"), "garbage");
    std::string message;
    try {
        Store::GetItem("Foreign", 1);
    } catch (const GF::LocalStorageError& e) {
        message = e.what();
    }
    // This also proves that the error was thrown: without it the message stays empty and the name
    // is not found.
    EXPECT_NE(message.find("ls_Foreign.json"), std::string::npos) << message;
    EXPECT_EQ(message.find(key), std::string::npos);
    for (const auto& [level, line] : log.lines()) EXPECT_EQ(line.find(key), std::string::npos) << line;
}

// The shipped key setting: exactly 32 characters, so the game's store works on real content.
TEST(LocalStorageShipped, TheShippedKeySettingIsUsable)
{
    // The harness reads the real content here but still saves to a temporary folder of its own.
    ServicesHarness game(DS_CONTENT_DIR);
    Store::SetItem("Probe", 11);
    const std::string text =
        ServicesHarness::readFile(std::filesystem::path(DS_CONTENT_DIR) / "Assets/GameMain/Configs/LocalStore.key");
    EXPECT_EQ(decryptIndependently(ServicesHarness::readFile(game.saveFolder() / "ls_Probe.json"), text.substr(0, 32)),
              R"({"data":11})");
}

TEST(LocalStorageShipped, AKeySettingOfTheWrongLengthIsAnErrorWithoutTheKey)
{
    const std::filesystem::path content = std::filesystem::temp_directory_path() / "svctest-short-key";
    std::filesystem::create_directories(content / "Assets/GameMain/Configs");
    ServicesHarness::writeFile(content / "Assets/GameMain/Configs/LocalStore.key", "tooShortSecret");
    {
        ServicesHarness game(content);
        try {
            Store::SetItem("Probe", 1);
            ADD_FAILURE() << "a short key was used";
        } catch (const GF::LocalStorageError& e) {
            EXPECT_EQ(std::string(e.what()).find("tooShortSecret"), std::string::npos);
        }
        // The key is checked before anything is written, so a refused setting leaves no file
        // behind.
        EXPECT_FALSE(std::filesystem::exists(game.saveFolder() / "ls_Probe.json"));
    }
    std::filesystem::remove_all(content);
}

TEST(LocalStorageShipped, AMissingOrUnprintableKeySettingIsAnErrorNamingTheFile)
{
    struct Case {
        const char* name;
        const char* setting;  // null: no key file
        const char* reason;
    };
    // The second setting has the right length, 30 characters plus two, so only the check for
    // printable characters can refuse it. The literal is split because the hex escape would
    // otherwise take the f as another digit.
    const Case cases[] = {
        {"missing", nullptr, "LocalStore.key is missing"},
        {"not printable", "0123456789abcdef0123456789abcd\x01" "f", "LocalStore.key must be printable ASCII"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path content = std::filesystem::temp_directory_path() / "svctest-bad-key";
        // The folder is made in both cases, so in the first one the key file alone is absent.
        std::filesystem::create_directories(content / "Assets/GameMain/Configs");
        if (c.setting) ServicesHarness::writeFile(content / "Assets/GameMain/Configs/LocalStore.key", c.setting);
        {
            ServicesHarness game(content);
            try {
                Store::SetItem("Probe", 1);
                ADD_FAILURE() << "an unusable key was used";
            } catch (const GF::LocalStorageError& e) {
                EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
                // The missing case has a null setting, which must not be passed to find.
                if (c.setting) {
                    EXPECT_EQ(std::string(e.what()).find(c.setting), std::string::npos);
                }
            }
            EXPECT_FALSE(std::filesystem::exists(game.saveFolder() / "ls_Probe.json"));
        }
        std::filesystem::remove_all(content);
    }
}
