#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

/// How a number is to be written.
struct NumberStyle {
  std::size_t minWholeDigits = 1;
  std::size_t minDecimals = 0;
  std::size_t maxDecimals = 0;
  bool groupsThousands = false;
};

std::optional<std::size_t> ParseCount(std::string_view digits) {
  std::size_t count = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  return error == std::errc() && end == digits.data() + digits.size() ? std::optional(count) : std::nullopt;
}

NumberStyle ParseNumberStyle(std::string_view style) {
  if (style.find_first_not_of("0#,.") == std::string_view::npos) {
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
    const auto zeros = [](std::string_view part) { return static_cast<std::size_t>(std::ranges::count(part, '0')); };
    return {zeros(whole), zeros(decimals), decimals.size(), whole.find(',') != std::string_view::npos};
  }

  constexpr std::size_t kUsualDecimals = 2;
  constexpr std::size_t kMostDigits = 99;
  const auto count = style.size() == 1 ? kUsualDecimals : ParseCount(style.substr(1));
  if (count && *count <= kMostDigits) {
    if (style[0] == 'F' || style[0] == 'N') return {1, *count, *count, style[0] == 'N'};
    if (style[0] == 'D') return {style.size() == 1 ? 1 : *count};
  }
  throw FormatError(fmt::format("\"{}\" is not a style for numbers.", style));
}

void Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (++*digit <= '9') return;
    *digit = '0';
  }
  digits.insert(0, "1");
}

/// Rounds the decimal spelling, not the binary value, so that 0.25 and 0.35 both round up as a reader expects.
void AppendStyled(std::string& text, std::string_view spelling, const NumberStyle& style) {
  const bool isNegative = spelling.starts_with('-');
  if (isNegative) spelling.remove_prefix(1);
  const std::size_t point = std::min(spelling.find('.'), spelling.size());
  std::string fraction(spelling.substr(std::min(point + 1, spelling.size())));
  fraction.resize(style.maxDecimals + 1, '0');

  std::string digits = std::string(spelling.substr(0, point)) + fraction.substr(0, style.maxDecimals);
  if (fraction.back() >= '5') Increment(digits);
  std::string whole = digits.substr(0, digits.size() - style.maxDecimals);
  fraction = digits.substr(whole.size());

  while (fraction.size() > style.minDecimals && fraction.back() == '0') fraction.pop_back();
  if (whole.size() < style.minWholeDigits) whole.insert(0, style.minWholeDigits - whole.size(), '0');
  if (style.groupsThousands) {
    for (std::size_t end = whole.size(); end > 3; end -= 3) whole.insert(end - 3, ",");
  }

  if (isNegative && digits.find_first_not_of('0') != std::string::npos) text += '-';
  text += whole;
  if (!fraction.empty()) text.append(".").append(fraction);
}

void Append(std::string& text, std::string_view value, std::string_view) { text += value; }

void Append(std::string& text, std::int64_t value, std::string_view style) {
  const fmt::format_int spelling(value);
  if (style.empty()) {
    text += spelling.c_str();
  } else {
    AppendStyled(text, spelling.c_str(), ParseNumberStyle(style));
  }
}

void Append(std::string& text, std::floating_point auto value, std::string_view style) {
  if (!std::isfinite(value)) {
    text += std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
  } else if (style.empty()) {
    fmt::format_to(std::back_inserter(text), "{}", value);
  } else {
    char spelling[400];  // The longest double, written without an exponent.
    const char* end = std::to_chars(spelling, std::end(spelling), value, std::chars_format::fixed).ptr;
    AppendStyled(text, std::string_view(spelling, end - spelling), ParseNumberStyle(style));
  }
}

void Append(std::string& text, DateTime value, std::string_view style) {
  const auto day = std::chrono::floor<std::chrono::days>(value);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss time(value - day);
  const std::pair<std::string_view, std::int64_t> parts[] = {
      {"yyyy", static_cast<int>(date.year())},
      {"MM", static_cast<unsigned>(date.month())},
      {"dd", static_cast<unsigned>(date.day())},
      {"HH", time.hours().count()},
      {"mm", time.minutes().count()},
      {"ss", time.seconds().count()},
      {"fff", time.subseconds().count() / 1000},
  };

  if (style.empty()) style = "MM/dd/yyyy HH:mm:ss";
  while (!style.empty()) {
    const auto* part = std::ranges::find_if(parts, [&](const auto& each) { return style.starts_with(each.first); });
    if (part == std::end(parts)) {
      text += style[0];
      style.remove_prefix(1);
    } else {
      fmt::format_to(std::back_inserter(text), "{:0{}}", part->second, part->first.size());
      style.remove_prefix(part->first.size());
    }
  }
}

}  // namespace

void FormatArgument::AppendTo(std::string& text, std::string_view style) const {
  std::visit([&](const auto& value) { Append(text, value, style); }, _value);
}

void AppendFormatted(std::string& text, std::string_view format, std::span<const FormatArgument> arguments) {
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char letter = format[i];
    if (letter != '{' && letter != '}') {
      text += letter;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == letter) {
      text += format[++i];
      continue;
    }

    const std::size_t close = letter == '{' ? format.find('}', i) : std::string_view::npos;
    if (close == std::string_view::npos) throw FormatError(fmt::format("\"{}\" has an unmatched brace.", format));
    const std::string_view placeholder = format.substr(i + 1, close - i - 1);
    const std::size_t colon = std::min(placeholder.find(':'), placeholder.size());
    const auto index = ParseCount(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) {
      throw FormatError(fmt::format("\"{}\" has no argument for {{{}}}.", format, placeholder));
    }
    arguments[*index].AppendTo(text, placeholder.substr(std::min(colon + 1, placeholder.size())));
    i = close;
  }
}

std::string WithArticle(std::string_view noun) {
  const bool startsWithVowel =
      !noun.empty() && std::string_view("AEIOUaeiou").find(noun.front()) != std::string_view::npos;
  // As in "a UIContainer", whose first letter is said as a word.
  const bool isSaidAsLetter = noun.size() > 1 && noun[0] == 'U' && noun[1] >= 'A' && noun[1] <= 'Z';
  return (startsWithVowel && !isSaidAsLetter ? "an " : "a ") + std::string(noun);
}

std::string ToUpper(std::string text) {
  for (char& letter : text) {
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
  }
  return text;
}

}  // namespace Engine
