#pragma once

#include "data/DRTaskRow.h"

namespace GF {

// Row of the "Map2Task" table: the small tasks of map 2.
class DRMap2Task final : public DRTaskRow {};

}  // namespace GF
