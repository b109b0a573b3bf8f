/*
 * Turns a breakdown record into JSON and back, refusing stored text that parses but makes no
 * sense.
 */
#include "stations/cars/BreakInfo.h"

#include "data/JsonRecord.h"

std::string BreakInfo::ToJson() const { return GF::JsonRecord::Write(*this); }

std::optional<BreakInfo> BreakInfo::Parse(std::string_view text, std::string* error)
{
    std::optional<BreakInfo> info = GF::JsonRecord::Parse<BreakInfo>(text, error);
    if (!info) return std::nullopt;
    const int kind = static_cast<int>(info->breadType);
    std::string problem;
    // Fields casts whatever number it read, so the range is checked here. Broken with 3 passes,
    // broken with 5 is refused, and whole with 3 is accepted.
    if (kind < static_cast<int>(BreadType::repair01) || kind > static_cast<int>(BreadType::none))
        problem = "field breadType: " + std::to_string(kind) + " is no kind of breakdown";
    else if (info->IsBreak && info->breadType == BreadType::none)
        problem = "field breadType: a broken car needs a kind of breakdown";
    if (problem.empty()) return info;
    if (error) *error = problem;
    return std::nullopt;
}
