/*
 * Proves that the content validator accepts good content and names what is wrong with broken
 * content. A Fault lists edits and a fragment of the expected line; BrokenCopy applies the edits
 * to a scratch copy of the good fixture, Validate runs the validator on that copy, and
 * ExpectEachCaught looks for the fragment among the lines. The good fixture has no driving levels
 * or map trees, so tests about those first lay extra fixture folders over the copy. The last test
 * runs the built command-line tool instead and checks its exit code and output.
 */
#include "app/GameTypes.h"
#include "data/validation/ContentValidator.h"
#include "engine/platform/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <span>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// DS_FIXTURES_DIR has to be a string literal from the build, as it is joined to the next literal
// at compile time. The fixture folders are read and copied from, and the edits are made in the
// copies.
const fs::path kGood = DS_FIXTURES_DIR "/validate/good";
const fs::path kMaps = DS_FIXTURES_DIR "/validate/maps";
const fs::path kDriving = DS_FIXTURES_DIR "/validate/driving";
// Relative to a content root, with the closing slash that Table() relies on when it appends a
// name.
constexpr const char* kTables = "Assets/GameMain/DataTables/";

// One change to a file of the good fixture: the first occurrence of find becomes replace
// (an empty find replaces the whole file).
struct Edit {
    // Relative to the root of the copy. The overlays leave it empty because they apply to the
    // whole root.
    std::string file;
    // Matched byte for byte, tabs and line breaks included. Neighbouring columns are often part of
    // the text so that the first occurrence is the intended row and not an earlier one with the
    // same number.
    std::string find;
    // The new text, or one of the markers below, which BrokenCopy recognises before it treats the
    // edit as a text change.
    std::string replace;
};

// The edits run in the order listed, and later ones may depend on earlier ones: a map tree can be
// changed or removed once MapTrees() has put it into the copy, not before.
struct Fault {
    // Shown in failure messages and also turned into the scratch folder's name.
    const char* name;
    std::vector<Edit> edits;
    std::string problem;  // a fragment of the line the validator must print
};

// Edits that do more than replace text.
const std::string kRemove = "\x01remove";
// The markers are compared as whole strings, and each starts with a control byte that none of the
// replacement texts here contain, so a real edit is not mistaken for one.
const std::string kFolder = "\x01folder";
const std::string kOverlay = "\x01overlay";
const std::string kDrivingOverlay = "\x01driving";
// The empty `find` matters: BrokenCopy acts on the remove and folder markers when `find` is empty,
// and would otherwise search the file for text.
Edit Removed(std::string path) { return {std::move(path), "", kRemove}; }
// Leaves a directory under the file's name, so the path exists but cannot be read as a file. That
// is a different case from a missing file.
Edit Folder(std::string path) { return {std::move(path), "", kFolder}; }
// The fixture's map trees and student models (fixtures/validate/maps) laid over the copy.
Edit MapTrees() { return {"", "", kOverlay}; }
// The fixture's driving levels (fixtures/validate/driving: a goal level and a parking level).
Edit DrivingLevels() { return {"", "", kDrivingOverlay}; }

// Table("Scene") gives "Assets/GameMain/DataTables/Scene.txt", the form that Edit::file expects.
std::string Table(const char* name)
{
    return std::string(kTables) + name + ".txt";
}

// Runs the validator on a content root and returns its problems as text, in the order reported. An
// empty result means that no problem was found; notes about skipped parts are not included.
std::vector<std::string> Validate(const fs::path& root)
{
    // Declared before the validator, so it is in place while the validator is built and run, and
    // goes after it.
    engine::LogCapture quiet;
    GF::ContentValidator validator(root);
    std::vector<std::string> lines;
    for (const GF::ContentProblem& p : validator.Run().Problems()) {
        // Kept as strings of their own, because the validator is gone when the caller reads them.
        lines.push_back(p.Text());
    }
    return lines;
}

// The good fixture copied to a scratch folder with the fault's edits applied.
class BrokenCopy {
public:
    // The process id keeps two build folders running this test at once apart.
    explicit BrokenCopy(const Fault& fault)
        : m_root(fs::temp_directory_path() / ("validate-" + std::to_string(::getpid()) + "-" + Slug(fault.name)))
    {
        // A run that was killed may have left a folder behind under the same process id. Removing
        // a path that does not exist is no error, so a first run passes here too.
        fs::remove_all(m_root);
        // Creates the folder as well. A fresh copy for each fault keeps one fault's edits from
        // showing up in another's lines.
        fs::copy(kGood, m_root, fs::copy_options::recursive);
        for (const Edit& edit : fault.edits) {
            const fs::path file = m_root / edit.file;
            // The overlays are handled first because they name no file; `file` is then just the
            // root and must not be opened.
            if (edit.replace == kOverlay || edit.replace == kDrivingOverlay) {
                // Files may exist in both trees. Without overwrite_existing the copy would throw
                // at the first one that does.
                fs::copy(edit.replace == kOverlay ? kMaps : kDriving, m_root,
                         fs::copy_options::recursive | fs::copy_options::overwrite_existing);
                continue;
            }
            if (edit.find.empty() && (edit.replace == kRemove || edit.replace == kFolder)) {
                // remove_all returns how many entries it deleted. Zero means that the fixture no
                // longer has the path, so the fault would prove nothing about removing it; that is
                // reported as a test failure.
                if (fs::remove_all(file) == 0) ADD_FAILURE() << fault.name << ": no " << edit.file << " to remove";
                // Comes after the removal, since a directory cannot be made where the file still
                // stands.
                if (edit.replace == kFolder) fs::create_directory(file);
                continue;
            }
            // Binary mode keeps line ends and odd bytes as they are, which matters for edits that
            // match "\n" and for the one that plants the byte 0xff.
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // Closed before the same file is opened for writing below.
            in.close();
            std::string content = text.str();
            if (edit.find.empty()) {
                // The unnamed stream is closed at the end of the statement, so the text is on file
                // before the validator reads it. With `replace` empty too, the file ends up with
                // zero bytes, which is how the "empty level" fault is made.
                std::ofstream(file, std::ios::binary | std::ios::trunc) << edit.replace;
                continue;
            }
            const std::size_t at = content.find(edit.find);
            if (at == std::string::npos) {
                // Says that the fixture and the edit have drifted apart. Without it the copy would
                // stay whole and the later failure would seem to blame the validator. The
                // remaining edits are still applied.
                ADD_FAILURE() << fault.name << ": " << edit.file << " has no \"" << edit.find << "\"";
                continue;
            }
            // Changes one occurrence. To change two, the edit is listed twice: "no back wheels"
            // does so, and its second pass finds the second "B_Wheel" because the first has become
            // "Wheel".
            content.replace(at, edit.find.size(), edit.replace);
            // Opening for output empties the file first, so a shorter text leaves no tail of the
            // old one.
            std::ofstream(file, std::ios::binary) << content;
        }
    }
    // The folder lives as long as the object, so the object has to stay in scope while the
    // validator or the tool works on Root().
    ~BrokenCopy() { fs::remove_all(m_root); }
    const fs::path& Root() const { return m_root; }

private:
    // Turns whatever is not a letter or digit into a hyphen, so that a fault's name can be part of
    // a folder name: "doctor's desk" would give "doctor-s-desk". It is static because it runs
    // while m_root is still being initialised, and it takes its argument by value in order to
    // change it.
    static std::string Slug(std::string name)
    {
        for (char& c : name) {
            // isalnum is undefined for negative values, which a plain char can hold, hence the
            // cast.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
        }
        return name;
    }
    fs::path m_root;
};

