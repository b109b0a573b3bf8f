#pragma once

#include "data/DRTaskRow.h"

namespace GF {

// Row of the "Map3BigTask" table: the big tasks of map 3.
class DRMap3BigTask final : public DRTaskRow {};

}  // namespace GF
