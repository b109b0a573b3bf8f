#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine {

// Text placed in the world (labels and bubbles over map objects), not on a canvas: it sits
// at its object's transform and is never hit by the interface pointer.
class WorldText final : public Behaviour {
public:
    const std::string& text() const { return m_text; }
    void setText(std::string t) { m_text = std::move(t); }
    Color color() const { return m_color; }
    void setColor(Color c) { m_color = c; }
    float alpha() const { return m_color.a; }
    void setAlpha(float a) { m_color.a = a; }
    int fontSize() const { return m_fontSize; }
    void setFontSize(int v) { m_fontSize = v; }
    // World units per font pixel.
    float characterSize() const { return m_characterSize; }
    void setCharacterSize(float v) { m_characterSize = v; }
    // Which point of the text block sits at the transform.
    TextAnchor anchor() const { return m_anchor; }
    void setAnchor(TextAnchor a) { m_anchor = a; }
    TextAnchor alignment() const { return m_alignment; }
    void setAlignment(TextAnchor a) { m_alignment = a; }
    bool richText() const { return m_richText; }
    void setRichText(bool v) { m_richText = v; }

    void fields(FieldVisitor& v) override;

private:
    std::string m_text;
    Color m_color = Color::white();
    int m_fontSize = 0;  // 0: the font's own size
    float m_characterSize = 1.f;
    TextAnchor m_anchor = TextAnchor::MiddleCenter;
    TextAnchor m_alignment = TextAnchor::MiddleCenter;
    bool m_richText = true;
};

}  // namespace engine
