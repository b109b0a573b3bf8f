/*
 * Follows students through the manager's lists: passers-by wait in Npcs, admission and
 * registration bring them into Students, a bus fills TemporaryStudents, and graduation empties
 * both of these. Counters run beside the lists: the fake count is held against the capacity at
 * admission, while the current count takes in regular and bus students alike. Spawning and the
 * restore are routines started on the manager, so tests tick frames, 30 to a second, before they
 * compare lists, counters and saved preferences.
 */
#include "student/StudentFixture.h"

#include "data/DRStaff.h"
#include "data/JsonRecord.h"
#include "data/NormalEventData.h"
#include "data/Serialization.h"
#include "engine/platform/LogCapture.h"
#include "simulation/facility/SchoolTables.h"

#include <gtest/gtest.h>

namespace simtest {
namespace {

using StudentsInAndOut = StudentTest;

// Writes a student list in the form the save uses. SubjectOneSpeed carries the index, so a list of
// 3 holds 0, 1 and 2 and a restore can be checked for order as well as number.
std::string SavedList(int n, const char* id = "xueyuannan1_1")
{
    GF::Serialization<StudentData> list;
    for (int i = 0; i < n; ++i) {
        StudentData& d = list.Data.emplace_back(id);
        d.SubjectOneSpeed = static_cast<float>(i);
    }
    return GF::JsonRecord::Write(list);
}

TEST_F(StudentsInAndOut, TheSpawnerFillsEveryEntryUntilEightThenAdmitsTheOldest)
{
    // Wander points out of reach, so no passer-by arrives and asks for admission itself.
    points->AIPos[0]->transform().setPosition({500, 0, 500});
    manager->startRoutine(manager->CreateNpc(), "CreateNpc");
    std::vector<std::size_t> sizes;
    // Each round is 30 frames, one second; sampling two frames in gives that second's spawn time
    // to finish. Two passers-by join per round, so the sizes run 2, 4, 6, 8.
    for (int second = 0; second < 4; ++second) {
        frames(2);
        sizes.push_back(manager->Npcs.size());
        frames(28);
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 4, 6, 8}));
    const engine::Ref<Student> oldest = manager->Npcs.front();
    EXPECT_EQ(oldest->gameObject().parent(), points->NpcNode.get());
    EXPECT_EQ(oldest->data.Id, "xueyuannan1_1");
    // In the next second the list is already at eight, so the spawner admits the oldest and 8 - 1
    // = 7 remain.
    frames(30);
    EXPECT_EQ(oldest->curState, State::Go2Registr);
    EXPECT_EQ(manager->FakeStudentCount(), 1);
    EXPECT_EQ(manager->Npcs.size(), 7u);
    // A full school admits nobody: the passers-by only grow in number.
    manager->SetMaxStudentCount(1);
    // One student is admitted already, so the capacity of 1 is used up; twelve seconds give the
    // spawner time to refill the list and try again.
    frames(12 * 30);
    EXPECT_EQ(manager->FakeStudentCount(), 1);
    EXPECT_GE(manager->Npcs.size(), 8u);
    for (const auto& npc : manager->Npcs) EXPECT_EQ(npc->curState, State::Npc);
}

TEST_F(StudentsInAndOut, AdmissionOnlyBelowTheCapacity)
{
    manager->SetMaxStudentCount(1);
    Student& a = person();
    Student& b = person();
    a.ChangeState(State::Npc);
    b.ChangeState(State::Npc);
    manager->CheckCanRegistration(a);
    EXPECT_EQ(a.curState, State::Go2Registr);
    EXPECT_EQ(manager->FakeStudentCount(), 1);
    // A refusal leaves b a passer-by, listed once, and empties Repletion; starting from 70 makes
    // that visible.
    b.data.Repletion = 70.f;
    manager->CheckCanRegistration(b);
    EXPECT_EQ(b.curState, State::Npc);
    EXPECT_FLOAT_EQ(b.data.Repletion, 0.f);
    ASSERT_EQ(manager->Npcs.size(), 1u);
    EXPECT_EQ(manager->Npcs[0].get(), &b);
    // Registration turning the admitted one away frees its place.
    manager->SetFakeStudentCount(-1);
    // With the count below the capacity again, the student refused before gets in on asking a
    // second time.
    manager->CheckCanRegistration(b);
    EXPECT_EQ(b.curState, State::Go2Registr);
}

