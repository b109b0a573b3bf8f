/*
 * The concrete message, which owns its name, its body or parameter array, and an optional type.
 * Getters return references and pointers into the object, so they are valid only while it lives.
 */
#pragma once

#include "framework/bus/INotification.h"

#include <optional>
#include <string>
#include <vector>

namespace GF::MVC {

class Notification final : public INotification {
public:
    explicit Notification(std::string name, NotificationValue body = {});
    Notification(std::string name, std::vector<NotificationValue> param);

    const std::string& Name() const override { return m_name; }
    const NotificationValue& Body() const override { return m_body; }
    // Null means no array was given; an empty array still yields a non-null pointer.
    const std::vector<NotificationValue>* Param() const override { return m_param ? &*m_param : nullptr; }
    const std::string* Type() const override { return m_type ? &*m_type : nullptr; }
    void SetType(std::string type) { m_type = std::move(type); }
    std::string ToString() const override;

private:
    std::string m_name;
    NotificationValue m_body;
    std::optional<std::vector<NotificationValue>> m_param;
    std::optional<std::string> m_type;
};

}  // namespace GF::MVC
