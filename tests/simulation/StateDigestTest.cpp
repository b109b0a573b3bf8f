#include "simulation/FacilityFixture.h"

#include "simulation/StateDigest.h"

namespace {

using StateDigestTest = simtest::FacilityTest;

// The digest follows the model: the same state hashes the same, any one change of money, level
// or counter hashes differently.
TEST_F(StateDigestTest, SameStateSameDigestAndOneChangeChangesIt)
{
    school();
    const std::uint64_t base = StateDigest::Compute();
    EXPECT_EQ(StateDigest::Compute(), base);
    EXPECT_EQ(StateDigest::Text(base).size(), 16u);

    struct Change {
        const char* what;
        std::function<void()> make, undo;
    };
    const std::vector<Change> changes = {
        {"money", [&] { manager->SetMoney(manager->Money() + 1.f); }, [&] { manager->SetMoney(manager->Money() - 1.f); }},
        {"building level", [&] { course().Level = 1 - course().Level; }, [&] { course().Level = 1 - course().Level; }},
        {"equipment level", [&] { ++equipmentOf(office(), 1).Level; }, [&] { --equipmentOf(office(), 1).Level; }},
        {"counter", [&] { ++manager->TestTimes; }, [&] { --manager->TestTimes; }},
    };
    for (const Change& c : changes) {
        c.make();
        EXPECT_NE(StateDigest::Compute(), base) << c.what;
        c.undo();
        EXPECT_EQ(StateDigest::Compute(), base) << c.what;
    }
    // Below a hundredth the money is the same money.
    manager->SetMoney(manager->Money() + 0.001f);
    EXPECT_EQ(StateDigest::Compute(), base);
}

}  // namespace
