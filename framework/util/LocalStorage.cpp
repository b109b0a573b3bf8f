#include "framework/util/LocalStorage.h"

#include "engine/platform/Platform.h"
#include "engine/platform/TextFile.h"
#include "framework/util/Crypto.h"

#include <fstream>
#include <limits>
#include <system_error>

namespace GF {

namespace fs = std::filesystem;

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
    // Written aside and renamed over the old file, so a crash never leaves half a file.
    fs::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            fs::remove(temporary, ec);
            Fail(key, "cannot be written");
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        fs::remove(temporary, ec);
        Fail(key, "cannot be replaced");
    }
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
