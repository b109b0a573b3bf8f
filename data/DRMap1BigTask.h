#pragma once

#include "data/DRTaskRow.h"

namespace GF {

// Row of the "Map1BigTask" table: the big tasks of map 1.
class DRMap1BigTask final : public DRTaskRow {};

}  // namespace GF
