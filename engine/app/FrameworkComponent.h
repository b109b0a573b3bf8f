#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace engine {

// A framework service the game reaches but does not use (downloads, web requests, ...):
// it only names its kind, so the entry object can list every service.
class FrameworkComponent : public Behaviour {
public:
    FrameworkComponent() = default;
    explicit FrameworkComponent(std::string kind) : m_kind(std::move(kind)) {}

    const std::string& Kind() const { return m_kind; }

    void fields(FieldVisitor& visitor) override;

private:
    std::string m_kind;
};

}  // namespace engine
