/*
 * Checks that content nested too deeply ends in a ContentError instead of exhausting the stack.
 * Separate limits are exercised for objects in a tree, for raw JSON values and for templates that
 * refer to other templates. Some tests parse generated text directly, others write template files
 * to a temporary folder and load them through the asset manager. Trees just inside a limit are
 * loaded too, so a limit that is too strict also fails.
 */
#include "TemplateProbes.h"

#include "engine/core/AssetBundleManager.h"
#include "engine/core/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateWriter.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <string>

namespace templatetest {
namespace {

// A template `levels` objects deep, one object per line: {"name": "L0", "children": [ ... ]}.
std::string deepTemplate(int levels)
{
    std::string text;
    for (int i = 0; i < levels; ++i) text += fmt::format("{{\"name\": \"L{}\", \"children\": [\n", i);
    text += "{\"name\": \"Leaf\"}";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

class TemplateDepthTest : public testsupport::EngineTest {
protected:
    TemplateDepthTest() : assets(folder.path().string()) { registerProbes(); }

    void write(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(folder / "deep");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be loaded straight away.
        std::ofstream(folder / "deep" / (name + ".template.json")) << text;
    }

    // The message of the ContentError `load` throws; empty (and a failure) when it throws none.
    template <class Load>
    static ContentError expectError(Load load)
    {
        try {
            load();
        } catch (const ContentError& e) {
            return e;
        }
        // ADD_FAILURE records the failure and carries on. The fatal gtest macros return without a
        // value, which a function returning ContentError cannot do.
        ADD_FAILURE() << "loaded";
        return ContentError("", "");
    }

    // Must stay declared before assets: members are initialised in declaration order, and assets
    // is built from this folder's path. Destruction runs in reverse, so the folder outlasts the
    // manager.
    platform_tests::TempFolder folder;
    AssetBundleManager assets;
};

TEST_F(TemplateDepthTest, DeepTemplateIsAnErrorNotACrash)
{
    for (int levels : {Template::kMaxDepth, 100000}) {
        const auto e = expectError([&] { Template::parse(deepTemplate(levels), "d", "d.template.json", assets, nullptr); });
        EXPECT_EQ(e.file(), "d.template.json");
        EXPECT_EQ(e.line(), Template::kMaxDepth + 1) << e.what();  // the first object too deep
        EXPECT_EQ(e.column(), 1);
        EXPECT_NE(std::string(e.what()).find("objects nest deeper than 100 levels"), std::string::npos) << e.what();
    }
    // At the limit it loads, and writes back.
    auto t = Template::parse(deepTemplate(Template::kMaxDepth - 1), "d", "d.template.json", assets, nullptr);
    GameObject& root = t->instantiate(scene());
    EXPECT_NO_THROW(TemplateWriter::write(root));
}

TEST_F(TemplateDepthTest, DeepValueIsAnError)
{
    // The brackets are balanced, so depth is the only thing wrong with this value. It sits on the
    // second line of the text, which is the line the error must report.
    const std::string value = std::string(100000, '[') + std::string(100000, ']');
    const std::string text = "{\"name\": \"R\",\n \"behaviours\": [{\"type\": \"TplProbe\", \"ids\": " + value + "}]}";
    const auto e = expectError([&] { Template::parse(text, "v", "v.template.json", assets, nullptr); });
    EXPECT_EQ(e.line(), 2);
    EXPECT_NE(std::string(e.what()).find("JSON nests deeper than 400 levels"), std::string::npos) << e.what();
}

TEST_F(TemplateDepthTest, DepthCountsObjectsOfNestedTemplatesAndAddedChildren)
{
    // Each file alone is within the limit; together they are not.
    write("half", deepTemplate(59));  // 60 objects
    std::string chain = deepTemplate(49);
    // 16 is the length of the Leaf object's text, so the reference to half takes exactly its
    // place.
    chain.replace(chain.find("{\"name\": \"Leaf\"}"), 16, R"({"template": "half"})");
    write("below", chain);  // 50 objects, then the 60 of half
    std::string leaf = "Leaf";
    // Builds L1/L2/.../L58/Leaf from the end backwards. L0 is left out because it is the root of
    // half, where the path starts.
    for (int i = 58; i >= 1; --i) leaf = fmt::format("L{}/", i) + leaf;
    write("added", R"({"name": "W", "children": [{"template": "half", "overrides": [{"path": ")" + leaf +
                       R"(", "children": [{"template": "half"}]}]}]})");
    for (const char* name : {"below", "added"}) {
        const auto e = expectError([&] { assets.loadTemplate("deep", name); });
        // The error must name the file that was asked for, not half, which is valid by itself.
        EXPECT_TRUE(e.file().ends_with(std::string(name) + ".template.json")) << e.file();
        EXPECT_NE(std::string(e.what()).find("objects nest deeper than 100 levels, nested templates included"),
                  std::string::npos)
            << e.what();
    }
    // half still loads after two failed loads that included it.
    EXPECT_TRUE(assets.loadTemplate("deep", "half"));
}

TEST_F(TemplateDepthTest, LongChainOfNestedTemplatesIsAnError)
{
    // Each file is a variant of the next: one object deep, but each load nests the next one.
    const int files = 3 * Template::kMaxDepth;
    // Here 300 variants lead from v0 to v300, three times what is allowed. The doubled braces are
    // fmt's escape for literal ones.
    for (int i = 0; i < files; ++i) write(fmt::format("v{}", i), fmt::format(R"({{"template": "v{}"}})", i + 1));
    write(fmt::format("v{}", files), R"({"name": "End"})");
    const auto e = expectError([&] { assets.loadTemplate("deep", "v0"); });
    EXPECT_NE(std::string(e.what()).find("templates nest deeper than 100 levels"), std::string::npos) << e.what();
    // A chain within the limit loads.
    auto near = assets.loadTemplate("deep", fmt::format("v{}", files - Template::kMaxDepth + 2));
    // This chain starts at v202 and ends at v300, which is 99 files. None of the variants sets a
    // name, so the one from the last file comes through.
    ASSERT_TRUE(near);
    EXPECT_EQ(near->instantiate(scene()).name(), "End(Clone)");
}

TEST_F(TemplateDepthTest, WriterRefusesATreeDeeperThanATemplateMayBe)
{
    GameObject& top = scene().createObject("Top");
    GameObject* at = &top;
    // Top plus 100 nested objects make 101, one more than a template may hold.
    for (int i = 0; i < Template::kMaxDepth; ++i) at = &scene().createObject(fmt::format("L{}", i), at);
    const auto e = expectError([&] { TemplateWriter::write(top); });
    EXPECT_NE(std::string(e.what()).find("objects nest deeper than 100 levels"), std::string::npos) << e.what();
}

}  // namespace
}  // namespace templatetest
