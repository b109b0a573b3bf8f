/*
 * Carries one piece of equipment through its life: loading its saved level, showing the model for
 * that level, charging for upgrades, highlighting it, and keeping a staff member or a vacancy sign
 * at its post. Building calls InitData on its equipment first and LinkData afterwards. GUID is the
 * thread through the rest, as it keys the saved level and the saved hire and also addresses staff
 * messages. The child objects are the level models in order, and used-up ones are destroyed, so
 * child 0 is the current model or the preview of the first level.
 */
#include "simulation/facility/Equipment.h"

#include "data/DREquipment.h"
#include "data/DataManager.h"
#include "data/JsonRecord.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/media/RendererTweens.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/TrailRenderer.h"
#include "engine/platform/Platform.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyDebug.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/IEquipmentBody.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/SchoolTables.h"
#include "simulation/facility/Staff.h"
#include "simulation/facility/StaffData.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace GF {

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

constexpr std::array<int, 16> kIncomeBuffs{9, 10, 11, 12, 16, 24, 25, 28, 34, 45, 46, 47, 48, 50, 53, 56};

struct MaterialPair {
    const char* part;
    const char* focus;
    const char* normal;
};
// First match by the renderer's object name; the last row takes everything else.
constexpr std::array<MaterialPair, 6> kMaterials{{
    {"boli", "Fade", "Glass"},
    {"motuo", "motuocheFade", "motuoche"},
    {"lunzi", "M3lunziFade", "M3lunzi"},
    {"lvdai", "M3lunziFade", "M3lunzi"},
    {"zhanshipai-1-1", "zhanshipaiFade", "zhanshipai"},
    {"", "Fade", "Normal"},
}};

// The order of the rows matters, since the first part found in the name wins: a name containing
// "lunzi" gets the M3lunzi pair. The empty part of the last row is found in any name.
const MaterialPair& MaterialsFor(std::string_view objectName)
{
    for (const MaterialPair& pair : kMaterials)
        if (objectName.find(pair.part) != std::string_view::npos) return pair;
    return kMaterials.back();
}

// Particles, trails, sprites and objects named as shadows keep their own material when the
// equipment is highlighted.
bool Highlightable(const engine::Renderer& renderer)
{
    const engine::GameObject& object = renderer.gameObject();
    if (object.getComponent<engine::ParticleSystem>() || object.getComponent<engine::TrailRenderer>() ||
        object.getComponent<engine::SpriteRenderer>())
        return false;
    const std::string& name = object.name();
    return name.find("shadow") == std::string::npos && name.find("yingzi") == std::string::npos;
}

std::shared_ptr<const engine::Material> BaseMaterial(std::string_view name)
{
    return AssetManager::Instance().LoadAsset<engine::Material>("baseasset", name);
}

std::vector<engine::Ref<engine::Renderer>> RenderersOf(engine::GameObject* model)
{
    std::vector<engine::Ref<engine::Renderer>> out;
    if (!model) return out;
    for (engine::Renderer* r : model->getComponentsInChildren<engine::Renderer>(true)) out.emplace_back(r);
    return out;
}

}  // namespace

void Equipment::fields(engine::FieldVisitor&) {}

bool Equipment::IsIncomeBuff(int buffId)
{
    return std::find(kIncomeBuffs.begin(), kIncomeBuffs.end(), buffId) != kIncomeBuffs.end();
}

// Reads "type!value": "1!500" becomes type 1, value 500. A missing '!', an empty half or trailing
// characters as in "1!5x" are logged and give the default Cost, which charges nothing.
Cost Equipment::ParseCost(const std::string& text)
{
    const std::size_t bang = text.find('!');
    int type = 0;
    int value = 0;
    const auto number = [](std::string_view s, int& out) {
        // from_chars stops at the first character that is not part of the number, so the end must
        // be compared to reject leftovers.
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && !s.empty();
    };
    if (bang == std::string::npos || !number(std::string_view(text).substr(0, bang), type) ||
        !number(std::string_view(text).substr(bang + 1), value)) {
        MyDebug::LogError("malformed price \"" + text + "\"");
        return {};
    }
    return {type, value};
}

void Equipment::Run(const Callbacks& callbacks)
{
    // A callback may add another (a station starting); run the ones there now.
    const Callbacks now = callbacks;
    for (const auto& callback : now)
        if (callback) callback();
}