// Each fault, in a copy of the good fixture of its own, gives a line holding its problem.
void ExpectEachCaught(std::span<const Fault> faults)
{
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // Built anew on each turn and removed at the end of it, so there is one broken copy on
        // disk at a time and names that give the same slug do not clash.
        const BrokenCopy copy(fault);
        const std::vector<std::string> lines = Validate(copy.Root());
        // One matching line is enough. Other lines are allowed beside it, because a single edit
        // can upset several rules, such as a renamed row that other tables refer to.
        const bool caught = std::any_of(lines.begin(), lines.end(),
                                        [&](const std::string& line) { return line.find(fault.problem) != std::string::npos; });
        std::string all;
        // The lines are gathered for the failure message, which then shows what the validator said
        // instead.
        for (const std::string& line : lines) all += "\n  " + line;
        EXPECT_TRUE(caught) << "expected: " << fault.problem << "\ngot:" << all;
    }
}

TEST(ContentValidatorTest, TheGoodFixtureHasNoProblems)
{
    // Reads the fixture in place, without a scratch copy, as nothing is edited here.
    GF::ContentValidator validator(kGood);
    engine::LogCapture quiet;
    // Run() has to come before Result() and Summary() are asked about its outcome. The text after
    // << is evaluated when the expectation fails, so front() is not called on an empty list.
    EXPECT_TRUE(validator.Run().Empty()) << validator.Result().Problems().front().Text();
    EXPECT_NE(validator.Summary().find("no problems"), std::string::npos);
    EXPECT_NE(validator.Summary().find("1 asset bundle"), std::string::npos);
    // An ASSERT, because the next two lines index both notes and must not run with fewer. The
    // notes tell what was skipped; they do not count as problems, which is why the result above is
    // still empty.
    ASSERT_EQ(validator.Result().Notes().size(), 2u);
    EXPECT_NE(validator.Result().Notes()[0].find("driving levels: no AssetBundle/Android/minigamelv bundle"), std::string::npos);
    EXPECT_NE(validator.Result().Notes()[1].find("map trees: none under AssetBundle/Android/"), std::string::npos);
}

TEST(ContentValidatorTest, AMissingFolderReportsEveryFile)
{
    // No test creates this folder. The validator has to go on after each file it cannot read
    // instead of giving up at the first, which the count of 29 lines below confirms.
    const std::vector<std::string> lines = Validate(fs::temp_directory_path() / "validate-no-such-folder");
    // The configuration, the key setting, 14 tables, 11 data files, the base bundle and the
    // bulldozer's tool catalogue.
    ASSERT_EQ(lines.size(), 1u + 1u + 14u + 11u + 1u + 1u);
    // The order is part of what is checked: configuration, key setting, tables, and at the end the
    // base bundle and the tool catalogue.
    EXPECT_EQ(lines.front(), "Assets/GameMain/Configs/DefaultConfig.txt: cannot read the configuration file");
    EXPECT_EQ(lines[1], "Assets/GameMain/Configs/LocalStore.key: the local store's key setting is missing");
    EXPECT_EQ(lines[2], "Assets/GameMain/DataTables/Scene.txt: cannot read the table file");
    // A find() result of 0 means that the line begins with this text; what follows "missing" is
    // left open.
    EXPECT_EQ(lines[lines.size() - 2].find("AssetBundle/Android/baseasset: missing"), 0u) << lines[lines.size() - 2];
    EXPECT_EQ(lines.back(), "myJson.json: the bulldozer tool catalogue is missing");
}

