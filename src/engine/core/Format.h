#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"

namespace Engine {

/// One argument of `Format`: a number, a text, a flag, an enumerator, a moment, or anything with a `ToString()`.
class FormatArgument {
 public:
  template <typename T>
  FormatArgument(const T& value) {
    if constexpr (std::same_as<T, bool>) {
      _value = std::string_view(value ? "True" : "False");
    } else if constexpr (std::same_as<T, char>) {
      _value = std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
      _value = static_cast<std::int64_t>(value);
    } else if constexpr (std::is_floating_point_v<T> || std::same_as<T, DateTime>) {
      _value = value;
    } else if constexpr (std::is_enum_v<T>) {
      const std::string_view name = EnumName(value);
      _value = name.empty() ? Value(static_cast<std::int64_t>(value)) : Value(name);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
      _value = std::string_view(value);
    } else {
      _value = std::string(value.ToString());
    }
  }

  void AppendTo(std::string& text, std::string_view style) const;

 private:
  using Value = std::variant<std::int64_t, float, double, DateTime, std::string_view, std::string>;
  Value _value;
};

void AppendFormatted(std::string& text, std::string_view format, std::span<const FormatArgument> arguments);

/// Replaces "{0}", "{1}"... with the arguments, the same in every locale; "{{" and "}}" stand for braces. A style may
/// follow a colon: "F1", "N0", "D2" or a pattern such as "0.##" for numbers (halves round away from zero), and a
/// pattern such as "yyyy-MM-dd HH:mm:ss" for moments. Throws `FormatError` for a format that does not fit.
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
  std::string text;
  AppendFormatted(text, format, arguments);
  return text;
}

/// Of the ASCII letters; anything else is kept.
std::string ToUpper(std::string text);
/// "a Sprite", "an AudioClip": the noun after the article that it takes by its first letter.
std::string WithArticle(std::string_view noun);

template <typename T>
std::string ToString(const T& value, std::string_view style = {}) {
  std::string text;
  FormatArgument(value).AppendTo(text, style);
  return text;
}

}  // namespace Engine