int Equipment::LevelCount() const { return Data ? static_cast<int>(Data->LevelProperty().Propertys.size()) : 0; }

// A StaffId of "0" marks equipment that works without staff.
bool Equipment::NeedsStaff() const { return Data && Data->StaffId() != "0"; }

void Equipment::InitData(Building& building, DefaultEquipmentData defaultEquipmentData)
{
    m_Building = &building;
    m_DefaultEquipmentData = std::move(defaultEquipmentData);
    Index = m_DefaultEquipmentData.Index;
    Data = SchoolTables::ByName<DREquipment>(gameObject().name());
    if (!Data) {
        MyDebug::LogError("找不到" + gameObject().name() + "的数据");
        return;
    }
    // Name plus index tells apart several pieces of the same kind: index 2 of "desk" is "desk2".
    // The same string with "CurStaff" appended is the key of the hired member.
    GUID = Data->Name() + std::to_string(Index);
    Level = prefs().getInt(GUID, m_DefaultEquipmentData.Level);
    // The saved level may lie outside the current table, and later lookups use it as an index.
    Level = std::clamp(Level, 0, LevelCount());

    engine::GameObject& self = gameObject();
    // Everything is hidden first, so that only the model chosen below shows. At level 0 even that
    // one stays hidden until it is focused.
    for (std::size_t i = 0; i < self.childCount(); ++i) self.child(i)->setActive(false);
    if (Level == 0) {
        ObjCur = self.child(0);
    } else {
        // Drops the models of the levels already passed. At level 3 the first two go and the third
        // becomes child 0. Destruction has to be immediate, because each round looks at child 0
        // again, and the bound on childCount keeps at least one model.
        for (int i = 0; i < Level - 1 && self.childCount() > 1; ++i) self.scene().destroyImmediate(*self.child(0));
        ObjCur = self.child(0);
        if (ObjCur) ObjCur->setActive(true);
        IsMaxLevel = Level == LevelCount();
    }
    if (Level > 0 && NeedsStaff()) {
        if (prefs().hasKey(GUID + "CurStaff"))
            LoadStaff();
        else
            LoadNoStaffPlane();
    }
    renderers = RenderersOf(ObjCur.get());
}

// Links point from partner to this object: each partner named in the table records this equipment,
// so its GetCurPropertyWithLink includes the values held here. InteractOne and Dependency look for
// the same Index, InteractAll takes every piece of that name.
void Equipment::LinkData()
{
    if (!Data) return;
    Building* building = m_Building.get();
    if (!building) return;
    if (!Data->InteractOne().empty())
        if (Equipment* partner = building->GetEquipment(Data->InteractOne(), Index)) partner->SetLinkData(*this);
    for (const std::string& name : Data->InteractAll()) {
        if (name.empty()) continue;
        for (Equipment* partner : building->GetEquipments(name)) partner->SetLinkData(*this);
    }
    if (!Data->Dependency().empty()) DependencyEquipment = building->GetEquipment(Data->Dependency(), Index);
}

void Equipment::SetLinkData(Equipment& equipment)
{
    // A partner named by both InteractOne and InteractAll would otherwise be listed, and its
    // values added, twice.
    const bool listed = std::any_of(m_LinkEquipments.begin(), m_LinkEquipments.end(),
                                    [&](const engine::Ref<Equipment>& e) { return e.get() == &equipment; });
    if (!listed) m_LinkEquipments.emplace_back(&equipment);
}

// Takes a zero-based entry, so level 1 is entry 0 and callers pass Level - 1. Unbuilt equipment
// asks for entry -1 and gets null, which the callers turn into 0 or an empty set.
const PropertyData* Equipment::LevelSet(int level) const
{
    if (!Data || level < 0 || level >= LevelCount()) return nullptr;
    return &Data->LevelProperty().Propertys[static_cast<std::size_t>(level)];
}

PropertyData Equipment::GetPropertyData() const
{
    const PropertyData* set = LevelSet(Level - 1);
    return set ? *set : PropertyData{};
}

int Equipment::GetProperty(int index, int level) const
{
    if (const PropertyData* set = LevelSet(level))
        for (const PropertyLevelData& p : set->LevelDatas)
            if (p.Index == index) return p.Value;
    return 0;
}

