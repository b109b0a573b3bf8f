// Several sets as one transaction: all of them reach the file, or none.
#include "engine/platform/Prefs.h"
#include "support/ChildProcess.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <optional>
#include <string>

using engine::Prefs;
using platform_tests::TempFolder;

namespace {

// What another connection (a tool reading the save) finds under `key`, as text; none when absent.
std::optional<std::string> SeenFromOutside(const std::filesystem::path& file, const char* key)
{
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    // A separate connection sees only committed data, which is what lets the tests tell an open
    // batch from a finished one.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
            // SQLITE_STATIC makes SQLite use the key without copying it, so the key must outlive
            // the statement; it does, as the statement is finalized before returning.
            sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(select) == SQLITE_ROW)
                value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        }
        // Reached on failure as well, since finalizing a null statement does nothing. It must come
        // before the close, which refuses while a statement is open.
        sqlite3_finalize(select);
    }
    // SQLite usually hands out a handle even when opening fails, so it is closed either way.
    sqlite3_close(db);
    return value;
}

TEST(PrefsBatch, ItsValuesShowInsideAtOnceAndOutsideWhenTheOutermostBatchEnds)
{
    TempFolder folder;
    const auto file = folder / "prefs.db";
    auto prefs = Prefs::open(file);
    prefs->setInt("kept", 1);
    {
        // The batch ends with its scope, so the braces decide when its values reach the file.
        Prefs::Batch outer(*prefs);
        prefs->setInt("a", 2);
        {
            Prefs::Batch inner(*prefs);
            prefs->setString("b", "two");
            prefs->deleteKey("kept");
        }
        EXPECT_EQ(prefs->getInt("a"), 2) << "a batch reads its own values";
        EXPECT_EQ(prefs->getString("b"), "two");
        EXPECT_FALSE(prefs->hasKey("kept"));
        EXPECT_EQ(SeenFromOutside(file, "b"), std::nullopt) << "an inner batch commits with the outer one";
        // The deletion is pending too: outside, the old value is still there.
        EXPECT_EQ(SeenFromOutside(file, "kept"), "1");
    }
    EXPECT_EQ(SeenFromOutside(file, "a"), "2");
    EXPECT_EQ(SeenFromOutside(file, "b"), "two");
    EXPECT_EQ(SeenFromOutside(file, "kept"), std::nullopt);
    prefs->setInt("after", 3);  // sets are their own transactions again
    EXPECT_EQ(SeenFromOutside(file, "after"), "3");

    auto memory = Prefs::inMemory();
    {
        Prefs::Batch batch(*memory);
        memory->setFloat("f", 1.5f);
    }
    EXPECT_EQ(memory->getFloat("f"), 1.5f);
}

// A kill at each point of a batch: before its end every value of it is lost, after its end
// none is; what was stored before it stays either way.
TEST(PrefsBatch, AKillLosesTheWholeOpenBatchAndNothingElse)
{
    enum class KillAt { InTheBatch, AfterTheInnerBatch, AfterTheBatch };
    const struct {
        const char* name;
        KillAt at;
        // Whether the batch's values should be in the file afterwards. If so, its deletion of
        // "before" took effect as well.
        bool batchKept;
    } cases[] = {
        {"in the batch", KillAt::InTheBatch, false},
        {"after a nested batch, the outer one open", KillAt::AfterTheInnerBatch, false},
        {"after the batch", KillAt::AfterTheBatch, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder / "prefs.db";
        // The kill happens in a child process so that the test itself lives on. SIGKILL cannot be
        // caught and no destructor runs, so neither the batch nor the prefs can write anything on
        // the way out.
        testsupport::InChild([&](int) {
            auto prefs = Prefs::open(file);
            // Set outside a batch, so it is committed on its own before the batch begins.
            prefs->setInt("before", 1);
            {
                Prefs::Batch batch(*prefs);
                prefs->setString("RefreshTime", "639028656000000000");
                prefs->deleteKey("before");
                {
                    Prefs::Batch inner(*prefs);
                    prefs->setInt("Guide4New", 23);
                }
                // The inner scope has closed, but its value still depends on the outer batch and
                // must be lost with it.
                if (c.at == KillAt::AfterTheInnerBatch) raise(SIGKILL);
                prefs->setString("SaleStaff", R"({"Data":[]})");
                if (c.at == KillAt::InTheBatch) raise(SIGKILL);
            }
            // The batch has ended by now. Killing here shows that its values were stored at that
            // point and not when the prefs object is destroyed.
            raise(SIGKILL);
            // Not reached; it gives the lambda its return type.
            return std::string();
        });
        auto prefs = Prefs::open(file);
        // The batch deletes this key, so it is still there exactly when the batch was lost.
        EXPECT_EQ(prefs->hasKey("before"), !c.batchKept);
        EXPECT_EQ(prefs->hasKey("RefreshTime"), c.batchKept);
        EXPECT_EQ(prefs->hasKey("Guide4New"), c.batchKept);
        EXPECT_EQ(prefs->hasKey("SaleStaff"), c.batchKept);
        if (c.batchKept) {
            EXPECT_EQ(prefs->getInt("Guide4New"), 23);
        }
    }
}

}  // namespace
