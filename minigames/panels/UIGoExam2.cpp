/*
 * Offers the mini-game and acts on the player's answer. The two buttons are wired in code on
 * entering, and the listener ids are kept so that exit and destruction can remove just these
 * listeners. Refusing closes the popup and sends a notice; accepting stores the gain, closes the
 * popup and then opens the transition.
 */
#include "minigames/panels/UIGoExam2.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"
#include "simulation/facility/Map.h"

#include <exception>
#include <string>

void UIGoExam2::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("Bg", Bg);
    v.field("subjectNameText", subjectNameText);
    v.field("btnRefuse", btnRefuse);
    v.field("btnExample", btnExample);
    v.field("objGuide", objGuide);
}

void UIGoExam2::OnEnter()
{
    UIPopup::OnEnter();
    // Clears earlier listeners first, or entering twice without an exit would make one tap act
    // twice.
    UnwireButtons();
    if (btnRefuse) m_wired.emplace_back(btnRefuse, btnRefuse->onClick().addListener(*this, [this] { Skip(); }));
    if (btnExample) m_wired.emplace_back(btnExample, btnExample->onClick().addListener(*this, [this] { Play(); }));
}

void UIGoExam2::OnPopupOpened()
{
    engine::Prefs& prefs = engine::Platform::current().prefs();
    // The key must be tested before it is written below, or the hint would not show even the first
    // time.
    if (objGuide && !prefs.hasKey("HasGo2MiniGame")) objGuide->setActive(true);
    prefs.setInt("HasGo2MiniGame", 1);
}

void UIGoExam2::OnExit()
{
    UIPopup::OnExit();
    UnwireButtons();
}

void UIGoExam2::onDestroy()
{
    UnwireButtons();
    UIPopup::onDestroy();
}

void UIGoExam2::Skip()
{
    // The notice goes out only if the close was accepted.
    if (!ClosePopup()) return;
    SendNotification(GF::MVC::MSG::ReSetMiniGame);
}

void UIGoExam2::Play()
{
    // Tested before Gain is written, so a refused tap leaves the stored value alone.
    if (!handleAble()) return;
    GF::Map* map = GF::Map::Instance.get();
    MyClient::Gain = map ? map->GetTotalGain(1) : 0;
    // Closed first: the transition would take the focus this close needs.
    CloseAtOnce([] {
        UIManager* ui = UIManager::Instance.get();
        if (!ui) return;
        try {
            ui->OpenUI(EUITYPE::UIGo2MiniGame, std::vector<GF::MVC::NotificationValue>{0});
        } catch (const std::exception& e) {
            MyDebug::LogError(std::string("UIGoExam2: ") + e.what());
        }
    });
}

void UIGoExam2::UnwireButtons()
{
    // A button may be gone before the panel is, so its Ref is tested. Clearing the list lets
    // OnExit and onDestroy both call this.
    for (auto& [button, id] : m_wired)
        if (button) button->onClick().removeListener(id);
    m_wired.clear();
}
