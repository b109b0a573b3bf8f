/*
 * Adds the three ranking panels to the engine's type registry, each under its class name as a
 * string.
 */
#include "ui/rank/RankTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/rank/UIExamResultCunJi.h"
#include "ui/rank/UIExamResultOne.h"
#include "ui/rank/UIRank.h"

void registerRankTypes(engine::TypeRegistry& registry)
{
    registry.add<UIRank>("UIRank");
    registry.add<UIExamResultCunJi>("UIExamResultCunJi");
    registry.add<UIExamResultOne>("UIExamResultOne");
}
