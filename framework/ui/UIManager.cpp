/*
 * Opens, stacks and closes panels. Opening loads a template, registers the panel in _dicUIObj,
 * lists it on its layer in _dicVisibleUIObj and then enters it; closing goes through layer list,
 * focus, registry and object in that order. Show and CloseUI both follow a change of a layer list
 * with RefreshHandleAbleUI, which assigns CurrentUI and sends OnPause and OnResume. Both maps hold
 * handles that can go dead, so a found entry may still yield null.
 */
#include "framework/ui/UIManager.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/Log.h"
#include "framework/assets/AssetManager.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIBase.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

constexpr std::string_view kBundle = "uiprefab";
constexpr std::string_view kCloneSuffix = "(Clone)";
// The order in which the layers are searched for the focus: a panel on Tip beats one on Middle,
// which beats one on Main.
constexpr std::array<EUILEVELTYPE, 3> kTopFirst{EUILEVELTYPE::Tip, EUILEVELTYPE::Middle, EUILEVELTYPE::Main};

bool listed(const std::vector<engine::Ref<UIBase>>& list, const UIBase& panel)
{
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<UIBase>& r) { return r.get() == &panel; });
}

}  // namespace

void UIManager::awake()
{
    Instance = this;
    if (!UIRoot) UIRoot = gameObject().getComponent<::UIRoot>();
    // The layer roots must be known before the first Show, or panels would be parented to the
    // interface root itself.
    if (UIRoot) UIRoot->Init();
    _dicUIObj.clear();
    _dicVisibleUIObj.clear();
    for (EUILEVELTYPE level : kTopFirst) _dicVisibleUIObj[level];
}

void UIManager::fields(engine::FieldVisitor& v) { v.field("UIRoot", UIRoot); }

UIBase* UIManager::GetUI(EUITYPE uiType) const
{
    auto it = _dicUIObj.find(uiType);
    return it == _dicUIObj.end() ? nullptr : it->second.get();
}

int UIManager::RegisteredUICount() const
{
    // The entry of a panel destroyed elsewhere can stay in the map, so only living ones count.
    return static_cast<int>(std::count_if(_dicUIObj.begin(), _dicUIObj.end(),
                                          [](const auto& entry) { return entry.second.alive(); }));
}

engine::Camera* UIManager::UICamera() const { return UIRoot ? UIRoot->UICamera() : nullptr; }

UIBase& UIManager::OpenUI(EUITYPE uiType, const std::function<void(UIBase&)>& callBack)
{
    if (UIBase* live = GetUI(uiType)) {
        Show(*live);
        return *live;
    }
    UIBase& panel = Load(uiType);
    if (callBack) callBack(panel);
    _dicUIObj[uiType] = panel;
    // Must come before OnEnter, which compares CurrentUI with the panel. A new panel that wins the
    // focus therefore gets OnResume before OnEnter.
    Show(panel);
    panel.OnEnter();
    return panel;
}

UIBase& UIManager::OpenUI(EUITYPE uiType, const std::vector<GF::MVC::NotificationValue>& param)
{
    // A panel that is already live does not receive the new param: neither Init nor OnEnter runs
    // again.
    if (UIBase* live = GetUI(uiType)) {
        Show(*live);
        return *live;
    }
    UIBase& panel = Load(uiType);
    panel.Init(param);
    _dicUIObj[uiType] = panel;
    Show(panel);
    panel.OnEnter();
    return panel;
}

UIBase& UIManager::Load(EUITYPE uiType)
{
    const std::string name(EUITYPEName(uiType));
    auto prefab = AssetManager::Instance().LoadAsset<engine::Template>(kBundle, name);
    if (!prefab)
        throw std::runtime_error("panel template '" + name + "' not found in bundle '" + std::string(kBundle) + "'");

    engine::GameObject* parent = UIRoot ? &UIRoot->gameObject() : nullptr;
    engine::GameObject& object = prefab->instantiate(gameObject().scene(), parent);
    // "UIMain(Clone)" has 13 characters and the suffix 7, so the first 6, "UIMain", are kept.
    if (object.name().ends_with(kCloneSuffix))
        object.setName(object.name().substr(0, object.name().size() - kCloneSuffix.size()));

    UIBase* panel = object.getComponent<UIBase>();
    if (!panel) {
        // Removed at once, so a failed open leaves no stray object in the scene.
        object.scene().destroyImmediate(object);
        throw std::runtime_error("panel template '" + name + "' has no panel behaviour");
    }
    // Only a warning: the panel is still registered under the requested type, while its own UIType
    // decides whether the focus search skips it.
    if (panel->UIType != uiType)
        engine::Log::warning("panel template '" + name + "' is set up as type " +
                             std::string(EUITYPEName(panel->UIType)));
    return *panel;
}

