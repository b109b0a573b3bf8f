/*
 * Compares the three map templates with the Building table, the needs of the way-point registry
 * and the walk grids, then checks the student models and the post clips. CheckAll loads each map,
 * expands it into a MapTree and passes that to CheckMap and to the ground and closed course
 * checks. Buildings and equipment are matched with their table rows by position, so hierarchy
 * order counts. A map that does not load is skipped and the others are still checked.
 */
#include "data/validation/MapTreeCheck.h"

#include "data/DRStaff.h"
#include "data/validation/ClosedCourseCheck.h"
#include "data/validation/ContentFacts.h"
#include "data/validation/GroundsCheck.h"
#include "data/validation/MapTree.h"
#include "data/validation/PostClipCheck.h"
#include "data/validation/VehicleCheck.h"
#include "data/validation/WalkGrid.h"
#include "engine/core/AssetBundleManager.h"
#include "engine/core/ContentError.h"
#include "engine/platform/LogCapture.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <system_error>

namespace GF {

namespace {

// Used to name files in reports; the loads themselves go by bundle and asset name.
constexpr const char* kBundles = "AssetBundle/Android/";
// Graph 0 is walked between facilities, graph 1 from a facility's entrance on.
constexpr int kOutdoorGraph = 0;
constexpr int kFacilityGraph = 1;

// The way-point registry's lists, and how many points each map needs in them: an entrance and
// an exit per facility, a queue place or more where its controller queues.
struct ListRule {
    std::string_view field;
    // SubjectOnePos with {3, 3, 0} needs three points on maps 1 and 2, while on map 3 it may be
    // empty.
    std::array<int, 3> least;  // per map; 0: may stay empty
};
// The count is written out and must match the rows. With too few rows the rest would be blank
// rules, each reporting a list with an empty name as missing.
constexpr std::array<ListRule, 25> kLists{{
    {"EnterPos", {1, 1, 1}},        {"BornPos", {1, 1, 1}},          {"AIPos", {1, 1, 1}},
    {"NpcPos", {1, 1, 1}},          {"SubjectOnePos", {3, 3, 0}},    {"SubjectTwoPos", {3, 0, 0}},
    {"SubjectThreePos", {3, 0, 0}}, {"SubjectFourPos", {3, 0, 0}},   {"TheoryPos", {0, 0, 2}},
    {"RoadRollerPos", {0, 0, 3}},   {"GarbPos", {0, 0, 3}},          {"LoaderCarPos", {0, 0, 3}},
    {"SlagCarPos", {0, 0, 3}},      {"PlayGroundPos", {0, 0, 3}},    {"ShopNode", {0, 3, 0}},
    {"ShopPayNode", {0, 1, 0}},     {"RegistrationPos", {3, 3, 3}},  {"ToiletPos", {4, 4, 4}},
    {"DiningHallPos", {3, 3, 3}},   {"APathPos", {3, 0, 0}},         {"BPathPos", {3, 0, 0}},
    {"CPathPos", {3, 0, 0}},        {"Path", {2, 0, 0}},             {"Yiwushi", {0, 2, 0}},
    {"TemporaryCarPos", {4, 4, 4}},
}};
// Fields that hold a single reference rather than a list. OutPos, for one, is needed on map 1
// alone.
struct PointRule {
    std::string_view field;
    std::array<bool, 3> needed;
};
constexpr std::array<PointRule, 7> kPoints{{
    {"GuidePos", {true, true, true}},    {"NpcNode", {true, true, true}},   {"StudentNode", {true, true, true}},
    {"OutPos", {true, false, false}},    {"GodManPos", {true, true, true}}, {"GatePos", {true, true, true}},
    {"TemporaryStudentNode", {true, true, true}},
}};
// Where people walk: the lists of the outdoor graph, and the facility arrays whose every
// point a student reaches from the entrance on the facility graph.
constexpr auto kWalkedOutdoors = std::to_array<std::string_view>({"EnterPos", "BornPos", "AIPos", "NpcPos"});
// Here only the first point of each field is tested, as these are single references.
constexpr auto kWalkedPoints = std::to_array<std::string_view>({"GuidePos", "GodManPos", "GatePos"});
// In these arrays point 0 is the facility's entrance, from which the others are tested, so the
// order inside each list matters.
constexpr auto kFacilityArrays = std::to_array<std::string_view>(
    {"SubjectOnePos", "SubjectTwoPos", "SubjectThreePos", "SubjectFourPos", "TheoryPos", "RoadRollerPos", "GarbPos",
     "LoaderCarPos", "SlagCarPos", "PlayGroundPos", "ShopNode", "RegistrationPos", "ToiletPos", "DiningHallPos",
     "Yiwushi"});

// The behaviour the school's agents look for beside a building or an equipment object, by the
// name's ending: a facility without it is never served.
struct BesideRule {
    // Compared with the end of the name, and case counts: "M1kemu2" matches "M1kemu2" but not
    // "M2kemu2".
    std::string_view ending;
    std::string_view type;
};
// One rule a line, so facilities added side by side merge cleanly. The first matching ending
// wins: the motorbike ground of map 2 before any "kemu2" ending.
constexpr auto kControllers = std::to_array<BesideRule>({
    {"M2kemu2", "Moto"},
    {"baomingchu", "Registration"},
    {"kemu1", "SubjectOne"},
    {"kemu3", "SubjectThree"},
    {"kemu4", "SubjectFour"},
    {"lilunkejiaoshi", "Lilun"},
    {"weixiuchang", "Carage"},
    {"yalujichangdi", "S3YLJ"},
    {"wajuejichangdi", "S3WJJ"},
    {"zhatuchechangdi", "S3ZTC"},
    {"zhuangzaijichangdi", "S3ZZJ"},
    {"shicaochangdi", "S3SC"},
    {"canting", "DiningHall"},
    {"weishengjian", "Toilet"},
    {"shangdian", "Shop"},
    {"yiwushi", "Medical"},
    {"M1kemu2", "SubjectTwo"},
});
// Matched against equipment names, while the table above is for buildings. Several endings may ask
// for one type: "nanxiaobianchi" and "nancesuo" both need Toilet_Man.
constexpr auto kStations = std::to_array<BesideRule>({
    {"baomingtai", "Registration_OfficeTable"},
    {"dengdaiyi", "Registration_Chair"},
    {"kemu1diannao", "SubjectOne_Computer"},
    {"kemu1jiangtai", "SubjectOne_Platform"},
    {"kemu3che", "SubjectThree_Car"},
    {"kemu3lagan", "SubjectThree_Pole"},
    {"kemu4diannao", "SubjectFour_Computer"},
    {"kemu4jiangtai", "SubjectFour_Platform"},
    {"lilunzuoyi", "Lilun_Chair"},
    {"lilunjiangtai", "Lilun_Platform"},
    {"motuoche", "Moto_Moto"},
    {"xiuchezuoyi", "Carage_Chair"},
    {"penqifang", "Carage_Paint"},
    {"baoyangjia", "Carage_Upkeep"},
    {"fadongjitai", "Garage_Engine"},
    {"banjintai", "Garage_Metal"},
    {"luntaijia", "Garage_Wheel"},
    {"yaluji", "Yaluji_Yaluji"},
    {"wajueji", "Wajueji_Wajueji"},
    {"zhatuche", "Zhangtuche_ZhangtuChe"},
    {"zhuangzaiji", "Zhangzaiji_Zhuangzaiji"},
    {"shicaoche", "Shicao_che"},
    {"gongjugui", "S3_Gongjugui"},
    {"cantingchuangkou", "DiningHall_Counter"},
    {"cantingcanzhuo", "DiningHall_Table"},
    {"nanxiaobianchi", "Toilet_Man"},
    {"nancesuo", "Toilet_Man"},
    {"nvcesuo", "Toilet_Woman"},
    {"xishoutai", "Toilet_Washing"},
    {"huojia", "Shop_Sell"},
    {"shouyintai", "Shop_Cashier"},
    {"houzhenyi", "Medical_Chair"},
    {"zhenzhuo", "Medical_Table"},
    {"bingchuang", "Medical_Bed"},
    {"kemu2che", "SubjectTwo_Car"},
    {"kemu2luduanA", "SubjectTwo_OneRoad"},
    {"kemu2luduanB", "SubjectTwo_TwoRoad"},
    {"kemu2luduanC", "SubjectTwo_ThreeRoad"},
});

// A name that matches no ending gives nullopt, and then nothing is demanded of the object.
std::optional<std::string_view> BesideType(std::span<const BesideRule> rules, std::string_view name)
{
    for (const BesideRule& rule : rules)
        if (name.ends_with(rule.ending)) return rule.type;
    return std::nullopt;
}

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

// Map indices start at 0 and names at 1: index 0 gives the bundle "map1" and the template "Map1".
std::string Bundle(int mapIndex) { return "map" + std::to_string(mapIndex + 1); }
std::string TreeName(int mapIndex) { return "Map" + std::to_string(mapIndex + 1); }

// References that name nothing stay in the result as null, so positions still match the written
// list: three entries with the second dangling give a point, null, a point. A single reference
// gives one element, and an absent or null field gives none. Callers must test each pointer.
std::vector<const MapTree::Object*> Points(const MapTree& tree, const nlohmann::json& fields, std::string_view field)
{
    std::vector<const MapTree::Object*> points;
    const auto it = fields.find(std::string(field));
    if (it == fields.end()) return points;
    if (it->is_array())
        for (const auto& reference : *it) points.push_back(tree.Resolve(reference));
    else if (!it->is_null())
        points.push_back(tree.Resolve(*it));
    return points;
}

// A grid without an integer graphIndex counts as graph 0. The first match in hierarchy order is
// used, placed at the world position of its object.
std::optional<WalkGrid> GridOf(const MapTree& tree, int graph)
{
    for (const MapTree::Object* object : tree.WithBehaviour("NavGrid")) {
        const nlohmann::json& fields = *object->Behaviour("NavGrid");
        const int index = fields.contains("graphIndex") && fields["graphIndex"].is_number_integer()
                              ? fields["graphIndex"].get<int>()
                              : 0;
        if (index == graph) return WalkGrid(fields, object->position);
    }
    return std::nullopt;
}

}  // namespace

MapTreeCheck::MapTreeCheck(const LoadedContent& content, const SchoolMaps& maps, ContentProblems& problems)
    : m_content(content), m_maps(maps), m_problems(problems)
{
}

// Returns false, with nothing reported, when none of the three map bundle folders exists.
// Otherwise it returns true, also when problems were found.
bool MapTreeCheck::CheckAll()
{
    const std::filesystem::path bundleRoot = engine::AssetBundleManager::bundleRootFor(m_content.Root());
    std::error_code error;
    bool any = false;
    // The overload with an error code gives false for a folder that cannot be queried instead of
    // throwing.
    for (int map = 0; map < 3; ++map) any = any || std::filesystem::is_directory(bundleRoot / Bundle(map), error);
    if (!any) return false;
    // One manager serves the maps, the student models and the post clips.
    engine::AssetBundleManager manager(bundleRoot);
    for (int map = 0; map < 3; ++map) {
        const std::string file = kBundles + Bundle(map) + "/" + TreeName(map) + ".template.json";
        std::shared_ptr<const engine::Template> tree;
        try {
            engine::LogCapture quiet;
            tree = manager.loadTemplate(Bundle(map), TreeName(map));
        } catch (const engine::ContentError&) {
            continue;  // the bundle check reports why it does not load
        }
        if (!tree) {
            Problem(file, "", "missing; the game builds map " + std::to_string(map + 1) + " from it");
            continue;
        }
        // Shares ownership of the template, and carries the file name that the checks put in their
        // reports.
        const MapTree mapTree(tree, file);
        CheckMap(map, mapTree);
        GroundsCheck(manager, m_problems).Check(mapTree, Bundle(map));
        ClosedCourseCheck(manager, m_problems).Check(Bundle(map), mapTree);
    }
    // Outside the loop, because the characters have a bundle of their own and do not belong to a
    // map.
    CheckStudentModels(manager);
    PostClipCheck(m_content, m_problems).CheckAll(manager);
    return true;
}

// The first two checks take the map index because their needs differ from map to map. Each one
// returns early on its own, so a missing Map behaviour does not hold back the way-point check.
void MapTreeCheck::CheckMap(int mapIndex, const MapTree& tree)
{
    CheckBuildings(mapIndex, tree);
    CheckWayPoints(mapIndex, tree);
    CheckWalkable(tree);
    VehicleCheck(m_maps, m_problems).Check(tree);
}

void MapTreeCheck::CheckBuildings(int mapIndex, const MapTree& tree)
{
    const nlohmann::json* map = tree.Root().Behaviour("Map");
    if (!map) {
        Problem(tree.File(), "", "the root carries no Map");
        return;
    }
    // The game pairs the list and the table by position, so entry i must be the building of row i
    // among this map's rows.
    const std::vector<const DRBuilding*>& rows = m_maps.Get(mapIndex).buildings;
    const std::vector<const MapTree::Object*> listed = Points(tree, *map, "Buildings");
    if (listed.size() != rows.size())
        Problem(tree.File(), "Map.Buildings",
                "lists " + std::to_string(listed.size()) + " buildings; the Building table has " +
                    std::to_string(rows.size()) + " on map " + std::to_string(mapIndex + 1));
    // With unequal counts the common front is still compared: 10 listed against 12 rows checks 10
    // pairs.
    for (std::size_t i = 0; i < std::min(listed.size(), rows.size()); ++i) {
        const std::string location = "Map.Buildings[" + std::to_string(i) + "]";
        const MapTree::Object* building = listed[i];
        const std::string& name = rows[i]->Name();
        // Null comes from a reference that names nothing, so it is tested before the behaviour is
        // asked for.
        if (!building || !building->Behaviour("Building")) {
            Problem(tree.File(), location, "names no object with a Building");
            continue;
        }
        // The rest is skipped after a wrong name, since comparing the equipment with another
        // building's row would only add follow-on reports.
        if (building->name != name) {
            Problem(tree.File(), location,
                    Quoted(building->name) + " stands where the Building table's order puts " + Quoted(name));
            continue;
        }
        // The size test comes first and guards the two index accesses. An Equipment among the
        // first two children means that a look is missing or out of place.
        if (building->children.size() < 2 || tree.At(building->children[0]).Behaviour("Equipment") ||
            tree.At(building->children[1]).Behaviour("Equipment")) {
            Problem(tree.File(), building->path, "child 0 must be the unbuilt look and child 1 the built look");
            continue;
        }
        // Looks on the object itself, not among its children: the needed behaviour sits on the
        // same object as the Building or Equipment.
        const auto needBeside = [&](const MapTree::Object& object, std::span<const BesideRule> rules) {
            const auto type = BesideType(rules, object.name);
            if (type && !object.Behaviour(*type))
                Problem(tree.File(), object.path, "carries no " + std::string(*type) + "; nobody is served there");
        };
        needBeside(*building, kControllers);
        // Found at any depth below the building, in hierarchy order, so object k is compared with
        // entry k of the Equipment cell.
        const std::vector<const MapTree::Object*> equipment = tree.WithBehaviour("Equipment", *building);
        const auto& entries = rows[i]->Equipment().Equipments;
        if (equipment.size() != entries.size())
            Problem(tree.File(), building->path,
                    "holds " + std::to_string(equipment.size()) + " equipment objects; its Equipment cell lists " +
                        std::to_string(entries.size()));
        for (std::size_t k = 0; k < std::min(equipment.size(), entries.size()); ++k) {
            const std::string& kind = entries[k].Id;
            if (equipment[k]->name != kind) {
                Problem(tree.File(), equipment[k]->path,
                        "equipment " + std::to_string(k) + " is " + Quoted(equipment[k]->name) +
                            "; the Equipment cell lists " + Quoted(kind) + " there");
                // The station type and the level count both depend on the kind, so they mean
                // nothing for an object of the wrong name.
                continue;
            }
            needBeside(*equipment[k], kStations);
            // Each level needs its own child model. Three children for four levels are reported;
            // more children than levels pass.
            const int levels = m_maps.MaxLevel(kind);
            if (static_cast<int>(equipment[k]->children.size()) < levels)
                Problem(tree.File(), equipment[k]->path,
                        std::to_string(equipment[k]->children.size()) + " level models for " + std::to_string(levels) +
                            " levels");
        }
    }
}

void MapTreeCheck::CheckWayPoints(int mapIndex, const MapTree& tree)
{
    // The registry may sit anywhere in the tree. The first one found is used, here and in
    // CheckWalkable, so both judge the same lists.
    const std::vector<const MapTree::Object*> registries = tree.WithBehaviour("MapPoint");
    if (registries.empty()) {
        Problem(tree.File(), "", "no MapPoint in the tree");
        return;
    }
    const nlohmann::json& fields = *registries.front()->Behaviour("MapPoint");
    const auto map = static_cast<std::size_t>(mapIndex);
    for (const ListRule& rule : kLists) {
        const std::string location = "MapPoint." + std::string(rule.field);
        // An absent list is reported even where the rule allows it to be empty; for such a rule, a
        // list that is set but holds no points passes.
        if (!fields.contains(std::string(rule.field))) {
            Problem(tree.File(), location, "missing; every list is set in the tree");
            continue;
        }
        const auto points = Points(tree, fields, rule.field);
        // Null entries are left out of the count, so three written points with one dangling count
        // as 2 and miss a need of 3.
        const auto size = static_cast<std::size_t>(std::count_if(points.begin(), points.end(), [](auto* p) { return p; }));
        if (static_cast<int>(size) < rule.least[map])
            Problem(tree.File(), location,
                    "holds " + std::to_string(size) + " points; map " + std::to_string(mapIndex + 1) + " needs " +
                        std::to_string(rule.least[map]));
    }
    for (const PointRule& rule : kPoints) {
        const std::vector<const MapTree::Object*> point = Points(tree, fields, rule.field);
        // The field fails both when it is not set and when its reference names no object; the
        // first shows as an empty result, the second as a null front.
        if (rule.needed[map] && (point.empty() || !point.front()))
            Problem(tree.File(), "MapPoint." + std::string(rule.field), "not set");
    }
}

void MapTreeCheck::CheckWalkable(const MapTree& tree)
{
    const std::vector<const MapTree::Object*> registries = tree.WithBehaviour("MapPoint");
    // Silent, because CheckWayPoints has already reported the missing registry for this tree.
    if (registries.empty()) return;
    const nlohmann::json& fields = *registries.front()->Behaviour("MapPoint");
    const std::optional<WalkGrid> outdoor = GridOf(tree, kOutdoorGraph);
    const std::optional<WalkGrid> facility = GridOf(tree, kFacilityGraph);
    // Both grids are needed before any point can be tested. The message names graph 0 when the
    // outdoor grid is missing, also if both are, and graph 1 otherwise.
    if (!outdoor || !facility) {
        Problem(tree.File(), "", std::string("no NavGrid of graph ") + (outdoor ? "1" : "0") +
                                     "; students walk graph 0 between facilities and graph 1 inside them");
        return;
    }
    const std::vector<const MapTree::Object*> entrances = Points(tree, fields, "EnterPos");
    // An absent or empty EnterPos is already reported by CheckWayPoints, and without a first
    // entrance there is no start to measure from.
    if (entrances.empty() || !entrances.front()) return;
    // The cell of the first entrance is the start for the outdoor tests. A negative cell means no
    // walkable ground there, and going on would then blame the other points for the entrance's
    // fault.
    const int gate = outdoor->CellOf(entrances.front()->position);
    if (gate < 0) {
        Problem(tree.File(), "MapPoint.EnterPos[0]", "is not on walkable ground");
        return;
    }
    // Null points are passed over, so this reports unreachable places and not dangling references.
    const auto checkOutdoor = [&](const MapTree::Object* point, const std::string& location) {
        if (point && !outdoor->Joined(gate, outdoor->CellOf(point->position)))
            Problem(tree.File(), location, "cannot be walked to from the map's entrance (graph 0)");
    };
    for (std::string_view field : kWalkedOutdoors) {
        const auto points = Points(tree, fields, field);
        for (std::size_t i = 0; i < points.size(); ++i)
            checkOutdoor(points[i], "MapPoint." + std::string(field) + "[" + std::to_string(i) + "]");
    }
    for (std::string_view field : kWalkedPoints) {
        const auto points = Points(tree, fields, field);
        // The report gives the field without an index, since it holds one reference.
        if (!points.empty()) checkOutdoor(points.front(), "MapPoint." + std::string(field));
    }
    // Bus students step out 3 units before the bus's stop and walk from there.
    const auto bus = Points(tree, fields, "TemporaryCarPos");
    // The stop is the last but one point of the list: index 2 of four. The size test keeps the
    // unsigned subtraction from wrapping.
    if (bus.size() >= 2 && bus[bus.size() - 2]) {
        const engine::Vector3 stop = bus[bus.size() - 2]->position;
        // The offset is along z only: for a stop at z = 10 the ground at z = 7 is tested, not the
        // stop itself.
        if (!outdoor->Joined(gate, outdoor->CellOf({stop.x, stop.y, stop.z - 3.f})))
            Problem(tree.File(), "MapPoint.TemporaryCarPos[" + std::to_string(bus.size() - 2) + "]",
                    "the bus students step out 3 units before this stop where they cannot walk to the entrance");
    }
    // Each array is walked twice: its points from the map's entrance on graph 0, then points 1
    // onwards from point 0 on graph 1.
    for (std::string_view field : kFacilityArrays) {
        std::vector<const MapTree::Object*> points = Points(tree, fields, field);
        // Lists that may stay empty on this map, such as TheoryPos on map 1, end here without a
        // report.
        if (points.empty() || !points.front()) continue;
        const std::string name = "MapPoint." + std::string(field);
        // Entrance and exit are reached from outside; queue places stand outside too, clear
        // of every building.
        for (std::size_t i = 0; i < points.size(); ++i) checkOutdoor(points[i], name + "[" + std::to_string(i) + "]");
        // The tills are added after the outdoor loop, so they are tested only from the shop's
        // entrance on graph 1. Their index continues the list: with three ShopNode points the
        // first till shows as ShopNode[3].
        if (field == "ShopNode")
            for (const MapTree::Object* till : Points(tree, fields, "ShopPayNode")) points.push_back(till);
        const int door = facility->CellOf(points.front()->position);
        // Starts at 1 because point 0 is the door the others are measured from.
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (points[i] && !facility->Joined(door, facility->CellOf(points[i]->position)))
                Problem(tree.File(), name + "[" + std::to_string(i) + "]",
                        "cannot be walked to from the facility's entrance (graph 1)");
        }
    }
}