// Own value first, then each linked piece at its own current level. With 10 here and one link
// holding entries of 3 and 2 for the same id, the result is 15.
int Equipment::GetCurPropertyWithLink(int index) const
{
    int sum = GetProperty(index, Level - 1);
    for (const engine::Ref<Equipment>& ref : m_LinkEquipments) {
        const Equipment* linked = ref.get();
        if (!linked) continue;
        // Every entry of the id counts here, not just the first.
        if (const PropertyData* set = linked->LevelSet(linked->Level - 1))
            for (const PropertyLevelData& p : set->LevelDatas)
                if (p.Index == index) sum += p.Value;
    }
    return sum;
}

int Equipment::GetCurGain() const
{
    // The gain counts only when the table lists id 5 in CountID; otherwise the equipment reports 0
    // even if its level has such a property.
    if (!Data || std::find(Data->CountID().begin(), Data->CountID().end(), 5) == Data->CountID().end()) return 0;
    return GetProperty(5, Level - 1);
}

int Equipment::GetCurTime() const
{
    // Same rule for the time with id 8. A 0 from here keeps the equipment out of the mean time in
    // Building::IncomeOf.
    if (!Data || std::find(Data->CountID().begin(), Data->CountID().end(), 8) == Data->CountID().end()) return 0;
    return GetProperty(8, Level - 1);
}

float Equipment::GetStaffBuff() const
{
    const GF::Staff* staff = Staff.get();
    if (!staff) return 0.f;
    float value = 0.f;
    for (const Buff& buff : staff->SD.Buffs)
        if (IsIncomeBuff(buff.Id)) value = buff.Value;
    return value;
}

Cost Equipment::CostAt(int entry) const
{
    // Past the last level, or before the first, there is nothing to pay.
    if (!Data || entry < 0 || entry >= static_cast<int>(Data->Cost().size())) return {};
    return ParseCost(Data->Cost()[static_cast<std::size_t>(entry)]);
}

// Level doubles as the entry of the next level's price: at level 1, entry 1 is what reaching level
// 2 costs.
Cost Equipment::GetCost() const { return CostAt(Level); }

// The price entry of the level already reached; at level 0 this is entry -1, which gives a free
// Cost.
Cost Equipment::GetCostBack() const { return CostAt(Level - 1); }

void Equipment::OnFocus(bool isFocus)
{
    engine::TweenManager& tweens = engine::TweenManager::current();
    if (Level == 0)
        if (engine::GameObject* preview = ObjCur.get()) preview->setActive(isFocus);
    for (const engine::Ref<engine::Renderer>& ref : renderers) {
        engine::Renderer* renderer = ref.get();
        if (!renderer || !Highlightable(*renderer)) continue;
        // The highlight tweens loop without end, so the old one must be stopped before the
        // material is changed or a new one starts.
        tweens.kill(*renderer);
        const MaterialPair& pair = MaterialsFor(renderer->gameObject().name());
        // Equipment at its last level keeps its normal look even when focused.
        if (IsMaxLevel || !isFocus) {
            renderer->setSharedMaterial(BaseMaterial(pair.normal));
        } else if (Level > 0) {
            renderer->setSharedMaterial(BaseMaterial(pair.focus));
            renderer->setColor(engine::RendererTweens::kMainColor, {1.f, 1.f, 1.f, 0.5f});
            // Pulses the glow back and forth on the real clock instead of game time.
            engine::RendererTweens::colorTo(*renderer, "_EmissionColor", {0.5f, 0.5f, 0.5f, 1.f}, 1.f)
                .setEase(engine::Ease::Linear)
                .setLoops(-1, engine::LoopType::Yoyo)
                .setClock(engine::TweenTime::Real);
        } else {
            // An unbuilt preview is shown in green, whatever its parts are called.
            renderer->setSharedMaterial(BaseMaterial("Green"));
            engine::RendererTweens::floatTo(*renderer, "_AlphaRange", 0.5f, 1.f)
                .setEase(engine::Ease::Linear)
                .setLoops(-1, engine::LoopType::Yoyo)
                .setClock(engine::TweenTime::Real);
        }
    }
}

