#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/bus/BodyKindError.h"

#include <any>
#include <concepts>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>

namespace GF::MVC {

class NotificationValue;

namespace detail {

// The kinds the box keeps in place; anything else copyable travels as a record.
template <class T>
inline constexpr bool kBoxedKind =
    std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>;

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<engine::Ref<T>> = true;

// A record or array body: copyable data that is not a number, text, pointer or scene object
// (those have their own kinds, and a scene object copied by value would be a second object).
template <class T>
concept RecordBody = !std::is_same_v<T, NotificationValue> && !std::is_arithmetic_v<T> && !std::is_pointer_v<T> &&
                     !std::is_null_pointer_v<T> && !std::is_convertible_v<T, int> &&
                     !std::is_constructible_v<std::string, T> && !std::derived_from<T, engine::Object> &&
                     !kIsRef<T> && std::copy_constructible<T>;

}  // namespace detail

// One value a notification or a panel's opening parameters carry: a boxed bool/int/float, a
// string, a scene object or behaviour, or a record (any copyable type: a task record, an
// event record, std::vector<int>, std::array<int, 4>, a scoped enumeration ...).
// Objects are held weakly, so a body never keeps a destroyed student alive; records are
// copied in and read back as exactly the type they were sent as.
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
    template <class T>
        requires std::derived_from<T, engine::Object>
    NotificationValue(const engine::Ref<T>& object) : NotificationValue(object.get())
    {
    }
    template <class T>
        requires detail::RecordBody<std::decay_t<T>>
    NotificationValue(T&& record) : m_value(std::any(std::decay_t<T>(std::forward<T>(record))))
    {
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isBool() const { return std::holds_alternative<bool>(m_value); }
    bool isInt() const { return std::holds_alternative<int>(m_value); }
    bool isFloat() const { return std::holds_alternative<float>(m_value); }
    bool isString() const { return std::holds_alternative<std::string>(m_value); }
    bool isObject() const { return std::holds_alternative<engine::Ref<engine::Object>>(m_value); }
    bool isRecord() const { return std::holds_alternative<std::any>(m_value); }

    // A read of the wrong kind throws BodyKindError: a listener mistook the body.
    bool asBool() const { return get<bool>(); }
    int asInt() const { return get<int>(); }
    float asFloat() const { return get<float>(); }
    const std::string& asString() const { return get<std::string>(); }

    // The live object as T, or nullptr when it is dead, of another type or not an object.
    template <class T>
    T* asObject() const
    {
        const auto* ref = std::get_if<engine::Ref<engine::Object>>(&m_value);
        return ref ? dynamic_cast<T*>(ref->get()) : nullptr;
    }

    // The value if it is a T, else nullptr; never throws. For a scene type it is asObject<T>()
    // (a destroyed object reads null); for anything else a pointer into this value, valid
    // while the value lives.
    template <class T>
    auto tryGet() const
    {
        static_assert(!std::is_arithmetic_v<T> || detail::kBoxedKind<T>,
                      "numbers travel as bool, int or float; read one of those");
        static_assert(!detail::kIsRef<T>, "an object body is read as the object type, not as a Ref");
        if constexpr (std::derived_from<T, engine::Object>) {
            return asObject<T>();
        } else if constexpr (detail::kBoxedKind<T>) {
            return std::get_if<T>(&m_value);
        } else {
            const auto* record = std::get_if<std::any>(&m_value);
            return record ? std::any_cast<T>(record) : static_cast<const T*>(nullptr);
        }
    }

    template <class T>
    bool is() const
    {
        return tryGet<T>() != nullptr;
    }

    // The value as a T, or BodyKindError naming both kinds. Scene objects are read with
    // tryGet/asObject, because a destroyed one is a null read, not a fault.
    template <class T>
        requires(!std::derived_from<T, engine::Object>)
    const T& get() const
    {
        if (const T* value = tryGet<T>()) return *value;
        throwWrongKind(typeid(T));
    }

    // "null", "bool", "int", "float", "string", "object" or the record's C++ type name.
    std::string KindName() const;

    // "null" for null and for a dead object; booleans as "True"/"False"; numbers invariant;
    // a record as its C++ type name.
    std::string ToString() const;

private:
    [[noreturn]] void throwWrongKind(const std::type_info& wanted) const;

    std::variant<std::monostate, bool, int, float, std::string, engine::Ref<engine::Object>, std::any> m_value;
};

}  // namespace GF::MVC
