/*
 * Checks which clip each road-course post plays for the call its station makes, and whether the
 * change is a cross-fade or a cut. Each table row pairs a factory with a call; the loop builds the
 * staff member, makes the call and then idles him again.
 */
#include "../FacilityFixture.h"

#include "engine/media/ClipPlayer.h"
#include "simulation/staff/Cocah4Three.h"
#include "simulation/staff/Staff_Moto.h"

#include <gtest/gtest.h>

#include <functional>

namespace simtest {
namespace {

// The factory is public because the table's lambdas call it through a PostClips reference, which
// C++ does not allow for a protected member from inside a derived test class.
class PostClips : public FacilityTest {
public:
    // A staff member of behaviour T whose model holds the clips of both posts, idling.
    template <class T>
    T& member()
    {
        engine::GameObject& o = scene().createObject("coach");
        engine::ClipPlayer& player = o.addComponent<engine::ClipPlayer>();
        for (const char* clip : {"idle1", "command1", "run"}) {
            engine::AnimationClip a;
            a.name = clip;
            a.length = 1.f;
            player.addClip(a);
        }
        T& staff = o.addComponent<T>();
        // The component gets its first frame before InitData puts it into idle.
        frames(1);
        staff.InitData(GF::StaffData(), {"idle1"});
        return staff;
    }
};

TEST_F(PostClips, EachPostPlaysItsWorkClipTheWayItsCallerExpects)
{
    struct Case {
        const char* name;
        std::function<GF::Staff&(PostClips&)> make;
        // The call receives the base type, so the row for Run casts back to Staff_Moto; this holds
        // because the same row's factory built one.
        std::function<void(GF::Staff&)> call;
        const char* clip;
        bool faded;
    };
    const Case cases[] = {
        {"road coach works: a cross-fade to run", [](PostClips& t) -> GF::Staff& { return t.member<Cocah4Three>(); },
         [](GF::Staff& s) { s.Work(); }, "run", true},
        {"instructor works: command1", [](PostClips& t) -> GF::Staff& { return t.member<Staff_Moto>(); },
         [](GF::Staff& s) { s.Work(); }, "command1", false},
        {"instructor runs beside the bike", [](PostClips& t) -> GF::Staff& { return t.member<Staff_Moto>(); },
         [](GF::Staff& s) { static_cast<Staff_Moto&>(s).Run(); }, "run", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GF::Staff& staff = c.make(*this);
        ASSERT_EQ(staff.m_Anim->currentClip(), "idle1");
        c.call(staff);
        EXPECT_EQ(staff.m_Anim->currentClip(), c.clip);
        // A fade length above 0 means the last change was blended, which only the road coach's
        // work clip should be.
        EXPECT_EQ(staff.m_Anim->lastFadeLength() > 0.f, c.faded);
        staff.PlayIdleAnim();
        EXPECT_EQ(staff.m_Anim->currentClip(), "idle1") << "back to idle when the service ends";
    }
}

}  // namespace
}  // namespace simtest
