#pragma once

#include "engine/core/Ref.h"
#include "simulation/controllers/FacilityController.h"

#include <vector>

class Shop_Cashier;
class Shop_Sell;

// The shop: a shopper browses at a shelf, then pays at the till; one queue for the shelves,
// one for the till. Without a cashier nobody shops. A shopper stays listed from its arrival
// to its payment.
class Shop : public FacilityController {
public:
    static inline engine::Ref<Shop> Instance;

    std::vector<engine::Ref<Shop_Sell>> sells;
    engine::Ref<Shop_Cashier> cashier;
    Slots PayQueueUp;

    bool DoShop(Student& s) { return Dispatch(s); }
    bool Dispatch(Student& s) override;
    // A shopper done at its shelf: the till, else a pay place, else it waits at the shelf
    // until the till frees.
    void DoPay(Student& s);
    void QueueUp_Pay(Student& s);
    void ReCheck_Pay(Student& s);
    // The till is free again: the pay queue moves on, then the browsing queue.
    void TillFreed();

    // Shoppers done at a shelf who found the till busy and every pay place taken.
    const std::vector<engine::Ref<Student>>& WaitingAtShelf() const { return _waitingAtShelf; }

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;

protected:
    void start() override;

    State GoingState() const override { return State::Go2Shop; }
    State QueueState() const override { return State::Shop_QueueUp; }
    float QueueYaw(const Student&) const override { return 180.f; }
    const std::vector<engine::Ref<engine::GameObject>>* FacilityPoints(const MapPoint& points) const override;
    std::vector<std::string> CompletionNames() const override;
    std::vector<Station*> Stations() const override;
    std::vector<Station*> StationsFor(const Student& s) const override;

private:
    bool HasCashier() const;
    bool TillBusy() const;
    bool IsWaitingAtShelf(const Student& s) const;
    void Pay(Student& s);

    std::vector<engine::Ref<Student>> _waitingAtShelf;
};
