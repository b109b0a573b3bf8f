#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace GF {
class Building;
}

// One exam subject of the school-info panel: the pass rate the school would reach now.
class StudentItem : public engine::Behaviour {
public:
    enum class Type { SubjectOne, SubjectTwo, SubjectThree, SubjectFour, SubjectOne2, SubjectTwo2, YLJ, WJJ, ZTC, ZZJ };
    static constexpr int kTypes = 10;

    Type type = Type::SubjectOne;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Button> btnGo;
    engine::Ref<engine::Text> txtProgress;
    std::function<void(GF::Building&)> _callback;

    void Init(std::function<void(GF::Building&)> callback);
    void OnGoClick();

    // The map index whose rows show this type.
    static int MapOf(Type type);
    // The staff type of the subject's coaches as the Staff table names it, and the buff they add.
    static std::string CoachTypeOf(Type type);
    static int BuffIdOf(Type type);
    // The subject's facility building on the live map, or null.
    static GF::Building* FacilityOf(Type type);
    // Pass rate now: p / (p + 80) plus the matching coaches' buffs; 0 for a type outside the table.
    // Kept to this one function until the shared exam pass-rate rule replaces it.
    static float PassRate(Type type);
    // "<label> 50%": the held fill times 100 rounded half-up, never above 100.
    static std::string ProgressText(const std::string& label, float rate);

    void fields(engine::FieldVisitor& v) override;
};
