/*
 * Tests what an outer template may change in a template nested inside it: tags, layers, active
 * flags, behaviour fields, lists, added children and references. The fixture loads a named
 * template from the stations bundle, instantiates it into the test scene, and the tests compare
 * the live tree, or the JSON written from it, with expected values. The parameterised suite at the
 * end goes the other way: it hands small broken templates to Template::parse and checks the file
 * name and wording of the resulting ContentError.
 */
#include "TemplateProbes.h"

#include "engine/core/AssetBundleManager.h"
#include "engine/core/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateWriter.h"
#include "engine/platform/TextFile.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace templatetest {
namespace {

// Shared by the fixture's manager and by the raw read of kinds.template.json, so both look at the
// same files.
const std::string kBundles = std::string(DS_FIXTURES_DIR) + "/engine/AssetBundle/Android";

class TemplateOverrideTest : public testsupport::EngineTest {
protected:
    // The probe types go in before a test body asks for a template, because loading fails on a
    // behaviour type that is not registered.
    TemplateOverrideTest() : assets(kBundles) { registerProbes(); }

    // The object returned belongs to the scene, not to the template, so the reference stays usable
    // after the temporary template pointer is gone.
    GameObject& instantiate(const char* name) { return assets.loadTemplate("stations", name)->instantiate(scene()); }

