/*
 * Covers the value that carries a notification's body and parameters: which kind it takes from a
 * C++ argument, how it prints, and what a read of the wrong kind does. Typed reads such as asInt()
 * and get() throw on a mismatch, while asObject() and tryGet() answer null. Objects are held
 * weakly, so tests destroy them and read the same value again; records and arrays are copied in
 * and must be read back as exactly the type sent.
 */
#include "BusFixture.h"

#include "engine/core/GameObject.h"
#include "framework/bus/Notification.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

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
    // The literal "1" must become a string, although C++ readily converts a char pointer to bool.
    // The double 2.0 is stored as a float and prints as "2", without decimals.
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
        // Asks the kinds one after another; "object" is merely what remains when none of the five
        // answers.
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
    // An int of 1 is not converted to true or 1.0; the caller must ask for the kind that was
    // stored.
    EXPECT_THROW((void)one.asBool(), std::logic_error);
    EXPECT_THROW((void)one.asFloat(), std::logic_error);
    EXPECT_THROW((void)NotificationValue().asString(), std::logic_error);
    // Asking a non-object for an object gives null instead of an exception.
    EXPECT_EQ(one.asObject<engine::GameObject>(), nullptr);
}

TEST_F(BusTest, ObjectBodyIsWeakAndTyped)
{
    bustest::Listener& a = listen("Student", {});
    const NotificationValue body(&a);
    EXPECT_TRUE(body.isObject());
    EXPECT_EQ(body.asObject<bustest::Listener>(), &a);
    // The component sits on a game object, but the value matches the type sent and does not step
    // over to its owner.
    EXPECT_EQ(body.asObject<engine::GameObject>(), nullptr);
    EXPECT_EQ(body.ToString(), "Student (bustest::Listener)");
    // The value does not keep the listener alive: from here it reads as null and prints "null".
    // `a` is dead as well.
    scene().destroyImmediate(a.gameObject());
    EXPECT_EQ(body.asObject<bustest::Listener>(), nullptr);
    EXPECT_EQ(body.ToString(), "null");
    // A null pointer gives a null value even though its type is known.
    EXPECT_TRUE(NotificationValue(static_cast<bustest::Listener*>(nullptr)).isNull());
}

namespace {

// Stand-ins for the game's records: plain copyable data, one holding a scene object weakly.
struct PickRecord {
    std::string itemName;
    float gain = 0.f;
};
struct HireRecord {
    int staffId = 0;
    engine::Ref<bustest::Listener> equipment;
};
enum class OpenMode { Buy, Repair };

}  // namespace

TEST_F(BusTest, RecordsAndArraysArriveAsTheTypesSent)
{
    PickRecord seenRecord;
    std::array<int, 4> seenStars{};
    std::vector<int> seenIds;
    // Starts at Buy so that reading Repair later proves the value came from the notification.
    OpenMode seenMode = OpenMode::Buy;
    listen("Panel", {"MSG_Pick", "MSG_Map"}, [&](bustest::Listener&, GF::MVC::INotification& n) {
        if (n.Name() == "MSG_Pick") seenRecord = n.Body().get<PickRecord>();
        if (n.Name() == "MSG_Map" && n.Param()) {
            // The receiver must know the order: array at 0, vector at 1, enum at 2. at() throws on
            // a shorter list.
            const auto& p = *n.Param();
            seenStars = p.at(0).get<std::array<int, 4>>();
            seenIds = p.at(1).get<std::vector<int>>();
            seenMode = p.at(2).get<OpenMode>();
        }
    });
    PickRecord sent{"M1kemu2", 12.5f};
    bus().SendNotification("MSG_Pick", sent);
    sent.itemName = "changed after sending";
    // A vector of NotificationValue travels as Param(), where each element keeps its own kind.
    bus().SendNotification("MSG_Map", std::vector<NotificationValue>{std::array<int, 4>{3, 0, 5, 0},
                                                                      std::vector<int>{7, 8}, OpenMode::Repair});
    EXPECT_EQ(seenRecord.itemName, "M1kemu2") << "the body is a copy, not the sender's record";
    EXPECT_EQ(seenRecord.gain, 12.5f);
    EXPECT_EQ(seenStars, (std::array<int, 4>{3, 0, 5, 0}));
    EXPECT_EQ(seenIds, (std::vector<int>{7, 8}));
    EXPECT_EQ(seenMode, OpenMode::Repair);
}

