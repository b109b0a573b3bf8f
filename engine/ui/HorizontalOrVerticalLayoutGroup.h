#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column, `spacing` apart, in sibling order. On each axis the group
// either leaves a child's size alone (control off) or sets it: along the row to the
// child's preferred size, across it to the inner size when force-expand is on, else to the
// preferred size. Force-expand along the row shares out the room left over: as extra size
// when the group controls that axis, else as extra room around each child.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void setSpacing(float v);
    bool childControlWidth() const { return m_controlWidth; }
    void setChildControlWidth(bool v);
    bool childControlHeight() const { return m_controlHeight; }
    void setChildControlHeight(bool v);
    bool childForceExpandWidth() const { return m_expandWidth; }
    void setChildForceExpandWidth(bool v);
    bool childForceExpandHeight() const { return m_expandHeight; }
    void setChildForceExpandHeight(bool v);

    void fields(FieldVisitor& v) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

    void arrange(const Rect& own, const std::vector<Child>& children) override;
    Vector2 preferredFor(const std::vector<Child>& children) const override;
    bool usesPreferredSizes() const override { return m_controlWidth || m_controlHeight; }

private:
    bool controls(int axis) const { return axis == 0 ? m_controlWidth : m_controlHeight; }
    bool expands(int axis) const { return axis == 0 ? m_expandWidth : m_expandHeight; }
    // The size a child is measured with on an axis before any sharing out.
    float measured(const Child& c, int axis) const;

    bool m_vertical;
    float m_spacing = 0.f;
    bool m_controlWidth = false;
    bool m_controlHeight = false;
    bool m_expandWidth = false;
    bool m_expandHeight = false;
};

}  // namespace engine
