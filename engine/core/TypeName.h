#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// Readable C++ type name for log lines ("engine::GameObject", not the mangled form).
std::string typeName(const std::type_info& type);

}  // namespace engine
