#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Feature::Dialogs::DialogText {

/// Empty, or only white space.
bool IsBlank(std::string_view text);
/// The length in UTF-16 code units.
std::size_t Length(std::string_view text);
/// A text from outside as one line of well-formed characters, cut off with dots after `maxCharacters`.
std::string ToLine(std::string_view text, std::size_t maxCharacters);

}  // namespace Feature::Dialogs::DialogText
