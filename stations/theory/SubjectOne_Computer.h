#pragma once

#include "stations/theory/ExamComputer.h"

// A theory-test computer. The first map's hall counts its own skill and buff ids; the halls of
// the later maps share another set.
class SubjectOne_Computer : public ExamComputer {
public:
    Figures FiguresOn(int sceneIndex) const override;
};