TEST_F(StudentsInAndOut, EnrolmentCountsAnnouncesAndSaves)
{
    // The fixture's recorder does not listen for this message, so a second one does.
    auto& heard = scene().createObject("Heard").addComponent<Recorder>(std::vector<std::string>{"MSG_RegistrComplete"});
    for (int map : {0, 2}) {
        MyClient::SceneIndex = map;
        manager->InitData();
        // Whatever InitData sent is dropped, so the counts below cover the enrolment alone.
        recorder->heard.clear();
        heard.heard.clear();
        Student& s = person();
        manager->MiniGameTimes = 3;
        manager->RegistrComplete(s);
        EXPECT_EQ(manager->Students.size(), 1u);
        EXPECT_EQ(s.gameObject().parent(), points->StudentNode.get());
        EXPECT_EQ(s.curState, map == 2 ? State::LilunComplete : State::RegistrComplete);
        EXPECT_EQ(manager->CurStudentCount(), 1);
        EXPECT_EQ(manager->TotalStudentCount(), 1);
        EXPECT_EQ(prefs().getInt(GameManager::MapKey("CurStudentCount")), 1);
        EXPECT_EQ(prefs().getInt(GameManager::IndexKey("MiniGameTimes")), 3);
        EXPECT_EQ(std::count(recorder->heard.begin(), recorder->heard.end(), "MSG_UpdateTaskMsg"), 1);
        EXPECT_EQ(heard.heard.size(), 1u);
        manager->Students.clear();
        manager->SetCurStudentCount(0);
        manager->SetTotalStudentCount(0);
    }
}

TEST_F(StudentsInAndOut, GraduationTakesTheLongestEnrolledAndEveryBusStudent)
{
    std::vector<engine::Ref<Student>> regular;
    for (int i = 0; i < 10; ++i) regular.emplace_back(&person());
    manager->Students = regular;
    manager->TemporaryStudents = {&person(), &person()};
    const std::vector<engine::Ref<Student>> temporaries = manager->TemporaryStudents;
    // The current count covers the 10 regular and the 2 bus students, the fake count only the
    // regular ones. Graduate(3) takes both bus students and three regular: 12 - 2 - 3 = 7 and 10 -
    // 3 = 7. Bus students do not add to the graduates, so that count is 3.
    manager->SetCurStudentCount(12);
    manager->SetFakeStudentCount(10);
    manager->Graduate(3);
    for (const auto& t : temporaries) EXPECT_EQ(t->curState, State::Graduate);
    EXPECT_TRUE(manager->TemporaryStudents.empty());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(regular[i]->isReady2Graduate, i < 3) << i;
    EXPECT_EQ(manager->Students.size(), 7u);
    EXPECT_EQ(manager->Students.front().get(), regular[3].get());
    EXPECT_EQ(manager->CurStudentCount(), 7);
    EXPECT_EQ(manager->FakeStudentCount(), 7);
    EXPECT_EQ(manager->GraduateStudentCount(), 3);
    // Asked for more than are enrolled: stops at the last regular student.
    manager->Graduate(20);
    // Only 7 were left, so the graduates end at 3 + 7 = 10, not 23.
    EXPECT_TRUE(manager->Students.empty());
    EXPECT_EQ(manager->CurStudentCount(), 0);
    EXPECT_EQ(manager->FakeStudentCount(), 0);
    EXPECT_EQ(manager->GraduateStudentCount(), 10);
    manager->Graduate(0);
    EXPECT_EQ(manager->GraduateStudentCount(), 10);
}

