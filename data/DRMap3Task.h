#pragma once

#include "data/DRTaskRow.h"

namespace GF {

// Row of the "Map3Task" table: the small tasks of map 3.
class DRMap3Task final : public DRTaskRow {};

}  // namespace GF