TEST(ContentValidatorTest, EveryFaultIsCaught)
{
    const std::string m1 = Table("Map1Task");
    // Each row breaks one rule and expects the line for it. "default experience" lowers one
    // default equipment level from 2 to 1, so the map's sum falls from 72 to 71. "class gap" lets
    // a class start at 150 instead of 100, leaving 100 to 149 uncovered. "kind on no map" has to
    // edit all three big task tables, because a task of kind 7 on a single map would satisfy the
    // rule. "class missing" likewise changes both rows of class 1.
    const Fault faults[] = {
        {"configuration value missing", {{"Assets/GameMain/Configs/DefaultConfig.txt", "\tgame\tDrivingSchool", "\tgame"}},
         "DefaultConfig.txt: line 3, field Value: missing for Game.Id"},
        // Tables: parsing and ids
        {"malformed row", {{Table("Building"), "\t1\tM1baomingchu", "\tx\tM1baomingchu"}},
         "Building.txt: line 3: cell 1: Id: not an integer"},
        {"malformed list", {{Table("Equipment"), "\t5#8\t5#8\t", "\t5#8\t5##8\t"}},
         "Equipment.txt: line 3: cell 17: CountID: not an integer"},
        {"gap in task ids", {{Table("Map2Task"), "\t7\tM2Task7", "\t8\tM2Task7"}},
         "Map2Task.txt: Id 7 is missing; Ids must run from 1 to 7"},
        {"scene asset", {{Table("Scene"), "\t4\tmap 2\tMap2", "\t4\tmap 2\tMap9"}},
         "Scene.txt: Id 4, AssetName: \"Map9\" must contain \"Map2\""},
        // Buildings and equipment
        {"building renamed", {{Table("Building"), "\tM2shangdian\tremark", "\tM2shop\tremark"}},
         "Building.txt: no row for \"M2shangdian\" of map 2"},
        {"default experience", {{Table("Building"), "M1baomingchu_eq+0+2", "M1baomingchu_eq+0+1"}},
         "Building.txt: map 1: default experience (20 x default level + default equipment levels) is 71, must be 72"},
        {"unknown equipment", {{Table("Building"), "M1kemu1_eq+0+2#", "M1kemu9_eq+0+2#"}},
         "Building.txt: Id 2, Equipment[0]: \"M1kemu9_eq\" is not an Equipment row's Name"},
        {"same slot twice", {{Table("Building"), "M1baomingchu_eq+1+2", "M1baomingchu_eq+0+2"}},
         "Building.txt: Id 1, Equipment[1]: \"M1baomingchu_eq\" slot 0 appears twice"},
        {"dependency elsewhere", {{Table("Equipment"), "\tkeyijiaolian\t\t\t\t", "\tkeyijiaolian\t\t\tgaizi\t"}},
         "Building.txt: Id 2, Equipment[0]: Dependency \"gaizi\" has no slot 0 in the building"},
        {"too few prices", {{Table("Equipment"), "1!100#1!200#2!5", "1!100#1!200"}},
         "Equipment.txt: Id 1, Cost: holds 2 prices for 3 levels"},
        {"bad price", {{Table("Equipment"), "1!100#1!200#2!5", "1!100#3!200#2!5"}},
         "Equipment.txt: Id 1, Cost[1]: \"3!200\" is not type!value"},
        {"counted property missing", {{Table("Equipment"), "5:20+8:5", "5:20"}},
         "Equipment.txt: Id 1, LevelProperty: level 2 lacks property 8 that CountID counts"},
        {"unknown staff type", {{Table("Equipment"), "\tkeyijiaolian\t", "\tkeyijiaoliang\t"}},
         "Equipment.txt: Id 2, StaffId: \"keyijiaoliang\" is no Staff Type"},
        // Staff and buffs
        {"pool too small", {{Table("Staff"), "1+2+3#2", "1+1+2#3"}},
         "Staff.txt: Id 1, Star0Property: BuffCount 3 exceeds the 2 different buff ids"},
        {"pool names no buff", {{Table("Staff"), "1+2+3#2", "1+2+99#2"}},
         "Staff.txt: Id 1, Star0Property: buff id 99 has no StaffBuff row"},
        {"staff row missing", {{Table("Staff"), "\t22\tstaff22", "\t23\tstaff22"}},
         "Staff.txt: Id 22: missing"},
        {"hire fits no post", {{Table("Staff"), "\t5\tstaff5\t", "\t5\tstaff5x\t"}},
         "Staff.txt: Id 5, Type: \"staff5x\" works at no equipment of \"M1weixiuchang\""},
        {"coach type missing", {{Table("Staff"), "\tkeyijiaolian\t", "\tkeyi\t"}},
         "Staff.txt: no row of Type \"keyijiaolian\""},
        {"model without sex", {{Table("Staff"), "model_1_a#", "model1a#"}},
         "Staff.txt: Id 1, Name[0]: \"model1a\" is not model_sex"},
        {"asked buff missing", {{Table("StaffBuff"), "\t57\tbuff57", "\t58\tbuff57"}},
         "StaffBuff.txt: Id 57: missing"},
        {"buff range reversed", {{Table("StaffBuff"), "\t5#10\t5#12", "\t10#5\t5#12"}},
         "StaffBuff.txt: Id 1, Star0Value: must be two numbers min#max"},
        {"tutorial too dear", {{Table("StaffBuff"), "\t18\tbuff18\tremark\t100005\t5#10", "\t18\tbuff18\tremark\t100005\t5#60"}},
         "StaffBuff.txt: Id 18, Star0Value: the first tutorial receptionist would cost 1400"},
        {"first-run coach hall unbuilt",
         {{Table("Building"), "\t2\tM1kemu1\tremark\t100001#100002#100003#100004\t1\t1",
           "\t2\tM1kemu1\tremark\t100001#100002#100003#100004\t1\t0"}},
         "Building.txt: Id 2 (M1kemu1), DefaultLevel: 0; the first run opens this facility before anything is built"},
        // Cards, ranking, tasks
        {"map 3 card too late", {{Table("MapUnlock"), "\t3\tmap3\tr\t100006#100007\t5", "\t3\tmap3\tr\t100006#100007\t6"}},
         "MapUnlock.txt: Id 3, StarUnlock: 6 is above 5"},
        {"class gap", {{Table("ExamResult"), "\t3\t1\t100008\t100\t5", "\t3\t1\t100008\t150\t5"}},
         "ExamResult.txt: classes 6 and 5: scores 0..99 and 150..199 leave a gap"},
        {"class missing",
         {{Table("ExamResult"), "\t500\t1", "\t500\t2"}, {Table("ExamResult"), "\t599\t1", "\t599\t2"}},
         "ExamResult.txt: no rival school of class 1"},
        {"task kind", {{Table("Map3Task"), "\t1\tM3Task1\t100009\t-1", "\t1\tM3Task1\t100009\t9"}},
         "Map3Task.txt: Id 1, TaskType: 9 is no goal of a small task"},
        {"task building elsewhere", {{m1, "\t0\tM1kemu3", "\t0\tM2kemu1"}},
         "Map1Task.txt: Id 2, Target: \"M2kemu1\" is no building of map 1"},
        {"task level too high", {{m1, "\t1\tM1kemu1_eq\t2\t2", "\t1\tM1kemu1_eq\t4\t2"}},
         "Map1Task.txt: Id 3: asks for 2 x \"M1kemu1_eq\" at level 4; the map has 2 with at most level 3"},
        {"task staff too many", {{m1, "\t2\tkeyijiaolian\t0\t1", "\t2\tkeyijiaolian\t0\t3"}},
         "Map1Task.txt: Id 4: asks for 3 staff of \"keyijiaolian\"; the map has 2 posts"},
        {"task eid", {{m1, "\t0\t100\tM1kemu1", "\t0\t100\tM9"}},
         "Map1Task.txt: Id 4, Eid: \"M9\" is no building of map 1"},
        {"label twice", {{m1, "M1Task2\t", "M1Task1\t"}},
         "Map1Task.txt: Id 2, Des1: \"M1Task1\" is the label of another small task"},
        {"label is a key", {{m1, "M1Task2\t", "GUIDE\t"}},
         "Map1Task.txt: Id 2, Des1: \"GUIDE\" collides with another stored key"},
        {"too few map 1 tasks", {{m1, "\t20\tM1Task20\t100009\t4\t\t0\t5\t0\t100\t\n", ""}},
         "Map1Task.txt: holds 19 tasks; the task panel needs at least 20"},
        {"kind on no map", {{Table("Map1BigTask"), "\t7\t\t0\t5000", "\t1\t\t0\t5000"},
                            {Table("Map2BigTask"), "\t7\t\t0\t5000", "\t1\t\t0\t5000"},
                            {Table("Map3BigTask"), "\t7\t\t0\t5000", "\t1\t\t0\t5000"}},
         "Map1BigTask.txt: no big task of kind 7 on any map"},
        // Texts
        {"text id missing", {{Table("Building"), "100001#100002#100003#100004", "100001#100002#100003#199999"}},
         "Building.txt: Id 1, Des[3]: localization id 199999 has no Localization row"},
        {"text id not a number", {{m1, "M1Task1\t100009", "M1Task1\tabc"}},
         "Map1Task.txt: Id 1, Des2: \"abc\" is not a localization id"},
        {"text empty", {{Table("Localization"), "\tText 3\n", "\t\n"}},
         "Localization.txt: Id 100003: English is empty"},
        // GameData
        {"broken json", {{"GameData/Config.json", "\"FiveStaff\": 3", "\"FiveStaff\": "}},
         "GameData/Config.json: parse error at line 3, column 16"},
        {"wrong kind", {{"GameData/Config.json", "\"TuhaoInterval\": 120", "\"TuhaoInterval\": \"120\""}},
         "GameData/Config.json: field TuhaoInterval: expected an integer"},
        {"no mini-game levels", {{"GameData/Config.json", "\"MiniGameLevelID\": [1, 2]", "\"MiniGameLevelID\": []"}},
         "GameData/Config.json: MiniGameLevelID: empty"},
        {"stars out of reach", {{"GameData/Config.json", "\"Map1Exp\": [10, 30, 60, 100]", "\"Map1Exp\": [10, 30, 60, 500]"}},
         "GameData/Config.json: Map1Exp: the last threshold 500 is not below the map's total experience 136"},
        {"stars not rising", {{"GameData/Config.json", "\"Map3Exp\": [10, 30, 60, 100]", "\"Map3Exp\": [10, 30, 20, 100]"}},
         "GameData/Config.json: Map3Exp: the four thresholds must rise"},
        {"exam score", {{"GameData/Config.json", "\"ExamScore\": [1, 2, 3, 4]", "\"ExamScore\": [1, 2, 3]"}},
         "GameData/Config.json: ExamScore: holds 3 numbers, needs 4"},
        {"parameter row missing", {{"GameData/AdsParameter.json", "\"Id\": 13", "\"Id\": 14"}},
         "GameData/AdsParameter.json: Id 13: missing"},
        {"parameter rule", {{"GameData/AdsParameter.json", "\"Parameter3\": 0.5", "\"Parameter3\": 1.5"}},
         "GameData/AdsParameter.json: Id 10, Parameter3: 1.5 must be below 1"},
        {"event missing", {{"GameData/NormalEvent.json", "\"EventId\": \"4\"", "\"EventId\": \"5\""}},
         "GameData/NormalEvent.json: EventId \"4\": missing"},
        {"toast state missing", {{"GameData/ToastData.json", "\"Id\": 72,", "\"Id\": 73,"}},
         "GameData/ToastData.json: Id 72: missing"},
        {"six days", {{"GameData/Daily.json", ",\n    {\"IsGet\": 0, \"RewardType\": 0, \"RewardNumber\": 700, \"RewardLevel\": 0}", ""}},
         "GameData/Daily.json: Data: holds 6 days"},
        {"find event on another map", {{"GameData/FindEvent.json", "\"BuildingId\": \"M2baomingchu\"", "\"BuildingId\": \"M1baomingchu\""}},
         "GameData/FindEvent.json: Map2[0], BuildingId: \"M1baomingchu\" is no building of map 2"},
        {"scripted event outside", {{"GameData/FindEvent.json", "{\"EventId\": 1, \"PosId\": 0", "{\"EventId\": 5, \"PosId\": 0"}},
         "GameData/FindEvent.json: Defaults[1], EventId: 5 is outside Map0"},
        {"names missing", {{"GameData/DicName.json", "{\"language\": 41", "{\"language\": 42"}},
         "GameData/DicName.json: FirstName: no names for language 41"},
        {"weights falling", {{"GameData/AdsBox.json", "\"Weight\": 90", "\"Weight\": 40"}},
         "GameData/AdsBox.json: Group[0], Rewards[1], Weight: 40 does not rise above 50"},
        // Files that cannot be read or whose numbers the JSON library refuses
        {"data file is a folder", {Folder("GameData/Config.json")}, "GameData/Config.json: cannot read the file"},
        {"table is a folder", {Folder(Table("Staff"))}, "Staff.txt: cannot read the table file"},
        {"number out of range in data", {{"GameData/Config.json", "\"TuhaoInterval\": 120", "\"TuhaoInterval\": 1e999"}},
         "GameData/Config.json: parse error at line"},
        {"number out of range in a table",
         {{Table("StaffBuff"), "\t18\tbuff18\tremark\t100005\t5#10", "\t18\tbuff18\tremark\t100005\t5#1e999"}},
         "Star0Value: number out of range: \"1e999\""},
        // Text, key setting, empty tables
        {"text not UTF-8", {{Table("Localization"), "\tText 3\n", "\tText \xff\n"}},
         "cell 5: not UTF-8 text at character 6"},
        {"key setting missing", {Removed("Assets/GameMain/Configs/LocalStore.key")},
         "Assets/GameMain/Configs/LocalStore.key: the local store's key setting is missing"},
        {"key setting short", {{"Assets/GameMain/Configs/LocalStore.key", "", "short\n"}},
         "LocalStore.key: the local store's key setting is not 32 characters"},
        {"empty scene table", {{Table("Scene"), "", "#\tScene\n#\tId\tRemark\tAssetName\n"}},
         "Assets/GameMain/DataTables/Scene.txt: the table holds no rows"},
        // Asset bundles
        {"base bundle missing", {Removed("AssetBundle/Android/baseasset")}, "AssetBundle/Android/baseasset: missing"},
        {"unknown behaviour type", {{"AssetBundle/Android/baseasset/Sign.template.json", "\"Rotate\"", "\"Rotat\""}},
         "baseasset/Sign.template.json: object 'Sign': unknown behaviour type 'Rotat'"},
        {"unknown field", {{"AssetBundle/Android/baseasset/Sign.template.json", "\"speed\"", "\"sped\""}},
         "baseasset/Sign.template.json: object 'Sign': behaviour 'Rotate'"},
        {"number out of range in a template",
         {{"AssetBundle/Android/baseasset/Sign.template.json", "\"speed\": 4", "\"speed\": 1e999"}},
         "baseasset/Sign.template.json: line 3, column"},
        {"sprite names nothing", {{"AssetBundle/Android/baseasset/Sign.template.json", "baseasset/Dot", "baseasset/Nothing"}},
         "baseasset/Sign.template.json: sprite 'baseasset/Nothing' not found"},
        {"bundle named by a template missing",
         {{"AssetBundle/Android/baseasset/Sign.template.json", "baseasset/Dot", "icons/Dot"}},
         "baseasset/Sign.template.json: asset bundle 'icons' not found"},
        {"broken material", {{"AssetBundle/Android/baseasset/Glass.material.json", "[0.8, 0.9, 1, 0.6]", "[0.8, 0.9]"}},
         "baseasset/Glass.material.json: "},
    };
    // Two kinds of value in the table are chosen for what they cannot be. 1e999 is beyond the
    // range of a double, which ends near 1.8e308, so the number is refused although it is well
    // formed. The byte 0xff does not occur in UTF-8; it follows the five characters of "Text ",
    // which is why the problem names character 6.
    ExpectEachCaught(faults);
}

