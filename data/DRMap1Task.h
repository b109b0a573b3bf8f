#pragma once

#include "data/DRTaskRow.h"

namespace GF {

// Row of the "Map1Task" table: the small tasks of map 1.
class DRMap1Task final : public DRTaskRow {};

}  // namespace GF
