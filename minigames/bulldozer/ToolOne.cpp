/*
 * Exposes the placed tool's dir to the field visitor; hasInit stays out.
 */
#include "minigames/bulldozer/ToolOne.h"

#include "engine/core/FieldVisitor.h"

namespace TuiTu {

void ToolOne::fields(engine::FieldVisitor& v)
{
    v.field("dir", dir);
}

}  // namespace TuiTu
