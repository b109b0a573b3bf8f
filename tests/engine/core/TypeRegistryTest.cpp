/*
 * Checks the name-to-type table in both directions: a name creates an object of the registered
 * class, and an object or a type gives back its name. The first and last tests add to the shared
 * instance, so their entries stay there for tests that run later; the middle one fills a registry
 * of its own.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class RegistryFirst : public Behaviour {};
class RegistrySecond : public Behaviour {};

int g_registrarRuns = 0;
void countingRegistrar(TypeRegistry& r)
{
    ++g_registrarRuns;
    r.add<RegistryFirst>("RegistryFromHook");
}

TEST(TypeRegistryTest, CreatesByNameAndNamesByType)
{
    TypeRegistry& r = TypeRegistry::instance();
    r.add<RegistryFirst>("RegistryFirst");
    auto made = r.create("RegistryFirst");
    ASSERT_TRUE(made);
    EXPECT_TRUE(dynamic_cast<RegistryFirst*>(made.get()));
    EXPECT_EQ(r.nameOf(*made), "RegistryFirst");
    EXPECT_EQ(r.nameOf<RegistryFirst>(), "RegistryFirst");
    EXPECT_TRUE(r.contains("RegistryFirst"));

    EXPECT_EQ(r.create("NoSuchRegistryType"), nullptr);
    EXPECT_EQ(r.nameOf<RegistrySecond>(), "");
}

TEST(TypeRegistryTest, ReRegisteringANameReplacesTheType)
{
    TypeRegistry r;
    r.add<RegistryFirst>("Swap");
    r.add<RegistrySecond>("Swap");
    EXPECT_TRUE(dynamic_cast<RegistrySecond*>(r.create("Swap").get()));
    // The replaced type must lose its name as well, or the reverse lookup would give a name that
    // now creates another class.
    EXPECT_EQ(r.nameOf<RegistryFirst>(), "");
    EXPECT_EQ(r.nameOf<RegistrySecond>(), "Swap");
    EXPECT_EQ(r.names(), std::vector<std::string>{"Swap"});
}

TEST(TypeRegistryTest, GameRegistrarRunsOnceEvenWhenAddedTwice)
{
    TypeRegistry::instance();  // exists already: the hook runs at once
    TypeRegistry::addRegistrar(countingRegistrar);
    TypeRegistry::addRegistrar(countingRegistrar);
    EXPECT_EQ(g_registrarRuns, 1);
    EXPECT_TRUE(TypeRegistry::instance().contains("RegistryFromHook"));
}

}  // namespace
