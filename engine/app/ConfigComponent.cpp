/*
 * Loads named text settings and answers lookups from them. ReadData fetches the text, hands it to
 * ParseText and raises the outcome through Raise before it returns. Settings from successive loads
 * gather in one map.
 */
#include "engine/app/ConfigComponent.h"

#include "engine/app/EventComponent.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

#include <vector>

namespace engine {

namespace {

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Empty lines are kept in the result, so an index plus 1 is the line number that errors
        // quote.
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // Steps over the LF of a CR LF pair, which would otherwise count as an extra empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Takes a last line without a line break; a break at the very end adds no empty line.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> splitCells(std::string_view line)
{
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    // The rest after the last TAB is a cell even when empty, so the result has at least one cell.
    cells.push_back(line.substr(start));
    return cells;
}

}  // namespace

std::optional<std::string> ConfigComponent::ParseText(std::string_view text, std::string_view assetName)
{
    // Collected apart from m_configs, so an error on a later line leaves the existing settings
    // untouched.
    std::map<std::string, std::string, std::less<>> parsed;
    const std::vector<std::string_view> lines = splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty() || line.front() == '#') continue;
        const std::string where = std::string(assetName) + ": line " + std::to_string(i + 1) + ", field ";
        const std::vector<std::string_view> cells = splitCells(line);
        if (cells.size() < 2 || cells[1].empty()) return where + "Name: missing";
        // The value cell must exist but may be empty. Split at its TABs, a line with an empty
        // first cell, "Speed", an empty remark and "5" gives four cells, and cells[3] is "5".
        if (cells.size() < 4) return where + "Value: missing for " + std::string(cells[1]);
        if (parsed.find(cells[1]) != parsed.end()) return where + "Name: " + std::string(cells[1]) + " appears twice";
        parsed.emplace(std::string(cells[1]), std::string(cells[3]));
    }
    // A name known from an earlier load takes the new value; duplicates are refused only within
    // one text.
    for (auto& [name, value] : parsed) m_configs.insert_or_assign(name, value);
    return std::nullopt;
}

void ConfigComponent::ReadData(std::string_view assetName, void* userData)
{
    std::optional<std::string> text;
    // With neither a reader nor a platform the text stays unset and the load ends as a failure.
    if (m_reader)
        text = m_reader(assetName);
    else if (Platform::hasCurrent())
        text = Platform::current().readContentText(assetName);
    std::optional<std::string> error;
    if (!text)
        error = std::string(assetName) + ": cannot read the configuration file";
    else
        error = ParseText(*text, assetName);
    if (error) {
        Log::error(*error);
        Raise(GameEventArgs::LoadConfigFailure, assetName, *error, userData);
        return;
    }
    Raise(GameEventArgs::LoadConfigSuccess, assetName, {}, userData);
}

std::string ConfigComponent::GetString(std::string_view name, std::string_view fallback) const
{
    auto it = m_configs.find(name);
    return it == m_configs.end() ? std::string(fallback) : it->second;
}

void ConfigComponent::Raise(std::string_view id, std::string_view assetName, std::string_view error, void* userData)
{
    // Without an event service on the object the outcome is not raised, though a failure has been
    // logged by then.
    if (EventComponent* events = gameObject().getComponent<EventComponent>())
        events->Fire({std::string(id), std::string(assetName), std::string(error), userData});
}

}  // namespace engine
