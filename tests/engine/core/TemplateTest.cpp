/*
 * Tests the life of a template: loading it from the shapes bundle, instantiating it, linking its
 * references, waking it and writing it back. The tests get a shared const template through the
 * fixture, build instances in the test scene, and then inspect the tree, the recorded wakes or the
 * JSON written from the instance. Further tests cover a build that fails half-way and a suite of
 * broken files, where loading itself has to throw and leave the scene empty.
 */
#include "TemplateProbes.h"

#include "engine/core/AssetBundleManager.h"
#include "engine/core/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateWriter.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/TextFile.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace templatetest {
namespace {

class TemplateTest : public testsupport::EngineTest {
protected:
    TemplateTest() : assets(std::string(DS_FIXTURES_DIR) + "/engine/AssetBundle/Android")
    {
        registerProbes();
        // The list outlives a single test, so records from an earlier one would upset the order
        // and emptiness checks.
        wakes().clear();
    }

    std::shared_ptr<const Template> load(const char* name) { return assets.loadTemplate("shapes", name); }

    // Reduces the records to names in waking order, so that an order check is a single vector
    // comparison that prints both sides when it fails.
    static std::vector<std::string> wokenNames()
    {
        std::vector<std::string> out;
        for (const WakeRecord& w : wakes()) out.push_back(w.object);
        return out;
    }

