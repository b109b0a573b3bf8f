#pragma once

#include "data/BigTaskData.h"
#include "engine/core/Ref.h"
#include "framework/bus/ComponentEx.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
template <class T>
class OperationTable;
}  // namespace engine

// The map's big task at the foot of the task panel: the first one not yet claimed, or the last
// one again with a target of 30 once all are claimed. Its reward is diamonds.
class BigTaskItem : public GF::MVC::ComponentEx {
public:
    static constexpr int kRepeatTarget = 30;

    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::Button> btnGo;
    engine::Ref<engine::Button> btnGet;
    engine::Ref<engine::Button> btnDouble;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Toggle> tlgIcon;
    // A copy of the shown record; changes to the task go to the map's live list.
    GF::BigTaskData _taskData;
    int _reward = 0;
    bool isLast = true;

    // Picks the task to show and fills the row.
    void Init() override;
    // Shows progress value against the target.
    void Check(int value);
    void OnGoClick();
    void OnGetClick();
    void OnDoubleClick();
    void GoCallback();
    // The go step of a big task.
    static void Lead(const GF::BigTaskData& task);

    // Where a type-7 task keeps its money target, and where a type-1 task marks its first showing.
    static std::string MoneyTargetKey(int index);
    static std::string MiniGameKey(int index);

    // Whether the shown task can be claimed now.
    bool Claimable() const { return _done; }

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;
    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<BigTaskItem>& ops);

protected:
    void start() override;

private:
    std::optional<int> Progress();
    void Claim(int reward);

    int _listIndex = -1;
    bool _done = false;
    // A money task shown while the school earns nothing has no target yet.
    bool _awaitingIncome = false;
    bool _claiming = false;
};
