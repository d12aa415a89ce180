/*
 * Demangles a type's name and cuts off the qualifiers in front of it.
 */
#include "framework/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tarnhill::Vantrel {

std::string SimpleTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string fullName = demangled ? demangled.get() : type.name();
    // The search stops at the first `<`, so `a::B<c::D>` gives `B<c::D>` and not `D>`.
    const auto separator = fullName.rfind("::", fullName.find('<'));
    return separator == std::string::npos ? fullName : fullName.substr(separator + 2);
}

}  // namespace tarnhill::Vantrel
