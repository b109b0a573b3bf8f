/*
 * Deactivates its object at start unless the client's language is English; with no client, English
 * is assumed.
 */
#include "framework/scene/OSObj.h"

#include "engine/core/GameObject.h"
#include "framework/client/MyClient.h"

void OSObj::start()
{
    const MyClient* client = MyClient::Instance.get();
    const SystemLanguage language = client ? client->language : SystemLanguage::English;
    if (language != SystemLanguage::English) gameObject().setActive(false);
}
