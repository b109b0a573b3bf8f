/*
 * Shows a localized text on a world text component: waking finds the label, fills it and
 * subscribes, and destruction unsubscribes.
 */
#include "framework/localization/NoStaff.h"

#include "engine/core/FieldVisitor.h"
#include "data/DRLocalization.h"
#include "engine/core/GameObject.h"
#include "framework/client/MyClient.h"
#include "framework/localization/LocalizationEvent.h"

void NoStaff::fields(engine::FieldVisitor& visitor) { visitor.field("Id", Id); }

void NoStaff::awake()
{
    // There is no early return for an empty Id here, unlike in LocalizationHelp: it is looked up
    // like any other.
    text = gameObject().getComponent<engine::WorldText>();
    Refresh();
    engine::Ref<NoStaff> self(this);
    m_onChangeLanguage = CallBack([self] {
        if (NoStaff* sign = self.get()) sign->Refresh();
    });
    LocalizationEvent::AddListener(LocalizationEventType::ChangeLanguage, m_onChangeLanguage);
}

void NoStaff::onDestroy() { LocalizationEvent::RemoveListener(LocalizationEventType::ChangeLanguage, m_onChangeLanguage); }

void NoStaff::Refresh()
{
    engine::WorldText* label = text.get();
    const MyClient* client = MyClient::Instance.get();
    // Without a label or client nothing is set; the client is fetched anew on each refresh, so a
    // later language change can still fill the label.
    if (label && client) label->setText(GF::DRLocalization::WithLineBreaks(client->GetLocalization(Id)));
}
