/*
 * Finds the text component once on waking, fills it, then subscribes so that each language
 * broadcast fills it again until the object is destroyed.
 */
#include "framework/localization/LocalizationHelp.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "framework/client/MyClient.h"
#include "framework/localization/LocalizationEvent.h"

void LocalizationHelp::fields(engine::FieldVisitor& visitor) { visitor.field("key", key); }

void LocalizationHelp::awake()
{
    // Returning here also skips the subscription, so a key set later is not picked up by a
    // language change.
    if (key.empty()) return;
    txt = gameObject().getComponent<engine::Text>();
    Refresh();
    // A broadcast runs over a copied list and can still reach a listener removed in that round, so
    // the callback checks a Ref.
    engine::Ref<LocalizationHelp> self(this);
    m_onChangeLanguage = CallBack([self] {
        if (LocalizationHelp* help = self.get()) help->Refresh();
    });
    LocalizationEvent::AddListener(LocalizationEventType::ChangeLanguage, m_onChangeLanguage);
}

void LocalizationHelp::onDestroy()
{
    LocalizationEvent::RemoveListener(LocalizationEventType::ChangeLanguage, m_onChangeLanguage);
}

void LocalizationHelp::Refresh()
{
    engine::Text* text = txt.get();
    const MyClient* client = MyClient::Instance.get();
    if (text && client) text->setText(client->GetLocalization(key));
}
