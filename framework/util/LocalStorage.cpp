#include "framework/util/LocalStorage.h"

#include "engine/platform/Platform.h"
#include "engine/platform/TextFile.h"
#include "framework/util/Crypto.h"

#include <cerrno>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace GF {

namespace fs = std::filesystem;

namespace {

bool WriteToDisk(const fs::path& file, std::string_view text)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    while (ok && !text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written > 0)
            text.remove_prefix(static_cast<std::size_t>(written));
        else
            ok = written < 0 && errno == EINTR;
    }
    ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// The rename itself is on the disk only once the folder is; a folder that cannot be synced
// (some file systems refuse) still holds the old file or the new one.
void SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

fs::path GFUtil::LocalStorage::FileOf(std::string_view key)
{
    for (const char c : key) {
        // The key becomes a file name: no separator may take it out of the data folder.
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            throw LocalStorageError("local store: refused key \"" + std::string(key) + "\" (not a file name)");
    }
    const fs::path& folder = engine::Platform::current().dataFolder();
    if (folder.empty()) throw LocalStorageError("local store: no data folder set");
    return folder / ("ls_" + std::string(key) + ".json");
}

void GFUtil::LocalStorage::ClearCache()
{
    m_Cache.clear();
    s_cacheFolder.clear();
}

std::map<std::string, std::any, std::less<>>& GFUtil::LocalStorage::Cache()
{
    const fs::path& folder = engine::Platform::current().dataFolder();
    if (folder != s_cacheFolder) {
        m_Cache.clear();
        s_cacheFolder = folder;
    }
    return m_Cache;
}

std::optional<std::string> GFUtil::LocalStorage::ReadPlain(std::string_view key)
{
    const fs::path file = FileOf(key);
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        if (ec) Fail(key, "cannot be looked at: " + ec.message());
        return std::nullopt;
    }
    const std::optional<std::string> text = engine::TextFile::read(file);
    if (!text) Fail(key, "cannot be read");
    const std::optional<std::string> cipher = Crypto::FromBase64(*text);
    if (!cipher) Fail(key, "is not Base64 text");
    std::optional<std::string> plain = Crypto::Decrypt(*cipher);
    if (!plain) Fail(key, "is not cipher text made with this store's key");
    return plain;
}

void GFUtil::LocalStorage::WritePlain(std::string_view key, const std::string& json)
{
    const fs::path file = FileOf(key);
    const std::string text = Crypto::ToBase64(Crypto::Encrypt(json));
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // Written to a side file in the same folder, on the disk before it is renamed over the old
    // one: a kill or a power cut leaves the old file or the new one, never half of either.
    fs::path temporary = file;
    temporary += ".tmp";
    if (!WriteToDisk(temporary, text)) {
        fs::remove(temporary, ec);
        Fail(key, "cannot be written");
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        fs::remove(temporary, ec);
        Fail(key, "cannot be replaced");
    }
    SyncFolder(file.parent_path());
}

std::string GFUtil::LocalStorage::Wrap(const nlohmann::ordered_json& value)
{
    nlohmann::ordered_json wrapper = nlohmann::ordered_json::object();
    wrapper["data"] = value;
    return wrapper.dump();
}

nlohmann::ordered_json GFUtil::LocalStorage::Unwrap(std::string_view key, std::string_view json, std::string_view kind)
{
    nlohmann::ordered_json parsed;
    try {
        parsed = nlohmann::ordered_json::parse(json.begin(), json.end());
    } catch (const nlohmann::ordered_json::exception&) {
        // Syntax or a number out of range ("1e999"): not a value this store wrote.
        Fail(key, "does not hold JSON");
    }
    const auto it = parsed.is_object() ? parsed.find("data") : parsed.end();
    if (it == parsed.end()) Fail(key, "does not hold a stored value");
    const nlohmann::ordered_json& data = *it;
    bool fits = false;
    if (kind == "string") fits = data.is_string();
    else if (kind == "bool") fits = data.is_boolean();
    else if (kind == "double") fits = data.is_number();
    else if (kind == "int" && data.is_number_unsigned())
        fits = data.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    else if (kind == "int" && data.is_number_integer())
        fits = data.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
               data.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) Fail(key, "does not hold a " + std::string(kind));
    return data;
}

void GFUtil::LocalStorage::Fail(std::string_view key, std::string_view what)
{
    throw LocalStorageError("local store: ls_" + std::string(key) + ".json " + std::string(what));
}

}  // namespace GF
