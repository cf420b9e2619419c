#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The name of a type as the source spells it, less the namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace engine
