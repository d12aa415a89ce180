#pragma once

#include <string>
#include <typeinfo>

namespace tarnhill::Vantrel {

/// The name of a class without its namespace, for messages to developers.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace tarnhill::Vantrel
