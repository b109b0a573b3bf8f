// The facility script played on the real content as a player plays map 1: a building built from
// the task bar's build panel, its counter raised twice in the facility panel, its post staffed
// from the staff market the staff tab opens. What the script read is checked against the game.
#include "app/ScriptDriver.h"
#include "data/DRBuilding.h"
#include "data/JsonRecord.h"
#include "engine/platform/Prefs.h"
#include "framework/util/GFUtil.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/Staff.h"
#include "simulation/facility/StaffData.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Past the tutorial and the sign-in week, the first four tasks of map 1 done (the task bar asks
// for the dining hall next), and money for the building, two levels and a hire.
fs::path SchoolSave()
{
    const fs::path dir = fs::temp_directory_path() / ("facility-script-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto prefs = engine::Prefs::open(dir / "prefs.db");
    const engine::Prefs::Batch batch(*prefs);
    prefs->setInt("GUIDE", 1);
    prefs->setInt("DailyOver", 1);
    // The dining hall brings the first star; its tutorial would close the panels the script uses.
    prefs->setInt("StarGuide1", 1);
    prefs->setFloat("Map1Money", 20000.f);
    nlohmann::json tasks = {{"Data", nlohmann::json::array()}};
    for (int index = 1; index <= 4; ++index) tasks["Data"].push_back({{"Index", index}, {"IsComplete", true}});
    prefs->setString("Map1TaskData", tasks.dump());
    return dir;
}

struct Reading {
    nlohmann::json command;
    nlohmann::json answer;
};

// The answers of one kind of step, in script order.
std::vector<nlohmann::json> Answers(const std::vector<Reading>& run, const std::string& kind)
{
    std::vector<nlohmann::json> out;
    for (const Reading& r : run)
        if (r.command.value("do", "") == kind) out.push_back(r.answer);
    return out;
}

// The text read at the path ending in `tail`, in script order.
std::vector<std::string> TextsAt(const std::vector<Reading>& run, const std::string& tail)
{
    std::vector<std::string> out;
    for (const nlohmann::json& a : Answers(run, "text")) {
        const std::string path = a.value("path", "");
        if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0)
            out.push_back(a.value("text", ""));
    }
    return out;
}

std::string Currency(float value) { return GF::GFUtil::Instance().FormatCurrency(value, 2); }

TEST(FacilityScriptRunTest, ABuildingIsBuiltRaisedAndStaffedThroughThePanelsAlone)
{
    const fs::path save = SchoolSave();
    {
        auto game = testsupport::LaunchGame(DS_CONTENT_DIR, save, 3);
        ASSERT_TRUE(testsupport::RunUntilMapIn(*game, 60));
        app::ScriptDriver driver(game->Engine(), [&] { game->Tick(); });
        std::ifstream script(std::string(DS_SOURCE_DIR) + "/scripts/facility_levelup.jsonl");
        ASSERT_TRUE(script.good());
        std::vector<Reading> run;
        for (std::string line; std::getline(script, line);) {
            if (line.empty() || line.front() == '#') continue;
            Reading r{nlohmann::json::parse(line), nlohmann::json::parse(driver.Answer(line))};
            EXPECT_TRUE(r.answer.value("ok", false)) << line << " -> " << r.answer.dump();
            run.push_back(std::move(r));
        }

        GF::Building* hall = GF::Map::Instance ? GF::Map::Instance->FindBuilding("M1canting") : nullptr;
        ASSERT_NE(hall, nullptr);
        ASSERT_NE(hall->Data, nullptr);
        GF::Equipment* counter = hall->GetEquipment("M1cantingchuangkou", 0);
        ASSERT_NE(counter, nullptr);

        // Money read just before and after each payment: build, two levels, the hire.
        const std::vector<nlohmann::json> status = Answers(run, "status");
        ASSERT_EQ(status.size(), 9u);
        const auto paid = [&](std::size_t before) {
            return status[before]["money"].get<float>() - status[before + 1]["money"].get<float>();
        };
        EXPECT_EQ(paid(0), static_cast<float>(hall->Data->Cost()));
        EXPECT_EQ(TextsAt(run, "UIBuild/Bg/buildCost"), std::vector<std::string>{Currency(paid(0))});
        const std::vector<std::string> levelPrices = TextsAt(run, "Detail/btnLevelUp/txtCost");
        ASSERT_EQ(levelPrices.size(), 2u);
        EXPECT_EQ(levelPrices[0], Currency(paid(2))) << "the first level costs what the button said";
        EXPECT_EQ(levelPrices[1], Currency(paid(4)));
        EXPECT_EQ(paid(4), static_cast<float>(counter->GetCostBack().Value));
        const std::vector<std::string> hirePrice = TextsAt(run, "objHas/btnBuy/txtCost");
        ASSERT_EQ(hirePrice.size(), 1u);
        EXPECT_EQ(Currency(paid(6)), hirePrice[0]);

        // Levels, as saved and as the map has them.
        const std::vector<nlohmann::json> saved = Answers(run, "saved");
        ASSERT_EQ(saved.size(), 3u);
        EXPECT_EQ(saved[0]["value"], 1) << "the dining hall is built";
        EXPECT_EQ(saved[1]["value"], 2) << "the counter was raised twice";
        EXPECT_EQ(hall->Level, 1);
        EXPECT_EQ(counter->Level, 2);

        // The hire: the candidate the market showed is stored for the counter's post, stands at
        // it and is named on the staff card and the post's row.
        const std::vector<std::string> candidate = TextsAt(run, "ObjStaff(Clone)/objHas/txtName");
        ASSERT_EQ(candidate.size(), 1u);
        ASSERT_TRUE(saved[2]["value"].is_string()) << "no staff stored for the counter";
        std::string error;
        const auto record = GF::JsonRecord::Parse<GF::StaffData>(saved[2]["value"].get<std::string>(), &error);
        ASSERT_TRUE(record) << error;
        EXPECT_EQ(record->Name, candidate[0]);
        EXPECT_EQ(record->EID, counter->GUID);
        EXPECT_EQ(record->BID, "M1canting");
        EXPECT_EQ(static_cast<float>(record->Cost), paid(6));
        ASSERT_NE(counter->Staff.get(), nullptr);
        EXPECT_EQ(counter->Staff->SD.Name, candidate[0]);
        EXPECT_EQ(TextsAt(run, "Card/objHas/txtSatffName"), candidate);
        EXPECT_EQ(TextsAt(run, "objStaffItem(Clone)/objHas/txtName"), candidate);

        // The income: grown by the second level and shown, on the panel opened again, as the
        // building earns it.
        const std::vector<std::string> income = TextsAt(run, "Rows/Row5/Holder/Value");
        ASSERT_EQ(income.size(), 3u);
        EXPECT_NE(income[0], income[1]) << "the second level changed nothing";
        EXPECT_GT(hall->Gain, 0.f);
        EXPECT_EQ(income[2], Currency(hall->Gain) + "/min");
    }
    testsupport::ResetGameStatics();
    fs::remove_all(save);
}

}  // namespace
