/*
 * Supplies the safety test's figures to ExamComputer, which runs the service itself.
 */
#pragma once

#include "stations/theory/ExamComputer.h"

// A safety-test computer.
class SubjectFour_Computer : public ExamComputer {
public:
    Figures FiguresOn(int sceneIndex) const override;
};
