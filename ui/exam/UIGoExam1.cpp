/*
 * Shows the expected pass percentages and the number sitting, and follows the main screen's exam
 * clock while the panel is open. Init fills the labels; OnEnter looks up the main screen, shows
 * the block of the current map and wires the buttons. From then on update, the go button and the
 * countdown all depend on the uiMain reference stored there. Every way out goes through
 * ClosePopup, whose result also decides whether a postponement is sent.
 */
#include "ui/exam/UIGoExam1.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/sdk/ThinkingSDK.h"
#include "framework/ui/UIManager.h"
#include "simulation/ExamPassRate.h"
#include "simulation/GameManager.h"
#include "ui/main/UIMain.h"

#include <fmt/format.h>

#include <cmath>

namespace {

using GF::MVC::MSG;

void SendEvent(EventID id)
{
    if (GF::ThinkingSDK* sdk = GF::ThinkingSDK::Instance.get()) sdk->SendEvent(id, "", "");
}

std::string Localized(const char* id)
{
    return MyClient::Localized(id);
}

// Accepts null, so callers can pass template objects that may not be bound.
void SetShown(engine::GameObject* object, bool shown)
{
    if (object) object->setActive(shown);
}

}  // namespace

void UIGoExam1::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("Bg", Bg);
    v.field("txtSubjectOne", txtSubjectOne);
    v.field("txtSubjectTwo", txtSubjectTwo);
    v.field("txtSubjectThree", txtSubjectThree);
    v.field("txtSubjectFour", txtSubjectFour);
    v.field("peopleNumText", peopleNumText);
    v.field("btnClose", btnClose);
    v.field("btnWait", btnWait);
    v.field("btnConfirm", btnConfirm);
    v.field("objMap1", objMap1);
    v.field("objMap2", objMap2);
    v.field("objMap3", objMap3);
    v.field("txtSubjectOne2", txtSubjectOne2);
    v.field("txtSubjectTwo2", txtSubjectTwo2);
    v.field("txtYLJ", txtYLJ);
    v.field("txtWJJ", txtWJJ);
    v.field("txtZTC", txtZTC);
    v.field("txtZZJ", txtZZJ);
    v.field("txtCd", txtCd);
}

std::array<float, 4> UIGoExam1::Rates(int sceneIndex)
{
    // The scaling works on a local array, so the shared fractions stay in their own range; 0.374
    // becomes 37.4 here.
    std::array<float, 4> rates = ExamPassRate::Fractions(sceneIndex);
    for (float& rate : rates) rate *= 100.f;
    return rates;
}

std::string UIGoExam1::RateText(float rate)
{
    // Written as a negation so that NaN, which fails every comparison, is also dropped before the
    // rounding. A small positive rate such as 0.4 passes and reads "0%".
    if (!(rate > 0.f)) return {};
    return fmt::format("{}%", static_cast<int>(std::lround(rate)));
}

int UIGoExam1::SittingCount(int regular, int temporary, int capacity)
{
    // Only the regular students are measured against the capacity. With a capacity of 50, 60
    // regulars give 50, while 45 regulars and 10 temporaries give 55.
    return regular > capacity ? capacity : regular + temporary;
}

std::string UIGoExam1::TimeText(int seconds)
{
    // A timer that has run below zero reads "00:00". Minutes are not split into hours: 125 gives
    // "02:05" and 6000 gives "100:00".
    const int s = std::max(0, seconds);
    return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

void UIGoExam1::Init(const std::vector<GF::MVC::NotificationValue>& param)
{
    UIPopup::Init(param);
    // No parameter, or one that yields no int, counts as zero and leaves the close button shown.
    const int* hideClose = param.empty() ? nullptr : param[0].tryGet<int>();
    SetShown(btnClose ? &btnClose->gameObject() : nullptr, !(hideClose && *hideClose != 0));

    const int scene = MyClient::SceneIndex;
    const std::array<float, 4> rates = Rates(scene);
    // The slots pair with the rates by index, so their order is the subject order. Map 1 fills two
    // of them, and a scene outside 0 to 2 fills none; the loop skips the null ones.
    std::array<engine::Text*, 4> labels{};
    if (scene == 0) labels = {txtSubjectOne.get(), txtSubjectTwo.get(), txtSubjectThree.get(), txtSubjectFour.get()};
    if (scene == 1) labels = {txtSubjectOne2.get(), txtSubjectTwo2.get(), nullptr, nullptr};
    if (scene == 2) labels = {txtYLJ.get(), txtWJJ.get(), txtZTC.get(), txtZZJ.get()};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string shown = RateText(rates[i]);
        if (labels[i] && !shown.empty()) labels[i]->setText(shown);
    }

    if (const GameManager* gm = GameManager::Instance.get(); gm && peopleNumText) {
        const int n = SittingCount(static_cast<int>(gm->Students.size()), static_cast<int>(gm->TemporaryStudents.size()),
                                   gm->MaxStudentCount());
        peopleNumText->setText(Localized("310001") + ":" + std::to_string(n));
    }
}

