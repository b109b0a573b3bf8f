/*
 * Compares two sources: the reference fields a behaviour type declares in code, and the JSON
 * fields stored for that behaviour in its panel template. CheckAll opens the bundle and loads its
 * templates one at a time. For a panel it asks BoundWidgets for the names, which runs
 * ReferenceNames over a short-lived instance, and then looks them up in the template's entry.
 * Mismatches go to the shared ContentProblems, which must outlive the check.
 */
#include "data/validation/PanelWidgetCheck.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/AssetBundleManager.h"
#include "engine/core/ContentError.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/LogCapture.h"

#include <algorithm>
#include <system_error>

namespace GF {

namespace {

// Visits a behaviour's fields and keeps the names of its object references.
class ReferenceNames final : public engine::FieldVisitor {
public:
    using FieldVisitor::field;
    std::vector<std::string> names;

    // Plain values bind no widget, so these overrides drop them and leave names untouched.
    void field(std::string_view, bool&) override {}
    void field(std::string_view, int&) override {}
    void field(std::string_view, float&) override {}
    void field(std::string_view, std::string&) override {}
    void field(std::string_view, engine::Vector2&) override {}
    void field(std::string_view, engine::Vector3&) override {}
    void field(std::string_view, engine::Color&) override {}
    void field(std::string_view, engine::Rect&) override {}
    void field(std::string_view, std::vector<int>&) override {}
    void field(std::string_view, std::vector<float>&) override {}
    void field(std::string_view, std::vector<std::string>&) override {}
    void field(std::string_view, std::vector<engine::Vector3>&) override {}
    void field(std::string_view, engine::PersistentCallList&) override {}
    void field(std::string_view, std::vector<engine::Vector2>&) override {}
    void field(std::string_view, std::vector<engine::Color>&) override {}
    void field(std::string_view, std::vector<bool>&) override {}

protected:
    // A single reference counts as a widget; the list, asset and record fields below are dropped,
    // so a widget held in a list is not checked.
    void refField(std::string_view name, const RefBinding&) override { names.emplace_back(name); }
    void refListField(std::string_view, const RefListBinding&) override {}
    void assetField(std::string_view, const AssetBinding&) override {}
    void assetListField(std::string_view, const AssetListBinding&) override {}
    void recordField(std::string_view, const RecordBinding&) override {}
    void recordListField(std::string_view, const RecordListBinding&) override {}
};

// Keeps what follows the last slash: "Body/Title" gives "Title", "Title" stays whole and "Body/"
// gives an empty string.
std::string LastSegment(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

PanelWidgetCheck::PanelWidgetCheck(std::filesystem::path contentRoot, ContentProblems& problems)
    : m_root(std::move(contentRoot)), m_problems(problems)
{
}

std::vector<std::string> PanelWidgetCheck::BoundWidgets(const std::string& type)
{
    // The instance exists just to describe its fields and is destroyed on return; the names are
    // owned strings, so they outlive it.
    const std::unique_ptr<engine::Behaviour> behaviour = engine::TypeRegistry::instance().create(type);
    if (!behaviour) return {};
    ReferenceNames visitor;
    behaviour->fields(visitor);
    return visitor.names;
}

void PanelWidgetCheck::CheckAll()
{
    const std::filesystem::path bundleRoot = engine::AssetBundleManager::bundleRootFor(m_root);
    std::error_code error;
    // The error_code overload returns false instead of throwing, so content without this bundle
    // ends the check with no problem added.
    if (!std::filesystem::is_directory(bundleRoot / kBundle, error)) return;
    engine::AssetBundleManager manager(bundleRoot);
    engine::LogCapture quiet;
    engine::AssetBundle* bundle = manager.open(kBundle);
    if (!bundle) return;
    for (const std::string& name : bundle->assetNames(engine::Template::kind)) {
        std::shared_ptr<const engine::Template> panel;
        try {
            panel = manager.loadTemplate(kBundle, name);
        } catch (const engine::ContentError&) {
            continue;  // the bundle check names what is wrong with it
        }
        if (!panel) continue;
        const std::string file = "AssetBundle/Android/" + std::string(kBundle) + "/" + name + ".template.json";
        const auto& behaviours = panel->root().behaviours;
        // A template "Shop" needs a root behaviour of type "Shop"; one without it is no panel and
        // is skipped.
        const auto entry = std::find_if(behaviours.begin(), behaviours.end(),
                                        [&](const engine::Template::BehaviourEntry& e) { return e.type == name; });
        if (entry == behaviours.end()) continue;
        for (const std::string& widget : BoundWidgets(name)) {
            const std::string location = name + "." + widget;
            const auto value = entry->fields.find(widget);
            // The order matters: the JSON library's const [] must not be asked for an absent key,
            // so contains comes first. An absent field, a null and a ref that is no string all end
            // here.
            if (value == entry->fields.end() || !value->is_object() || !value->contains("ref") || !(*value)["ref"].is_string()) {
                m_problems.Add(file, location, "not set; the panel binds this widget");
                continue;
            }
            const std::string path = (*value)["ref"].get<std::string>();
            // For the field "title", "Body/title" passes, while "Body/title2" or an empty path is
            // a problem.
            if (LastSegment(path) != widget)
                m_problems.Add(file, location, "refers to '" + path + "'; the widget must be an object named '" + widget + "'");
        }
    }
}

}  // namespace GF
