/*
 * Gives out world positions from the way-points set in the map tree. The random getters pick an
 * element and pass it through PositionOf, which reads the scene object's position at that moment.
 * A missing point yields the origin and a logged error instead of a crash. The current map's
 * points are reached through Instance, set on waking and cleared on destruction.
 */
#include "simulation/MapPoint.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "framework/client/MyDebug.h"

namespace {

engine::Vector3 RandomOf(const MapPoint::Points& points)
{
    if (points.empty()) {
        MyDebug::LogError("MapPoint: a random point of an empty list");
        return {};
    }
    // Relies on the upper bound being excluded: a list of 3 must give 0, 1 or 2.
    const int i = engine::Platform::current().random().range(0, static_cast<int>(points.size()));
    return MapPoint::PositionOf(points, static_cast<std::size_t>(i));
}

}  // namespace

engine::Vector3 MapPoint::GetEnterPos() const { return RandomOf(EnterPos); }
engine::Vector3 MapPoint::GetBornPos() const { return RandomOf(BornPos); }
engine::Vector3 MapPoint::GetAIPos() const { return RandomOf(AIPos); }
engine::Vector3 MapPoint::GetNpcPos() const { return RandomOf(NpcPos); }

engine::Vector3 MapPoint::PositionOf(const Points& points, std::size_t i)
{
    if (i >= points.size()) {
        MyDebug::LogError("MapPoint: point " + std::to_string(i) + " of a list of " + std::to_string(points.size()));
        return {};
    }
    return PositionOf(points[i]);
}

// Covers both a point never set and one destroyed since, as the reference is null in either case.
engine::Vector3 MapPoint::PositionOf(const Point& point)
{
    if (const engine::GameObject* o = point.get()) return o->transform().position();
    MyDebug::LogError("MapPoint: a point that is not set or is gone");
    return {};
}

// Shows each way-point to the visitor under its name. A member added to the class must be listed
// here too, or the visitor will not see it.
void MapPoint::fields(engine::FieldVisitor& v)
{
    v.field("EnterPos", EnterPos);
    v.field("BornPos", BornPos);
    v.field("AIPos", AIPos);
    v.field("NpcPos", NpcPos);
    v.field("GuidePos", GuidePos);
    v.field("NpcNode", NpcNode);
    v.field("StudentNode", StudentNode);
    v.field("SubjectOnePos", SubjectOnePos);
    v.field("SubjectTwoPos", SubjectTwoPos);
    v.field("SubjectThreePos", SubjectThreePos);
    v.field("SubjectFourPos", SubjectFourPos);
    v.field("TheoryPos", TheoryPos);
    v.field("RoadRollerPos", RoadRollerPos);
    v.field("GarbPos", GarbPos);
    v.field("LoaderCarPos", LoaderCarPos);
    v.field("SlagCarPos", SlagCarPos);
    v.field("PlayGroundPos", PlayGroundPos);
    v.field("ShopNode", ShopNode);
    v.field("ShopPayNode", ShopPayNode);
    v.field("RegistrationPos", RegistrationPos);
    v.field("ToiletPos", ToiletPos);
    v.field("DiningHallPos", DiningHallPos);
    v.field("APathPos", APathPos);
    v.field("BPathPos", BPathPos);
    v.field("CPathPos", CPathPos);
    v.field("OutPos", OutPos);
    v.field("Path", Path);
    v.field("Yiwushi", Yiwushi);
    v.field("GodManPos", GodManPos);
    v.field("TemporaryCarPos", TemporaryCarPos);
    v.field("GatePos", GatePos);
    v.field("TemporaryStudentNode", TemporaryStudentNode);
}

void MapPoint::awake() { Instance = this; }

void MapPoint::onDestroy()
{
    // Clears Instance only if it is still this one: when the next map's points wake before these
    // are destroyed, the newer entry must survive.
    if (Instance.get() == this) Instance = nullptr;
}
