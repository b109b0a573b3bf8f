#pragma once

#include "simulation/facility/Staff.h"

// The shop's cashier: busy with the goods while a shopper pays.
class SaleMan : public GF::Staff {
public:
    void Work() override;
};
