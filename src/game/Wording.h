#pragma once

#include <string>
#include <string_view>

namespace tarnhill {

/// The caption of a difficulty or a mode ("NOVICE", "Extreme") in the player's language; `name` when it has none.
std::string ChapterCaption(const std::string& name);

/// `text` in capitals by the rules of the player's language.
std::string InCapitals(std::string_view text);

}  // namespace tarnhill
