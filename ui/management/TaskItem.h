#pragma once

#include "data/TaskData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
template <class T>
class OperationTable;
}  // namespace engine

namespace GF {
class ITaskWorld;
}

// One open task of the map in the task panel: its text, its money reward, its progress, and a go
// or a claim button.
class TaskItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::Button> btnGo;
    engine::Ref<engine::Button> btnGet;
    engine::Ref<engine::Button> btnDouble;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Toggle> tlgIcon;
    // The record as it stood when the row was filled; claims write the map's live list.
    GF::TaskData _taskData;
    std::function<void()> _GetCallback;
    std::function<void(std::function<void()>)> _GoCallback;
    int _taskIndex = 0;
    int _reward = 0;

    void Init(int taskIndex, GF::TaskData taskData, std::function<void()> getCallback,
              std::function<void(std::function<void()>)> goCallback);
    // The money a task pays: a cut of the school's income per minute, kept once worked out.
    int GetReward() const;
    static int RewardForGain(int gainPerMinute);
    // How far the task is (type 0: 1 when built), or nothing for a type without progress.
    static std::optional<int> Progress(const GF::TaskData& task, const GF::ITaskWorld& world);
    // Where the row's stored reward lives.
    static std::string RewardKey(int taskIndex);

    void OnGoClick();
    void OnGetClick();
    void OnDoubleClick();
    void GoCallback();

    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<TaskItem>& ops);

private:
    void ShowDone(bool done);
    void Claim(int reward);

    bool _claimed = false;
};
