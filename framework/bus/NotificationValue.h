#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <concepts>
#include <string>
#include <variant>

namespace GF::MVC {

// One value a notification carries: a boxed bool/int/float, a string, or a scene object or
// behaviour. Objects are held weakly, so a body never keeps a destroyed student alive.
class NotificationValue {
public:
    NotificationValue() = default;
    NotificationValue(bool value) : m_value(value) {}
    NotificationValue(int value) : m_value(value) {}
    NotificationValue(float value) : m_value(value) {}
    NotificationValue(double value) : m_value(static_cast<float>(value)) {}
    NotificationValue(std::string value) : m_value(std::move(value)) {}
    NotificationValue(const char* value) : m_value(std::string(value ? value : "")) {}
    template <class T>
        requires std::derived_from<T, engine::Object>
    NotificationValue(T* object)
    {
        if (object) m_value = engine::Ref<engine::Object>(static_cast<engine::Object*>(object));
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isBool() const { return std::holds_alternative<bool>(m_value); }
    bool isInt() const { return std::holds_alternative<int>(m_value); }
    bool isFloat() const { return std::holds_alternative<float>(m_value); }
    bool isString() const { return std::holds_alternative<std::string>(m_value); }
    bool isObject() const { return std::holds_alternative<engine::Ref<engine::Object>>(m_value); }

    // A read of the wrong kind throws std::logic_error: a listener mistook the body.
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    const std::string& asString() const;

    // The live object as T, or nullptr when it is dead, of another type or not an object.
    template <class T>
    T* asObject() const
    {
        const auto* ref = std::get_if<engine::Ref<engine::Object>>(&m_value);
        return ref ? dynamic_cast<T*>(ref->get()) : nullptr;
    }

    // "null" for null and for a dead object; booleans as "True"/"False"; numbers invariant.
    std::string ToString() const;

private:
    std::variant<std::monostate, bool, int, float, std::string, engine::Ref<engine::Object>> m_value;
};

}  // namespace GF::MVC
