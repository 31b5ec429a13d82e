/*
 * Turns JSON text into `Json` values and back, with the nlohmann library reading and writing the
 * text. Both parse functions run the library's event parser into a `Builder`, which keeps the open
 * containers on a stack and hands each finished one to the container below, until the outermost
 * becomes the result. What the parser refuses is thrown as a `FormatError` from inside its
 * callbacks, and `TryParse` turns that into nothing. `Dump` first copies the tree into the
 * library's ordered value, which keeps the members in their order.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/JsonScanner.h"

namespace Engine {
namespace {

// Writes the float in the shortest spelling that reads back as the same float, then reads that
// spelling as a double. A plain cast of 0.1f gives about 0.100000001490116, and those digits would
// show up in a dump; this gives 0.1.
double WidenBySpelling(float value) {
  char spelling[32];
  double wide = value;
  std::from_chars(spelling, std::to_chars(spelling, std::end(spelling), value).ptr, wide);
  return wide;
}

// The integer must be asked for before the number, because `AsNumber` answers for integers too: 3
// would be written as 3.0, and large integers would lose digits. The recursion goes as deep as the
// value is nested.
nlohmann::ordered_json ToLibraryValue(const Json& json) {
  if (const auto flag = json.AsBool()) return *flag;
  if (const auto integer = json.AsInteger()) return *integer;
  if (const auto number = json.AsNumber()) return *number;
  if (const auto* text = json.AsString()) return *text;
  if (const auto* items = json.AsArray()) {
    auto array = nlohmann::ordered_json::array();
    for (const Json& item : *items) array.push_back(ToLibraryValue(item));
    return array;
  }
  if (const auto* members = json.AsObject()) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : *members) object[name] = ToLibraryValue(value);
    return object;
  }
  return nullptr;
}

/// The line, from 1, that holds the character before `offset`.
std::size_t LineAt(std::string_view text, std::size_t offset) {
  return static_cast<std::size_t>(std::ranges::count(text.substr(0, offset), '\n')) + 1;
}

/// As the parser counts: the line, and the characters read of it up to `offset`.
std::string Position(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, offset);
  const std::size_t lineStart = before.find_last_of('\n') + 1;  // Zero when there is no line feed before.
  return Format("parse error at line {0}, column {1}", LineAt(text, offset), offset - lineStart);
}

/// Where the text opens one object or array more than may be open at once. Only ever asked of a text that reads
/// well up to there.
std::size_t TooDeepAt(std::string_view text) {
  JsonScanner scanner(text);
  while (const auto token = scanner.Next()) {
    if (token->kind == JsonScanner::Kind::Open && token->depth > Json::kMaxDepth) return token->place.begin;
  }
  return text.size();
}

/// Walks a text for the parser, and keeps where it has got to: the parser itself does not say where a key stands.
class TracedCharacter {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TracedCharacter() = default;
  TracedCharacter(const char* at, const char** reached) : _at(at), _reached(reached) {}

  const char& operator*() const { return *_at; }
  // The library may copy the iterator as it likes: all copies write to the same `_reached`, which
  // so holds the place just after the character last passed.
  TracedCharacter& operator++() {
    *_reached = ++_at;
    return *this;
  }
  TracedCharacter operator++(int) {
    TracedCharacter before = *this;
    ++*this;
    return before;
  }
  bool operator==(const TracedCharacter& other) const { return _at == other._at; }

 private:
  const char* _at = nullptr;
  const char** _reached = nullptr;
};

}  // namespace

/// Builds a value from the parser's events.
class Json::Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  /// With `reached`, where the parser has got to in `text`, it refuses a name that an object has already.
  explicit Builder(std::string_view text, const char** reached = nullptr) : _text(text), _reached(reached) {}

  // Moves the value out, so it is to be called once, after the parser has returned.
  Json TakeResult() { return std::move(_result); }

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  // The library reports integers without a minus sign here. 9223372036854775807 still fits and
  // stays an integer; 9223372036854775808 becomes a double, for which `AsInteger` answers nothing.
  bool number_unsigned(number_unsigned_t value) override {
    return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  // JSON text has no binary values; this event belongs to the library's binary formats.
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Members()); }
  bool start_array(std::size_t) override { return Open(Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    Container& object = _open.back();
    auto& members = std::get<Members>(object.value._value);
    const std::size_t end = _reached ? static_cast<std::size_t>(*_reached - _text.data()) : 0;
    // `try_emplace` leaves an existing entry alone, so a repeated name leads back to its first
    // place and `Add` overwrites the value there. `{"a":1,"b":2,"a":3}` gives `a` 3, then `b` 2.
    // The map also spares a search through the member list for each name.
    const auto [entry, isNew] = object.indexByName.try_emplace(name, Member{members.size(), end});
    if (isNew) {
      members.emplace_back(name, nullptr);
    } else if (_reached) {
      throw FormatError(Format("{0}: \"{1}\" is written a second time; line {2} has it already: keep one",
                               Position(_text, end), name, LineAt(_text, entry->second.end)));
    }
    // Kept with its own container, so it still holds when the value is a nested object with names
    // of its own.
    object.memberIndex = entry->second.index;
    return true;
  }

  // Throws instead of returning false, so that a caller gets to `TakeResult` only with a finished
  // value.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
    std::string message = error.what();
    message.erase(0, message.find(']') + 2);  // The library's own code for the error.
    // What the library last read would repeat the bytes that are not text.
    if (message.find("ill-formed UTF-8") != message.npos)
      message = message.substr(0, message.find(": ")) + ": a byte that is not UTF-8: save the file as UTF-8";
    // A number too large for a double says where it is no more than the nesting does.
    if (!message.starts_with("parse error")) message = Format("{0}: {1}", Position(_text, position), message);
    throw FormatError(message);
  }

 private:
  struct Member {
    std::size_t index;
    /// Where its name ends in the text.
    std::size_t end;
  };
  struct Container {
    Json value;
    std::unordered_map<std::string, Member> indexByName;
    std::size_t memberIndex = 0;
  };

  bool Open(Json container) {
    // Tested before the push: 64 containers may be open and the 65th is refused. Code that
    // recurses over a parsed value, such as `ToLibraryValue`, relies on this bound.
    if (_open.size() == kMaxDepth) {
      // The start event carries no position, so the text is scanned again, which costs time only
      // when it is refused. With 65 opening brackets in a row, `at` is 64 and the message names
      // column 65, the bracket itself.
      const std::size_t at = TooDeepAt(_text);
      throw FormatError(Format("{0}: the text is nested more than {1} deep", Position(_text, at + 1), kMaxDepth));
    }
    _open.push_back({std::move(container)});
    return true;
  }

  bool Close() {
    // Moved out before the pop destroys the container; after the pop, `Add` finds the parent on
    // top.
    Json finished = std::move(_open.back().value);
    _open.pop_back();
    return Add(std::move(finished));
  }

  bool Add(Json value) {
    // With nothing open, the value is the whole text's. In an object it replaces the null that
    // `key` put in as a placeholder, and in an array it goes to the end.
    if (_open.empty()) {
      _result = std::move(value);
    } else if (auto* members = std::get_if<Members>(&_open.back().value._value)) {
      (*members)[_open.back().memberIndex].second = std::move(value);
    } else {
      _open.back().value.Append(std::move(value));
    }
    return true;
  }

  std::string_view _text;
  const char** _reached = nullptr;
  std::vector<Container> _open;
  Json _result;
};

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(float value) : _value(WidenBySpelling(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
// Without this overload a string literal would become `true`, since the built-in conversion from
// pointer to bool ranks above one to a string class. The pointer must not be null.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// `other` is a value of its own by the time the old one goes, so `json = json["a"]` works although
// the source lies inside the target.
Json& Json::operator=(Json other) noexcept {
  _value = std::move(other._value);
  return *this;
}

// Compares the kind as well: the integer 1 and the double 1.0 differ, and so do objects with the
// same members in another order.
bool Json::operator==(const Json& other) const { return _value == other._value; }

Json Json::Parse(std::string_view text) {
  Builder builder(text);
  nlohmann::json::sax_parse(text, &builder);
  return builder.TakeResult();
}

Json Json::ParseStrictly(std::string_view text) {
  // Shared by the iterators, which move it on, and the builder, which reads it when a name has
  // just ended.
  const char* reached = text.data();
  Builder builder(text, &reached);
  nlohmann::json::sax_parse(TracedCharacter(text.data(), &reached),
                            TracedCharacter(text.data() + text.size(), &reached), &builder);
  return builder.TakeResult();
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const FormatError&) {
    // Other exceptions, such as a failed allocation, still reach the caller.
    return std::nullopt;
  }
}

std::string Json::Dump(int indent) const {
  return ToLibraryValue(*this).dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<bool> Json::AsBool() const {
  const auto* flag = std::get_if<bool>(&_value);
  return flag ? std::optional(*flag) : std::nullopt;
}

std::optional<std::int64_t> Json::AsInteger() const {
  const auto* integer = std::get_if<std::int64_t>(&_value);
  return integer ? std::optional(*integer) : std::nullopt;
}

std::optional<double> Json::AsNumber() const {
  // An integer beyond 2^53 may be rounded here.
  if (const auto integer = AsInteger()) return static_cast<double>(*integer);
  const auto* number = std::get_if<double>(&_value);
  return number ? std::optional(*number) : std::nullopt;
}

// Searches from the front, so the first of two equal names is found. The pointer leads into the
// member list and does not outlast a change to it.
const Json* Json::Find(std::string_view name) const {
  const Members* members = AsObject();
  if (!members) return nullptr;
  const auto member = std::ranges::find(*members, name, &Members::value_type::first);
  return member == members->end() ? nullptr : &member->second;
}

const Json& Json::operator[](std::string_view name) const {
  // One shared null that outlives the call, so `json["a"]["b"]` needs no checks in between. Use
  // `Find` to tell a missing member from one that is null.
  static const Json kNull;
  const Json* member = Find(name);
  return member ? *member : kNull;
}

void Json::Set(std::string_view name, Json value) {
  // Whatever other kind of value was here is dropped.
  if (!AsObject()) _value = Members();
  auto& members = std::get<Members>(_value);
  const auto member = std::ranges::find(members, name, &Members::value_type::first);
  if (member == members.end()) {
    members.emplace_back(name, std::move(value));
  } else {
    member->second = std::move(value);
  }
}

void Json::Append(Json item) {
  if (!AsArray()) _value = Array();
  std::get<Array>(_value).push_back(std::move(item));
}

}  // namespace Engine
