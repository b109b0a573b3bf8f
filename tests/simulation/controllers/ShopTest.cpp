#include "ServicesFixture.h"

#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"

#include <gtest/gtest.h>

namespace simtest {
namespace {

class ShopTest : public ServicesTest {
protected:
    Student& shopper() { return arrive(points->ShopNode, State::Go2Shop); }
};

TEST_F(ShopTest, WithoutACashierEveryShopperLeavesAtOnce)
{
    Shop& s = shop(2, false, 2, 1);
    Student& a = shopper();
    EXPECT_EQ(a.curState, State::Go2Idle);
    EXPECT_FALSE(s.IsListed(a));
    EXPECT_FALSE(s.sells[0]->data->IsWork);
}

TEST_F(ShopTest, AShopperBrowsesAtTheFirstFreeShelfThenPaysAtTheTill)
{
    Shop& s = shop(2, true, 1, 1);
    Student& a = shopper();
    Student& b = shopper();
    EXPECT_EQ(a.curState, State::DoShop);
    EXPECT_TRUE(s.sells[0]->data->IsWork);
    EXPECT_TRUE(s.sells[1]->data->IsWork);  // b at the second shelf
    ASSERT_TRUE(until([&] { return a.curState == State::DoShopPay; }, 900));
    EXPECT_FLOAT_EQ(a.data.Gain, 0.f);  // browsing books nothing
    // b finished at the same moment: the till is a's, so b waits at the pay place.
    ASSERT_TRUE(until([&] { return b.curState == State::ShopPay_QueueUp; }, 60));
    EXPECT_EQ(s.PayQueueUp[0].student.get(), &b);
    ASSERT_TRUE(until([&] { return a.curState == State::ShopComplete; }, 900));
    EXPECT_FLOAT_EQ(a.data.Gain, 5.f);
    EXPECT_FALSE(s.IsListed(a));
    EXPECT_EQ(b.curState, State::DoShopPay);
    EXPECT_FALSE(s.PayQueueUp[0].student);
    ASSERT_TRUE(until([&] { return b.curState == State::ShopComplete; }, 900));
}

TEST_F(ShopTest, AShopperWithTheTillBusyAndThePayPlacesFullStillPaysWhenTheTillFrees)
{
    // Three shelves, one pay place, a slow till: a pays, b waits at the pay place, c finds
    // neither and waits at its shelf.
    Shop& s = shop(3, true, 0, 1, 6);
    Student& a = shopper();
    Student& b = shopper();
    Student& c = shopper();
    ASSERT_TRUE(until([&] { return a.curState == State::DoShopPay; }, 900));
    ASSERT_TRUE(until([&] { return b.curState == State::ShopPay_QueueUp && !s.WaitingAtShelf().empty(); }, 60));
    EXPECT_EQ(c.curState, State::DoShop);
    EXPECT_EQ(s.WaitingAtShelf().front().get(), &c);
    // a pays: b goes to the till and c takes the freed pay place.
    ASSERT_TRUE(until([&] { return a.curState == State::ShopComplete; }, 900));
    EXPECT_EQ(b.curState, State::DoShopPay);
    EXPECT_EQ(s.PayQueueUp[0].student.get(), &c);
    EXPECT_TRUE(s.WaitingAtShelf().empty());
    ASSERT_TRUE(until([&] { return c.curState == State::ShopComplete; }, 1800));
    EXPECT_FLOAT_EQ(c.data.Gain, 5.f);
    EXPECT_TRUE(s._queueStudents.empty());
}

TEST_F(ShopTest, AFreedShelfDoesNotPullTheNextBrowserButAPaymentOrABuildDoes)
{
    for (bool byBuild : {false, true}) {
        SCOPED_TRACE(byBuild ? "a build" : "a payment");
        clearSchool();
        Shop& s = shop(1, true, 1, 1, 20);
        Student& a = shopper();
        Student& b = shopper();
        ASSERT_TRUE(until([&] { return b.curState == State::Shop_QueueUp && !b.IsMove(); }));
        ASSERT_TRUE(until([&] { return a.curState == State::DoShopPay; }, 900));
        frames(30);
        EXPECT_FALSE(s.sells[0]->data->IsWork);
        EXPECT_EQ(b.curState, State::Shop_QueueUp);
        if (byBuild) {
            GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::BuildEquipment);
            EXPECT_EQ(b.curState, State::DoShop);
        } else {
            ASSERT_TRUE(until([&] { return a.curState == State::ShopComplete; }, 900));
            EXPECT_EQ(b.curState, State::DoShop);
        }
    }
}

}  // namespace
}  // namespace simtest
