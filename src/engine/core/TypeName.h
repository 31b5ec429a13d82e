#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {
namespace Detail {

/// The template argument that the compiler spells out at the end of a function's signature.
constexpr std::string_view ArgumentOfSignature(std::string_view signature) {
  const auto start = signature.find("= ") + 2;
  return signature.substr(start, signature.rfind(']') - start);
}

constexpr std::string_view WithoutScope(std::string_view name) {
  const auto scope = name.substr(0, name.find('<')).rfind("::");
  return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

}  // namespace Detail

/// The name of a type without its namespace.
template <typename T>
constexpr std::string_view TypeName() {
  return Detail::WithoutScope(Detail::ArgumentOfSignature(__PRETTY_FUNCTION__));
}

std::string TypeName(const std::type_info& type);
std::string FullTypeName(const std::type_info& type);

}  // namespace Engine
