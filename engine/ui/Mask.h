#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

// Clips its children to its own rectangle: outside it they are neither drawn nor hit.
class Mask final : public UiBehaviour {
public:
    // Whether the mask's own graphic is drawn (it clips either way).
    bool showMaskGraphic() const { return m_showMaskGraphic; }
    void setShowMaskGraphic(bool v) { m_showMaskGraphic = v; }

    void fields(FieldVisitor& v) override;

private:
    bool m_showMaskGraphic = true;
};

}  // namespace engine
