#pragma once

#include <string>
#include <string_view>

namespace Engine {

class ObjectTemplate;
template <typename T>
class Template;

/// A key that the code loads by name, with what it must name: an asset of type `T`, or with `T` a `Template<C>`, a
/// template with a `C` on its root. Declared with `TypeRegistry::AddKey`, the start's check holds the content to it.
template <typename T>
struct AssetKey {
  constexpr explicit AssetKey(std::string_view name) : name(name) {}

  operator std::string() const { return std::string(name); }
  constexpr operator std::string_view() const { return name; }

  std::string_view name;
};

}  // namespace Engine