TEST(NotificationValue, BodyOfAnotherKindIsRefusedNotMisread)
{
    const NotificationValue record(PickRecord{"M1kemu2", 1.f});
    const NotificationValue stars(std::array<int, 4>{1, 2, 3, 0});
    const NotificationValue number(30);
    EXPECT_TRUE(record.isRecord());
    EXPECT_TRUE(record.is<PickRecord>());
    // Asserted, since the next line dereferences the pointer.
    ASSERT_NE(record.tryGet<PickRecord>(), nullptr);
    EXPECT_EQ(record.tryGet<PickRecord>()->itemName, "M1kemu2");

    // Each read of the wrong kind: no value from tryGet, BodyKindError from get.
    struct Case {
        const char* what;
        std::function<bool()> tried;
        std::function<void()> read;
        // Part of the error text to search for. A fragment keeps the case free of details such as
        // how the array size after "std::array<int, 4" is spelled.
        const char* message;
    };
    const std::vector<Case> cases = {
        {"record as another record", [&] { return record.is<HireRecord>(); },
         [&] { (void)record.get<HireRecord>(); }, "PickRecord, not"},
        {"record as int", [&] { return record.is<int>(); }, [&] { (void)record.asInt(); }, ", not int"},
        {"int as record", [&] { return number.is<PickRecord>(); }, [&] { (void)number.get<PickRecord>(); },
         "body is int, not"},
        {"array of four as vector", [&] { return stars.is<std::vector<int>>(); },
         [&] { (void)stars.get<std::vector<int>>(); }, "std::array<int, 4"},
        {"null as record", [] { return NotificationValue().is<PickRecord>(); },
         [] { (void)NotificationValue().get<PickRecord>(); }, "body is null"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.tried()) << c.what;
        try {
            c.read();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const GF::MVC::BodyKindError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
    EXPECT_EQ(record.asObject<engine::GameObject>(), nullptr);
}

TEST_F(BusTest, RecordOrReferenceNamingADestroyedObjectReadsNull)
{
    bustest::Listener& equipment = listen("Equipment", {});
    // A Ref passed as the body is seen through: it is read back as the Listener itself.
    const NotificationValue byRef{engine::Ref<bustest::Listener>(equipment)};
    // The Ref sits inside a copied record here, so it is reached through the record and not by
    // tryGet<Listener>().
    const NotificationValue inRecord(HireRecord{4, equipment});
    EXPECT_EQ(byRef.tryGet<bustest::Listener>(), &equipment);
    EXPECT_EQ(inRecord.get<HireRecord>().equipment.get(), &equipment);
    // Only the link is lost. The record stays readable with staffId 4, and its Ref turns null, as
    // does the direct one.
    scene().destroyImmediate(equipment.gameObject());
    EXPECT_EQ(byRef.tryGet<bustest::Listener>(), nullptr);
    EXPECT_FALSE(byRef.is<bustest::Listener>());
    EXPECT_EQ(inRecord.get<HireRecord>().equipment.get(), nullptr);
    EXPECT_EQ(inRecord.get<HireRecord>().staffId, 4);
}

TEST(Notification, TextFormShowsNameBodyAndType)
{
    EXPECT_EQ(Notification("MSG_AddExp", 20).ToString(), "Notification Name: MSG_AddExp\nBody:20\nType:null");
    const Notification withParam("MSG_FocusObj", std::vector<NotificationValue>{30});
    // The parameter array is left out of the text, so a notification with only parameters prints a
    // null body.
    EXPECT_EQ(withParam.ToString(), "Notification Name: MSG_FocusObj\nBody:null\nType:null");
    ASSERT_NE(withParam.Param(), nullptr);
    // No parameter array gives a null pointer, not an empty list, so receivers check Param()
    // before using it.
    EXPECT_EQ(Notification("InitOver").Param(), nullptr);
    EXPECT_EQ(Notification("InitOver").Type(), nullptr);
}