    // GoogleTest builds a new fixture object per test, so templates held by this manager are not
    // carried from one test to the next.
    AssetBundleManager assets;
};

// The map places the same station twice with different overrides. Slot1 is checked for what the
// map changes, Slot2 for what it leaves alone, and a station instantiated last for signs that
// either set leaked into the shared template.
TEST_F(TemplateOverrideTest, EachInstanceTakesItsOwnValues)
{
    GameObject& map = instantiate("map");
    GameObject* road = map.findChild("Road");
    GameObject* slot1 = map.findChild("Slot1");
    GameObject* slot2 = map.findChild("Slot2");
    // ASSERT, not EXPECT: the pointers are dereferenced below, so a missing child has to end the
    // test here.
    ASSERT_TRUE(road && slot1 && slot2);

    EXPECT_EQ(slot1->tag(), "Finish");
    EXPECT_EQ(slot1->layer(), 4);
    auto* s1 = slot1->getComponent<TplStation>();
    ASSERT_TRUE(s1);
    EXPECT_EQ(s1->m_CarType, 2);
    EXPECT_FLOAT_EQ(s1->offsetX, 1.5f);
    EXPECT_EQ(s1->transMovePos, Vector3(0, 0, 3));
    // Slot2, whose list is untouched, holds 2 lanes, so a size of 1 here rules out merging the two
    // lists entry by entry.
    ASSERT_EQ(s1->lanes.size(), 1u);  // the list is replaced whole
    EXPECT_EQ(s1->lanes[0].label, "one");
    EXPECT_FLOAT_EQ(s1->lanes[0].speed, 1.f);

    GameObject* gate = slot1->findChild("Gate");
    ASSERT_TRUE(gate);
    EXPECT_FALSE(gate->activeSelf());
    EXPECT_EQ(gate->tag(), "Respawn");
    EXPECT_EQ(gate->getComponent<TplProbe>()->label, "slot1 gate");
    EXPECT_EQ(gate->getComponent<TplProbe>()->count, 9);
    // Gate has 1 child in a plain station, checked at the end, so 2 means the template's Light
    // plus one the map adds.
    ASSERT_EQ(gate->childCount(), 2u);  // added after the template's own children
    EXPECT_EQ(gate->child(0)->name(), "Light");
    EXPECT_EQ(gate->child(1)->name(), "Extra");
    ASSERT_EQ(slot1->childCount(), 2u);
    EXPECT_EQ(slot1->child(1)->name(), "Sign");

    GameObject* light = gate->findChild("Light");
    EXPECT_EQ(light->layer(), 2);
    EXPECT_EQ(light->transform().localPosition(), Vector3(1, 2, 3));

    // Untouched values stay the template's; the other instance has its own.
    EXPECT_FALSE(slot2->activeSelf());
    auto* s2 = slot2->getComponent<TplStation>();
    EXPECT_EQ(s2->m_CarType, 3);
    EXPECT_FLOAT_EQ(s2->offsetX, 0.f);
    EXPECT_EQ(s2->lanes.size(), 2u);
    EXPECT_EQ(slot2->tag(), "Untagged");
    // Door is the station's Gate under a name given by the map, so the old name must no longer
    // find anything.
    EXPECT_TRUE(slot2->findChild("Door"));
    EXPECT_FALSE(slot2->findChild("Gate"));

    // The template itself is unchanged.
    GameObject& plain = instantiate("station");
    // Built after the map on purpose: an override written into the shared template would show here
    // as 2 or 3 instead of 1, as an inactive Gate, or as a second child under it.
    EXPECT_EQ(plain.getComponent<TplStation>()->m_CarType, 1);
    EXPECT_TRUE(plain.findChild("Gate")->activeSelf());
    EXPECT_EQ(plain.findChild("Gate")->childCount(), 1u);
}

// Links are compared by address, because both slots hold objects with the same names and a link
// into the wrong slot would look right by name alone. The three parts cover links from the map
// into the slots, links from overrides out to the map's objects, and the links the station makes
// within itself.
TEST_F(TemplateOverrideTest, ReferencesCrossNestedTemplatesBothWays)
{
    GameObject& map = instantiate("map");
    GameObject* road = map.findChild("Road");
    GameObject* slot1 = map.findChild("Slot1");
    GameObject* slot2 = map.findChild("Slot2");

    // Outer object into the instances: a renamed object, an added child.
    auto* outer = map.getComponent<TplLink>();
    // Slot1 has a Light too, under Gate, so this also shows which of the two instances the link
    // reached.
    EXPECT_EQ(outer->target.get(), slot2->find("Door/Light"));
    ASSERT_EQ(outer->points.size(), 2u);
    EXPECT_EQ(outer->points[0].get(), slot1->find("Gate/Extra"));
    EXPECT_EQ(outer->points[1].get(), slot1->findChild("Sign"));

    // Overrides inside an instance, written in the outer file, to outer objects.
    EXPECT_EQ(slot1->getComponent<TplStation>()->exit.get(), road);
    auto* light = slot1->find("Gate/Light")->getComponent<TplLink>();
    EXPECT_EQ(light->target.get(), road);
    // A later override of the same list replaces the earlier one whole.
    ASSERT_EQ(light->points.size(), 1u);
    EXPECT_EQ(light->points[0].get(), slot1->findChild("Sign"));
    // The link sits inside a record in a list, so resolving has to go into lanes[0] and not stop
    // at the behaviour's direct fields.
    EXPECT_EQ(slot1->getComponent<TplStation>()->lanes[0].stop.get(), slot1->findChild("Sign"));
    EXPECT_EQ(slot1->findChild("Sign")->getComponent<TplLink>()->target.get(), slot1->findChild("Gate"));

    // The station's own references hold, though the map renamed their target.
    auto* s2 = slot2->getComponent<TplStation>();
    // Looked up by the map's name for it. The station's own fields were written against the
    // earlier name, so links searched for by name after the renaming would miss it.
    GameObject* door = slot2->findChild("Door");
    EXPECT_EQ(s2->exit.get(), door);
    EXPECT_EQ(s2->lanes[0].stop.get(), door->findChild("Light"));
    EXPECT_EQ(s2->lanes[1].stop.get(), door);
    EXPECT_EQ(door->findChild("Light")->getComponent<TplLink>()->target.get(), door);
}

// Writes an instantiated map as JSON, loads that text as a template of its own and writes the new
// instance again. Both writings must agree, which shows that the writer's output is itself a
// loadable template with the overrides applied.
TEST_F(TemplateOverrideTest, OverriddenTreeSurvivesWriteAndReparse)
{
    GameObject& first = instantiate("map");
    // A fresh instance carries a "(Clone)" suffix on its root. Both roots get the same plain name
    // so that the suffix does not end up in the compared text.
    first.setName("Map");
    const std::string once = TemplateWriter::toText(first);
    auto again = Template::parse(once, "map-again", "map-again.template.json", assets, assets.open("stations"));
    GameObject& second = again->instantiate(scene());
    second.setName("Map");
    // Parsed values are compared, not strings, so layout and key order play no part.
    EXPECT_EQ(nlohmann::json::parse(TemplateWriter::toText(second)), nlohmann::json::parse(once));
    // Equal JSON does not prove where the pointer leads. The first tree is still in the scene, and
    // the copy must link to its own Light, not to that one.
    EXPECT_EQ(second.getComponent<TplLink>()->target.get(), second.find("Slot2/Door/Light"));
}

// Covers lists of Vector2, Color and bool, a record held by value, a record within that record,
// and a list of records. The values are checked in memory first and then against the authored file
// after writing.
TEST_F(TemplateOverrideTest, NewFieldKindsRoundTrip)
{
    GameObject& root = instantiate("kinds");
    auto* k = root.getComponent<TplKinds>();
    ASSERT_TRUE(k);
    EXPECT_EQ(k->corners, (std::vector<Vector2>{{0, 0}, {1.5f, -2.f}}));
    // The second colour does not fall on 8-bit steps: 0.1 * 255 is 25.5, and rounding that to 26
    // would give about 0.102. Colours therefore have to keep their float values.
    EXPECT_EQ(k->lights, (std::vector<Color>{{1.f, 128.f / 255.f, 0.f, 1.f}, {0.1f, 0.2f, 0.3f, 0.4f}}));
    EXPECT_EQ(k->switches, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(k->gate.size, Vector2(4, 2));
    EXPECT_FLOAT_EQ(k->gate.lane.speed, 0.5f);
    // The link lies two records deep, in gate and then lane, and still resolves against the whole
    // tree.
    EXPECT_EQ(k->gate.lane.stop.get(), root.findChild("Stop"));
    EXPECT_EQ(k->gate.lane.open, (std::vector<bool>{false, true}));
    ASSERT_EQ(k->lanes.size(), 2u);
    EXPECT_EQ(k->lanes[0].label, "北");
    EXPECT_EQ(k->lanes[0].stop.get(), &root);
    // A lane without a target has an empty reference, which tests false; that is valid and not a
    // load error.
    EXPECT_FALSE(k->lanes[1].stop);
    EXPECT_EQ(k->lanes[1].open, std::vector<bool>{true});

    root.setName("Kinds");
    const auto text = engine::TextFile::read(kBundles + "/stations/kinds.template.json");
    ASSERT_TRUE(text);
    // The expected side is the authored file, so a field that the writer drops or adds counts as a
    // difference. The dump prints what was written when the two disagree.
    const nlohmann::json written = nlohmann::json::parse(TemplateWriter::toText(root));
    EXPECT_EQ(written, nlohmann::json::parse(*text)) << written.dump(2);
}

// One broken template as inline JSON. The name also becomes part of the generated test name, so
// GoogleTest needs it to be unique in the list and made of letters, digits or underscores.
struct BadOverride {
    const char* name;
    const char* json;
    std::vector<const char*> fragments;  // each must appear in the message
};

class TemplateOverrideErrorTest : public TemplateOverrideTest, public ::testing::WithParamInterface<BadOverride> {};

// Parsing alone has to throw. Nothing is instantiated here, so the mistake must be found before an
// object reaches the scene.
TEST_P(TemplateOverrideErrorTest, NamesFilePathAndField)
{
    const BadOverride& bad = GetParam();
    try {
        // The opened stations bundle is where the bare name "station" in the JSON is looked up.
        Template::parse(bad.json, "bad", "bad.template.json", assets, assets.open("stations"));
        // FAIL records the failure and returns; it does not throw a ContentError, so the handler
        // below cannot mistake it for the expected error.
        FAIL() << bad.name << " loaded";
    } catch (const ContentError& e) {
        // The mistake is in the outer text, so the error must name that file and not the nested
        // station's.
        EXPECT_EQ(e.file(), "bad.template.json");
        for (const char* f : bad.fragments) EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
    }
    EXPECT_EQ(scene().rootCount(), 0u);
}

// Cases up to rootpath nest a station and break what the outer file sets on it; from recordlist on
// they break TplKinds fields directly. The badref case fails although the station has a Gate,
// because a reference written in the outer file is looked up from the outer root M. Record errors
// spell the way in, counting from 0: a bad key in the second lane is 'lanes[1].sped'.
INSTANTIATE_TEST_SUITE_P(
    Broken, TemplateOverrideErrorTest,
    ::testing::Values(
        BadOverride{"nopath",
                    R"({"name": "M", "children": [{"template": "station", "name": "S",
                        "overrides": [{"path": "Gate/Nope", "active": false}]}]})",
                    {"object 'M/S'", "override path 'Gate/Nope' names no object in nested template 'station'"}},
        BadOverride{"notype",
                    R"({"name": "M", "children": [{"template": "station", "name": "S",
                        "overrides": [{"path": "Gate", "behaviours": [{"type": "TplStation", "m_CarType": 1}]}]}]})",
                    {"object 'M/S/Gate'", "has no behaviour 'TplStation' to override"}},
        BadOverride{"nofield",
                    R"({"name": "M", "children": [{"template": "station", "name": "S",
                        "behaviours": [{"type": "TplStation", "m_CarTyp": 2}]}]})",
                    {"object 'M/S'", "behaviour 'TplStation' has no field 'm_CarTyp'"}},
        BadOverride{"noinnerfield",
                    R"({"name": "M", "children": [{"template": "station", "name": "S",
                        "overrides": [{"path": "Gate/Light", "behaviours": [{"type": "TplLink", "targt": null}]}]}]})",
                    {"object 'M/S/Gate/Light'", "behaviour 'TplLink' has no field 'targt'"}},
        BadOverride{"wrongvalue",
                    R"({"name": "M", "children": [{"template": "station", "name": "S",
                        "behaviours": [{"type": "TplStation", "offsetX": "far"}]}]})",
                    {"object 'M/S'", "field 'offsetX' must be a number, not a string"}},
        BadOverride{"badref",
                    R"({"name": "M", "children": [{"template": "station", "name": "S",
                        "behaviours": [{"type": "TplStation", "exit": {"ref": "Gate"}}]}]})",
                    {"object 'M/S'", "field 'exit' refers to 'Gate', which is not in the template"}},
        BadOverride{"overridekey",
                    R"({"name": "M", "children": [{"template": "station", "overrides": [{"path": "Gate", "colour": 1}]}]})",
                    {"an override cannot set 'colour'"}},
        BadOverride{"rootpath",
                    R"({"name": "M", "children": [{"template": "station", "overrides": [{"path": "", "tag": "A"}]}]})",
                    {"override path '' must name an object below the nested root"}},
        BadOverride{"recordlist",
                    R"({"name": "K", "behaviours": [{"type": "TplKinds", "lanes": [{"speed": 1}, 2]}]})",
                    {"object 'K'", "field 'lanes' must be an array of objects, not an integer"}},
        BadOverride{"recordfield",
                    R"({"name": "K", "behaviours": [{"type": "TplKinds", "lanes": [{"speed": 1}, {"sped": 2}]}]})",
                    {"behaviour 'TplKinds' has no field 'lanes[1].sped'"}},
        BadOverride{"nestedrecordvalue",
                    R"({"name": "K", "behaviours": [{"type": "TplKinds", "gate": {"lane": {"speed": "x"}}}]})",
                    {"field 'gate.lane.speed' must be a number, not a string"}},
        BadOverride{"recordref",
                    R"({"name": "K", "behaviours": [{"type": "TplKinds", "gate": {"lane": {"stop": {"ref": "No"}}}}]})",
                    {"field 'gate.lane.stop' refers to 'No', which is not in the template"}},
        BadOverride{"boollist",
                    R"({"name": "K", "behaviours": [{"type": "TplKinds", "switches": [true, 1]}]})",
                    {"field 'switches' must be an array of true or false, not an integer"}}),
    [](const ::testing::TestParamInfo<BadOverride>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace templatetest
