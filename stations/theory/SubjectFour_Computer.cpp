/*
 * Gives one set of figures for every map: time buff 8, gain buff 12, and 4 as both skill property
 * and skill buff.
 */
#include "stations/theory/SubjectFour_Computer.h"

#include "framework/bus/MSG.h"
#include "stations/Emoji.h"

ExamComputer::Figures SubjectFour_Computer::FiguresOn(int) const
{
    return {State::DoSubjectFour, State::SubjectFourComplete, {0.f, 0.35f, 3.f}, 8, 12, 4, 4,
            &StudentData::SubjectFourSpeed, &Emoji::ShowSubjectFour, GF::MVC::MSG::SubjectFourComplete};
}
