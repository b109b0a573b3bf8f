#include "framework/bus/NotificationValue.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <typeinfo>

namespace GF::MVC {

namespace {

template <class T>
const T& expect(const auto& value, const char* kind)
{
    if (const T* v = std::get_if<T>(&value)) return *v;
    throw std::logic_error(std::string("notification value is not a ") + kind);
}

std::string objectText(engine::Object* object)
{
    if (!object) return "null";
    if (auto* go = dynamic_cast<engine::GameObject*>(object)) return go->name();
    if (auto* b = dynamic_cast<engine::Behaviour*>(object))
        return b->gameObject().name() + " (" + engine::typeName(typeid(*b)) + ")";
    return engine::typeName(typeid(*object));
}

}  // namespace

bool NotificationValue::asBool() const { return expect<bool>(m_value, "bool"); }
int NotificationValue::asInt() const { return expect<int>(m_value, "int"); }
float NotificationValue::asFloat() const { return expect<float>(m_value, "float"); }
const std::string& NotificationValue::asString() const { return expect<std::string>(m_value, "string"); }

std::string NotificationValue::ToString() const
{
    struct Printer {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const
        {
            std::array<char, 32> buf{};
            auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
            return std::string(buf.data(), res.ptr);
        }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const engine::Ref<engine::Object>& v) const { return objectText(v.get()); }
    };
    return std::visit(Printer{}, m_value);
}

}  // namespace GF::MVC
