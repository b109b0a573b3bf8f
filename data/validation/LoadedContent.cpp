/*
 * Loads a content folder in one go from the constructor: configuration, key setting, data tables,
 * then the GameData files. The text comes through ReadText, which looks below the root; tables end
 * up in the store and GameData in the public optionals. A failure is added to the problem list and
 * loading goes on with the next file, so one run can report several faults.
 */
#include "data/validation/LoadedContent.h"

#include "data/ContentFiles.h"
#include "data/DataTableExtension.h"
#include "data/JsonRecord.h"
#include "data/Serialization.h"
#include "engine/app/ConfigComponent.h"
#include "engine/platform/TextFile.h"
#include "framework/util/Crypto.h"


namespace GF {

namespace {

// Loaders' messages begin with the asset name, which the problem line already carries.
std::string WithoutAssetName(const std::string& message, const std::string& asset)
{
    // For asset "a.txt", the message "a.txt: bad row" becomes "bad row"; a message without the
    // prefix comes back unchanged.
    const std::string prefix = asset + ": ";
    return message.starts_with(prefix) ? message.substr(prefix.size()) : message;
}

}  // namespace

// The store's reader captures this, so it is tied to this object's address and must not be called
// after the object is gone.
LoadedContent::LoadedContent(std::filesystem::path contentRoot, ContentProblems& problems)
    : m_root(std::move(contentRoot)),
      m_store([this](std::string_view asset) { return ReadText(asset); }, m_registry)
{
    // Comes before LoadTables, which looks row types up in this registry by name.
    DataTableExtension::RegisterDataRows(m_registry);
    LoadConfig(problems);
    CheckKeySetting(problems);
    LoadTables(problems);
    LoadGameData(problems);
}

std::optional<std::string> LoadedContent::ReadText(std::string_view relativePath) const
{
    // The path has to be relative: joining an absolute one would replace the root instead of
    // extending it.
    return engine::TextFile::read(m_root / std::filesystem::path(relativePath));
}

void LoadedContent::LoadConfig(ContentProblems& problems)
{
    const std::string asset(ContentFiles::DefaultConfig);
    const std::optional<std::string> text = ReadText(asset);
    if (!text) {
        problems.Add(asset, "", "cannot read the configuration file");
        return;
    }
    // Parsed by the service start-up uses, so both accept the same files.
    engine::ConfigComponent config;
    // The parsed configuration is local and dropped on return; only whether it parses matters
    // here.
    if (const std::optional<std::string> error = config.ParseText(*text, asset)) {
        problems.Add(asset, "", WithoutAssetName(*error, asset));
    }
}

void LoadedContent::CheckKeySetting(ContentProblems& problems) const
{
    // The local store cannot read or write a save without it.
    const std::string asset(GFUtil::Crypto::KeyFile);
    // The optional is passed on as it is, so the key code itself decides what a file that cannot
    // be read means.
    if (const std::optional<std::string> fault = GFUtil::Crypto::KeySettingFault(ReadText(asset))) {
        problems.Add(asset, "", "the local store's key setting " + *fault);
    }
}

void LoadedContent::LoadTables(ContentProblems& problems)
{
    std::string lastError;
    bool loaded = false;
    // Both listeners write to locals of this function, so they must be removed before it returns.
    // The outcome is read straight after LoadDataTable, which relies on one of them having run by
    // then.
    const int onSuccess = m_store.AddLoadSuccessListener([&](std::string_view, void*) { loaded = true; });
    const int onFailure = m_store.AddLoadFailureListener([&](std::string_view, std::string_view error, void*) {
        lastError = std::string(error);
    });
    for (std::string_view name : ContentFiles::TableNames) {
        // Reset for each table, or the outcome of the previous one would be taken for this one's.
        loaded = false;
        lastError.clear();
        const std::string asset = ContentFiles::TableAsset(name);
        DataTableExtension::LoadDataTable(m_store, name, asset, nullptr);
        if (loaded) {
            // Every table is asked for rows; an empty one fails later, far from its file.
            const auto* rowType =
                m_registry.Find(std::string(DataTableExtension::DataRowClassPrefixName) + std::string(name));
            // The registry maps the prefixed class name to the row type the store is keyed by.
            // Without an entry the row count is not checked.
            const engine::DataTableBase* table = rowType ? m_store.GetDataTable(rowType->type) : nullptr;
            if (table != nullptr && table->Count() == 0) {
                problems.Add(asset, "", "the table holds no rows");
            }
            continue;
        }
        const std::string detail = WithoutAssetName(lastError, asset);
        // The general text stands in when the failure brought no message of its own.
        problems.Add(asset, "", detail.empty() ? "the table did not load" : detail);
        if (const auto* rowType = m_registry.Find(std::string(DataTableExtension::DataRowClassPrefixName) +
                                                  std::string(name))) {
            // Remembered by type so that Table gives null for this row type, whatever the store
            // may hold for it.
            m_failed.insert(rowType->type);
        }
    }
    // The captured locals end with this function; a listener left behind would write to dead
    // variables.
    m_store.RemoveListener(onSuccess);
    m_store.RemoveListener(onFailure);
}

template <class T>
std::optional<T> LoadedContent::ReadRecord(std::string_view file, ContentProblems& problems) const
{
    // Two failures are kept apart: a file that cannot be read, and one that is read but does not
    // parse, where the parser's own error is the message.
    const std::optional<std::string> text = ReadText(file);
    if (!text) {
        problems.Add(std::string(file), "", "cannot read the file");
        return std::nullopt;
    }
    std::string error;
    std::optional<T> record = JsonRecord::Parse<T>(*text, &error);
    if (!record) {
        problems.Add(std::string(file), "", error);
    }
    return record;
}

template <class T>
std::optional<std::vector<T>> LoadedContent::ReadList(std::string_view file, ContentProblems& problems) const
{
    // List files wrap their entries in an object with a Data member. The wrapper is parsed as one
    // record, so ReadRecord does the reporting, and the vector is then moved out of it.
    std::optional<Serialization<T>> list = ReadRecord<Serialization<T>>(file, problems);
    if (!list) {
        return std::nullopt;
    }
    return std::move(list->Data);
}

void LoadedContent::LoadGameData(ContentProblems& problems)
{
    // Each file is read independently of the others: a failure leaves its own optional empty. The
    // order decides only the order of the reports.
    findEvent = ReadRecord<MapFindEventData>(ContentFiles::FindEvent, problems);
    toasts = ReadList<ToastData>(ContentFiles::ToastData, problems);
    daily = ReadList<DailyData>(ContentFiles::Daily, problems);
    normalEvents = ReadList<NormalEventData>(ContentFiles::NormalEvent, problems);
    npcEvents = ReadList<NpcEventData>(ContentFiles::NpcEvent, problems);
    pickEvents = ReadList<PickEventData>(ContentFiles::PickEvent, problems);
    adsParameters = ReadList<AdsParameter>(ContentFiles::AdsParameter, problems);
    localNotifications = ReadList<LocalNotificationData>(ContentFiles::LocalNotificationData, problems);
    dicName = ReadRecord<DicName>(ContentFiles::DicName, problems);
    config = ReadRecord<Config>(ContentFiles::Config, problems);
    adsBox = ReadRecord<AdsBoxGroup>(ContentFiles::AdsBox, problems);
}

}  // namespace GF
