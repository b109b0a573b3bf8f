#include "BusFixture.h"

#include "engine/core/GameObject.h"
#include "framework/bus/Notification.h"

#include <gtest/gtest.h>

#include <stdexcept>

using bustest::BusTest;
using GF::MVC::Notification;
using GF::MVC::NotificationValue;

TEST(NotificationValue, KindsAreToldApartAndPrintedInvariantly)
{
    struct Case {
        NotificationValue value;
        const char* kind;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{}, "null", "null"},
        {true, "bool", "True"},
        {false, "bool", "False"},
        {30, "int", "30"},
        {0.5f, "float", "0.5"},
        {2.0, "float", "2"},
        {"1", "string", "1"},
        {std::string("M1kemu1"), "string", "M1kemu1"},
    };
    for (const Case& c : cases) {
        const std::string kind = c.value.isNull()     ? "null"
                                 : c.value.isBool()   ? "bool"
                                 : c.value.isInt()    ? "int"
                                 : c.value.isFloat()  ? "float"
                                 : c.value.isString() ? "string"
                                                      : "object";
        EXPECT_EQ(kind, c.kind) << c.text;
        EXPECT_EQ(c.value.ToString(), c.text);
    }
}

TEST(NotificationValue, WrongKindReadThrows)
{
    const NotificationValue one(1);
    EXPECT_THROW((void)one.asBool(), std::logic_error);
    EXPECT_THROW((void)one.asFloat(), std::logic_error);
    EXPECT_THROW((void)NotificationValue().asString(), std::logic_error);
    EXPECT_EQ(one.asObject<engine::GameObject>(), nullptr);
}

TEST_F(BusTest, ObjectBodyIsWeakAndTyped)
{
    bustest::Listener& a = listen("Student", {});
    const NotificationValue body(&a);
    EXPECT_TRUE(body.isObject());
    EXPECT_EQ(body.asObject<bustest::Listener>(), &a);
    EXPECT_EQ(body.asObject<engine::GameObject>(), nullptr);
    EXPECT_EQ(body.ToString(), "Student (bustest::Listener)");
    scene().destroyImmediate(a.gameObject());
    EXPECT_EQ(body.asObject<bustest::Listener>(), nullptr);
    EXPECT_EQ(body.ToString(), "null");
    EXPECT_TRUE(NotificationValue(static_cast<bustest::Listener*>(nullptr)).isNull());
}

TEST(Notification, TextFormShowsNameBodyAndType)
{
    EXPECT_EQ(Notification("MSG_AddExp", 20).ToString(), "Notification Name: MSG_AddExp\nBody:20\nType:null");
    const Notification withParam("MSG_FocusObj", std::vector<NotificationValue>{30});
    EXPECT_EQ(withParam.ToString(), "Notification Name: MSG_FocusObj\nBody:null\nType:null");
    ASSERT_NE(withParam.Param(), nullptr);
    EXPECT_EQ(Notification("InitOver").Param(), nullptr);
    EXPECT_EQ(Notification("InitOver").Type(), nullptr);
}
