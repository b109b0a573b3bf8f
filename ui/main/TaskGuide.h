#pragma once

#include <string_view>

class IFacilityPanel;

namespace GF {
class Building;
class Equipment;
class Map;
class TaskData;
}  // namespace GF

// Leads the player to where a task is done: the camera, the build panel, the facility panel on an
// equipment or a staff post, the mini-game hub. The task bar and the task panel's rows share it.
class TaskGuide {
public:
    static constexpr float kPanelDelay = 0.5f;
    // The build task whose go also points at the build panel's build button.
    static constexpr int kBuildHandTask = 19;

    // The go step of a small task at that index of the map's list.
    static void Lead(const GF::TaskData& task, int taskIndex);

    // Whether the place the task leads to stands and is built; when not, the toast "93032" shows.
    // Equipment tasks look at the building of the first equipment named by kind; staff tasks at
    // the building named by staffBuilding (their Eid).
    static bool EquipmentPlaceReady(std::string_view kind);
    static bool StaffPlaceReady(std::string_view staffBuilding);

    // The first equipment of that kind below the level, or null.
    static GF::Equipment* FirstBelowLevel(const GF::Map& map, std::string_view kind, int level);
    // The building's first equipment without a member whose post takes that staff type, or null.
    static GF::Equipment* FreeStaffPost(const GF::Building& building, std::string_view staffType);

    static void MoveCameraTo(GF::Building& building);
    // The camera at once, the build panel half a second later.
    static void OpenBuildPanel(GF::Building& building);
    // The facility panel on the equipment (the build panel while its building is not built).
    static void LeadToEquipment(const GF::TaskData& task, GF::Equipment& equipment, GF::Building& holder);
    // The facility panel's staff tab on the post (the build panel while its building is not built).
    static void LeadToStaffPost(GF::Equipment& equipment, GF::Building& holder);
    // The hub, in task mode.
    static void OpenMiniGameHub();

    static IFacilityPanel* FacilityPanel();
    static void CloseFacilityPanel();

private:
    static void PointAtBuildButton();
    static bool PlaceReady(const GF::Building* building);
};
