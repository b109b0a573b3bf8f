#include "engine/platform/Prefs.h"

#include "engine/platform/Log.h"

#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <sqlite3.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Durability: each set is one autocommit transaction written to the WAL before it returns, so
// a killed process never loses a value it wrote (of a batch: all of its values or none).
// synchronous=NORMAL leaves the fsync to the checkpoints: a power cut may drop the last few sets
// but never corrupts the store, and a set costs ~20 us instead of ~170 us with a sync per commit.
// Normal (shared) locking is kept so tools can read the store while the game runs.
constexpr const char* FileSetup =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;";

// The kind is stored beside the value so that a read of another kind can return its default.
constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value NOT NULL);";

// Long enough for another connection's set to finish, short enough not to stall start-up.
constexpr int BusyTimeoutMs = 1000;

const char* text(std::string_view value) { return value.data() != nullptr ? value.data() : ""; }

bool exec(sqlite3* db, const char* sql, std::string& problem) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) {
        return true;
    }
    problem = message != nullptr ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// quick_check reads every page, which for a store this size is a few milliseconds at start-up
// and catches damage that opening alone would not.
bool passesQuickCheck(sqlite3* db, std::string& problem) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        problem = sqlite3_errmsg(db);
        return false;
    }
    bool ok = false;
    if (sqlite3_step(check) == SQLITE_ROW) {
        const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        ok = result != nullptr && std::string_view(result) == "ok";
        problem = ok ? "" : (result != nullptr ? result : "integrity check failed");
    } else {
        problem = sqlite3_errmsg(db);
    }
    sqlite3_finalize(check);
    return ok;
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

// Keeps the unusable file (and its write-ahead log) for inspection under the first free
// "<file>.corrupt-<n>" name. Returns the new name, or empty when it could not be moved.
fs::path moveAside(const fs::path& file) {
    std::error_code ec;
    for (int n = 1; n < 10'000; ++n) {
        const fs::path aside = withSuffix(file, fmt::format(".corrupt-{}", n));
        if (fs::exists(aside, ec) || fs::exists(withSuffix(aside, "-wal"), ec)) {
            continue;
        }
        fs::rename(file, aside, ec);
        if (ec) {
            Log::error(fmt::format("Prefs: cannot move \"{}\" aside: {}", file.string(), ec.message()));
            return {};
        }
        if (fs::exists(withSuffix(file, "-wal"), ec)) {
            fs::rename(withSuffix(file, "-wal"), withSuffix(aside, "-wal"), ec);
        }
        fs::remove(withSuffix(file, "-shm"), ec);
        return aside;
    }
    return {};
}

void createFolderFor(const fs::path& file) {
    const fs::path folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            Log::error(fmt::format("Prefs: cannot create folder \"{}\": {}", folder.string(), ec.message()));
        }
    }
}

}  // namespace

Prefs::Prefs(Database db, fs::path file)
    : m_db(std::move(db)),
      m_file(std::move(file)),
      m_select(nullptr, sqlite3_finalize),
      m_upsert(nullptr, sqlite3_finalize),
      m_delete(nullptr, sqlite3_finalize),
      m_deleteAll(nullptr, sqlite3_finalize),
      m_keys(nullptr, sqlite3_finalize) {}

Prefs::~Prefs() = default;

std::unique_ptr<Prefs> Prefs::open(const fs::path& file) {
    if (file.empty()) {
        return inMemory();
    }
    createFolderFor(file);
    std::string problem;
    bool inUse = false;
    if (auto prefs = tryOpen(file, problem, inUse)) {
        return prefs;
    }
    Log::error(fmt::format("Prefs: cannot use \"{}\": {}", file.string(), problem));

    // A file locked by another running copy of the game is live, not damaged: leave it be.
    std::error_code ec;
    if (!inUse && fs::is_regular_file(file, ec)) {
        const fs::path aside = moveAside(file);
        if (!aside.empty()) {
            Log::error(fmt::format("Prefs: moved \"{}\" to \"{}\"; starting with an empty store", file.string(),
                                   aside.string()));
            if (auto prefs = tryOpen(file, problem, inUse)) {
                return prefs;
            }
            Log::error(fmt::format("Prefs: cannot create \"{}\": {}", file.string(), problem));
        }
    }
    Log::error(fmt::format("Prefs: values will not be saved, \"{}\" is unusable", file.string()));
    return inMemory();
}