// The bulldozer files, one fault at a time: each must be named before a player meets it.
TEST(ContentValidatorTest, BulldozerLevelFaultsAreCaught)
{
    // Bulldozer levels lie in the good fixture itself, so these faults need no overlay.
    const std::string level1 = "TuiTuMap/Level_1.json";
    const std::string level2 = "TuiTuMap/Level_2.json";
    // The rows go from files that are missing or malformed to levels that parse but cannot be
    // played. "tools overlap" lists tool 2 twice at (1, 4). "start covered" moves that tool to (0,
    // 3), the square of the start marker. "footprint off the board" shifts a tool from x = 2 to x
    // = 0. The last row adds tools at (2, 5) and (1, 3) and expects the level to be reported as
    // one that cannot be won.
    const std::vector<Fault> faults = {
        {"catalogue missing", {Removed("myJson.json")}, "myJson.json: the bulldozer tool catalogue is missing"},
        {"catalogue broken", {{"myJson.json", "", "{\"toolData\": ["}}, "myJson.json: "},
        {"catalogue key not an id", {{"myJson.json", "\"4\": {", "\"four\": {"}}, "toolData key \"four\" is not a tool id"},
        {"no start marker", {{"myJson.json", "\"1\": {\"id\": 1", "\"3\": {\"id\": 3"}}, "no entry for the bulldozer's start marker"},
        {"card without a level", {Removed(level2)}, "card 2 has no bulldozer level"},
        {"empty level", {{level1, "", ""}}, "TuiTuMap/Level_1.json: the level file is empty"},
        {"level not JSON", {{level1, "", "{\"setX\": 3,"}}, "TuiTuMap/Level_1.json: "},
        {"unknown tool", {{level1, "{\"id\": 2,", "{\"id\": 9,"}}, "tool id 9 is not in the catalogue"},
        {"footprint off the board", {{level2, "\"x\": 2, \"y\": 4", "\"x\": 0, \"y\": 4"}}, "off the board"},
        {"tools overlap", {{level1, "{\"id\": 2, \"x\": 1, \"y\": 4}", "{\"id\": 2, \"x\": 1, \"y\": 4}, {\"id\": 2, \"x\": 1, \"y\": 4}"}}, "overlaps tool 2"},
        {"start covered", {{level1, "{\"id\": 2, \"x\": 1, \"y\": 4}", "{\"id\": 2, \"x\": 0, \"y\": 3}"}}, "the start (0, 3) is covered"},
        {"no start on the playing face", {{level1, "{\"id\": 1, \"x\": 0, \"y\": 3}", "{\"id\": 1, \"x\": 0, \"y\": 0}"}}, "no bulldozer start on the playing face"},
        {"a plate never painted", {{level1, "{\"id\": 2, \"x\": 1, \"y\": 4}", "{\"id\": 2, \"x\": 1, \"y\": 4}, {\"id\": 2, \"x\": 2, \"y\": 5}, {\"id\": 2, \"x\": 1, \"y\": 3}"}}, "cannot be won"},
    };
    // Some fragments name no file, so a line from either level would satisfy them.
    ExpectEachCaught(faults);
}

