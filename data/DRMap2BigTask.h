#pragma once

#include "data/DRTaskRow.h"

namespace GF {

// Row of the "Map2BigTask" table: the big tasks of map 2.
class DRMap2BigTask final : public DRTaskRow {};

}  // namespace GF
