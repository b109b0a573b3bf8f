/*
 * Checks how the table store turns text into rows, reports the outcome and keeps its tables apart.
 * The fixture replaces the file system with a map of names to texts, and its listeners record each
 * success and failure. A test usually goes through Load, which stores a text, creates a table and
 * reads it; the store splits the lines and WordRow parses each one. Reading is all or nothing: one
 * bad row leaves the table empty and raises a failure naming file, line and cell.
 */
#include "engine/app/DataRowError.h"
#include "engine/app/DataRowRegistry.h"
#include "engine/app/DataTableStore.h"
#include "engine/platform/LogCapture.h"

#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <string>
#include <vector>

namespace {

// A row of two cells after the unread cell 0: Id and a word. Cell errors name the cell.
class WordRow final : public engine::DataRow {
public:
    int Id() const override { return m_id; }
    bool ParseDataRow(std::string_view line, void* userData) override
    {
        // Noted before anything can throw, so the pointer is recorded for bad rows too.
        lastUserData = userData;
        std::vector<std::string_view> cells;
        // Splits at each tab and keeps empty cells: "\t1\ta" gives an empty cell 0, then 1 and a.
        // A line without tabs is one cell.
        for (std::size_t pos = 0;;) {
            const std::size_t tab = line.find('\t', pos);
            cells.push_back(line.substr(pos, tab == line.npos ? line.npos : tab - pos));
            if (tab == line.npos) break;
            pos = tab + 1;
        }
        // Cells count from 0, so the number of cells present is also the number of the first
        // missing one: a line with cells 0 and 1 reports cell 2.
        if (cells.size() < 3) throw engine::DataRowError(static_cast<int>(cells.size()), "missing");
        const auto [end, ec] = std::from_chars(cells[1].data(), cells[1].data() + cells[1].size(), m_id);
        // from_chars stops at the first character it cannot use, so the end is compared too;
        // otherwise 12x would pass as 12.
        if (ec != std::errc{} || end != cells[1].data() + cells[1].size()) throw engine::DataRowError(1, "not an Id");
        word = std::string(cells[2]);
        // Returning false is the second way to fail, beside throwing: the row is refused as a
        // whole and the message names no cell.
        return word != "reject";
    }
    std::string word;
    // Static because the store creates the rows itself, and after a failed load there is no row
    // left to ask.
    static inline void* lastUserData = nullptr;

private:
    int m_id = 0;
};

// Exists only as a second row type to compete for a name in the registry test.
class OtherRow final : public engine::DataRow {
public:
    int Id() const override { return 0; }
    bool ParseDataRow(std::string_view, void*) override { return true; }
};

class DataTableStoreTest : public ::testing::Test {
protected:
    // The store reads through the fixture's file map, which is declared after it; this works
    // because the reader is called only by ReadData, once the fixture is complete.
    DataTableStoreTest() : store([this](std::string_view name) { return Read(name); }, registry)
    {
        registry.Register<WordRow>("Test.Word");
        store.AddLoadSuccessListener([this](std::string_view asset, void* user) { successes.push_back({std::string(asset), user}); });
        store.AddLoadFailureListener([this](std::string_view asset, std::string_view error, void* user) {
            failures.push_back({std::string(asset), user});
            lastError = std::string(error);
        });
    }

    // An unknown name gives no value, which the store must tell apart from an empty file, a valid
    // table without rows.
    std::optional<std::string> Read(std::string_view name)
    {
        const auto it = files.find(std::string(name));
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

    // The asset name is also the table name. CreateDataTable gives null for a name already in use,
    // so a test that loads twice needs a new name or must destroy the first table.
    engine::DataTable<WordRow>& Load(const std::string& text, const std::string& asset = "Words.txt")
    {
        files[asset] = text;
        auto* table = store.CreateDataTable<WordRow>(asset);
        store.ReadData(*table, asset, 100, &userData);
        return *table;
    }

    std::vector<std::string> Words(const engine::DataTable<WordRow>& table)
    {
        std::vector<std::string> words;
        for (const WordRow* row : table.GetAllDataRows()) words.push_back(row->word);
        return words;
    }

    // The registry stands before the store, which is built with it, and so is also destroyed after
    // it.
    engine::DataRowRegistry registry;
    engine::DataTableStore store;
    std::map<std::string, std::string> files;
    std::vector<std::pair<std::string, void*>> successes;
    std::vector<std::pair<std::string, void*>> failures;
    std::string lastError;
    int userData = 0;
};

TEST_F(DataTableStoreTest, LineRulesSkipCommentsAndEmptyLinesAndKeepTheLastLine)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"LF", "#\tId\tWord\n\t1\ta\n\t2\tb\n", {"a", "b"}},
        {"CRLF", "#\tId\r\n\t1\ta\r\n\t2\tb\r\n", {"a", "b"}},
        {"CR only", "#\tId\r\t1\ta\r\t2\tb", {"a", "b"}},
        {"last line without end", "\t1\ta\n\t2\tb", {"a", "b"}},
        {"comment between rows", "\t1\ta\n# later remark\n\t2\tb\n", {"a", "b"}},
        {"empty lines anywhere", "\n\n\t1\ta\n\r\n\n\t2\tb\n\n", {"a", "b"}},
        {"byte-order mark before the header", "\xEF\xBB\xBF#\tId\n\t1\ta\n", {"a"}},
        {"only comments", "# a\n# b\n", {}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a table name of its own, as the tables of earlier cases still exist.
        const std::string asset = std::string(c.name) + ".txt";
        engine::DataTable<WordRow>& table = Load(c.text, asset);
        EXPECT_EQ(Words(table), c.words);
        EXPECT_EQ(table.Count(), static_cast<int>(c.words.size()));
    }
    // Every case counts as a success, including the file with only comments and the empty one.
    EXPECT_EQ(successes.size(), std::size(cases));
    EXPECT_TRUE(failures.empty());
}

