/*
 * Answers from the client's current state on every call and caches nothing, so a changed language
 * or scene shows at the next question.
 */
#include "framework/client/ClientDataHost.h"

#include "framework/client/MyClient.h"

const ClientDataHost& ClientDataHost::Instance()
{
    // One object for the whole run: the client compares its address before clearing the data
    // manager's host.
    static const ClientDataHost host;
    return host;
}

int ClientDataHost::SceneIndex() const { return MyClient::SceneIndex; }

int ClientDataHost::Language() const
{
    const MyClient* client = MyClient::Instance.get();
    // A client set to Chinese (6) is reported as 40; with no client the result is 10.
    const SystemLanguage language = client ? client->language : SystemLanguage::English;
    // The client reads Chinese as simplified; the name lists know only 40, 41 and 10.
    return static_cast<int>(language == SystemLanguage::Chinese ? SystemLanguage::ChineseSimplified : language);
}

std::string ClientDataHost::GetLocalization(std::string_view id) const
{
    const MyClient* client = MyClient::Instance.get();
    return client ? client->GetLocalization(id) : std::string();
}

std::optional<int> ClientDataHost::BuildingLevel(std::string_view) const { return std::nullopt; }

float ClientDataHost::GetTotalGain() const { return 0.f; }