TEST(ContentValidatorTest, DrivingLevelsThatKeepTheRulesHaveNoProblems)
{
    // The levels name the driving behaviours, as the validating tool registers them.
    app::RegisterGameTypes();
    // The expected problem is left empty because BrokenCopy reads just the name and the edits. It
    // keeps no reference to the Fault, so a temporary will do.
    const BrokenCopy copy({"driving levels", {DrivingLevels()}, ""});
    engine::LogCapture quiet;
    GF::ContentValidator validator(copy.Root());
    // As in the test of the good fixture, the first problem is printed if there is one.
    EXPECT_TRUE(validator.Run().Empty()) << validator.Result().Problems().front().Text();
    // An empty problem list alone could also mean that the levels were skipped, as they are in the
    // plain good fixture. The count shows that both levels listed in the configuration, 1 and 2,
    // were really examined.
    EXPECT_NE(validator.Summary().find("2 driving levels proven"), std::string::npos) << validator.Summary();
}

// The driving levels, one fault at a time: each would strand or cheat a player.
TEST(ContentValidatorTest, DrivingLevelFaultsAreCaught)
{
    // These files exist in a copy once DrivingLevels() has been applied, so that edit stands first
    // in the rows that touch them.
    const std::string lv1 = "AssetBundle/Android/minigamelv/lv1.template.json";
    const std::string lv2 = "AssetBundle/Android/minigamelv/lv2.template.json";
    // The first row makes an edit that EveryFaultIsCaught makes too, but looks for a different
    // line that it gives. "body not first" takes the Player tag from the body and hands it to
    // CameraTarget, so that there is still exactly one tagged object and the rule about the first
    // child is what fails. "goal the body can enter" raises the trigger's height from 0.3 to 2,
    // which puts its top at y = 1.15, over the body's bottom at 0.5.
    const std::vector<Fault> faults = {
        {"no level list", {{"GameData/Config.json", "\"MiniGameLevelID\": [1, 2]", "\"MiniGameLevelID\": []"}},
         "Config.json: MiniGameLevelID: lists no driving level"},
        {"level missing", {DrivingLevels(), Removed(lv2)},
         "minigamelv/lv2.template.json: missing; level id 2 of Config.MiniGameLevelID builds it"},
        {"level not JSON", {DrivingLevels(), {lv1, "", "{\"name\": \"lv1\","}}, "minigamelv/lv1.template.json: malformed JSON"},
        {"two players", {DrivingLevels(), {lv1, "\"tag\": \"B_Wheel\"", "\"tag\": \"Player\""}},
         "lv1.template.json: 2 objects tagged \"Player\"; exactly one"},
        {"no car", {DrivingLevels(), {lv1, "\"type\": \"CarControl\"", "\"type\": \"Car\""}},
         "lv1.template.json: 0 objects carry CarControl"},
        {"car without its body behaviour", {DrivingLevels(), {lv1, "\"type\": \"Body\",\n     \"isKinematic\": true", "\"type\": \"Rigid\""}},
         "lv1.template.json: Car: carries no Body"},
        {"body not first", {DrivingLevels(), {lv1, "\"name\": \"Body\",\n     \"tag\": \"Player\"", "\"name\": \"Body\""},
                            {lv1, "\"name\": \"CameraTarget\"", "\"name\": \"CameraTarget\", \"tag\": \"Player\""}},
         "lv1.template.json: Car: its first child must be the body"},
        {"car clip missing", {DrivingLevels(), {lv1, "\"Start\", \"Idle\", \"F_Stop\", \"B_Stop\"", "\"Start\", \"Idle\", \"B_Stop\""}},
         "Car/Body/Model.ClipPlayer.clips: lacks \"F_Stop\""},
        {"no back wheels", {DrivingLevels(), {lv1, "\"tag\": \"B_Wheel\"", "\"tag\": \"Wheel\""}, {lv1, "\"tag\": \"B_Wheel\"", "\"tag\": \"Wheel\""}},
         "lv1.template.json: Car: no back wheel"},
        {"steering names the body", {DrivingLevels(), {lv1, "{\"ref\": \"Car/WheelFR\"}", "{\"ref\": \"Car/Body\"}"}},
         "Car.CarControl.wheels[1]: names no front wheel"},
        {"one sensor", {DrivingLevels(), {lv1, "{\"type\": \"RayScript\"}", "{\"type\": \"WheelsControl\"}"}},
         "lv1.template.json: Car: 1 RayScript sensors"},
        {"sensor mistagged", {DrivingLevels(), {lv1, "\"tag\": \"Forward\"", "\"tag\": \"Front\""}},
         "Car/SensorForward: the sensor is tagged \"Front\""},
        {"no end", {DrivingLevels(), {lv1, "\"isNormoal\": true", "\"isNormoal\": false"}}, "lv1.template.json: no end"},
        {"goal walled off", {DrivingLevels(), {lv1, "\"name\": \"Goal\",\n     \"transform\": {\n      \"position\": [0, 0, 18]",
                                              "\"name\": \"Goal\",\n     \"transform\": {\n      \"position\": [0, 0, 60]"}},
         "Course/Goal: cannot be reached from the car's start"},
        {"car starts in a kerb", {DrivingLevels(), {lv1, "\"name\": \"Car\",\n   \"transform\": {\n    \"position\": [0, 0, 0]",
                                                   "\"name\": \"Car\",\n   \"transform\": {\n    \"position\": [5, 0, 0]"}},
         "Car: starts against \"Course/Kerb"},
        {"goal the body can enter", {DrivingLevels(), {lv1, "\"size\": [5, 0.3, 5]", "\"size\": [5, 2, 5]"}},
         "Course/Goal: its trigger reaches y = 1.15, over the bottom of the car's body (y = 0.5)"},
        {"walker too fast", {DrivingLevels(), {lv1, "\"speed\": 0.5", "\"speed\": 1.5"}}, "Course/Walker1.MoveObj.speed: 1.5 units/s"},
        {"walker facing away", {DrivingLevels(), {lv1, "\"rotation\": [0, 90, 0]", "\"rotation\": [0, -90, 0]"}},
         "Course/Walker1.MoveObj.endPos: lies off the walker's forward axis"},
        {"sensor the spot cannot answer", {DrivingLevels(), {lv2, "\"name\": \"SensorBack\",\n     \"tag\": \"Forward\"", "\"name\": \"SensorBack\",\n     \"tag\": \"Back\""}},
         "Course/Spot1/CheWei: no target of the spot answers the sensor \"Car/SensorBack\" (tag \"Back\")"},
        {"spot without its pad", {DrivingLevels(), {lv2, "\"name\": \"Pad\",\n       \"behaviours\": [\n        {\"type\": \"CollisionCheck\"},", "\"name\": \"Pad\",\n       \"behaviours\": ["}},
         "Course/Spot1/CheWei: no course trigger for a wheel to cross"},
        {"spot walled off", {DrivingLevels(), {lv2, "\"name\": \"Car1\",\n     \"transform\": {\n      \"position\": [-5.5, 0, 24]",
                                              "\"name\": \"Car1\",\n     \"transform\": {\n      \"position\": [0, 0, 18]"}},
         "Course/Spot1/CheWei: cannot be reached from the car's start"},
    };
    // Edits that move an object match its name together with its position, since a position such
    // as [0, 0, 0] alone might match another object earlier in the file.
    ExpectEachCaught(faults);
}

