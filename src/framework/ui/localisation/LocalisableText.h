#pragma once

#include <string>
#include <string_view>

#include "engine/core/Strings.h"

namespace tarnhill::Vantrel {

/// A text that is either a localisation key or a literal.
struct LocalisableText {
    bool IsLocalised = false;
    std::string Data;

    static LocalisableText CreateLocalised(std::string key = {}) { return {true, std::move(key)}; }
    static LocalisableText CreateNonLocalised(std::string text = {}) { return {false, std::move(text)}; }

    /// A key with no text gives the key itself. An empty language is the current one.
    std::string GetValue(std::string_view language = {}) const;
    /// The value as a composite format, filled in; the raw text when the format is bad or arguments are missing.
    std::string FormatValue(const FormatArgs& parameters = {}) const;
    bool IsLocalisedWithNoKey() const { return IsLocalised && Data.empty(); }
};

}  // namespace tarnhill::Vantrel
