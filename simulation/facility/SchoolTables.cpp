#include "simulation/facility/SchoolTables.h"

#include "framework/client/MyClient.h"

namespace GF {

std::string SchoolTables::Text(std::string_view id)
{
    const MyClient* client = MyClient::Instance.get();
    return client ? client->GetLocalization(id) : std::string(id);
}

}  // namespace GF