TEST(ContentValidatorTest, MapTreesThatFitTheTablesHaveNoProblems)
{
    // The trees name the school's behaviours, as the validating tool registers them.
    app::RegisterGameTypes();
    // With the driving levels too, nothing is skipped.
    const BrokenCopy copy({"map trees", {MapTrees(), DrivingLevels()}, ""});
    // The log is captured for the whole run, so messages logged while the trees are examined do
    // not clutter the test's output.
    engine::LogCapture quiet;
    GF::ContentValidator validator(copy.Root());
    EXPECT_TRUE(validator.Run().Empty()) << validator.Result().Problems().front().Text();
    // The good fixture alone gives two notes, one for the driving levels and one for the map
    // trees. With both overlays in place neither may remain; a note here would mean that part of
    // the check was skipped.
    EXPECT_TRUE(validator.Result().Notes().empty());
}

TEST(ContentValidatorTest, EveryMapTreeFaultIsCaught)
{
    // Registered before validating, because the trees name behaviours by type and an unregistered
    // type would be reported as unknown.
    app::RegisterGameTypes();
    const std::string m1 = "AssetBundle/Android/map1/Map1.template.json";
    const std::string m2 = "AssetBundle/Android/map2/Map2.template.json";
    const std::string m3 = "AssetBundle/Android/map3/Map3.template.json";
    // One student model stands for the rules about models: its clips, its shadow child, and its
    // file, which Staff row 8 asks for.
    const std::string student = "AssetBundle/Android/character/model_0_b.template.json";
    // Rows start with MapTrees(), as the files they edit come from that overlay. Several take away
    // just enough to fall below a limit: removing "lv3" from the nested desk leaves 2 models for 3
    // levels, removing "p2" leaves 2 queue points where 3 are needed, and a clip cut from 13.833 s
    // to 13 s is shorter than the course's wait. The coach row works the other way round: it adds
    // Coach4One to a model that has no "teach" clip.
    const Fault faults[] = {
        {"tree missing", {MapTrees(), Removed(m3)}, "map3/Map3.template.json: missing; the game builds map 3 from it"},
        {"buildings out of order",
         {MapTrees(), {m1, "{\"ref\": \"Buildings/M1kemu1\"},\n    {\"ref\": \"Buildings/M1kemu2\"}",
                       "{\"ref\": \"Buildings/M1kemu2\"},\n    {\"ref\": \"Buildings/M1kemu1\"}"}},
         "Map1.template.json: Map.Buildings[1]: \"M1kemu2\" stands where the Building table's order puts \"M1kemu1\""},
        {"building left out", {MapTrees(), {m2, "    {\"ref\": \"Buildings/M2shangdian\"},\n", ""}},
         "Map2.template.json: Map.Buildings: lists 6 buildings; the Building table has 7 on map 2"},
        {"looks missing", {MapTrees(), {m3, "      {\"name\": \"unbuilt look\"},\n", ""}},
         "Map3.template.json: Buildings/M3baomingchu: child 0 must be the unbuilt look and child 1 the built look"},
        {"equipment renamed", {MapTrees(), {m1, "\"name\": \"M1kemu3_eq\"", "\"name\": \"M1kemu3_x\""}},
         "Map1.template.json: Buildings/M1kemu3/M1kemu3_x: equipment 0 is \"M1kemu3_x\"; the Equipment cell lists \"M1kemu3_eq\""},
        {"equipment missing", {MapTrees(), {m2, "\"name\": \"M2kemu1_eq\",\n       \"behaviours\": [\n        {\"type\": \"Equipment\"}\n       ],",
                                            "\"name\": \"M2kemu1_eq\","}},
         "Map2.template.json: Buildings/M2kemu1: holds 1 equipment objects; its Equipment cell lists 2"},
        // The registration desks are a nested template: its level models count.
        {"too few level models", {MapTrees(), {"AssetBundle/Android/map1/desk.template.json", ",\n  {\"name\": \"lv3\"}", ""}},
         "Map1.template.json: Buildings/M1baomingchu/M1baomingchu_eq: 2 level models for 3 levels"},
        {"office without its controller",
         {MapTrees(), {m3, "{\"type\": \"Building\"},\n      {\"type\": \"Registration\"}", "{\"type\": \"Building\"}"}},
         "Map3.template.json: Buildings/M3baomingchu: carries no Registration; nobody is served there"},
        {"classroom without its controller",
         {MapTrees(), {m3, "{\"type\": \"Building\"},\n      {\"type\": \"Lilun\"}", "{\"type\": \"Building\"}"}},
         "Map3.template.json: Buildings/M3lilunkejiaoshi: carries no Lilun; nobody is served there"},
        {"closed course without its controller",
         {MapTrees(), {m1, "{\"type\": \"Building\"},\n      {\"type\": \"SubjectTwo\"}", "{\"type\": \"Building\"}"}},
         "Map1.template.json: Buildings/M1kemu2: carries no SubjectTwo; nobody is served there"},
        {"course clip missing", {MapTrees(), {m1, "\"4\", \"5-1\"", "\"4\""}},
         "Map1.template.json: Buildings/M1kemu2/M1kemu2_eq/lv1.ClipPlayer.clips: lacks \"5-1\", a course clip"},
        {"course clip too short", {MapTrees(), {"AssetBundle/Android/map1/2.anim.json", "13.833", "13"}},
         "lv1.ClipPlayer.clips: \"2\" lasts 13 s; the course waits 13.833 s on it"},
        {"garage without its controller",
         {MapTrees(), {m1, "{\"type\": \"Building\"},\n      {\"type\": \"Carage\"}", "{\"type\": \"Building\"}"}},
         "Map1.template.json: Buildings/M1weixiuchang: carries no Carage; nobody is served there"},
        {"queue too short", {MapTrees(), {m2, ",\n      {\"ref\": \"MapPoint/ShopNode/p2\"}", ""}},
         "Map2.template.json: MapPoint.ShopNode: holds 2 points; map 2 needs 3"},
        {"point not set", {MapTrees(), {m1, "\"GodManPos\": {\"ref\": \"MapPoint/GodManPos\"}", "\"GodManPos\": null"}},
         "Map1.template.json: MapPoint.GodManPos: not set"},
        {"way-point inside a building", {MapTrees(), {m1, "\"position\": [10, 0, -10]", "\"position\": [-26, 0, 8]"}},
         "Map1.template.json: MapPoint.AIPos[0]: cannot be walked to from the map's entrance (graph 0)"},
        {"till off the facility graph", {MapTrees(), {m2, "\"position\": [20, 0, -8]", "\"position\": [200, 0, -8]"}},
         "Map2.template.json: MapPoint.ShopNode[3]: cannot be walked to from the facility's entrance (graph 1)"},
        {"bus stop inside a building", {MapTrees(), {m1, "\"position\": [0, 0, -4]", "\"position\": [-26, 0, 11]"}},
         "Map1.template.json: MapPoint.TemporaryCarPos[2]: the bus students step out 3 units before this stop"},
        {"no facility graph", {MapTrees(), {m3, "\"graphIndex\": 1", "\"graphIndex\": 2"}},
         "Map3.template.json: no NavGrid of graph 1"},
        {"student clip missing", {MapTrees(), {student, "\"lineup\",", ""}},
         "character/model_0_b.template.json: ClipPlayer.clips: lacks \"lineup\", which students play"},
        {"student without shadow", {MapTrees(), {student, "{\"name\": \"yingzi\"}", "{\"name\": \"shadow\"}"}},
         "character/model_0_b.template.json: no child \"yingzi\""},
        {"student model missing", {MapTrees(), Removed(student)},
         "character/model_0_b.template.json: missing; Staff row 8 names this student model"},
        {"coach model without his teaching clip",
         {MapTrees(), {student, "{\"type\": \"NavAgent\"}", "{\"type\": \"NavAgent\"},\n  {\"type\": \"Coach4One\"}"}},
         "character/model_0_b.template.json: ClipPlayer.clips: lacks \"teach\", which Coach4One plays"},
    };
    // Faults in a nested template are expected under the path of the object that holds it, as the
    // desk row shows: the edit is in desk.template.json, the line names Map1.template.json.
    ExpectEachCaught(faults);
}

