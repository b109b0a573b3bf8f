/*
 * Keeps loaded content for the later checks. The constructor does the loading; afterwards callers
 * take table rows through Table and GameData from the public optionals, and test for null or
 * nullopt before use. Table consults the set of failed row types before the store, so a table that
 * failed to load is never handed out.
 */
#pragma once

#include "data/AdsBoxGroup.h"
#include "data/AdsParameter.h"
#include "data/Config.h"
#include "data/DailyData.h"
#include "data/DicName.h"
#include "data/LocalNotificationData.h"
#include "data/MapFindEventData.h"
#include "data/NormalEventData.h"
#include "data/NpcEventData.h"
#include "data/PickEventData.h"
#include "data/ToastData.h"
#include "data/validation/ContentProblems.h"
#include "engine/app/DataRowRegistry.h"
#include "engine/app/DataTableStore.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace GF {

// The content of a content folder, read through the game's own parsers. Files that do not load
// are reported as problems and left out (nullptr / nullopt), so later checks skip them.
class LoadedContent {
public:
    // The problem list is used during construction and not kept, so it need not outlive this
    // object.
    LoadedContent(std::filesystem::path contentRoot, ContentProblems& problems);

    const std::filesystem::path& Root() const { return m_root; }
    std::optional<std::string> ReadText(std::string_view relativePath) const;

    template <class Row>
    const engine::DataTable<Row>* Table() const
    {
        // Asked first, because a failed load must read as null here whatever state it left in the
        // store.
        if (m_failed.contains(typeid(Row))) {
            return nullptr;
        }
        return m_store.GetDataTable<Row>();
    }

    // An empty optional means the file failed and was reported; a vector with no elements means it
    // parsed but lists nothing.
    std::optional<MapFindEventData> findEvent;
    std::optional<std::vector<ToastData>> toasts;
    std::optional<std::vector<DailyData>> daily;
    std::optional<std::vector<NormalEventData>> normalEvents;
    std::optional<std::vector<NpcEventData>> npcEvents;
    std::optional<std::vector<PickEventData>> pickEvents;
    std::optional<std::vector<AdsParameter>> adsParameters;
    std::optional<std::vector<LocalNotificationData>> localNotifications;
    std::optional<DicName> dicName;
    std::optional<Config> config;
    std::optional<AdsBoxGroup> adsBox;

private:
    void LoadConfig(ContentProblems& problems);
    void CheckKeySetting(ContentProblems& problems) const;
    void LoadTables(ContentProblems& problems);
    void LoadGameData(ContentProblems& problems);
    template <class T>
    std::optional<T> ReadRecord(std::string_view file, ContentProblems& problems) const;
    template <class T>
    std::optional<std::vector<T>> ReadList(std::string_view file, ContentProblems& problems) const;

    // The order of these members matters: the store is built with a reference to the registry, and
    // its reader uses the root, so both are declared before it.
    std::filesystem::path m_root;
    engine::DataRowRegistry m_registry;
    engine::DataTableStore m_store;
    // Keyed by row type, since that is all Table knows about the table it is asked for.
    std::set<std::type_index> m_failed;
};

}  // namespace GF
