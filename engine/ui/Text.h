#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine {

// A label on the canvas. Rich-text markup ("<color=#35ba16>3</color>") is kept exactly as
// written; a renderer interprets it when richText is set.
class Text final : public Graphic {
public:
    const std::string& text() const { return m_text; }
    void setText(std::string t) { m_text = std::move(t); }
    int fontSize() const { return m_fontSize; }
    void setFontSize(int v) { m_fontSize = v; }
    TextAnchor alignment() const { return m_alignment; }
    void setAlignment(TextAnchor a) { m_alignment = a; }
    bool richText() const { return m_richText; }
    void setRichText(bool v) { m_richText = v; }

    void fields(FieldVisitor& v) override;

private:
    std::string m_text;
    int m_fontSize = 14;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_richText = true;
};

}  // namespace engine