void Equipment::PlaySmoke()
{
    auto smoke = AssetManager::Instance().LoadAsset<engine::Template>("effect", "smoke");
    if (!smoke) return;
    engine::GameObject& effect = smoke->instantiate(gameObject().scene());
    bool hasBodyStation = false;
    for (std::size_t i = 0; i < gameObject().componentCount(); ++i) {
        // The first component that is an equipment body decides where the smoke goes; without one
        // it appears at the equipment itself.
        if (const auto* station = dynamic_cast<const IEquipmentBody*>(gameObject().component(i))) {
            hasBodyStation = true;
            if (engine::GameObject* body = station->BodyObject()) effect.transform().setPosition(body->transform().position());
            break;
        }
    }
    if (!hasBodyStation) effect.transform().setPosition(transform().position());
    effect.scene().destroy(effect, 3.f);
}

// The renderer list has to change together with the model, since OnFocus works on that list and
// the old entries belong to the previous model.
void Equipment::ShowModel(engine::GameObject* model)
{
    ObjCur = model;
    if (model) model->setActive(true);
    renderers = RenderersOf(model);
}

// The order of steps matters. Callbacks in LevelUpBrforeCallback still see the old level; the
// focus is removed, the model swapped and the price charged before Level goes up; LevelUpCallback
// runs once the new level is saved.
void Equipment::LevelUp()
{
    if (!Data) return;
    Run(LevelUpBrforeCallback);
    if (Level == 0 && NeedsStaff()) LoadNoStaffPlane();
    SendNotification(MVC::MSG::AddExp, 1);
    // Done while Level and the renderers are still the old ones, so the running tweens are stopped
    // before their model is destroyed.
    OnFocus(false);
    PlaySmoke();
    // From level 0 the preview is itself the level 1 model and must stay. From then on the old
    // model goes at once, which moves the next one up to child 0.
    if (Level > 0)
        if (engine::GameObject* old = ObjCur.get()) old->scene().destroyImmediate(*old);
    ShowModel(gameObject().child(0));
    // Must be read before Level is raised, or the price of the level after this one would be
    // charged.
    const Cost cost = GetCost();
    if (GameManager* manager = GameManager::Instance.get()) {
        if (cost.Type == 2)
            manager->SetDiamond(manager->GetDiamond() - static_cast<float>(cost.Value));
        else if (cost.Type == 1)
            manager->UseMoney(static_cast<float>(cost.Value));
    }
    const int oldLevel = Level;
    Level += 1;
    if (oldLevel == 0) SendNotification(MVC::MSG::BuildEquipment);
    OnFocus(true);
    prefs().setInt(GUID, Level);
    SendNotification(MVC::MSG::UpdateTaskMsg);
    IsMaxLevel = Level == LevelCount();
    Run(LevelUpCallback);
    // Comes last, as the income depends on the new level and on what the callbacks may have
    // changed.
    if (Building* building = m_Building.get()) building->UpdateGain();
}

// Needs Data to be set. LoadStaff checks that itself, and messages reach ChangeStaff only when
// GUID is filled, which InitData does after finding Data. Null means that no working member stands
// at the post.
GF::Staff* Equipment::PlaceStaff(const StaffData& record, bool hidden)
{
    auto model = AssetManager::Instance().LoadAsset<engine::Template>("character", record.ObjName);
    if (!model) {
        MyDebug::LogError("no staff model \"" + record.ObjName + "\" for " + GUID);
        return nullptr;
    }
    engine::GameObject& object = model->instantiate(gameObject().scene());
    object.setParent(&gameObject(), true);
    // Position and angles are local to the equipment, so they are set after the parent.
    object.transform().setLocalPosition(Data->StaffPos());
    object.transform().setLocalEulerAngles(Data->StaffRotate());
    // A replacement starts at a hundredth of its size, almost invisible.
    if (hidden) object.transform().setLocalScale({0.01f, 0.01f, 0.01f});
    objStaff = &object;
    GF::Staff* staff = object.getComponent<GF::Staff>();
    Staff = staff;
    if (!staff) {
        MyDebug::LogError("staff model \"" + record.ObjName + "\" carries no staff behaviour");
        return nullptr;
    }
    staff->InitData(record, Data->DefaultAnim());
    return staff;
}