TEST_F(StudentsInAndOut, TheRestoreBringsBackEverySavedStudent)
{
    // storedCount is the counter as saved, which may disagree with the lengths of the two saved
    // lists.
    struct Case {
        const char* name;
        int storedCount;
        int capacity;
        int saved;
        int temporaries;
    };
    // The lists decide, not the counter or the capacity. For "counter drifted to 0" the saved 3
    // and 2 give a fake count of 3 and a current count of 5; for "above the capacity" all 45
    // return although the limit is 40.
    for (const Case& c : {Case{"counter in step", 5, 40, 5, 0}, Case{"counter drifted to 0", 0, 40, 3, 2},
                          Case{"above the capacity", 45, 40, 45, 1}, Case{"counter above the lists", 9, 40, 2, 0}}) {
        manager->Students.clear();
        manager->TemporaryStudents.clear();
        // Students of the case before are destroyed at once, not at the end of a frame, so none
        // runs alongside the restore.
        for (Student* old : scene().findObjectsOfType<Student>(true)) scene().destroyImmediate(old->gameObject());
        const std::string saved = SavedList(c.saved);
        prefs().setString("Map1StudentData", saved);
        prefs().setString("Map1TemporaryData", SavedList(c.temporaries, "xueyuannan1_1"));
        manager->SetMaxStudentCount(c.capacity);
        manager->SetCurStudentCount(c.storedCount);
        manager->startRoutine(manager->CreateDefaultStudent());
        frames(c.saved + c.temporaries + 3);
        ASSERT_EQ(manager->Students.size(), static_cast<std::size_t>(c.saved)) << c.name;
        EXPECT_EQ(manager->TemporaryStudents.size(), static_cast<std::size_t>(c.temporaries)) << c.name;
        EXPECT_EQ(manager->FakeStudentCount(), c.saved) << c.name;
        EXPECT_EQ(manager->CurStudentCount(), c.saved + c.temporaries) << c.name;
        for (std::size_t i = 0; i < manager->Students.size(); ++i) {
            const Student& s = *manager->Students[i];
            EXPECT_FLOAT_EQ(s.data.SubjectOneSpeed, static_cast<float>(i));
            EXPECT_EQ(s.gameObject().parent(), points->StudentNode.get());
            EXPECT_NE(s.curState, State::Npc);  // it has chosen its next activity
        }
        EXPECT_EQ(manager->TemporaryStudents.empty() ? nullptr : manager->TemporaryStudents[0]->gameObject().parent(),
                  c.temporaries ? points->TemporaryStudentNode.get() : nullptr);
        // What the next save writes holds every saved student.
        auto back = GF::JsonRecord::Parse<GF::Serialization<StudentData>>(GameManager::StudentListJson(manager->Students));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Data.size(), static_cast<std::size_t>(c.saved)) << c.name;
    }
}

TEST_F(StudentsInAndOut, ADamagedSaveReadsAsAbsent)
{
    engine::LogCapture log;
    // A text cut short, an array in place of the object, and an Id that is a number instead of a
    // string.
    for (const char* text : {"{\"Data\":[{\"Id\":", "[1,2]", "{\"Data\":[{\"Id\":7}]}"}) {
        prefs().setString("Map1StudentData", text);
        manager->SetCurStudentCount(3);
        manager->startRoutine(manager->CreateDefaultStudent());
        frames(3);
        EXPECT_TRUE(manager->Students.empty()) << text;
    }
    EXPECT_TRUE(log.contains("Map1StudentData"));
    // A model name without its sex part is left out; the others come back.
    GF::Serialization<StudentData> list({StudentData("xueyuannan1_1"), StudentData("nomodel")});
    // Unlike xueyuannan1_1 this Id has no underscore, so it cannot be split into model and sex.
    list.Data[1].Id = "noseparator";
    prefs().setString("Map1StudentData", GF::JsonRecord::Write(list));
    manager->startRoutine(manager->CreateDefaultStudent());
    frames(4);
    EXPECT_EQ(manager->Students.size(), 1u);
    EXPECT_TRUE(log.contains("noseparator"));
}

