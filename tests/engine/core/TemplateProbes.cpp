/*
 * Registers the probe behaviours under the names that template JSON gives in its "type" entries.
 */
#include "TemplateProbes.h"

#include "engine/core/TypeRegistry.h"

namespace templatetest {

void registerProbes()
{
    TypeRegistry& r = TypeRegistry::instance();
    r.add<TplProbe>("TplProbe");
    r.add<TplLink>("TplLink");
    r.add<TplAssets>("TplAssets");
    r.add<TplFlaky>("TplFlaky");
    r.add<TplKinds>("TplKinds");
    r.add<TplStation>("TplStation");
}

}  // namespace templatetest
