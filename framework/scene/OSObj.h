#pragma once

#include "engine/core/Behaviour.h"

// Marks an object that exists only in the English version: it switches itself off when it
// starts under another text language.
class OSObj : public engine::Behaviour {
protected:
    void start() override;
};