    AssetBundleManager assets;
};

// Loading and writing must give back the file's own JSON, with no key lost and no default value
// added.
TEST_F(TemplateTest, CanonicalTreeWritesBackAsAuthored)
{
    auto t = load("canonical");
    ASSERT_TRUE(t);
    GameObject& root = t->instantiate(scene());
    EXPECT_EQ(root.name(), "Panel(Clone)");
    // Without this the clone suffix would be a difference from the file.
    root.setName("Panel");

    const auto text = engine::TextFile::read(std::string(DS_FIXTURES_DIR) +
                                             "/engine/AssetBundle/Android/shapes/canonical.template.json");
    ASSERT_TRUE(text);
    const nlohmann::json authored = nlohmann::json::parse(*text);
    const nlohmann::json written = nlohmann::json::parse(TemplateWriter::toText(root));
    EXPECT_EQ(written, authored) << written.dump(2);
}

TEST_F(TemplateTest, FieldValuesArriveInTheBehaviours)
{
    GameObject& root = load("canonical")->instantiate(scene());
    auto* p = root.getComponent<TplProbe>();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->count, 7);
    // 0.1 has no exact binary form, so the comparison allows for rounding in the last places.
    EXPECT_FLOAT_EQ(p->speed, 0.1f);
    EXPECT_EQ(p->label, "第一");
    EXPECT_EQ(p->offset, (Vector2{1.5f, -2.f}));
    EXPECT_EQ(p->tint, (Color{1.f, 128.f / 255.f, 0.f, 1.f}));
    EXPECT_EQ(p->area, (Rect{0, 0, 100, 50}));
    EXPECT_EQ(p->ids, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(p->path.size(), 2u);
    EXPECT_EQ(p->mode, Mode::Fast);
    EXPECT_EQ(root.tag(), "Finish");
    EXPECT_EQ(root.layer(), 5);
    EXPECT_EQ(root.transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(root.transform().localEulerAngles(), Vector3(0, 90, 0));

    auto* a = root.getComponent<TplAssets>();
    // Stops the test if the behaviour or one of its four assets is absent, since they are
    // dereferenced below.
    ASSERT_TRUE(a && a->icon && a->clip && a->material && a->spawn);
    EXPECT_EQ(a->icon->size, (Vector2{64, 32}));
    EXPECT_FLOAT_EQ(a->clip->length, 0.35f);
    EXPECT_EQ(a->material.name(), "baseasset/white");
    EXPECT_EQ(a->spawn->name(), "wheel");
    ASSERT_EQ(a->icons.size(), 3u);
    // Entries 0 and 2 are the very sprite that icon holds, not copies. The empty entry between
    // them keeps its place, so later indexes do not shift.
    EXPECT_EQ(a->icons[0].get(), a->icon.get());
    EXPECT_FALSE(a->icons[1]);
    EXPECT_EQ(a->icons[2].get(), a->icon.get());
}

// Writes an instance of a nested tree, loads the text as a new template and writes again; the two
// results have to agree.
TEST_F(TemplateTest, NestedTreeSurvivesWriteAndReparse)
{
    GameObject& first = load("car")->instantiate(scene());
    first.setName("Car");
    const std::string once = TemplateWriter::toText(first);

    auto again = Template::parse(once, "car-again", "car-again.template.json", assets, assets.open("shapes"));
    GameObject& second = again->instantiate(scene());
    second.setName("Car");
    EXPECT_EQ(nlohmann::json::parse(TemplateWriter::toText(second)), nlohmann::json::parse(once));

    // The copy's references point into the copy, not at the first tree.
    auto* link = second.getComponent<TplLink>();
    ASSERT_TRUE(link && link->target);
    EXPECT_EQ(link->target.get(), second.find("Body/Spare/Hub"));
}

TEST_F(TemplateTest, ReferencesResolveForwardAcrossObjectsAndInsideNestedTemplates)
{
    GameObject& car = load("car")->instantiate(scene());
    auto* link = car.getComponent<TplLink>();
    ASSERT_TRUE(link);
    // Forward: the targets are built after the root that refers to them.
    EXPECT_EQ(link->target.get(), car.find("Body/Spare/Hub"));
    // A reference to a behaviour type ends at the behaviour on the named object, not at the
    // object.
    EXPECT_EQ(link->probe.get(), car.find("Body")->getComponent<TplProbe>());
    ASSERT_EQ(link->points.size(), 2u);
    EXPECT_EQ(link->points[0].get(), car.findChild("Front"));
    EXPECT_EQ(link->points[1].get(), car.find("Body/Spare"));

    // A nested template's own paths start at its root, whatever name it was given.
    for (const char* path : {"Body/Spare", "Front"}) {
        GameObject* wheel = car.find(path);
        ASSERT_TRUE(wheel) << path;
        auto* inner = wheel->getComponent<TplLink>();
        ASSERT_TRUE(inner);
        // Both wheels have a Hub, so comparing with the one below this wheel catches a link that
        // lands in the other.
        EXPECT_EQ(inner->target.get(), wheel->findChild("Hub")) << path;
        EXPECT_EQ(inner->probe.get(), wheel->findChild("Hub")->getComponent<TplProbe>()) << path;
    }
    // Overrides replace only what they name.
    GameObject* spare = car.find("Body/Spare");
    EXPECT_EQ(spare->transform().localPosition(), Vector3(0, 1, -2));
    // A wheel instantiated by itself has the same 0.5 scale, so this value came through while the
    // position was replaced.
    EXPECT_EQ(spare->transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
}

// The spare in the garage has to show everything set on it along the way at once: inactive, moved,
// turned by 45 degrees, and still at the 0.5 scale that a plain wheel has.
TEST_F(TemplateTest, VariantTemplateKeepsItsOverridesWhenNestedAgain)
{
    GameObject& garage = load("garage")->instantiate(scene());
    GameObject* spare = garage.findChild("SpareWheel");
    ASSERT_TRUE(spare);
    EXPECT_FALSE(spare->activeSelf());
    EXPECT_EQ(spare->transform().localPosition(), Vector3(0, 0, 5));
    EXPECT_EQ(spare->transform().localEulerAngles(), Vector3(0, 45, 0));
    EXPECT_EQ(spare->transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
    // The spare is inactive, yet its link is set, so linking does not wait for waking.
    EXPECT_EQ(spare->getComponent<TplLink>()->target.get(), spare->findChild("Hub"));

    GameObject& variant = load("sparewheel")->instantiate(scene());
    EXPECT_EQ(variant.name(), "SpareWheel(Clone)");
}

// Objects below the root keep their authored names, so paths such as Body/Spare work on an
// instance as they do in the file.
TEST_F(TemplateTest, OnlyTheNewRootIsNamedAsAClone)
{
    GameObject& car = load("car")->instantiate(scene());
    EXPECT_EQ(car.name(), "Car(Clone)");
    EXPECT_TRUE(car.find("Body/Spare"));
    EXPECT_TRUE(car.findChild("Front"));
    EXPECT_EQ(car.findChild("Front")->name(), "Front");
}

TEST_F(TemplateTest, WakesParentBeforeChildAfterReferencesAndSkipsInactiveSubtree)
{
    GameObject& car = load("car")->instantiate(scene());
    // Depth first: a branch is finished before the next sibling starts, so the two Hub entries
    // belong to Spare and to Front in turn. The car carries two probes, and both record before its
    // children. Off and OffChild are absent because Off is inactive.
    const std::vector<std::string> expected{"Car(Clone)#link", "Car(Clone)", "Body", "Spare#link", "Hub",
                                            "Front#link", "Hub"};
    EXPECT_EQ(wokenNames(), expected);
    // Spare's link was recorded before its Hub woke, so a true value here means that references
    // were set before the first wake.
    for (const WakeRecord& w : wakes()) EXPECT_TRUE(w.linksResolved) << w.object;

    // Emptied so that the next check sees only what the activation wakes.
    wakes().clear();
    car.find("Body/Off")->setActive(true);
    EXPECT_EQ(wokenNames(), (std::vector<std::string>{"Off", "OffChild"}));
}

// Instantiates once with a world placement and once with only a parent, because the two treat the
// template's own position differently.
TEST_F(TemplateTest, PlacementAndParentApplyBeforeAnythingWakes)
{
    GameObject& holder = scene().createObject("Holder");
    holder.transform().setLocalPosition({10, 0, 0});
    // The placement is in world space. With the holder at x = 10, taking it as local would put the
    // car at x = 11 instead of 1.
    GameObject& car = load("car")->instantiate(scene(), Vector3{1, 2, 3}, Quaternion::identity(), &holder);
    EXPECT_EQ(car.parent(), &holder);
    EXPECT_EQ(car.transform().position(), Vector3(1, 2, 3));
    ASSERT_FALSE(wakes().empty());
    // This position was captured inside awake, so it shows that the placement came before waking
    // and not just before instantiate returned.
    EXPECT_EQ(wakes().front().worldPosition, Vector3(1, 2, 3));

    GameObject& local = load("wheel")->instantiate(&holder);
    EXPECT_EQ(local.transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
    // With no placement given the wheel keeps its local values, and its zero local position puts
    // it at the holder.
    EXPECT_EQ(local.transform().position(), Vector3(10, 0, 0));
}

// An active object under an inactive parent does not wake at once. Activating the parent later
// wakes the subtree in the usual order, parent first.
TEST_F(TemplateTest, InstantiatingUnderAnInactiveParentWakesNothingUntilActivated)
{
    GameObject& holder = scene().createObject("Holder");
    holder.setActive(false);
    load("wheel")->instantiate(&holder);
    EXPECT_TRUE(wakes().empty());
    holder.setActive(true);
    EXPECT_EQ(wokenNames(), (std::vector<std::string>{"Wheel(Clone)#link", "Hub"}));
}

// Counts taken before a failing build must be the same after it, and nothing may have woken,
// neither at once nor in later frames.
TEST_F(TemplateTest, FailedInstantiationLeavesNothingBehind)
{
    auto t = load("flaky");
    ASSERT_TRUE(t);
    const std::size_t roots = scene().rootCount();
    const std::size_t behaviours = scene().behaviourCount();
    // Counts live objects as a whole, so it would also show one left over outside the scene.
    const std::size_t objects = Object::liveCount();

    // Switched on only after the load, so the exception comes from instantiate. EXPECT_THROW does
    // not leave the test when it fails, so the reset below runs either way.
    TplFlaky::failing() = true;
    EXPECT_THROW(t->instantiate(scene()), std::runtime_error);
    TplFlaky::failing() = false;

    EXPECT_EQ(scene().rootCount(), roots);
    EXPECT_EQ(scene().behaviourCount(), behaviours);
    EXPECT_EQ(Object::liveCount(), objects);
    EXPECT_TRUE(wakes().empty());
    // Runs two frames in case a wake had been queued instead of made on the spot.
    frames(2);
    EXPECT_TRUE(wakes().empty());
}

// Loading already finds unknown types, fields and references, as the error cases show, yet it must
// leave no live object and wake nothing.
TEST_F(TemplateTest, CheckingATemplateTouchesNoLiveScene)
{
    const std::size_t objects = Object::liveCount();
    ASSERT_TRUE(load("car"));
    EXPECT_EQ(scene().rootCount(), 0u);
    EXPECT_EQ(Object::liveCount(), objects);
    EXPECT_TRUE(wakes().empty());
}

TEST_F(TemplateTest, TemplatesAreParsedOnceAndShared)
{
    // Compares addresses. Both pointers are held during the comparison, so equal means one shared
    // template and not memory used twice.
    EXPECT_EQ(load("car"), load("car"));
    GameObject& a = load("car")->instantiate(scene());
    GameObject& b = load("car")->instantiate(scene());
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.getComponent<TplLink>()->target.get(), a.find("Body/Spare/Hub"));
    EXPECT_EQ(b.getComponent<TplLink>()->target.get(), b.find("Body/Spare/Hub"));
}

TEST_F(TemplateTest, RectTransformBlockBecomesTheFirstBehaviour)
{
    // Skipped, not failed, when the type is not registered in this build.
    if (!TypeRegistry::instance().contains("RectTransform")) GTEST_SKIP() << "no RectTransform type registered";
    auto t = Template::parse(R"({"name": "P", "rectTransform": {}, "behaviours": [{"type": "TplProbe"}]})", "p",
                             "p.template.json", assets, nullptr);
    GameObject& p = t->instantiate(scene());
    // The two are the RectTransform and the TplProbe, so the block turns into a component of its
    // own, ahead of the listed behaviours.
    ASSERT_EQ(p.componentCount(), 2u);
    EXPECT_EQ(TypeRegistry::instance().nameOf(*p.component(0)), "RectTransform");
    EXPECT_TRUE(TemplateWriter::write(p).contains("rectTransform"));
}

// The name is the file to load from the broken bundle and also part of the generated test name, so
// it has to be a valid, unique GoogleTest name.
struct BadTemplate {
    const char* name;
    std::vector<const char*> fragments;  // each must appear in the message
    // Zero means that the place in the text is not checked; line and column are given together.
    int line = 0;
    int column = 0;
};

class TemplateErrorTest : public TemplateTest, public ::testing::WithParamInterface<BadTemplate> {};

TEST_P(TemplateErrorTest, NamesFileAndPlace)
{
    const BadTemplate& bad = GetParam();
    try {
        assets.loadTemplate("broken", bad.name);
        FAIL() << bad.name << " loaded";
    } catch (const ContentError& e) {
        // Only the end of the path is compared, because its start depends on where the fixtures
        // directory lies.
        EXPECT_TRUE(e.file().ends_with(std::string("broken/") + bad.name + ".template.json")) << e.file();
        for (const char* f : bad.fragments) EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
        if (bad.line) {
            EXPECT_EQ(e.line(), bad.line) << e.what();
            EXPECT_EQ(e.column(), bad.column) << e.what();
        }
    }
    EXPECT_EQ(scene().rootCount(), 0u);
}

// The first three cases are not valid JSON, so they are checked by line and column; 1e999 is among
// them because it exceeds the largest double, about 1.8e308. The rest parse as JSON but break a
// template rule, so they are recognised by object path, field name and reason.
INSTANTIATE_TEST_SUITE_P(
    Broken, TemplateErrorTest,
    ::testing::Values(
        BadTemplate{"malformed", {"malformed JSON"}, 4, 18},
        BadTemplate{"malformedchinese", {"malformed JSON"}, 3, 34},
        BadTemplate{"numberrange", {"malformed JSON", "number overflow", "1e999"}, 3, 37},
        BadTemplate{"unknowntype", {"Root/Child", "unknown behaviour type 'NoSuchType'"}},
        BadTemplate{"unknownfield", {"Root/Child", "'TplProbe'", "no field 'spede'"}},
        BadTemplate{"wrongtype", {"Root/Child", "'TplProbe'", "field 'count' must be an integer, not a string"}},
        BadTemplate{"wrongcolor", {"field 'tint' must be a colour"}},
        BadTemplate{"unknownkey", {"Root/Child", "unknown key 'actve'"}},
        BadTemplate{"badref", {"Root/Child", "field 'target'", "'Nope/Child', which is not in the template"}},
        BadTemplate{"reftype", {"field 'probe'", "'Plain', which has no TplProbe"}},
        BadTemplate{"unsafenested", {"'../shapes/wheel' is not a safe asset name"}},
        BadTemplate{"missingnested", {"nested template 'shapes/nothing' not found"}},
        BadTemplate{"nestedkey", {"cannot override 'layr'"}},
        BadTemplate{"unsafeasset", {"field 'icon'", "not a safe asset name"}}),
    [](const ::testing::TestParamInfo<BadTemplate>& p) { return std::string(p.param.name); });

// Two files that nest each other would never finish loading without a check. The message has to
// list the whole chain and end with the name that closes the loop.
TEST_F(TemplateTest, TemplateThatNestsItselfIsAnError)
{
    try {
        load("loop");
        FAIL() << "loop loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("nests itself: shapes/loop > shapes/loop2 > shapes/loop"),
                  std::string::npos)
            << e.what();
    }
}

// Unlike a missing nested template, which is an error, a missing sprite gives a warning and an
// empty reference that still knows its name.
TEST_F(TemplateTest, MissingAssetInAFieldKeepsTheNameAndGivesNull)
{
    // Starts before the parse, so it catches the warning whether that comes from loading or from
    // instantiating.
    engine::LogCapture log;
    auto t = Template::parse(R"({"name": "P", "behaviours": [{"type": "TplAssets", "icon": "gone"}]})", "p",
                             "p.template.json", assets, assets.open("shapes"));
    auto* a = t->instantiate(scene()).getComponent<TplAssets>();
    EXPECT_FALSE(a->icon);
    EXPECT_EQ(a->icon.name(), "gone");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "sprite 'gone' not found"));
}

}  // namespace
}  // namespace templatetest