namespace {

// An unreadable record gives an empty result, not a half-filled member, so callers must check it.
std::optional<StaffData> StoredStaff(const std::string& guid)
{
    std::string error;
    auto record = JsonRecord::Parse<StaffData>(engine::Platform::current().prefs().getString(guid + "CurStaff"), &error);
    if (!record) MyDebug::LogError("stored staff of " + guid + " unreadable, treated as no hire: " + error);
    return record;
}

// A member who leaves a post stops: no idle loop, no further work.
void Retire(GF::Staff& staff)
{
    // Taken off the map's list and its name released, the member is then halted and shrunk to
    // nothing. The object itself is not destroyed here.
    if (Map* map = Map::Instance.get()) std::erase_if(map->Staffs, [&](const engine::Ref<GF::Staff>& s) { return s.get() == &staff; });
    DataManager::Instance().RemoveNpcName(staff.SD.Name);
    staff.stopAllRoutines();
    staff.setEnabled(false);
    staff.transform().setLocalScale({0.f, 0.f, 0.f});
}

}  // namespace

// Used both at start-up and after hiring. Without a readable record the vacancy sign is shown
// instead. The StaffAction callbacks run only after the member has been placed, so they can rely
// on Staff.
void Equipment::LoadStaff()
{
    if (!Data) return;
    const std::optional<StaffData> record = StoredStaff(GUID);
    if (!record) {
        LoadNoStaffPlane();
        return;
    }
    if (!PlaceStaff(*record, false)) return;
    Run(StaffAction);
    SendNotification(MVC::MSG::UpdateTaskMsg);
    if (Building* building = m_Building.get()) building->UpdateGain();
}

void Equipment::ChangeStaff()
{
    const std::optional<StaffData> record = StoredStaff(GUID);
    // Checked before the old member is retired, so an unreadable record leaves the present one at
    // work.
    if (!record) return;
    if (GF::Staff* old = Staff.get()) Retire(*old);
    if (!PlaceStaff(*record, true)) return;
    Run(StaffAction);
}

void Equipment::LoadNoStaffPlane()
{
    // One sign is created per equipment and then reused; later calls only switch it back on.
    if (engine::GameObject* sign = objNoStaff.get()) {
        sign->setActive(true);
        return;
    }
    auto prefab = AssetManager::Instance().LoadAsset<engine::Template>("other", "noStaff");
    if (!prefab) return;
    engine::GameObject& sign = prefab->instantiate(gameObject().scene(), &gameObject());
    sign.transform().setLocalScale({75.f, 75.f, 75.f});
    sign.transform().setLocalPosition({0.f, 10.f, 0.f});
    sign.transform().setEulerAngles({-90.f, -35.f, 0.f});
    objNoStaff = &sign;
    // The sign bobs between heights 10 and 7.5, one second each way.
    engine::TransformTweens::localMoveAxis(sign, engine::Axis::Y, 10.f - 2.5f, 1.f)
        .setEase(engine::Ease::InOutQuad)
        .setLoops(-1, engine::LoopType::Yoyo);
    // Read back after the angles are set, so that the swing of 10 degrees starts from the actual
    // local rotation.
    const engine::Vector3 euler = sign.transform().localEulerAngles();
    engine::TransformTweens::localRotateTo(sign, {euler.x, euler.y - 10.f, euler.z}, 0.5f)
        .setEase(engine::Ease::Linear)
        .setLoops(-1, engine::LoopType::Yoyo);
}

std::vector<std::string> Equipment::ListNotificationInterests() { return {MVC::MSG::RecruitStaff, MVC::MSG::ChangeStaff}; }

void Equipment::HandleNotification(MVC::INotification& notification)
{
    const MVC::NotificationValue& body = notification.Body();
    // The messages go to all equipment, and the GUID in the body picks the one concerned. The
    // check for an empty GUID keeps a piece whose data was not found from answering an empty body.
    if (!body.isString() || body.asString() != GUID || GUID.empty()) return;
    if (notification.Name() == MVC::MSG::RecruitStaff) {
        // A dismissed member still standing at the post makes way: one post, one member.
        if (GF::Staff* old = Staff.get()) Retire(*old);
        LoadStaff();
        SendNotification(MVC::MSG::BuildEquipment);
        if (engine::GameObject* sign = objNoStaff.get()) sign->setActive(false);
    } else if (notification.Name() == MVC::MSG::ChangeStaff) {
        ChangeStaff();
    }
}

}  // namespace GF
