#pragma once

#include "simulation/controllers/FacilityController.h"

namespace GF {
class Staff;
}

// A test hall of computers under the teacher hired at its lectern. Without a teacher nobody is
// taught: an arriving student walks straight out, with no gain, and is not kept on the waiting
// list. A computer that takes a student sets the teacher working; once no computer is busy
// the teacher idles.
class ComputerHall : public FacilityController {
protected:
    // The teacher hired at the hall's lectern, or null.
    virtual GF::Staff* Teacher() const = 0;
    // The state of a student leaving the hall.
    virtual State CompleteState() const = 0;

    bool Precondition(Student& s) override;
    void BeforeUse(Station& station, Student& s) override;
    std::vector<GF::Staff*> Supervisors() const override;
};