void UIManager::Show(UIBase& panel)
{
    panel.gameObject().setActive(true);
    auto& visible = _dicVisibleUIObj[panel.UILevelType];
    // A panel already listed keeps its place and the focus does not move. One that was closed
    // while inactive is off the list, so it goes to the front again.
    if (listed(visible, panel)) return;
    if (UIRoot) UIRoot->ShowUI(panel);
    visible.insert(visible.begin(), engine::Ref<UIBase>(panel));
    RefreshHandleAbleUI();
}

void UIManager::RefreshHandleAbleUI()
{
    UIBase* candidate = nullptr;
    // With Tip empty, Middle holding only UIGuide and Main holding B before A, the search passes
    // over Middle and picks B.
    for (EUILEVELTYPE level : kTopFirst) {
        auto& visible = _dicVisibleUIObj[level];
        // A panel destroyed behind our back must never get the focus.
        std::erase_if(visible, [](const engine::Ref<UIBase>& r) { return !r.alive(); });
        // The tutorial overlay lies over the panels it drives and leaves them the focus: their
        // close and collect buttons act only with it.
        for (const engine::Ref<UIBase>& r : visible)
            if (r->UIType != EUITYPE::UIGuide) {
                candidate = r.get();
                break;
            }
        if (candidate) break;
    }
    UIBase* current = CurrentUI.get();
    if (candidate == current) return;
    if (current) current->OnPause();
    // Assigned between the two calls: OnPause still sees the old panel as CurrentUI, OnResume
    // already sees the new one.
    CurrentUI = candidate;
    if (candidate) candidate->OnResume();
}

UIBase* UIManager::TryOpenUI(EUITYPE uiType, const std::vector<GF::MVC::NotificationValue>& param)
{
    UIManager* ui = Instance.get();
    if (!ui) return nullptr;
    try {
        // An empty param takes the callback overload, so Init is not called at all.
        return param.empty() ? &ui->OpenUI(uiType) : &ui->OpenUI(uiType, param);
    } catch (const std::exception& e) {
        MyDebug::LogError(std::string(EUITYPEName(uiType)) + ": " + e.what());
        return nullptr;
    }
}

void UIManager::CloseUI(EUITYPE uiType)
{
    if (UIBase* live = GetUI(uiType)) CloseUI(engine::Ref<UIBase>(live));
}

void UIManager::CloseUI(engine::Ref<UIBase> uiObj)
{
    UIBase* panel = uiObj.get();
    // A second close in the same frame stops here, so OnExit does not run twice.
    if (!panel || panel->gameObject().destroyPending()) return;
    engine::GameObject& object = panel->gameObject();

    auto& visible = _dicVisibleUIObj[panel->UILevelType];
    auto it = std::find_if(visible.begin(), visible.end(), [&](const engine::Ref<UIBase>& r) { return r.get() == panel; });
    if (it != visible.end())
        visible.erase(it);
    else
        engine::Log::warning("RemoveVisibleUIObj " + object.name() + " not in VisibleList");
    // A panel that holds the focus gets its OnPause here, ahead of OnExit.
    RefreshHandleAbleUI();

    if (!object.activeSelf()) return;
    // By the panel itself, not its UIType: a template set up under another type must not
    // unregister that type's own panel, nor stay registered while it goes.
    std::erase_if(_dicUIObj, [&](const auto& entry) { return entry.second.get() == panel; });
    // Destruction waits for the end of the frame, so the panel is still valid for OnExit. Its
    // registry entry is already gone, so OnExit can open a fresh panel of the same type.
    object.scene().destroy(object);
    panel->OnExit();
}

void UIManager::CloseTopUI(EUITYPE uiType)
{
    // Collected first because CloseUI erases from _dicUIObj, which would invalidate the loop's
    // iterator. The handles also cover a panel that goes away while an earlier one closes.
    std::vector<engine::Ref<UIBase>> closing;
    for (const auto& [type, panel] : _dicUIObj)
        if (type != EUITYPE::UIMain && type != uiType && panel.alive()) closing.push_back(panel);
    for (const auto& panel : closing) CloseUI(panel);
}
