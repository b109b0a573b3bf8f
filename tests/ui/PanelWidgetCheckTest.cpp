// The validator's panel check on a copy of the shipped panels, broken one fault at a time.
#include "app/GameTypes.h"
#include "data/validation/ContentValidator.h"
#include "data/validation/PanelWidgetCheck.h"
#include "engine/platform/LogCapture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Checks that the validator passes the shipped panel templates and reports a template whose widget
// reference is missing, null or pointed at a wrongly named object. Each case copies the panel
// bundle to a scratch folder, makes one text edit, runs the check on the copy and searches the
// report for the expected line. The shipped files are only read. Game types must be registered
// first, because the widgets to look for come from the panel types' own fields.
const fs::path kPanels = fs::path(DS_CONTENT_DIR) / "AssetBundle/Android/uiprefab";

// The find text must match the file character for character, and its first occurrence is replaced;
// an empty replacement deletes it. The problem text need only be part of a reported line.
struct Fault {
    const char* name;
    const char* file;
    std::string find;
    std::string replace;
    std::string problem;
};

// The shipped "uiprefab" bundle alone in a scratch content folder, with one edit.
class PanelCopy {
public:
    explicit PanelCopy(const Fault* fault)
        : m_root(fs::temp_directory_path() / ("panelcheck-" + std::to_string(::getpid())))
    {
        fs::remove_all(m_root);
        fs::create_directories(m_root / "AssetBundle/Android");
        fs::copy(kPanels, m_root / "AssetBundle/Android/uiprefab", fs::copy_options::recursive);
        if (!fault) return;
        const fs::path file = m_root / "AssetBundle/Android/uiprefab" / fault->file;
        std::stringstream text;
        // The temporary stream closes the file at the end of this statement, before the same file
        // is truncated and rewritten below.
        text << std::ifstream(file).rdbuf();
        std::string content = text.str();
        const std::size_t at = content.find(fault->find);
        // If a template changes so that the text is gone, the test fails here with the reason,
        // instead of checking an unbroken copy.
        if (at == std::string::npos) ADD_FAILURE() << fault->file << " has no " << fault->find;
        else content.replace(at, fault->find.size(), fault->replace);
        std::ofstream(file, std::ios::trunc) << content;
    }
    ~PanelCopy() { fs::remove_all(m_root); }
    std::vector<std::string> Problems() const
    {
        engine::LogCapture quiet;
        GF::ContentProblems problems;
        GF::PanelWidgetCheck(m_root, problems).CheckAll();
        std::vector<std::string> lines;
        for (const GF::ContentProblem& p : problems.Problems()) lines.push_back(p.Text());
        return lines;
    }

private:
    fs::path m_root;
};

TEST(PanelWidgetCheckTest, TheBoundWidgetsComeFromThePanelsOwnFields)
{
    app::RegisterGameTypes();
    const std::vector<std::string> netCheck = GF::PanelWidgetCheck::BoundWidgets("UINetCheck");
    EXPECT_EQ(netCheck, std::vector<std::string>{"transBg"});
    const std::vector<std::string> main = GF::PanelWidgetCheck::BoundWidgets("UIMain");
    // The count and the first name are tied to the fields UIMain binds, so adding or removing a
    // bound widget there means updating this number.
    EXPECT_EQ(main.size(), 30u);
    EXPECT_EQ(main.front(), "txtMoney");
    EXPECT_TRUE(GF::PanelWidgetCheck::BoundWidgets("NoSuchPanel").empty());
}

TEST(PanelWidgetCheckTest, TheShippedPanelsNameEveryWidgetAndEachFaultIsCaught)
{
    app::RegisterGameTypes();
    // The untouched copy must report nothing; otherwise a problem found below might not come from
    // the edit.
    EXPECT_EQ(PanelCopy(nullptr).Problems(), std::vector<std::string>{});
    // The edits keep the JSON valid: a deleted entry takes its trailing comma with it, and the one
    // set to null has no comma in its search text.
    const Fault faults[] = {
        {"widget left out", "UIMain.template.json", "\"txtMoney\": {\"ref\": \"transUITop/MoneyFrame/txtMoney\"},", "",
         "uiprefab/UIMain.template.json: UIMain.txtMoney: not set; the panel binds this widget"},
        {"widget set to nothing", "UINetCheck.template.json", "\"transBg\": {\"ref\": \"transBg\"}", "\"transBg\": null",
         "uiprefab/UINetCheck.template.json: UINetCheck.transBg: not set"},
        {"widget under another name", "UILoading.template.json", "\"txtLoading\": {\"ref\": \"txtLoading\"}",
         "\"txtLoading\": {\"ref\": \"ProgressBack/txtProgress\"}",
         "UILoading.txtLoading: refers to 'ProgressBack/txtProgress'; the widget must be an object named 'txtLoading'"},
        {"toast text left out", "UIToast.template.json", "\"txtToast\": {\"ref\": \"toastGroup/txtToast\"},", "",
         "uiprefab/UIToast.template.json: UIToast.txtToast: not set"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // The copy is a temporary, so its folder is removed at the end of this statement. The
        // reported lines are returned by value and outlive it.
        const std::vector<std::string> lines = PanelCopy(&fault).Problems();
        std::string all;
        for (const std::string& line : lines) all += "\n  " + line;
        // One matching line is enough, so further reports caused by the same edit do not fail the
        // case.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fault.problem) != std::string::npos; }))
            << "expected: " << fault.problem << "\ngot:" << all;
    }
}

}  // namespace