TEST_F(StudentsInAndOut, TheBusBringsItsStudentsHalfASecondApart)
{
    int hidden = 0;
    manager->TemporaryHide.push_back([&hidden] { ++hidden; });
    GF::NormalEventData bus;
    bus.RewardNumber = 3;
    bus.Params = {2.f};
    // Four are enrolled before the bus comes; its three make the 7 checked below.
    manager->SetCurStudentCount(4);
    manager->BuildTemporaryStudent(bus);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(prefs().hasKey("TemporaryMoney"));
    ASSERT_GE(manager->gameObject().childCount(), 1u);
    const engine::Ref<engine::GameObject> car = manager->gameObject().child(0);
    EXPECT_EQ(car->name(), "temporaryCar(Clone)");
    EXPECT_EQ(car->transform().position(), MapPoint::PositionOf(points->TemporaryCarPos, 0));
    // The ride is over within six seconds, and two frames more let the first student get off. The
    // rest follow 15 frames apart, half a second at 30 frames a second.
    frames(6 * 30 + 2);
    EXPECT_EQ(car->transform().position(), MapPoint::PositionOf(points->TemporaryCarPos, 2));
    EXPECT_EQ(manager->TemporaryStudents.size(), 1u);
    frames(15);
    EXPECT_EQ(manager->TemporaryStudents.size(), 2u);
    frames(15);
    ASSERT_EQ(manager->TemporaryStudents.size(), 3u);
    EXPECT_EQ(manager->CurStudentCount(), 7);
    const Student& first = *manager->TemporaryStudents[0];
    EXPECT_TRUE(first.data.IsTemporary);
    EXPECT_EQ(first.gameObject().parent(), points->TemporaryStudentNode.get());
    EXPECT_NE(first.curState, State::Npc);
    frames(7 * 30);
    EXPECT_FALSE(car);
}

TEST_F(StudentsInAndOut, ADestroyedStudentInAnyListIsNeverTouched)
{
    Student& npc = person();
    Student& regular = person();
    Student& temporary = person();
    manager->AddNpcs(npc);
    manager->Students.emplace_back(&regular);
    manager->TemporaryStudents.emplace_back(&temporary);
    manager->SetCurStudentCount(2);
    // destroy() takes effect at the end of the frame, hence the tick before the lists are used.
    for (Student* s : {&npc, &regular, &temporary}) scene().destroy(s->gameObject());
    frames(1);
    EXPECT_EQ(GameManager::StudentListJson(manager->Students), "{\"Data\":[]}");
    Student& newcomer = person();
    manager->AddNpcs(newcomer);
    EXPECT_EQ(manager->Npcs.size(), 1u);
    manager->RegistrComplete(newcomer);
    manager->Graduate(2);
    // The destroyed student enrolled earlier does not stop Graduate from reaching the newcomer
    // behind it.
    EXPECT_TRUE(newcomer.isReady2Graduate);
    manager->startRoutine(manager->CreateNpc(), "CreateNpc");
    frames(40);
    for (const auto& list : {manager->Npcs, manager->Students, manager->TemporaryStudents})
        for (const auto& s : list) EXPECT_TRUE(s);
    // The manager itself gone: agents arriving as passers-by carry on.
    Student& orphan = person();
    orphan.ChangeState(State::Npc);
    // The manager pointer must not be used after this; three seconds of frames show that a
    // passer-by works without it.
    scene().destroy(manager->gameObject());
    frames(90);
    EXPECT_EQ(orphan.curState, State::Npc);
}

}  // namespace
}  // namespace simtest
