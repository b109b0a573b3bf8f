// The local store's read path: "<type>\n<plain JSON>" is encrypted with the fixtures' test key
// and stored, "raw <type>\n<bytes>" is stored as it is; then the value is read as <type>
// ("string", "int", "double", "bool" or the record "TaskData"). A file that is not ours must be
// a LocalStorageError; a value read must write and read back the same.
#include "FuzzInput.h"

#include "data/JsonRecord.h"
#include "data/Serialization.h"
#include "data/TaskData.h"
#include "engine/platform/Platform.h"
#include "framework/util/Crypto.h"
#include "framework/util/LocalStorage.h"
#include "framework/util/LocalStorageError.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using fuzz::FuzzInput;
using Store = GF::GFUtil::LocalStorage;
using Tasks = GF::Serialization<GF::TaskData>;

constexpr std::string_view kKey = "fuzz";

template <class T>
bool Same(const T& a, const T& b)
{
    if constexpr (std::is_same_v<T, Tasks>) {
        return GF::JsonRecord::Write(a) == GF::JsonRecord::Write(b);
    } else {
        return a == b;
    }
}

template <class T>
void ReadBack()
{
    T value{};
    try {
        value = Store::GetItem<T>(kKey, T{});
    } catch (const GF::LocalStorageError&) {
        return;
    }
    Store::SetItem<T>(kKey, value);
    Store::ClearCache();
    FuzzInput::Expect(Same(Store::GetItem<T>(kKey, T{}), value), "a stored value reads back the same");
}

using Reader = void (*)();

const std::map<std::string, Reader, std::less<>>& Readers()
{
    static const std::map<std::string, Reader, std::less<>> readers = {
        {"string", &ReadBack<std::string>}, {"int", &ReadBack<int>},       {"double", &ReadBack<double>},
        {"bool", &ReadBack<bool>},          {"TaskData", &ReadBack<Tasks>},
    };
    return readers;
}

// A data folder of this process's own, gone when it ends.
class DataFolder {
public:
    DataFolder() : m_path(fs::temp_directory_path() / ("ds-fuzz-localstore-" + std::to_string(::getpid())))
    {
        fs::create_directories(m_path);
    }
    ~DataFolder()
    {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

std::unique_ptr<DataFolder> g_folder;
std::unique_ptr<engine::Platform> g_platform;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInput::SilenceLog();
    g_folder = std::make_unique<DataFolder>();
    engine::PlatformSettings settings;
    settings.contentRoot = DS_FIXTURES_DIR "/framework/services";  // holds the test key
    settings.dataFolder = g_folder->Path();
    g_platform = std::make_unique<engine::Platform>(settings);
    engine::Platform::setCurrent(g_platform.get());
    std::atexit([] {
        engine::Platform::setCurrent(nullptr);
        g_platform.reset();
        g_folder.reset();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size);
    std::string_view type = input.Header();
    const bool raw = type.starts_with("raw ");
    if (raw) type.remove_prefix(4);
    const auto reader = Readers().find(type);
    if (reader == Readers().end()) return 0;

    const std::string file = raw ? input.Body() : GF::GFUtil::Crypto::ToBase64(GF::GFUtil::Crypto::Encrypt(input.Body()));
    {
        std::ofstream out(Store::FileOf(kKey), std::ios::binary | std::ios::trunc);
        out << file;
    }
    Store::ClearCache();
    reader->second();
    return 0;
}
