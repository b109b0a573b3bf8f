#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The game's key-value store: int, float and string values under string keys, in SQLite.
// Every set is its own durable transaction, unless a Batch is open; the game never flushes.
// Main thread only.
class Prefs {
public:
    // Sets and deletes made while a batch is open are one transaction, committed when the
    // outermost open batch ends: a process killed before that loses all of them, never some.
    // Reads inside the batch see its writes. A batch opened inside another joins it.
    class Batch {
    public:
        explicit Batch(Prefs& prefs);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Prefs& m_prefs;
    };

    // An unopenable or corrupt file is logged (naming the file), moved aside as
    // "<file>.corrupt-<n>" and replaced by an empty store; when no file can be used at all (or
    // another process holds it locked) the values are kept in memory only. The file's folder
    // is created if missing.
    static std::unique_ptr<Prefs> open(const std::filesystem::path& file);
    static std::unique_ptr<Prefs> inMemory();

    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // A key stored with another kind reads as the default.
    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

    // A set replaces the key's value and its kind.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    enum class Kind { Int = 0, Float = 1, String = 2 };
    // The kind a key was last set with; nullopt when absent.
    std::optional<Kind> kindOf(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();
    std::vector<std::string> keys() const;  // sorted; for tools and "erase all but" loops

    // The file behind the store; empty when values live in memory only.
    const std::filesystem::path& file() const;

private:
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Prefs(Database db, std::filesystem::path file);

    // On failure, inUse tells whether another connection holds the file locked.
    static std::unique_ptr<Prefs> tryOpen(const std::filesystem::path& file, std::string& problem, bool& inUse);
    // Takes the connection only on success.
    static std::unique_ptr<Prefs> create(Database& db, std::filesystem::path file, std::string& problem);
    bool prepareStatements(std::string& problem);
    Statement prepare(const char* sql, std::string& problem) const;

    // The select statement stepped onto the key's row when it holds that kind, else null.
    sqlite3_stmt* findValue(std::string_view key, Kind kind) const;
    sqlite3_stmt* beginSet(std::string_view key, Kind kind);
    void runWrite(sqlite3_stmt* statement, std::string_view verb, std::string_view key);
    std::string where() const;
    void beginBatch();
    void endBatch();

    Database m_db;
    std::filesystem::path m_file;
    // Declared after m_db so they are finalised before the connection closes.
    Statement m_select;
    Statement m_upsert;
    Statement m_delete;
    Statement m_deleteAll;
    Statement m_keys;
    int m_batchDepth = 0;
    bool m_inTransaction = false;  // false in a batch whose BEGIN failed: its sets commit one by one
};

}  // namespace engine
