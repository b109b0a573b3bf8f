#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

// The way-points of a map, set in the map tree: entrances, wander points, per-facility arrays
// ([0] entrance, [1] exit, [2..] queue places in queue order) and the routes of the cars and
// the bus. Positions are read from the scene points each time they are needed.
class MapPoint : public engine::Behaviour {
public:
    using Point = engine::Ref<engine::GameObject>;
    using Points = std::vector<Point>;

    static inline engine::Ref<MapPoint> Instance;

    Points EnterPos;
    Points BornPos;
    Points AIPos;
    Points NpcPos;
    Point GuidePos;
    Point NpcNode;
    Point StudentNode;
    Points SubjectOnePos;
    Points SubjectTwoPos;
    Points SubjectThreePos;
    Points SubjectFourPos;
    Points TheoryPos;
    Points RoadRollerPos;
    Points GarbPos;
    Points LoaderCarPos;
    Points SlagCarPos;
    Points PlayGroundPos;
    Points ShopNode;
    Points ShopPayNode;
    Points RegistrationPos;
    Points ToiletPos;
    Points DiningHallPos;
    Points APathPos;
    Points BPathPos;
    Points CPathPos;
    Point OutPos;
    Points Path;
    Points Yiwushi;
    Point GodManPos;
    Points TemporaryCarPos;
    Point GatePos;
    Point TemporaryStudentNode;

    // The world position of a uniformly random element.
    engine::Vector3 GetEnterPos() const;
    engine::Vector3 GetBornPos() const;
    engine::Vector3 GetAIPos() const;
    engine::Vector3 GetNpcPos() const;

    // The world position of element i of a list; the origin (and a logged error) when the
    // list is shorter, so a broken tree never reads past an array.
    static engine::Vector3 PositionOf(const Points& points, std::size_t i);
    static engine::Vector3 PositionOf(const Point& point);

    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
    void onDestroy() override;
};
