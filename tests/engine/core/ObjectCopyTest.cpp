/*
 * Copies live scene objects with Scene::instantiate and checks the result: field values,
 * references, wake order, placement, and what remains after a failure. A test builds a tree by
 * hand or loads one from a fixture template, copies it, then compares original and copy by
 * component pointers or by their TemplateWriter output. The probe behaviours report their waking
 * to the list behind wakes(), which is shared state. Building an original can add to that list
 * too, so a test that reads it clears it just before the copy.
 */
#include "TemplateProbes.h"

#include "engine/core/AssetBundleManager.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateWriter.h"
#include "engine/platform/LogCapture.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace templatetest {
namespace {

class ObjectCopyTest : public testsupport::EngineTest {
protected:
    // Probes are registered before a test body runs, because a behaviour type that is not
    // registered is dropped from copies with no more than a warning.
    ObjectCopyTest() : assets(std::string(DS_FIXTURES_DIR) + "/engine/AssetBundle/Android")
    {
        registerProbes();
        wakes().clear();
    }

    // Each call makes a new instance of the template, so the returned root is already called
    // "Panel(Clone)" before a test copies it.
    GameObject& canonical() { return assets.loadTemplate("shapes", "canonical")->instantiate(scene()); }

    // The tree as the writer sees it, with the root's name left out.
    static nlohmann::ordered_json written(const GameObject& root)
    {
        nlohmann::ordered_json j = TemplateWriter::write(root);
        // Every copy step appends another "(Clone)" to the root's name, so trees that are
        // otherwise equal would differ here.
        j.erase("name");
        return j;
    }

    // Names come out in the order the wakes were recorded, so comparing the whole vector checks
    // order and completeness at once.
    static std::vector<std::string> wokenNames()
    {
        std::vector<std::string> out;
        for (const WakeRecord& w : wakes()) out.push_back(w.object);
        return out;
    }