std::unique_ptr<Prefs> Prefs::inMemory() {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw, sqlite3_close);
    std::string problem = "out of memory";
    std::unique_ptr<Prefs> prefs;
    if (rc == SQLITE_OK) {
        prefs = create(db, {}, problem);
    }
    if (!prefs) {
        // Only running out of memory gets here; there is nothing sensible to fall back to.
        throw std::runtime_error("Prefs: cannot create a memory store: " + problem);
    }
    return prefs;
}

std::unique_ptr<Prefs> Prefs::tryOpen(const fs::path& file, std::string& problem, bool& inUse) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw, sqlite3_close);
    if (rc != SQLITE_OK) {
        problem = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return nullptr;
    }
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        problem = "the file is read-only";
        return nullptr;
    }
    sqlite3_busy_timeout(db.get(), BusyTimeoutMs);
    std::unique_ptr<Prefs> prefs;
    if (exec(db.get(), FileSetup, problem)) {
        prefs = create(db, file, problem);
    }
    if (!prefs) {
        const int code = db ? sqlite3_errcode(db.get()) & 0xff : SQLITE_OK;
        inUse = code == SQLITE_BUSY || code == SQLITE_LOCKED;
    }
    return prefs;
}

std::unique_ptr<Prefs> Prefs::create(Database& db, fs::path file, std::string& problem) {
    if (!exec(db.get(), Schema, problem) || !passesQuickCheck(db.get(), problem)) {
        return nullptr;
    }
    std::unique_ptr<Prefs> prefs(new Prefs(std::move(db), std::move(file)));
    if (!prefs->prepareStatements(problem)) {
        return nullptr;  // a table of that name from some other program
    }
    return prefs;
}

Prefs::Statement Prefs::prepare(const char* sql, std::string& problem) const {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(m_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        problem = sqlite3_errmsg(m_db.get());
    }
    return Statement(raw, sqlite3_finalize);
}

bool Prefs::prepareStatements(std::string& problem) {
    m_select = prepare("SELECT kind, value FROM prefs WHERE key = ?1", problem);
    m_upsert = prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", problem);
    m_delete = prepare("DELETE FROM prefs WHERE key = ?1", problem);
    m_deleteAll = prepare("DELETE FROM prefs", problem);
    m_keys = prepare("SELECT key FROM prefs ORDER BY key", problem);
    return m_select && m_upsert && m_delete && m_deleteAll && m_keys;
}

sqlite3_stmt* Prefs::findValue(std::string_view key, Kind kind) const {
    sqlite3_stmt* select = m_select.get();
    sqlite3_bind_text64(select, 1, text(key), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    const int rc = sqlite3_step(select);
    if (rc == SQLITE_ROW && sqlite3_column_int(select, 0) == static_cast<int>(kind)) {
        return select;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        Log::error(fmt::format("Prefs: cannot read \"{}\" from {}: {}", key, where(), sqlite3_errmsg(m_db.get())));
    }
    sqlite3_reset(select);
    return nullptr;
}

int Prefs::getInt(std::string_view key, int defaultValue) const {
    sqlite3_stmt* row = findValue(key, Kind::Int);
    if (row == nullptr) {
        return defaultValue;
    }
    const int value = sqlite3_column_int(row, 1);
    sqlite3_reset(row);
    return value;
}

float Prefs::getFloat(std::string_view key, float defaultValue) const {
    sqlite3_stmt* row = findValue(key, Kind::Float);
    if (row == nullptr) {
        return defaultValue;
    }
    // Stored as a double, which holds every float exactly.
    const auto value = static_cast<float>(sqlite3_column_double(row, 1));
    sqlite3_reset(row);
    return value;
}

std::string Prefs::getString(std::string_view key, std::string_view defaultValue) const {
    sqlite3_stmt* row = findValue(key, Kind::String);
    if (row == nullptr) {
        return std::string(defaultValue);
    }
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(row, 1));
    std::string value = data != nullptr ? std::string(data, size) : std::string();
    sqlite3_reset(row);
    return value;
}

