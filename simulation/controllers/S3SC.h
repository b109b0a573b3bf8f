#pragma once

#include "simulation/controllers/MachineGround.h"

class Shicao_che;

// The practical ground: its cars drive together, one student in each. Students join the
// forming group as they come and wait in the queue; the group boards when it fills every built
// car and all of them are free, and the cars start once everyone is aboard. While a group is
// out, newcomers queue without joining; the next group forms when the last driver is back.
class S3SC : public MachineGround {
public:
    static inline engine::Ref<S3SC> Instance;

    std::vector<engine::Ref<Shicao_che>> _Ches;
    bool _isWork = false;
    // The forming group in joining order; during a drive, the members still out.
    std::vector<engine::Ref<Student>> _Ready;
    int ReadyCount = 0;

    bool Dispatch(Student& s) override;
    void ReCheck(Student& s) override;
    // A car's student has boarded.
    void Ready();
    // A car's student left before the end of the drive (gone, or sent elsewhere).
    void MemberLost();
    void HandleNotification(GF::MVC::INotification& notification) override;

    // The cars a group fills: every built car, in scene order.
    std::vector<Shicao_che*> GroupCars() const;

protected:
    void start() override;
    void onDestroy() override;

    State GoingState() const override { return State::Go2SC; }
    State QueueState() const override { return State::SC_QueueUp; }
    float QueueYaw(const Student&) const override { return 180.f; }
    const std::vector<engine::Ref<engine::GameObject>>* FacilityPoints(const MapPoint& points) const override;
    std::vector<std::string> CompletionNames() const override;
    std::vector<Station*> Stations() const override;

private:
    bool InGroup(const Student& s) const;
    void Join(Student& s);
    // Members that are gone or no longer waiting here leave the forming group.
    void PruneForming();
    // With the group full and its cars free, the members walk to their cars.
    bool TryStart();
    // The cars drive once every member still out has boarded.
    void TryDrive();
    // Nobody of the group is out any more: the next group forms from the queue.
    void GroupBack();
};
