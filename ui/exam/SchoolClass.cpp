/*
 * Groups the exam table's rows into one score range per class, finds the class and rank of a
 * score, and reads the stored class and score of a map.
 */
#include "ui/exam/SchoolClass.h"

#include "data/DRExamResult.h"
#include "engine/app/DataTableComponent.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "framework/procedures/GameEntry.h"

#include <algorithm>

std::vector<SchoolClass::Range> SchoolClass::Ranges(const std::vector<const GF::DRExamResult*>& rows)
{
    std::vector<Range> ranges;
    for (const GF::DRExamResult* row : rows) {
        if (!row) continue;
        auto it = std::find_if(ranges.begin(), ranges.end(), [&](const Range& r) { return r.type == row->Type(); });
        if (it == ranges.end()) it = ranges.insert(ranges.end(), Range{row->Type()});
        // A new range starts with max 0 and min 99999999, so the first score between them replaces
        // both.
        it->max = std::max(it->max, row->Score());
        it->min = std::min(it->min, row->Score());
    }
    return ranges;
}

int SchoolClass::OfScore(const std::vector<Range>& ranges, int score)
{
    int result = kLowest;
    // Without ranges this starts false, so an empty table gives class 6 rather than 1.
    bool aboveAll = !ranges.empty();
    for (const Range& range : ranges) {
        // With class 1 at 900 to 1000 and class 2 at 700 to 800, a score of 750 gives 2, 1000
        // gives 1, and 850 lies in neither range and gives 6.
        if (range.min <= score && score <= range.max) result = range.type;
        if (score < range.max) aboveAll = false;
    }
    return Clamp(aboveAll ? kBest : result);
}

int SchoolClass::Clamp(int type) { return type >= kBest && type <= kLowest ? type : kLowest; }

std::string SchoolClass::TitleId(int type)
{
    return type >= kBest && type <= kLowest ? std::to_string(310011 - type) : std::string();
}

int SchoolClass::RankOf(const std::vector<const GF::DRExamResult*>& rows, int score)
{
    int rank = static_cast<int>(rows.size());
    // Null rows are passed over but still take up an index, so the result stays a position in
    // rows.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->Score() < score) rank = static_cast<int>(i);
    return rank;
}

std::vector<const GF::DRExamResult*> SchoolClass::TableRows()
{
    std::vector<const GF::DRExamResult*> rows;
    if (!GF::GameEntry::DataTable) return rows;
    if (const auto* table = GF::GameEntry::DataTable->GetDataTable<GF::DRExamResult>())
        for (const GF::DRExamResult* row : table->GetAllDataRows()) rows.push_back(row);
    return rows;
}

int SchoolClass::StoredClass(int sceneIndex)
{
    // A map with no stored class starts in the lowest one.
    return Clamp(engine::Platform::current().prefs().getInt("SchoolLevel" + std::to_string(sceneIndex), kLowest));
}

int SchoolClass::StoredScore(int sceneIndex)
{
    return std::max(0, engine::Platform::current().prefs().getInt("ExamScore" + std::to_string(sceneIndex), 0));
}