    AssetBundleManager assets;
};

TEST_F(ObjectCopyTest, CopyAndCopyOfCopyKeepEveryFieldWithReferencesInsideTheirOwnTree)
{
    GameObject& original = canonical();
    GameObject& first = scene().instantiate(original);
    // Copying the copy shows that a copied object is itself a full source, with nothing that only
    // the template load could supply.
    GameObject& second = scene().instantiate(first);
    EXPECT_EQ(first.name(), "Panel(Clone)(Clone)");
    EXPECT_EQ(second.name(), "Panel(Clone)(Clone)(Clone)");

    // The writer writes a reference that leaves the tree as null, so equal output means every
    // value came along and every inner reference points into the copy itself.
    for (GameObject* copy : {&first, &second}) {
        EXPECT_EQ(written(*copy), written(original)) << copy->name();
        auto* link = copy->find("Links")->getComponent<TplLink>();
        EXPECT_EQ(link->target.get(), copy->find("Hidden/Deep"));
        EXPECT_EQ(link->probe.get(), copy->find("Body")->getComponent<TplProbe>());
        EXPECT_EQ(link->self.get(), copy);
        // Stops the test before points[2] is read from a list that came out too short.
        ASSERT_EQ(link->points.size(), 3u);
        EXPECT_EQ(link->points[2].get(), copy->find("Links"));
        EXPECT_FALSE(copy->find("Hidden")->activeSelf());
        EXPECT_EQ(copy->tag(), "Finish");
        EXPECT_EQ(copy->layer(), 5);
    }
    // Assets are shared, not loaded again.
    const auto* from = original.getComponent<TplAssets>();
    const auto* to = second.getComponent<TplAssets>();
    // Both must be non-null first: two null references would compare equal below and the sharing
    // checks would pass without proving anything.
    ASSERT_TRUE(from->icon && from->icons.at(2));
    EXPECT_EQ(to->icon.get(), from->icon.get());
    EXPECT_EQ(to->icons.at(2).get(), from->icons.at(2).get());
}

TEST_F(ObjectCopyTest, ReferencesLeavingTheCopiedSubtreeStayOnTheirTargets)
{
    GameObject& world = scene().createObject("World");
    TplProbe& outside = world.addComponent<TplProbe>();
    GameObject& card = scene().createObject("Card");
    GameObject& body = scene().createObject("Body", &card);
    body.addComponent<TplProbe>();
    TplLink& link = card.addComponent<TplLink>();
    link.target = &world;
    link.probe = &outside;
    // One list mixes the three cases: a target outside the card, one inside it, and an empty entry
    // that must keep its place.
    link.points = {&world, &body, nullptr};

    GameObject& copy = scene().instantiate(card);
    auto* copied = copy.getComponent<TplLink>();
    EXPECT_EQ(copied->target.get(), &world);
    EXPECT_EQ(copied->probe.get(), &outside);
    ASSERT_EQ(copied->points.size(), 3u);
    EXPECT_EQ(copied->points[0].get(), &world);
    // Only this entry is redirected, since Body lies under the copied root and so has a
    // counterpart in the copy.
    EXPECT_EQ(copied->points[1].get(), copy.find("Body"));
    EXPECT_FALSE(copied->points[2]);
}

TEST_F(ObjectCopyTest, CopyWakesParentBeforeChildOnceItsReferencesAreSet)
{
    GameObject& original = canonical();
    // Instantiating the template woke the original's own probes; without this their records would
    // come ahead of the copy's.
    wakes().clear();
    scene().instantiate(original);
    // As a template instance: the inactive branch waits, the links are in place at wake.
    EXPECT_EQ(wokenNames(), (std::vector<std::string>{"Panel(Clone)(Clone)", "Body", "Links#link"}));
    // The last record is the "Links#link" one, the entry whose references matter here.
    EXPECT_TRUE(wakes().back().linksResolved);
    // The root is named and placed before its first hook.
    EXPECT_EQ(wakes().front().worldPosition, original.transform().position());
}

TEST_F(ObjectCopyTest, InactiveOriginalGivesAnInactiveCopyThatWakesOnActivation)
{
    GameObject& original = scene().createObject("Sleeper");
    // Deactivated before the probe is added, so the original's probe has not woken either, which
    // the last check on it relies on.
    original.setActive(false);
    original.addComponent<TplProbe>();
    TplProbe& disabled = scene().createObject("Off").addComponent<TplProbe>();
    // The object itself stays active and only the component is off, so the checks further down
    // look at enabled() and hasStarted() instead of hasWoken().
    disabled.setEnabled(false);

    GameObject& copy = scene().instantiate(original);
    // A frame has to pass, or a wake that was merely postponed would go unnoticed.
    frames(1);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_FALSE(copy.getComponent<TplProbe>()->hasWoken());
    copy.setActive(true);
    EXPECT_TRUE(copy.getComponent<TplProbe>()->hasWoken());
    EXPECT_FALSE(original.getComponent<TplProbe>()->hasWoken());

    auto* copiedDisabled = scene().instantiate(disabled.gameObject()).getComponent<TplProbe>();
    frames(1);
    EXPECT_FALSE(copiedDisabled->enabled());
    EXPECT_FALSE(copiedDisabled->hasStarted());
}

TEST_F(ObjectCopyTest, CopyHoldsItsOwnValues)
{
    GameObject& original = canonical();
    GameObject& copy = scene().instantiate(original);
    auto* a = original.getComponent<TplProbe>();
    auto* b = copy.getComponent<TplProbe>();
    // Edits go both ways, count and names on the copy and label on the original, so storage shared
    // in either direction would show up.
    b->count = 99;
    b->names.push_back("c");
    a->label = "changed";
    copy.find("Body")->setName("Moved");
    EXPECT_EQ(a->count, 7);
    EXPECT_EQ(a->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(b->label, "第一");
    EXPECT_TRUE(original.find("Body"));
}

TEST_F(ObjectCopyTest, PlacementUnderAParentAtAPositionOrWhereTheOriginalStands)
{
    GameObject& holder = scene().createObject("Holder");
    holder.transform().setLocalPosition({10, 0, 0});
    GameObject& item = scene().createObject("Item", &holder);
    item.transform().setLocalPosition({1, 2, 3});
    item.transform().setLocalEulerAngles({0, 90, 0});
    item.transform().setLocalScale({2, 2, 2});
    GameObject& other = scene().createObject("Other");
    other.transform().setLocalPosition({0, 5, 0});

    // With only a parent given, the local values are kept: (1, 2, 3) now counts from Other instead
    // of Holder.
    GameObject& underParent = scene().instantiate(item, &other);
    EXPECT_EQ(underParent.parent(), &other);
    EXPECT_EQ(underParent.transform().localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(underParent.transform().localEulerAngles(), (Vector3{0, 90, 0}));
    EXPECT_EQ(underParent.transform().localScale(), (Vector3{2, 2, 2}));

    // With no parent given, the copy becomes a root but stays where the original stands: Holder's
    // (10, 0, 0) plus the local (1, 2, 3) gives (11, 2, 3).
    GameObject& atRoot = scene().instantiate(item);
    EXPECT_EQ(atRoot.parent(), nullptr);
    EXPECT_EQ(atRoot.transform().position(), (Vector3{11, 2, 3}));

    // An explicit position and rotation are world values even with a parent: Holder's offset of 10
    // is not added to x, and the item's 90 degree turn is not inherited.
    GameObject& placed = scene().instantiate(item, {0, 6.5f, 0}, Quaternion::identity(), &holder);
    EXPECT_EQ(placed.transform().position(), (Vector3{0, 6.5f, 0}));
    EXPECT_EQ(placed.transform().rotation(), Quaternion::identity());
}

TEST_F(ObjectCopyTest, CopyPlacedInsideItsOriginalCopiesOnlyWhatWasThere)
{
    GameObject& effect = scene().createObject("Effect");
    scene().createObject("objMoney", &effect);
    // The new parent is the object being copied. If the copy were attached first and the children
    // walked afterwards, it would meet itself among them.
    GameObject& copy = scene().instantiate(effect, &effect);
    // The original now holds objMoney and the copy, while the copy holds just its own objMoney.
    EXPECT_EQ(effect.childCount(), 2u);
    EXPECT_EQ(copy.childCount(), 1u);
    EXPECT_EQ(copy.child(0)->name(), "objMoney");
}

TEST_F(ObjectCopyTest, FailedCopyLeavesNothingBehind)
{
    GameObject& original = scene().createObject("Fragile");
    original.addComponent<TplProbe>();
    // The failing behaviour sits on the child, so the root and its probe are part of the copy that
    // has to be undone.
    scene().createObject("Child", &original).addComponent<TplFlaky>();
    const std::size_t roots = scene().rootCount();
    wakes().clear();
    // Raised only around the copy, so building the original is unaffected. EXPECT_THROW catches
    // whatever is thrown, so the line that lowers the flag is reached and later tests don't
    // inherit it.
    TplFlaky::failing() = true;
    EXPECT_THROW(scene().instantiate(original), std::runtime_error);
    TplFlaky::failing() = false;
    EXPECT_EQ(scene().rootCount(), roots);
    // The root's probe did not wake even though the failure came from its child, so no hook runs
    // until the whole tree has been built.
    EXPECT_TRUE(wakes().empty());
}

// Declared privately here and never registered, which makes it a behaviour the copy cannot
// reproduce.
class Unlisted : public Behaviour {};

TEST_F(ObjectCopyTest, RecordsAreCopiedWithTheirReferencesRemapped)
{
    GameObject& original = scene().createObject("Station");
    GameObject& stop = scene().createObject("Stop", &original);
    GameObject& outside = scene().createObject("Outside");
    auto& station = original.addComponent<TplStation>();
    station.lanes.resize(2);
    station.lanes[0].speed = 3.f;
    station.lanes[0].stop = &stop;
    // std::vector<bool> stores packed bits and hands out proxies instead of real bool objects, so
    // it is worth checking apart from other lists.
    station.lanes[0].open = {true, false, true};
    station.lanes[1].label = "far";
    // The two lanes cover both reference rules inside a record: the first stop lies within the
    // copied tree and is remapped, this one lies outside and is kept.
    station.lanes[1].stop = &outside;

    GameObject& copy = scene().instantiate(original);
    const auto* copied = copy.getComponent<TplStation>();
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->lanes.size(), 2u);
    EXPECT_EQ(copied->lanes[0].speed, 3.f);
    EXPECT_EQ(copied->lanes[0].open, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(copied->lanes[0].stop.get(), copy.findChild("Stop"));
    EXPECT_EQ(copied->lanes[1].label, "far");
    EXPECT_EQ(copied->lanes[1].stop.get(), &outside);
}

TEST_F(ObjectCopyTest, UnregisteredBehaviourIsLeftOutWithAWarning)
{
    GameObject& original = scene().createObject("Odd");
    original.addComponent<Unlisted>();
    // Added after the unlisted behaviour, so its arrival with count 4 shows that skipping one
    // component does not end the copying of the rest.
    original.addComponent<TplProbe>().count = 4;
    // Capture starts just before the copy, so the warning found below comes from the copy and not
    // from the setup.
    LogCapture log;
    GameObject& copy = scene().instantiate(original);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "not copied"));
    EXPECT_EQ(copy.componentCount(), 1u);
    EXPECT_EQ(copy.getComponent<TplProbe>()->count, 4);
}

}  // namespace
}  // namespace templatetest