TEST_F(DataTableStoreTest, RowsAreFoundByIdAndListedInFileOrder)
{
    engine::DataTable<WordRow>& table = Load("\t7\tseven\n\t3\tthree\n");
    ASSERT_NE(table.GetDataRow(3), nullptr);
    EXPECT_EQ(table.GetDataRow(3)->word, "three");
    EXPECT_EQ(table.GetDataRow(4), nullptr);
    EXPECT_TRUE(table.HasDataRow(7));
    EXPECT_FALSE(table.HasDataRow(1));
    // The order is that of the file, 7 before 3, and not that of the ids.
    EXPECT_EQ(Words(table), (std::vector<std::string>{"seven", "three"}));
    EXPECT_EQ(store.GetDataTable<WordRow>("Words.txt"), &table);
}

TEST_F(DataTableStoreTest, SuccessIsRaisedInsideTheCallWithTheUserData)
{
    Load("\t1\ta\n");
    // Checked right after Load with no waiting or update step: the listener has already run when
    // ReadData returns.
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(successes[0].first, "Words.txt");
    EXPECT_EQ(successes[0].second, &userData);
    EXPECT_EQ(WordRow::lastUserData, &userData);
}

TEST_F(DataTableStoreTest, OneBadRowFailsTheWholeTableAndNamesFileLineAndCell)
{
    struct Case {
        const char* name;
        std::string text;
        std::string fragment;
    };
    const Case cases[] = {
        {"malformed Id", "#\n\t1\ta\n\tx\tb\n\t3\tc\n", "Words.txt: line 3: cell 1: not an Id"},
        {"too few cells", "\t1\ta\n\t2\n", "Words.txt: line 2: cell 2: missing"},
        {"CRLF counts one line", "\t1\ta\r\n\r\n\tx\tb\r\n", "Words.txt: line 3: cell 1: not an Id"},
        {"CR counts one line", "\t1\ta\r\r\tx\tb", "Words.txt: line 3: cell 1: not an Id"},
        {"duplicate Id", "\t1\ta\n\t1\tb\n", "Words.txt: line 2: duplicate Id 1"},
        {"row rejected", "\t1\treject\n", "Words.txt: line 1: row rejected by Test.Word"},
        {"blank line is a row", "\t1\ta\n \n", "Words.txt: line 2: cell 1: missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one file name because the expected messages contain it, so the table of
        // the case before has to go first.
        store.DestroyDataTable(typeid(WordRow), "Words.txt");
        failures.clear();
        engine::LogCapture log;
        engine::DataTable<WordRow>& table = Load(c.text);
        // Good rows before the bad one are dropped as well: the first case has a valid row 1, yet
        // the table stays empty.
        EXPECT_EQ(table.Count(), 0);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].second, &userData);
        EXPECT_EQ(lastError, c.fragment);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.fragment));
    }
    EXPECT_TRUE(successes.empty());
}

TEST_F(DataTableStoreTest, UnreadableAssetFailsTheLoad)
{
    engine::LogCapture log;
    // This table has no name, which shows that the asset read and the table's name are
    // independent.
    auto* table = store.CreateDataTable<WordRow>();
    store.ReadData(*table, "Missing.txt", 100, nullptr);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].first, "Missing.txt");
    EXPECT_TRUE(log.contains("Missing.txt: cannot read"));
}

TEST_F(DataTableStoreTest, ATableExistsOncePerRowTypeAndName)
{
    engine::LogCapture log;
    EXPECT_NE(store.CreateDataTable<WordRow>(), nullptr);
    EXPECT_NE(store.CreateDataTable<WordRow>("Map2"), nullptr);
    // A second table of the same type and name is refused with null and a log line, and the first
    // one stays in place, as the lookups below show.
    EXPECT_EQ(store.CreateDataTable<WordRow>("Map2"), nullptr);
    EXPECT_TRUE(log.contains("exists already"));
    EXPECT_EQ(store.GetDataTable<WordRow>("Map2")->Name(), "Map2");
    EXPECT_EQ(store.GetDataTable<WordRow>()->RowTypeName(), "Test.Word");
}

TEST_F(DataTableStoreTest, ARemovedListenerHearsNothing)
{
    int heard = 0;
    // The handle is what identifies the listener for removal. The fixture's own success listener
    // stays and still hears the load.
    const int handle = store.AddLoadSuccessListener([&](std::string_view, void*) { ++heard; });
    store.RemoveListener(handle);
    Load("\t1\ta\n");
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(successes.size(), 1u);
}

TEST(DataRowRegistryTest, ANameBelongsToOneType)
{
    engine::DataRowRegistry registry;
    EXPECT_TRUE(registry.Register<WordRow>("Test.Word"));
    // Registering the same type under the same name again is harmless and reports success; only a
    // different type is turned away.
    EXPECT_TRUE(registry.Register<WordRow>("Test.Word"));
    EXPECT_FALSE(registry.Register<OtherRow>("Test.Word"));
    ASSERT_NE(registry.Find("Test.Word"), nullptr);
    // The refused attempt must not have replaced the type stored under the name.
    EXPECT_EQ(registry.Find("Test.Word")->type, std::type_index(typeid(WordRow)));
    EXPECT_EQ(registry.Find("Test.Other"), nullptr);
}

}  // namespace