// The go button and the countdown are never shown together.
void UIGoExam1::ShowRunning(bool running)
{
    SetShown(btnConfirm ? &btnConfirm->gameObject() : nullptr, !running);
    SetShown(txtCd ? &txtCd->gameObject() : nullptr, running);
}

void UIGoExam1::OnEnter()
{
    UIPopup::OnEnter();
    if (UIManager* ui = UIManager::Instance.get())
        if (UIBase* main = ui->GetUI(EUITYPE::UIMain)) uiMain = engine::Ref<UIMain>(*static_cast<UIMain*>(main));
    ShowRunning(uiMain && uiMain->ExamTime > 0);
    SetShown(objMap1.get(), MyClient::SceneIndex == 0);
    SetShown(objMap2.get(), MyClient::SceneIndex == 1);
    SetShown(objMap3.get(), MyClient::SceneIndex == 2);
    // Entering again without this would add a second set of listeners, and one tap would then be
    // handled twice.
    Unwire();
    if (btnClose) _wired.emplace_back(btnClose, btnClose->onClick().addListener(*this, [this] { OnCloseClick(); }));
    if (btnWait) _wired.emplace_back(btnWait, btnWait->onClick().addListener(*this, [this] { OnWaitClick(); }));
    if (btnConfirm) _wired.emplace_back(btnConfirm, btnConfirm->onClick().addListener(*this, [this] { OnSubmitClick(); }));
}

void UIGoExam1::OnExit()
{
    UIPopup::OnExit();
    Unwire();
}

void UIGoExam1::Unwire()
{
    // Removes by stored id, so listeners that others put on these buttons stay.
    for (auto& [button, id] : _wired)
        if (button) button->onClick().removeListener(id);
    _wired.clear();
}

void UIGoExam1::update()
{
    UIMain* main = uiMain.get();
    if (!main) return;
    if (txtCd) txtCd->setText(Localized("400001") + " " + TimeText(main->ExamTime));
    // The time alone cannot tell a finished exam from one that never started, so isExaming has to
    // agree.
    if (main->ExamTime <= 0 && main->isExaming) {
        // The close acts once, so the results open once however many frames the motion takes.
        const engine::Ref<UIMain> route(*main);
        // The reference is checked again in the callback because the main screen may be gone by
        // then.
        ClosePopup([route] {
            if (UIMain* screen = route.get()) screen->OpenExamResults();
        });
    }
}

void UIGoExam1::OnCloseClick() { ClosePopup(); }

void UIGoExam1::OnWaitClick()
{
    // Sent on every tap, even one that ClosePopup then refuses; only ExamBack is limited to one.
    SendEvent(EventID::exam_nextBtn);
    // One postponement per panel: a second tap during the closing motion does nothing.
    if (ClosePopup()) SendNotification(MSG::ExamBack);
}

void UIGoExam1::OnSubmitClick()
{
    UIMain* main = uiMain.get();
    // Go needs the main screen and no running exam; else the press would restart the exam.
    if (!main || main->isExaming || !handleAble()) return;
    // Counted after the checks, so a refused press changes no counter and sends nothing.
    if (GameManager* gm = GameManager::Instance.get()) gm->TestTimes += 1;
    SendNotification(MSG::StopExamTask);
    SendEvent(EventID::exam_goexamBtn);
    main->Wait2GoExam();
    // Takes the go button away while the closing motion still plays.
    ShowRunning(true);
    ClosePopup();
}
