/*
 * Chooses the theory test's figures by map: index 0 has its own set, and every other index gets
 * the second.
 */
#include "stations/theory/SubjectOne_Computer.h"

#include "framework/bus/MSG.h"
#include "stations/Emoji.h"

ExamComputer::Figures SubjectOne_Computer::FiguresOn(int sceneIndex) const
{
    if (sceneIndex == 0)
        return {State::DoSubjectOne, State::SubjectOneComplete, {-2.5f, 0.35f, 0.f}, 5, 9, 1, 1,
                &StudentData::SubjectOneSpeed, &Emoji::ShowSubjectOne, GF::MVC::MSG::SubjectOneComplete};
    // Only the approach and the four numbers differ from map 0, such as time buff 22 instead of 5.
    return {State::DoSubjectOne, State::SubjectOneComplete, {3.f, 0.35f, 0.f}, 22, 24, 9, 20,
            &StudentData::SubjectOneSpeed, &Emoji::ShowSubjectOne, GF::MVC::MSG::SubjectOneComplete};
}
