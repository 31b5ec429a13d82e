#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A JSON value. The members of an object keep their order.
class Json {
 public:
  using Array = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  /// Deeper texts are refused, so that no input can exhaust the stack.
  static constexpr std::size_t kMaxDepth = 64;

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  template <std::integral T>
  Json(T value) : _value(static_cast<std::int64_t>(value)) {}
  /// Keeps the float's own short spelling: 0.1f is written as 0.1.
  Json(float value);
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(Array items);
  Json(Members members);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  /// Throws `FormatError`, which says where the text goes wrong. Of two members with one name the later holds.
  static Json Parse(std::string_view text);
  /// As `Parse`, but refuses an object that names a member twice, saying the name and both lines.
  static Json ParseStrictly(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  /// On one line, or indented. Never fails: bad UTF-8 becomes U+FFFD and a number that is not finite becomes null.
  std::string Dump(int indent = -1) const;

  // Each answers nothing when the value is of another kind.
  bool IsNull() const { return std::holds_alternative<std::nullptr_t>(_value); }
  std::optional<bool> AsBool() const;
  /// Only a number written without a fraction or an exponent.
  std::optional<std::int64_t> AsInteger() const;
  std::optional<double> AsNumber() const;
  const std::string* AsString() const { return std::get_if<std::string>(&_value); }
  const Array* AsArray() const { return std::get_if<Array>(&_value); }
  const Members* AsObject() const { return std::get_if<Members>(&_value); }

  const Json* Find(std::string_view name) const;
  /// The member, or null when there is none.
  const Json& operator[](std::string_view name) const;
  /// Adds or replaces a member; a value that is no object becomes one.
  void Set(std::string_view name, Json value);
  /// Adds an item; a value that is no array becomes one.
  void Append(Json item);

  bool operator==(const Json& other) const;

 private:
  class Builder;

  std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Members> _value;
};

}  // namespace Engine
