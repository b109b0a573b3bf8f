#pragma once

#include "engine/core/Ref.h"
#include "simulation/controllers/FacilityController.h"

#include <utility>
#include <vector>

class Medical_Bed;
class Medical_Chair;
class Medical_Table;

// The infirmary: an injured student waits on a chair, sees a doctor at a desk with a bed
// reserved for it, and is cured in that bed. No queue places: a newcomer needs a free chair
// seat to be admitted at all.
class Medical : public FacilityController {
public:
    static inline engine::Ref<Medical> Instance;

    std::vector<engine::Ref<Medical_Table>> tables;
    std::vector<engine::Ref<Medical_Chair>> chairs;
    std::vector<engine::Ref<Medical_Bed>> beds;
    // One entry per bed in bed order: the patient it is reserved for, or none.
    std::vector<std::pair<engine::Ref<Medical_Bed>, engine::Ref<Student>>> _dicBeds;

    void Do(Student& s) override;
    bool Dispatch(Student& s) override { return DoMedical(s, true); }
    // isIgnor: a patient already here, who needs no free chair seat to be moved on.
    bool DoMedical(Student& s, bool isIgnor);
    // A patient has sat down: a free staffed desk with a bed takes it.
    void ReCheck(Student& s) override;
    // The desk has finished with s: the others move on, then s goes to its bed.
    void Go2Bed(Student& s);
    // A built chair row with a free seat.
    bool CanEnter() const;
    // A built bed without a reservation.
    bool HasBed() const;
    void SetBed(Student& s);
    void LevelBed(const Student& s);
    // The bed reserved for s, or null.
    Medical_Bed* BedOf(const Student& s) const;

    void HandleNotification(GF::MVC::INotification& notification) override;

protected:
    void start() override;

    State GoingState() const override { return State::Go2Medical; }
    State QueueState() const override { return State::Medical_Chair; }
    float QueueYaw(const Student&) const override { return 0.f; }
    const std::vector<engine::Ref<engine::GameObject>>* FacilityPoints(const MapPoint& points) const override;
    std::vector<std::string> CompletionNames() const override;
    std::vector<Station*> Stations() const override;
    bool IsEligible(Station& station, const Student& s) const override;
    void BeforeUse(Station& station, Student& s) override;
    void AfterUse(Student& s) override;
    bool TakeWaitingPlace(Student& s) override;
};
