#include "framework/localization/NoStaff.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "framework/client/MyClient.h"
#include "framework/localization/LocalizationEvent.h"

namespace {

std::string withLineBreaks(std::string s)
{
    for (std::size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1)) s.replace(at, 2, "\n");
    return s;
}

}  // namespace

void NoStaff::fields(engine::FieldVisitor& visitor) { visitor.field("Id", Id); }

void NoStaff::awake()
{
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
    if (label && client) label->setText(withLineBreaks(client->GetLocalization(Id)));
}
