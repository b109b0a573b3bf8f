#pragma once

#include "data/DailyData.h"
#include "engine/core/Ref.h"
#include "framework/ui/UIPopup.h"

#include <vector>

namespace engine {
class Button;
class RectTransform;
template <class T>
class OperationTable;
}  // namespace engine

class DailyItem;

// The seven-day sign-in: each opening offers the first day not yet claimed.
class UIDaily : public UIPopup {
public:
    static constexpr int kDays = 7;

    engine::Ref<engine::RectTransform> transBg;
    std::vector<engine::Ref<DailyItem>> dailyItem;
    engine::Ref<engine::Button> btnGet;
    engine::Ref<engine::Button> btnDouble;
    // The day on offer (a copy: doubling never changes the table's record).
    GF::DailyData dailyData;
    int day = 0;
    std::vector<int> isGet;
    int GetDayCount = 0;

    void OnEnter() override;
    void OnGetClick();
    void OnAdsClick();

    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<UIDaily>& ops);

protected:
    engine::GameObject* PopupBody() const override;
    void OnPopupClosed() override;

private:
    void Claim();

    bool m_answered = false;
};