// Map 3's grounds: the machines' work clips and their events' receivers, the practice cars'
// types, the cabinets' routes and the practical ground's queue.
TEST(ContentValidatorTest, EveryGroundFaultIsCaught)
{
    // Needed here again, so that the test also works when it is run by itself.
    app::RegisterGameTypes();
    const std::string m3 = "AssetBundle/Android/map3/Map3.template.json";
    // Some rows come in pairs that must give different lines. An empty transMovePos means that
    // there is no route at all, while a null entry means that one point of the route is lost. A
    // model can lack the clip, or have the clip but carry another machine's event receiver, which
    // is a known type and still the wrong one. The queue row leaves 2 points, one short of the 3
    // that a group of 2 needs.
    const Fault faults[] = {
        {"machine model without its clip", {MapTrees(), {m3, "\"clips\": [\n            \"yaluji_yalu\"\n           ]", "\"clips\": []"}},
         "Map3.template.json: Buildings/M3yalujichangdi/M3yalujichangdi_eq/lv1: plays no \"yaluji_yalu\""},
        {"machine model without its receiver", {MapTrees(), {m3, "{\"type\": \"YalujiEvent\"}", "{\"type\": \"ZhangzaijiEvent\"}"}},
         "Buildings/M3yalujichangdi/M3yalujichangdi_eq/lv1: carries no YalujiEvent; the clip's events show nothing"},
        {"work clip shorter than its events", {MapTrees(), {"AssetBundle/Android/map3/yaluji_yalu.anim.json", "3.7", "2"}},
         "map3/yaluji_yalu.anim.json: length: lasts 2"},
        {"work clip missing", {MapTrees(), Removed("AssetBundle/Android/map3/shicao.anim.json")},
         "map3/shicao.anim.json"},
        {"practice car of no machine", {MapTrees(), {m3, "\"type\": \"Shicao_che\",\n         \"m_CarType\": 2",
                                                   "\"type\": \"Shicao_che\",\n         \"m_CarType\": 7"}},
         "Buildings/M3shicaochangdi/M3shicaochangdi_eq.m_CarType: 7 is no machine a practice car imitates"},
        {"cabinet without a route", {MapTrees(), {m3, "\"transMovePos\": [\n          {\"ref\": \"Buildings/M3yalujichangdi/PatrolPos/p0\"},\n          {\"ref\": \"Buildings/M3yalujichangdi/PatrolPos/p1\"}\n         ]",
                                                "\"transMovePos\": []"}},
         "M3yalujichangdi_eq.transMovePos: empty; the ground's coach never patrols"},
        {"way point left out", {MapTrees(), {m3, "{\"ref\": \"Buildings/M3yalujichangdi/PatrolPos/p1\"}", "null"}},
         "M3yalujichangdi_eq.transMovePos: 1 of its way points name nothing in the tree"},
        {"practical ground queue too short", {MapTrees(), {m3, ",\n      {\"ref\": \"MapPoint/PlayGroundPos/p2\"}", ""}},
         "MapPoint.PlayGroundPos: holds 2 points; a group of 2 forms in its queue and needs 3"},
    };
    // The row for the missing clip expects just the clip's path, so the wording around it may
    // change without breaking the test.
    ExpectEachCaught(faults);
}

