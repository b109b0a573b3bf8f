#include "simulation/MapPoint.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

// Stand-in until the way-point registry's full behaviour lands: the fields the map trees set,
// and lookups that read the first element.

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

engine::Vector3 MapPoint::PositionOf(const Points& points, std::size_t i)
{
    return i < points.size() ? PositionOf(points[i]) : engine::Vector3{};
}

engine::Vector3 MapPoint::PositionOf(const Point& point)
{
    const engine::GameObject* object = point.get();
    return object ? object->transform().position() : engine::Vector3{};
}

engine::Vector3 MapPoint::GetEnterPos() const { return PositionOf(EnterPos, 0); }
engine::Vector3 MapPoint::GetBornPos() const { return PositionOf(BornPos, 0); }
engine::Vector3 MapPoint::GetAIPos() const { return PositionOf(AIPos, 0); }
engine::Vector3 MapPoint::GetNpcPos() const { return PositionOf(NpcPos, 0); }

void MapPoint::awake() { Instance = this; }

void MapPoint::onDestroy()
{
    if (Instance.get() == this) Instance = nullptr;
}
