#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace Engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kPalette[] = {
    {"ink", "#0d1126"},   {"night", "#151b3b"},   {"panel", "#222b57"}, {"raised", "#34407d"}, {"mist", "#9fabdc"},
    {"paper", "#f4f1e8"}, {"friend", "#2ee6c8"},  {"enemy", "#ff4f64"}, {"action", "#ffb52e"}, {"gain", "#8ce04a"},
    {"robot", "#4aa8ff"}, {"ability", "#a56bff"}, {"white", "#ffffff"}, {"black", "#000000"},  {"clear", "#ffffff00"},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, digits] : kPalette) {
    if (text == name) text = digits;
  }
  if (text.size() == 4) return Parse(std::string{text[0], text[1], text[1], text[2], text[2], text[3], text[3]});
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  if (text.size() == 7) bits = bits << 8 | 0xff;

  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace Engine
