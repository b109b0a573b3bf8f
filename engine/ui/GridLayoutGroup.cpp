/*
 * Places children in a grid of equal cells. gridFor() settles columns and rows from the
 * constraint, or from how many cells fit along the start axis, and both arrange() and
 * preferredFor() build on its answer. arrange() then aligns the block of used cells inside the
 * padding and fills it child by child. Setters store their value first and call touched() after.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounds up: 7 children in rows of 3 need (7 + 2) / 3 = 3 rows.
int ceilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

int fitting(float inner, float cell, float spacing)
{
    // n cells have only n - 1 gaps, so one spacing is added to the room: 320 with cells of 100 and
    // spacing 10 gives 330 / 110 = 3. The small addend keeps rounding from losing an exact fit,
    // and one cell is the least even when none fits.
    const float step = cell + spacing;
    return step > 0.f ? std::max(1, int(std::floor((inner + spacing + 0.001f) / step))) : 1;
}

}  // namespace

void GridLayoutGroup::setCellSize(Vector2 v)
{
    m_cellSize = v;
    touched();
}
void GridLayoutGroup::setSpacing(Vector2 v)
{
    m_spacing = v;
    touched();
}
void GridLayoutGroup::setStartAxis(Axis a)
{
    m_startAxis = a;
    touched();
}
void GridLayoutGroup::setConstraint(Constraint c)
{
    m_constraint = c;
    touched();
}
void GridLayoutGroup::setConstraintCount(int n)
{
    m_constraintCount = std::max(1, n);
    touched();
}

GridLayoutGroup::Grid GridLayoutGroup::gridFor(int count, Vector2 inner) const
{
    // At least 1, since it divides the count below.
    const int fixed = std::max(1, m_constraintCount);
    switch (m_constraint) {
    case Constraint::FixedColumnCount: return {fixed, std::max(1, ceilDiv(count, fixed))};
    case Constraint::FixedRowCount: return {std::max(1, ceilDiv(count, fixed)), fixed};
    case Constraint::Flexible: break;
    }
    if (m_startAxis == Axis::Horizontal) {
        const int columns = fitting(inner.x, m_cellSize.x, m_spacing.x);
        return {columns, std::max(1, ceilDiv(count, columns))};
    }
    const int rows = fitting(inner.y, m_cellSize.y, m_spacing.y);
    return {std::max(1, ceilDiv(count, rows)), rows};
}

void GridLayoutGroup::arrange(const Rect& own, const std::vector<Child>& children)
{
    if (children.empty()) return;
    const RectOffset pad = padding();
    const Vector2 inner{own.width - float(pad.horizontal()), own.height - float(pad.vertical())};
    const int count = int(children.size());
    const Grid g = gridFor(count, inner);
    // Cells actually used, so a short last row still aligns as a block.
    const int usedColumns = m_startAxis == Axis::Horizontal ? std::min(g.columns, count) : ceilDiv(count, g.rows);
    const int usedRows = m_startAxis == Axis::Horizontal ? ceilDiv(count, g.columns) : std::min(g.rows, count);
    const Vector2 used{float(usedColumns) * m_cellSize.x + float(usedColumns - 1) * m_spacing.x,
                       float(usedRows) * m_cellSize.y + float(usedRows - 1) * m_spacing.y};
    // The fraction shares out the room left over: 400 inside, 320 used and a fraction of 0.5 shift
    // the block by 40.
    const Vector2 start{float(pad.left) + (inner.x - used.x) * horizontalFraction(childAlignment()),
                        float(pad.top) + (inner.y - used.y) * verticalFractionFromTop(childAlignment())};
    for (int i = 0; i < count; ++i) {
        // With 3 cells along the start axis, child 5 lands in column 2, row 1 when horizontal, and
        // in column 1, row 2 when vertical.
        const int col = m_startAxis == Axis::Horizontal ? i % g.columns : i / g.rows;
        const int row = m_startAxis == Axis::Horizontal ? i / g.columns : i % g.rows;
        const Vector2 at{start.x + float(col) * (m_cellSize.x + m_spacing.x),
                         start.y + float(row) * (m_cellSize.y + m_spacing.y)};
        children[std::size_t(i)].rt->placeFromTopLeft(own, at, m_cellSize);
    }
}

Vector2 GridLayoutGroup::preferredFor(const std::vector<Child>& children) const
{
    // An empty group still asks for one cell.
    const int count = std::max(1, int(children.size()));
    // A flexible grid depends on the rectangle as last placed, so its preferred size changes with
    // it.
    const Rect own = rectTransform().placedRect();
    const Vector2 inner{own.width - float(padding().horizontal()), own.height - float(padding().vertical())};
    const Grid g = gridFor(count, inner);
    return {float(padding().horizontal()) + float(g.columns) * m_cellSize.x + float(g.columns - 1) * m_spacing.x,
            float(padding().vertical()) + float(g.rows) * m_cellSize.y + float(g.rows - 1) * m_spacing.y};
}

void GridLayoutGroup::fields(FieldVisitor& v)
{
    LayoutGroup::fields(v);
    v.field("cellSize", m_cellSize);
    v.field("spacing", m_spacing);
    v.field("startAxis", m_startAxis);
    v.field("constraint", m_constraint);
    v.field("constraintCount", m_constraintCount);
    // The visitor may have written the field directly, so the setter's lower bound is applied
    // again.
    m_constraintCount = std::max(1, m_constraintCount);
}

}  // namespace engine
