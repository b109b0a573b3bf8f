#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filling rows first (start axis horizontal) or columns
// first, from the top-left cell. The number of columns (or rows) is fixed by the
// constraint, or with a flexible constraint as many as fit the inner size (at least one).
// Every child is sized to the cell.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize() const { return m_cellSize; }
    void setCellSize(Vector2 v);
    Vector2 spacing() const { return m_spacing; }
    void setSpacing(Vector2 v);
    Axis startAxis() const { return m_startAxis; }
    void setStartAxis(Axis a);
    Constraint constraint() const { return m_constraint; }
    void setConstraint(Constraint c);
    int constraintCount() const { return m_constraintCount; }
    void setConstraintCount(int n);

    void fields(FieldVisitor& v) override;

protected:
    void arrange(const Rect& own, const std::vector<Child>& children) override;
    Vector2 preferredFor(const std::vector<Child>& children) const override;

private:
    struct Grid {
        int columns;
        int rows;
    };
    Grid gridFor(int count, Vector2 inner) const;

    Vector2 m_cellSize{100.f, 100.f};
    Vector2 m_spacing;
    Axis m_startAxis = Axis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

}  // namespace engine
