#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/TypeName.h"

// The names of an `enum class` are read from the compiler. Values from -1 to 47 are found by themselves; an enumeration
// with others lists all of its values in a function beside it:
//   constexpr auto DeclaredValues(Rarity) { return std::array{Rarity::Common, Rarity::Rare}; }

namespace Engine {

template <typename E>
concept Enumeration = std::is_enum_v<E>;

struct EnumEntry {
  std::int64_t value = 0;
  std::string_view name;
};

namespace Detail {

template <auto Value>
constexpr std::string_view EnumeratorName() {
  const std::string_view spelling = ArgumentOfSignature(__PRETTY_FUNCTION__);
  // A value without a name is spelt as a cast of a number.
  const std::string_view name = spelling.substr(spelling.find_last_of(":)") + 1);
  return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

template <typename E>
constexpr auto CandidateValues() {
  if constexpr (requires { DeclaredValues(E{}); }) {
    return DeclaredValues(E{});
  } else {
    std::array<E, 49> values{};
    int next = -1;
    for (E& value : values) value = static_cast<E>(next++);
    return values;
  }
}

template <typename E>
struct EnumTable {
  static constexpr auto kCandidates = CandidateValues<E>();

  constexpr EnumTable() {
    [this]<std::size_t... I>(std::index_sequence<I...>) {
      (Add(kCandidates[I], EnumeratorName<kCandidates[I]>()), ...);
    }(std::make_index_sequence<kCandidates.size()>());
  }

  constexpr void Add(E value, std::string_view name) {
    if (name.empty()) return;
    values[count] = value;
    entries[count++] = {static_cast<std::int64_t>(value), name};
  }

  std::array<E, kCandidates.size()> values{};
  std::array<EnumEntry, kCandidates.size()> entries{};
  std::size_t count = 0;
};

template <typename E>
inline constexpr EnumTable<E> kEnumTable;

}  // namespace Detail

template <Enumeration E>
constexpr std::span<const E> EnumValues() {
  return {Detail::kEnumTable<E>.values.data(), Detail::kEnumTable<E>.count};
}

template <Enumeration E>
constexpr std::span<const EnumEntry> EnumEntries() {
  return {Detail::kEnumTable<E>.entries.data(), Detail::kEnumTable<E>.count};
}

/// Empty for a value that has no name.
template <Enumeration E>
constexpr std::string_view EnumName(E value) {
  for (const EnumEntry& entry : EnumEntries<E>()) {
    if (entry.value == static_cast<std::int64_t>(value)) return entry.name;
  }
  return {};
}

template <Enumeration E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (const EnumEntry& entry : EnumEntries<E>()) {
    if (entry.name == name) return static_cast<E>(entry.value);
  }
  return std::nullopt;
}

}  // namespace Engine
