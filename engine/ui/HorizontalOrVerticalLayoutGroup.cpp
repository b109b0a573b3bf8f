/*
 * Lays children out along a main axis, x for a row and y for a column, with one set of code for
 * both. Both arrange() and preferredFor() size children through measured(), so the wanted size and
 * the actual placement rest on the same numbers. Setters bump the version through touched(), and
 * the placement itself waits for the next rebuild.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

// Axis 0 is x and any other value y, which lets the code below swap main and cross freely.
float get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void put(Vector2& v, int axis, float x) { (axis == 0 ? v.x : v.y) = x; }

}  // namespace

void HorizontalOrVerticalLayoutGroup::setSpacing(float v)
{
    m_spacing = v;
    touched();
}
void HorizontalOrVerticalLayoutGroup::setChildControlWidth(bool v)
{
    m_controlWidth = v;
    touched();
}
void HorizontalOrVerticalLayoutGroup::setChildControlHeight(bool v)
{
    m_controlHeight = v;
    touched();
}
void HorizontalOrVerticalLayoutGroup::setChildForceExpandWidth(bool v)
{
    m_expandWidth = v;
    touched();
}
void HorizontalOrVerticalLayoutGroup::setChildForceExpandHeight(bool v)
{
    m_expandHeight = v;
    touched();
}

float HorizontalOrVerticalLayoutGroup::measured(const Child& c, int axis) const
{
    return controls(axis) ? get(c.preferred, axis) : get(c.size, axis);
}

void HorizontalOrVerticalLayoutGroup::arrange(const Rect& own, const std::vector<Child>& children)
{
    // With no children, the division by n below would be by zero.
    if (children.empty()) return;
    const int main = m_vertical ? 1 : 0;
    const int cross = 1 - main;
    const RectOffset pad = padding();
    const Vector2 inner{own.width - float(pad.horizontal()), own.height - float(pad.vertical())};
    const Vector2 start{float(pad.left), float(pad.top)};
    const Vector2 align{horizontalFraction(childAlignment()), verticalFractionFromTop(childAlignment())};
    const float n = float(children.size());

    float total = m_spacing * (n - 1.f);
    for (const Child& c : children) total += measured(c, main);
    const float spare = get(inner, main) - total;
    // Inner width 300, two children of 100 and spacing 20 leave 80 spare, so share is 40.
    // Controlled children become 140 wide; uncontrolled ones stay 100 in a slot of 140. Children
    // that overflow are not shrunk.
    const float share = expands(main) && spare > 0.f ? spare / n : 0.f;
    if (share > 0.f) total = get(inner, main);

    // A shared-out row fills the inner size, so this offset is then zero. When children overflow,
    // the offset is negative for a nonzero fraction, and the row sticks out at its start too.
    float cursor = get(start, main) + (get(inner, main) - total) * get(align, main);
    for (const Child& c : children) {
        Vector2 size;
        float slot = measured(c, main) + share;
        put(size, main, controls(main) ? slot : measured(c, main));
        if (controls(cross))
            put(size, cross, expands(cross) ? get(inner, cross) : get(c.preferred, cross));
        else
            put(size, cross, get(c.size, cross));

        Vector2 at;
        put(at, main, cursor + (slot - get(size, main)) * get(align, main));
        put(at, cross, get(start, cross) + (get(inner, cross) - get(size, cross)) * get(align, cross));
        c.rt->placeFromTopLeft(own, at, size);
        cursor += slot + m_spacing;
    }
}

Vector2 HorizontalOrVerticalLayoutGroup::preferredFor(const std::vector<Child>& children) const
{
    const int main = m_vertical ? 1 : 0;
    const int cross = 1 - main;
    // The size is unsigned, so subtracting 1 from an empty list would wrap around.
    float along = children.empty() ? 0.f : m_spacing * float(children.size() - 1);
    float across = 0.f;
    for (const Child& c : children) {
        along += measured(c, main);
        across = std::max(across, measured(c, cross));
    }
    Vector2 out;
    put(out, main, along);
    put(out, cross, across);
    return out + Vector2{float(padding().horizontal()), float(padding().vertical())};
}

void HorizontalOrVerticalLayoutGroup::fields(FieldVisitor& v)
{
    // The base also bumps the version, so values a visitor writes here lead to a new placement.
    LayoutGroup::fields(v);
    v.field("spacing", m_spacing);
    v.field("childControlWidth", m_controlWidth);
    v.field("childControlHeight", m_controlHeight);
    v.field("childForceExpandWidth", m_expandWidth);
    v.field("childForceExpandHeight", m_expandHeight);
}

}  // namespace engine
