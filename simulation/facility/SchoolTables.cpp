/*
 * Passes the id both as the key and as the fallback text.
 */
#include "simulation/facility/SchoolTables.h"

#include "framework/client/MyClient.h"

namespace GF {

std::string SchoolTables::Text(std::string_view id)
{
    return MyClient::Localized(id, id);
}

}  // namespace GF
