/*
 * Shows the pass rate a subject would reach now and leads to its facility. A table indexed by Type
 * supplies the building property, coach type and buff id; PassRate combines them with the live
 * building and the staff on the map. Init finds unset widgets by their place in the hierarchy,
 * draws the rate and keeps the callback that OnGoClick later calls with the building.
 */
#include "ui/management/StudentItem.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/client/MyClient.h"
#include "framework/util/GFUtil.h"
#include "simulation/ExamPassRate.h"
#include "simulation/controllers/Moto.h"
#include "simulation/controllers/S3WJJ.h"
#include "simulation/controllers/S3YLJ.h"
#include "simulation/controllers/S3ZTC.h"
#include "simulation/controllers/S3ZZJ.h"
#include "simulation/controllers/SubjectFour.h"
#include "simulation/controllers/SubjectOne.h"
#include "simulation/controllers/SubjectThree.h"
#include "simulation/controllers/SubjectTwo.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/Staff.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace {

struct SubjectRule {
    int map;
    int property;
    const char* coachType;  // as the Staff table names the post
    int buffId;
};

// Row order must follow StudentItem::Type, since RuleOf uses the enum value as the index:
// SubjectTwo2 is 5 and picks the row with property 10. Inserting a type means inserting its row at
// the same place.
constexpr std::array<SubjectRule, StudentItem::kTypes> kRules{{
    {0, 1, "keyijiaolian", 1},
    {0, 2, "keerjiaolian", 2},
    {0, 3, "kesanjiaolian", 3},
    {0, 4, "kesijiaolian", 4},
    {1, 9, "M2keyijiaolian", 20},
    {1, 10, "M2keerjiaolian", 21},
    {2, 14, "M3YLJjiaolian", 40},
    {2, 11, "M3WJJjiaolian", 37},
    {2, 13, "M3ZTCjiaolian", 39},
    {2, 12, "M3ZZJjiaolian", 38},
}};

// Null for a value past the table; a negative one turns into a huge index and is refused too.
// Callers supply their own fallback.
const SubjectRule* RuleOf(StudentItem::Type type)
{
    const auto i = static_cast<std::size_t>(type);
    return i < kRules.size() ? &kRules[i] : nullptr;
}

// Works for a controller class with a static Instance and a data reference; null when either is
// empty.
template <class C>
GF::Building* BuildingOf()
{
    C* c = C::Instance.get();
    return c ? c->data.get() : nullptr;
}

}  // namespace

void StudentItem::fields(engine::FieldVisitor& v)
{
    // The member type is bound under a different name, subjectType.
    v.field("subjectType", type);
    v.field("imgProgress", imgProgress);
    v.field("btnGo", btnGo);
    v.field("txtProgress", txtProgress);
}

int StudentItem::MapOf(Type type)
{
    const SubjectRule* rule = RuleOf(type);
    // -1 keeps an unknown type apart from map 0, which is a real index.
    return rule ? rule->map : -1;
}

std::string StudentItem::CoachTypeOf(Type type)
{
    const SubjectRule* rule = RuleOf(type);
    return rule ? rule->coachType : "";
}

int StudentItem::BuffIdOf(Type type)
{
    const SubjectRule* rule = RuleOf(type);
    return rule ? rule->buffId : 0;
}

GF::Building* StudentItem::FacilityOf(Type type)
{
    switch (type) {
    // Both types share one building and differ in the property read from it, 1 against 9, and in
    // the coaches counted.
    case Type::SubjectOne:
    case Type::SubjectOne2: return BuildingOf<SubjectOne>();
    case Type::SubjectTwo: return BuildingOf<SubjectTwo>();
    case Type::SubjectThree: return BuildingOf<SubjectThree>();
    case Type::SubjectFour: return BuildingOf<SubjectFour>();
    case Type::SubjectTwo2: return BuildingOf<Moto>();
    case Type::YLJ: return BuildingOf<S3YLJ>();
    case Type::WJJ: return BuildingOf<S3WJJ>();
    case Type::ZTC: return BuildingOf<S3ZTC>();
    case Type::ZZJ: return BuildingOf<S3ZZJ>();
    }
    return nullptr;
}

float StudentItem::PassRate(Type type)
{
    const SubjectRule* rule = RuleOf(type);
    if (!rule) return 0.f;
    float p = 0.f;
    // An absent or unbuilt facility leaves p at 0, yet matching coaches are still added up below.
    if (GF::Building* b = FacilityOf(type); b && b->Level >= 1) p = static_cast<float>(b->GetProperty(rule->property));
    float buffs = 0.f;
    if (const GF::Map* map = GF::Map::Instance.get())
        for (const auto& ref : map->Staffs) {
            const GF::Staff* staff = ref.get();
            // Type and buff id must both match. Values add up across coaches and across repeated
            // buffs of one coach: 5 and 10 give 15.
            if (!staff || staff->SD.Type != rule->coachType) continue;
            for (const GF::Buff& buff : staff->SD.Buffs)
                if (buff.Id == rule->buffId) buffs += buff.Value;
        }
    // The one rule the dispatch and result panels grade by.
    return ExamPassRate::Fraction(static_cast<int>(p), buffs);
}

std::string StudentItem::ProgressText(const std::string& label, float rate)
{
    // Clamped before rounding, so a rate of 1.2 reads 100% and a negative one 0%, in step with the
    // bar that Init fills.
    const float fill = std::clamp(rate, 0.f, 1.f);
    return fmt::format("{} {}%", label, GF::GFUtil::NumberText(GF::GFUtil::Round(fill * 100.f, 0)));
}

void StudentItem::Init(std::function<void(GF::Building&)> callback)
{
    engine::GameObject& self = gameObject();
    // Widgets already assigned are kept. Otherwise the third child is the holder, its first child
    // the bar and its second the text, so reordering these children breaks the lookup.
    if (self.childCount() > 2) {
        engine::GameObject* holder = self.child(2);
        if (!imgProgress && holder->childCount() > 0) imgProgress = holder->child(0)->getComponent<engine::Image>();
        if (!txtProgress && holder->childCount() > 1) txtProgress = holder->child(1)->getComponent<engine::Text>();
    }
    if (!btnGo) btnGo = self.getComponentInChildren<engine::Button>(true);
    if (btnGo) btnGo->onClick().addListener(*this, [this] { OnGoClick(); });
    _callback = std::move(callback);
    const float rate = PassRate(type);
    if (imgProgress) imgProgress->setFillAmount(std::clamp(rate, 0.f, 1.f));
    const std::string label = MyClient::Localized("150001", "150001");
    if (txtProgress) txtProgress->setText(ProgressText(label, rate));
}

void StudentItem::OnGoClick()
{
    // The building is looked up at the click rather than kept from Init, so one that has since
    // appeared or gone is handled; without it the click does nothing.
    if (GF::Building* b = FacilityOf(type); b && _callback) _callback(*b);
}
