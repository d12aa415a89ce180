#include "engine/core/EnumNames.h"

#include <cctype>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace tarnhill {

std::vector<std::pair<int, std::string>> ReadEnumMembers(std::string_view list, EnumSpelling spelling) {
    std::vector<std::pair<int, std::string>> members;
    int next = 0;
    for (const std::string& declared : Split(list, ',')) {
        const std::vector<std::string> parts = Split(declared, '=');
        std::string name = Trim(parts.front());
        if (name.empty()) continue;  // After a trailing comma.
        if (parts.size() > 1) {
            const std::optional<int> number = ParseInt(Trim(parts[1]));
            // Only plain numbers are read, so that no member is given a name it doesn't have.
            if (!number)
                throw std::logic_error("an enumeration member's number must be written as a number: " + declared);
            next = *number;
        }
        if (spelling == EnumSpelling::FirstLetterLowered) {
            name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
        }
        members.emplace_back(next++, std::move(name));
    }
    return members;
}

}  // namespace tarnhill