void MapTreeCheck::CheckStudentModels(engine::AssetBundleManager& manager)
{
    // Null when the Staff table failed to load, which was reported at that time. Without the table
    // or the row there are no model names, and the check ends.
    const auto* staff = m_content.Table<DRStaff>();
    const DRStaff* row = staff ? staff->GetDataRow(ContentFacts::StudentModelStaffRow) : nullptr;
    if (!row) return;
    for (const std::string& model : row->Name()) {
        const std::string file = std::string(kBundles) + "character/" + model + ".template.json";
        std::shared_ptr<const engine::Template> loaded;
        try {
            engine::LogCapture quiet;
            loaded = manager.loadTemplate("character", model);
        } catch (const engine::ContentError&) {
            continue;
        }
        // A null template and a thrown error are different cases: the first is reported here as
        // missing, the second skips the model.
        if (!loaded) {
            Problem(file, "", "missing; Staff row 8 names this student model");
            continue;
        }
        // The model is expanded like a map, so behaviours and children that come from nested
        // templates are found too.
        const MapTree tree(loaded, file);
        const MapTree::Object& root = tree.Root();
        // The shadow must be a direct child of the root. NavAgent and ClipPlayer are looked for on
        // the root itself, while Emoji may sit anywhere in the model.
        const bool shadow = std::any_of(root.children.begin(), root.children.end(),
                                        [&](std::size_t c) { return tree.At(c).name == "yingzi"; });
        if (!shadow) Problem(file, "", "no child \"yingzi\" (the shadow)");
        if (!root.Behaviour("NavAgent")) Problem(file, "", "no NavAgent on the root");
        if (tree.WithBehaviour("Emoji").empty()) Problem(file, "", "no Emoji overlay among its children");
        const nlohmann::json* player = root.Behaviour("ClipPlayer");
        // Leaves after one report; without a player the clip loop would add another for each
        // student clip.
        if (!player) {
            Problem(file, "", "no ClipPlayer on the root");
            continue;
        }
        std::vector<std::string> clips;
        // Entries that are not strings are ignored. If the list is absent the vector stays empty,
        // and each student clip is then reported as lacking.
        if (player->contains("clips") && (*player)["clips"].is_array())
            for (const auto& clip : (*player)["clips"])
                if (clip.is_string()) clips.push_back(clip.get<std::string>());
        for (std::string_view clip : ContentFacts::StudentClips) {
            // Accepts the bare name or a path ending in it. The slash keeps longer names out:
            // "a/walk" counts as "walk", "sidewalk" does not.
            const bool has = std::any_of(clips.begin(), clips.end(), [&](const std::string& c) {
                return c == clip || c.ends_with("/" + std::string(clip));
            });
            if (!has) Problem(file, "ClipPlayer.clips", "lacks " + Quoted(clip) + ", which students play");
        }
    }
}

// Takes the two texts by value and moves them on, so callers can build them in place without an
// extra copy here.
void MapTreeCheck::Problem(const std::string& file, std::string location, std::string message)
{
    m_problems.Add(file, std::move(location), std::move(message));
}

}  // namespace GF
