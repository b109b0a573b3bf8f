/*
 * Announces a newly available subject by mapping the building passed to Init onto a row of a fixed
 * table. That one index selects the title, the description and both pictures, so the sprite lists
 * must follow the table's order. The second subject gets extra steps: a mini-game button on
 * opening and a guide after closing.
 */
#include "ui/management/UISubjectUnlock.h"

#include "data/DRBuilding.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/OperationTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Building.h"
#include "ui/management/UIBuild.h"

#include <array>
#include <string>

namespace {

// One table row. The ground is the building name that SubjectOf compares exactly, including case.
struct Subject {
    std::string_view ground;
    const char* title;
    const char* description;
};

// Fixed texts, not localized.
constexpr std::array<Subject, 4> kSubjects{{
    {"M1kemu1", "解锁科目一", "学员可学习科目一考试内容并参与科目一考试"},
    {"M1kemu2", "解锁科目二", "学员可学习科目二考试内容并参与科目二考试"},
    {"M1kemu3", "解锁科目三", "学员可学习科目三考试内容并参与科目三考试"},
    {"M1kemu4", "解锁科目四", "学员可学习科目四考试内容并参与科目四考试"},
}};
// Zero-based position in kSubjects, so 1 is the "M1kemu2" row.
constexpr int kSubjectTwo = 1;
// Argument for ShowGuide; unlike kSubjectTwo it is not an index into the table.
constexpr int kSubjectTwoGuide = 2;

void Show(engine::Image* image, const std::vector<engine::AssetRef<engine::Sprite>>& pictures, int at)
{
    // A negative index turns into a huge unsigned value, so the single size check rejects it too.
    // A short list or an empty entry leaves the image as it was.
    const auto index = static_cast<std::size_t>(at);
    if (image && index < pictures.size() && pictures[index]) image->setSprite(pictures[index]);
}

}  // namespace

void UISubjectUnlock::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("Bg", Bg);
    v.field("btnConfirm", btnConfirm);
    v.field("subjectImg", subjectImg);
    v.field("subjectPreImg", subjectPreImg);
    v.field("bannerTxt", bannerTxt);
    v.field("subjectTxt", subjectTxt);
    v.field("subjectDesTxt", subjectDesTxt);
    v.field("spSubject", spSubject);
    v.field("spSubjectPre", spSubjectPre);
}

void UISubjectUnlock::operations(engine::OperationTable<UISubjectUnlock>& ops)
{
    ops.add("Close", &UISubjectUnlock::Close);
}

// Gives the table position of a building name, for example 2 for "M1kemu3", or -1 when no row
// matches.
int UISubjectUnlock::SubjectOf(std::string_view buildingName)
{
    for (std::size_t i = 0; i < kSubjects.size(); ++i)
        if (kSubjects[i].ground == buildingName) return static_cast<int>(i);
    return -1;
}

void UISubjectUnlock::Init(const std::vector<GF::MVC::NotificationValue>& param)
{
    UIPopup::Init(param);
    buildingBase = param.empty() ? nullptr : param[0].tryGet<GF::Building>();
    const GF::Building* building = buildingBase.get();
    const int subject = building && building->Data ? SubjectOf(building->Data->Name()) : -1;
    // With no building, no data or an unlisted name, the widgets keep the content they already
    // had.
    if (subject < 0) return;
    Show(subjectImg.get(), spSubject, subject);
    Show(subjectPreImg.get(), spSubjectPre, subject);
    const Subject& texts = kSubjects[static_cast<std::size_t>(subject)];
    if (subjectTxt) subjectTxt->setText(texts.title);
    if (subjectDesTxt) subjectDesTxt->setText(texts.description);
    if (subject == kSubjectTwo) UIBuild::PopInMiniGameButton();
}

void UISubjectUnlock::Close()
{
    const GF::Building* building = buildingBase.get();
    // Worked out before closing and captured as a plain bool, so the callback needs nothing from
    // this popup when it runs.
    const bool subjectTwo = building && building->Data && SubjectOf(building->Data->Name()) == kSubjectTwo;
    ClosePopup([subjectTwo] {
        if (!subjectTwo) return;
        if (GameManager* gm = GameManager::Instance.get()) gm->ShowGuide(kSubjectTwoGuide, nullptr);
    });
}
