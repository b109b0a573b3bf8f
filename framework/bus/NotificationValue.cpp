/*
 * Puts a notification's value into words: ToString gives the value, KindName its kind, and
 * throwWrongKind builds the error for a body read as another kind. The first two visit m_value
 * with a struct that has an overload for each kind, so a new kind needs one in both.
 */
#include "framework/bus/NotificationValue.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"

#include <array>
#include <charconv>

namespace GF::MVC {

namespace {

// Game objects are tested before behaviours and give their bare name. A behaviour gives its game
// object's name with its own type in brackets, which tells apart several on one object.
std::string objectText(engine::Object* object)
{
    if (!object) return "null";
    if (auto* go = dynamic_cast<engine::GameObject*>(object)) return go->name();
    if (auto* b = dynamic_cast<engine::Behaviour*>(object))
        return b->gameObject().name() + " (" + engine::typeName(typeid(*b)) + ")";
    // typeid on the dereferenced pointer yields the runtime type, not engine::Object.
    return engine::typeName(typeid(*object));
}

// Uses the same words as KindName for the plain kinds, so both halves of the error match: reading
// a bool as int gives "notification body is bool, not int".
std::string wantedName(const std::type_info& type)
{
    if (type == typeid(bool)) return "bool";
    if (type == typeid(int)) return "int";
    if (type == typeid(float)) return "float";
    if (type == typeid(std::string)) return "string";
    return engine::typeName(type);
}

}  // namespace

std::string NotificationValue::KindName() const
{
    struct Namer {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool) const { return "bool"; }
        std::string operator()(int) const { return "int"; }
        std::string operator()(float) const { return "float"; }
        std::string operator()(const std::string&) const { return "string"; }
        std::string operator()(const engine::Ref<engine::Object>&) const { return "object"; }
        std::string operator()(const std::any& v) const { return engine::typeName(v.type()); }
    };
    return std::visit(Namer{}, m_value);
}

void NotificationValue::throwWrongKind(const std::type_info& wanted) const
{
    throw BodyKindError("notification body is " + KindName() + ", not " + wantedName(wanted));
}

std::string NotificationValue::ToString() const
{
    struct Printer {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const
        {
            // Without a format, to_chars writes the shortest text that reads back as the same
            // float: 0.1f gives "0.1", where std::to_string gives "0.100000". Even a long one such
            // as -1.1754944e-38 takes 14 characters, so 32 are enough. The length comes from
            // res.ptr, as to_chars adds no terminator.
            std::array<char, 32> buf{};
            auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
            return std::string(buf.data(), res.ptr);
        }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const engine::Ref<engine::Object>& v) const { return objectText(v.get()); }
        // The contents are of unknown type, so only the type name can be shown.
        std::string operator()(const std::any& v) const { return engine::typeName(v.type()); }
    };
    return std::visit(Printer{}, m_value);
}

}  // namespace GF::MVC