TEST(ContentValidatorTest, EveryRoadCourseAndMotorbikeFaultIsCaught)
{
    app::RegisterGameTypes();
    const std::string m1 = "AssetBundle/Android/map1/Map1.template.json";
    const std::string m2 = "AssetBundle/Android/map2/Map2.template.json";
    // The gate is a template of its own, nested in map 1's tree, so its faults are expected under
    // the equipment M1kemu3_eq and not under this file.
    const std::string gate = "AssetBundle/Android/map1/gate.template.json";
    // The first two rows expect the same line, because one rule covers both: objProgress must name
    // an object, and that object's child 0 must be a sprite. Dropping the reference breaks the
    // first half, dropping the SpriteRenderer the second. The bike's seat is looked up by the
    // names of two nested objects, so removing the inner one is enough to lose it.
    const Fault faults[] = {
        {"gate without its ring", {MapTrees(), {gate, "\"objProgress\": {\"ref\": \"Progress\"}, ", ""}},
         "M1kemu3_eq: SubjectThree_Pole.objProgress must name a ring whose child 0 is a sprite"},
        {"gate ring without its sprite", {MapTrees(), {gate, "{\"type\": \"SpriteRenderer\"}", ""}},
         "M1kemu3_eq: SubjectThree_Pole.objProgress must name a ring whose child 0 is a sprite"},
        {"gate without entry arms", {MapTrees(), {gate, "\"In\": [{\"ref\": \"In0\"}], ", ""}},
         "M1kemu3_eq: SubjectThree_Pole.In must name the gate's arms"},
        {"car model without its drive clip", {MapTrees(), {m1, "\"clips\": [\"start\", \"drive\"]", "\"clips\": [\"start\"]"}},
         "M1kemu3_eq/lv1: the level model's ClipPlayer lacks \"drive\"; the SubjectThree_Car plays it"},
        {"bike model without its seat",
         {MapTrees(), {m2, "{\"name\": \"motuocheguge001\", \"children\": [{\"name\": \"motuocheguge003\"}]}",
                       "{\"name\": \"motuocheguge001\"}"}},
         "M2kemu2_eq/lv1: the level model has no motuocheguge001/motuocheguge003; the rider sits there"},
        {"bike model without a ride clip", {MapTrees(), {m2, "\"motuoche2\", ", ""}},
         "M2kemu2_eq/lv1: the level model's ClipPlayer lacks \"motuoche2\"; the Moto_Moto plays it"},
    };
    // The car and bike rows remove one clip and leave the others, so the check has to compare the
    // clips by name; finding a ClipPlayer with some clips is not enough.
    ExpectEachCaught(faults);
}

TEST(ContentValidatorTest, TheToolExitsWithOneAndNamesTheFileItCannotRead)
{
    // A folder where a file should be once made the tool abort instead of report.
    const BrokenCopy copy({"folder in place of a data file", {Folder("GameData/Config.json")}, ""});
    // Runs the real executable, which has to be built under DS_BINARY_DIR beforehand. popen passes
    // on standard output alone, so 2>&1 folds the error output into it and the test sees the
    // message whichever stream it goes to.
    const std::string command = std::string(DS_BINARY_DIR "/validate ") + copy.Root().string() + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    // Nothing below can work without the pipe, so the test stops here if it could not be opened.
    ASSERT_NE(pipe, nullptr);
    std::string output;
    // fgets takes at most 255 characters at a time and ends them with a zero. A longer line
    // arrives in pieces, which the loop joins again.
    std::array<char, 256> chunk{};
    while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe) != nullptr) output += chunk.data();
    // Called after the output has been read to its end, so the tool is not cut off while it is
    // still writing. pclose waits for the command and returns its status.
    const int status = ::pclose(pipe);
    // WEXITSTATUS has a meaning only after a normal exit, so that is established first.
    ASSERT_TRUE(WIFEXITED(status)) << output;
    // Exactly 1, not just any failure: the shell that popen starts can turn an abort into an exit
    // code such as 128 + 6 = 134, which would pass the check above.
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    // The exit code alone does not tell the user which file to mend, so the file's name has to be
    // in the output as well.
    EXPECT_NE(output.find("GameData/Config.json: cannot read the file"), std::string::npos) << output;
}

}  // namespace
