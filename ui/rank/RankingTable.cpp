/*
 * Groups rival schools by class and places the player's score among them. The constructor builds
 * the rows and the score range of each class in one pass; ClassOf reads those ranges, while
 * InsertSelf works on a list the caller holds, such as the copy returned by Rows.
 */
#include "ui/rank/RankingTable.h"

#include "data/DRExamResult.h"
#include "engine/app/DataTable.h"
#include "framework/client/MyClient.h"
#include "framework/procedures/GameEntry.h"

#include <algorithm>

namespace {

std::string Localized(const std::string& id)
{
    return MyClient::Localized(id, id);
}

}  // namespace

RankingTable::RankingTable(const std::vector<Rival>& rivals)
{
    for (const Rival& rival : rivals) {
        // A new range starts with a huge min and a max of 0, so scores 40 and 70 narrow it to
        // 40..70.
        auto [range, added] = m_ranges.try_emplace(rival.type);
        if (added) m_order.push_back(rival.type);
        range->second.max = std::max(range->second.max, rival.score);
        range->second.min = std::min(range->second.min, rival.score);
        m_rows[rival.type].push_back({rival.score, rival.name, rival.head, false, 0});
    }
}

RankingTable RankingTable::FromContent()
{
    // A missing component or table leaves the list empty, and the result is a table without
    // classes.
    std::vector<Rival> rivals;
    if (engine::DataTableComponent* tables = GF::GameEntry::DataTable.get())
        if (auto* table = tables->GetDataTable<GF::DRExamResult>())
            for (const GF::DRExamResult* row : table->GetAllDataRows())
                rivals.push_back({row->Type(), row->Score(), Localized(row->Name()), row->Photo()});
    return RankingTable(rivals);
}

std::vector<ExamResultChildOne> RankingTable::Rows(int type) const
{
    const auto found = m_rows.find(type);
    return found == m_rows.end() ? std::vector<ExamResultChildOne>{} : found->second;
}

int RankingTable::ClassOf(int score) const
{
    // Without rivals there is nothing to climb past: no promotion.
    if (m_order.empty()) return kLowestClass;
    // With ranges 0..50 and 60..100, a score of 55 falls in the gap and gets the lowest class,
    // while 100 already counts as above all. Where ranges overlap, the class met last in m_order
    // wins.
    int result = kLowestClass;
    bool aboveAll = true;
    for (int type : m_order) {
        const LevelRang& range = m_ranges.at(type);
        if (range.min <= score && score <= range.max) result = type;
        if (score < range.max) aboveAll = false;
    }
    return aboveAll ? kBestClass : result;
}

int RankingTable::ClampClass(int type) { return std::clamp(type, kBestClass, kLowestClass); }

std::string RankingTable::TitleId(int type)
{
    if (type < kBestClass || type > kLowestClass) return {};
    // Ids run against the class number: type 3 would give "310008".
    return std::to_string(310011 - type);
}

ExamResultChildOne RankingTable::InsertSelf(std::vector<ExamResultChildOne>& rows, int score, const std::string& name)
{
    // Removes an earlier own row, so repeated calls don't add duplicates.
    std::erase_if(rows, [](const ExamResultChildOne& row) { return row.isSelf; });
    rows.push_back({score, name, "1", true, 0});
    // Rows go from lowest to highest score. The own row was added last and the sort is stable, so
    // it lands after equal rivals and ranks above them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ExamResultChildOne& a, const ExamResultChildOne& b) { return a.score < b.score; });
    const auto self = std::find_if(rows.begin(), rows.end(), [](const ExamResultChildOne& row) { return row.isSelf; });
    // Counted from the end: in three rows, index 2 gives rank 0 and index 0 gives rank 2. Only the
    // own row's rank is set here.
    self->rank = static_cast<int>(rows.size()) - 1 - static_cast<int>(self - rows.begin());
    return *self;
}

std::string RankingTable::SelfName() { return Localized("110000"); }
