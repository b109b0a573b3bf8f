#pragma once

#include "data/JsonRecord.h"
#include "framework/util/GFUtil.h"
#include "framework/util/LocalStorageError.h"

#include <any>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace GF {

// A small encrypted file store with a value cache for the run. The value of key K lives in
// "ls_" + K + ".json" in the data folder as Base64 of the AES cipher text of its JSON: a
// string, int, double or bool as {"data": value}, a record (a type with Fields) as its own
// JSON. K is a file name: a key with a path separator or a control character is refused.
//
// Errors reach the caller as LocalStorageError: a file that is not ours is reported and left
// as it is, and a cached value asked for as another type is refused.
class GFUtil::LocalStorage {
public:
    // The cached value, else the file's value, else (no file) writes defaultValue and gives it.
    template <class T>
    static T GetItem(std::string_view key, const T& defaultValue);
    static std::string GetItem(std::string_view key, const char* defaultValue)
    {
        return GetItem<std::string>(key, std::string(defaultValue));
    }

    // Replaces the cached value when key is cached, and the whole file.
    template <class T>
    static void SetItem(std::string_view key, const T& value);
    static void SetItem(std::string_view key, const char* value) { SetItem<std::string>(key, std::string(value)); }

    // The file of key in the current data folder; throws for a key that is not a file name.
    static std::filesystem::path FileOf(std::string_view key);
    // Forgets the values of this run (a new run of the game starts with an empty cache).
    static void ClearCache();

private:
    template <class T>
    static constexpr bool IsWrapped = std::is_same_v<T, std::string> || std::is_same_v<T, int> ||
                                      std::is_same_v<T, double> || std::is_same_v<T, bool>;

    // The decrypted JSON text of key's file; nullopt when there is no file.
    static std::optional<std::string> ReadPlain(std::string_view key);
    static void WritePlain(std::string_view key, const std::string& json);
    static std::string Wrap(const nlohmann::ordered_json& value);
    // The "data" member of a wrapper, checked against the kind asked for.
    static nlohmann::ordered_json Unwrap(std::string_view key, std::string_view json, std::string_view kind);
    [[noreturn]] static void Fail(std::string_view key, std::string_view what);
    // The cache, emptied first when the data folder is not the one it was filled for.
    static std::map<std::string, std::any, std::less<>>& Cache();

    template <class T>
    static std::string ToText(const T& value);
    template <class T>
    static T FromText(std::string_view key, const std::string& json);
    template <class T>
    static std::string_view KindName();

    static inline std::map<std::string, std::any, std::less<>> m_Cache;
    static inline std::filesystem::path s_cacheFolder;
};

template <class T>
T GFUtil::LocalStorage::GetItem(std::string_view key, const T& defaultValue)
{
    FileOf(key);
    auto& cache = Cache();
    if (const auto it = cache.find(key); it != cache.end()) {
        if (const T* cached = std::any_cast<T>(&it->second)) return *cached;
        Fail(key, "is cached as another type");
    }
    T value = defaultValue;
    if (const std::optional<std::string> json = ReadPlain(key)) {
        value = FromText<T>(key, *json);
    } else {
        WritePlain(key, ToText(defaultValue));
    }
    cache.insert_or_assign(std::string(key), std::any(value));
    return value;
}

template <class T>
void GFUtil::LocalStorage::SetItem(std::string_view key, const T& value)
{
    FileOf(key);
    auto& cache = Cache();
    if (const auto it = cache.find(key); it != cache.end()) it->second = value;
    WritePlain(key, ToText(value));
}

template <class T>
std::string GFUtil::LocalStorage::ToText(const T& value)
{
    if constexpr (IsWrapped<T>) {
        return Wrap(nlohmann::ordered_json(value));
    } else {
        return JsonRecord::Write(value);
    }
}

template <class T>
T GFUtil::LocalStorage::FromText(std::string_view key, const std::string& json)
{
    if constexpr (IsWrapped<T>) {
        return Unwrap(key, json, KindName<T>()).template get<T>();
    } else {
        std::string error;
        std::optional<T> record = JsonRecord::Parse<T>(json, &error);
        if (!record) Fail(key, "does not hold the record asked for: " + error);
        return std::move(*record);
    }
}

template <class T>
std::string_view GFUtil::LocalStorage::KindName()
{
    if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_same_v<T, int>) return "int";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else return "bool";
}

}  // namespace GF