sqlite3_stmt* Prefs::beginSet(std::string_view key, Kind kind) {
    sqlite3_stmt* upsert = m_upsert.get();
    sqlite3_bind_text64(upsert, 1, text(key), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    sqlite3_bind_int(upsert, 2, static_cast<int>(kind));
    return upsert;
}

void Prefs::runWrite(sqlite3_stmt* statement, std::string_view verb, std::string_view key) {
    if (sqlite3_step(statement) != SQLITE_DONE) {
        // Names the key only: values may be anything the game keeps.
        Log::error(fmt::format("Prefs: cannot {} \"{}\" in {}: {}", verb, key, where(), sqlite3_errmsg(m_db.get())));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void Prefs::setInt(std::string_view key, int value) {
    sqlite3_stmt* upsert = beginSet(key, Kind::Int);
    sqlite3_bind_int(upsert, 3, value);
    runWrite(upsert, "save", key);
}

void Prefs::setFloat(std::string_view key, float value) {
    sqlite3_stmt* upsert = beginSet(key, Kind::Float);
    sqlite3_bind_double(upsert, 3, value);
    runWrite(upsert, "save", key);
}

void Prefs::setString(std::string_view key, std::string_view value) {
    sqlite3_stmt* upsert = beginSet(key, Kind::String);
    sqlite3_bind_text64(upsert, 3, text(value), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    runWrite(upsert, "save", key);
}

bool Prefs::hasKey(std::string_view key) const {
    sqlite3_stmt* select = m_select.get();
    sqlite3_bind_text64(select, 1, text(key), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    const bool found = sqlite3_step(select) == SQLITE_ROW;
    sqlite3_reset(select);
    return found;
}

std::optional<Prefs::Kind> Prefs::kindOf(std::string_view key) const {
    sqlite3_stmt* select = m_select.get();
    sqlite3_bind_text64(select, 1, text(key), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    std::optional<Kind> kind;
    if (sqlite3_step(select) == SQLITE_ROW) {
        const int stored = sqlite3_column_int(select, 0);
        if (stored >= 0 && stored <= static_cast<int>(Kind::String)) kind = static_cast<Kind>(stored);
    }
    sqlite3_reset(select);
    return kind;
}

void Prefs::deleteKey(std::string_view key) {
    sqlite3_bind_text64(m_delete.get(), 1, text(key), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    runWrite(m_delete.get(), "delete", key);
}

void Prefs::deleteAll() { runWrite(m_deleteAll.get(), "delete", "all keys"); }

std::vector<std::string> Prefs::keys() const {
    std::vector<std::string> result;
    sqlite3_stmt* list = m_keys.get();
    while (sqlite3_step(list) == SQLITE_ROW) {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(list, 0));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(list, 0));
        result.emplace_back(data != nullptr ? std::string(data, size) : std::string());
    }
    sqlite3_reset(list);
    return result;
}

const fs::path& Prefs::file() const { return m_file; }

Prefs::Batch::Batch(Prefs& prefs) : m_prefs(prefs) { m_prefs.beginBatch(); }

Prefs::Batch::~Batch() { m_prefs.endBatch(); }

void Prefs::beginBatch() {
    if (m_batchDepth++ > 0) {
        return;
    }
    // IMMEDIATE takes the write lock now, so no set inside the batch can meet a busy store.
    std::string problem;
    m_inTransaction = exec(m_db.get(), "BEGIN IMMEDIATE", problem);
    if (!m_inTransaction) {
        Log::error(fmt::format("Prefs: cannot begin a batch in {}: {}; its values are saved one by one", where(),
                               problem));
    }
}

void Prefs::endBatch() {
    if (--m_batchDepth > 0 || !m_inTransaction) {
        return;
    }
    m_inTransaction = false;
    std::string problem;
    if (!exec(m_db.get(), "COMMIT", problem)) {
        Log::error(fmt::format("Prefs: cannot save a batch in {}: {}", where(), problem));
        exec(m_db.get(), "ROLLBACK", problem);
    }
}

std::string Prefs::where() const {
    return m_file.empty() ? std::string("the memory store") : fmt::format("\"{}\"", m_file.string());
}

}  // namespace engine
