/*
 * Turns one JSON value into a plain number, text, vector, colour, enumeration, object reference or
 * asset, and words the fault when it does not fit. Readers form a chain through `_parent`, up to
 * the one built from the shared `ReadContext`, and a value's path is put together by walking that
 * chain. A value of the wrong kind ends in `Expected`, which throws for strict content, but
 * otherwise adds to the shared skipped list and returns. The templates of Fields.h call in here
 * for the basic kinds, and compare that list before and after an item to decide whether to keep
 * it.
 */
#include "engine/assets/FieldReader.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <numeric>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Fields.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Counts the single-letter insertions, removals and replacements that turn one word into the
// other, ignoring case: "Colour" and "color" are 1 apart. One row is enough: `row[i]` is the
// distance from the letters of `a` read so far to the first `i` letters of `b`.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  const auto differ = [](unsigned char x, unsigned char y) { return std::tolower(x) != std::tolower(y); };
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : a) {
    std::size_t diagonal = row[0]++;
    for (std::size_t i = 1; i < row.size(); ++i) {
      // The old `row[i]` must be saved as it is overwritten, since it is the diagonal neighbour of
      // the next column.
      diagonal = std::exchange(row[i], std::min({row[i] + 1, row[i - 1] + 1, diagonal + differ(letter, b[i - 1])}));
    }
  }
  return row.back();
}

// Guards the narrowing casts below, as a double beyond the range of float has no defined result
// there. 1e39 is a valid number but is refused.
bool FitsFloat(std::optional<double> number) {
  return number && std::abs(*number) <= std::numeric_limits<float>::max();
}

}  // namespace

std::string SuggestSpelling(std::string_view word, std::span<const std::string_view> candidates) {
  const auto distance = [word](std::string_view candidate) { return EditDistance(word, candidate); };
  const auto nearest = std::ranges::min_element(candidates, {}, distance);
  // The allowed distance grows with the word: 2 for up to 8 letters, 4 for 12. The test for
  // `end()` comes first because there may be no candidates.
  const bool isClose = nearest != candidates.end() && distance(*nearest) <= std::max<std::size_t>(2, word.size() / 3);
  return isClose ? Format(" (did you mean \"{0}\"?)", *nearest) : "";
}

// The topmost reader adds nothing, and an empty name marks a list item, so the third item of a
// document that is itself a list is "[2]".
std::string FieldReader::FieldPath() const {
  if (!_parent) return {};
  const std::string above = _parent->FieldPath();
  if (_name.empty()) return Format("{0}[{1}]", above, _index);
  return above.empty() ? std::string(_name) : Format("{0}.{1}", above, _name);
}

std::string FieldReader::Place() const {
  std::string inFile = PlaceInFile();
  if (_context.file.empty() || inFile.empty()) return _context.file.empty() ? inFile : _context.file;
  return _context.file + ": " + inFile;
}

// With the place "Door", the holder "Collider" and the field "size", this gives "Door: Collider:
// size". Empty parts leave no separator behind.
std::string FieldReader::PlaceInFile() const {
  if (!_parent) return _context.place;
  std::string place = _context.place;
  for (const std::string& part : {_context.holder, FieldPath()}) {
    if (!part.empty()) place.append(place.empty() ? "" : ": ").append(part);
  }
  return place;
}

// Throws even where reading is lenient, unlike `Expected`.
void FieldReader::Fail(std::string_view reason) const { throw ContentError(Fault(std::string(reason))); }

// Can return normally, so callers must leave at once without using the value; that is how a field
// keeps its default.
void FieldReader::Expected(std::string_view what, std::string_view why) const {
  constexpr std::size_t kLongestQuote = 60;
  std::string found = _value.Dump().substr(0, kLongestQuote);
  if (IsStrict()) Fail(Format("expected {0}, not {1}{2}", what, found, why.empty() ? "" : Format(": {0}", why)));
  if (_context.skipped) _context.skipped->push_back({_context.file, FieldPath(), std::string(what), std::move(found)});
}

// `count` is an earlier `SkippedCount()`. The list only grows, so what lies beyond that index was
// skipped since then.
bool FieldReader::WasSkippedSince(std::size_t count) const {
  if (!_context.skipped) return false;
  // What is inside this value lies further down, on a longer path.
  const std::string field = FieldPath();
  return std::any_of(_context.skipped->begin() + static_cast<std::ptrdiff_t>(count), _context.skipped->end(),
                     [&](const SkippedValue& skipped) { return skipped.field == field; });
}

std::string SkippedValue::Text() const {
  std::string text;
  for (const std::string& part : {file, field}) {
    if (!part.empty()) text.append(part).append(": ");
  }
  return text + Format("expected {0}, not {1}", expected, found);
}

void FieldReader::Read(bool& value) const {
  if (!_value.AsBool()) return Expected("true or false");
  value = *_value.AsBool();
}

void FieldReader::Read(float& value) const {
  if (!FitsFloat(_value.AsNumber())) return Expected("a number");
  value = static_cast<float>(*_value.AsNumber());
}

void FieldReader::Read(double& value) const {
  if (!_value.AsNumber()) return Expected("a number");
  value = *_value.AsNumber();
}

void FieldReader::Read(std::string& value) const {
  if (!_value.AsString()) return Expected("a text");
  value = *_value.AsString();
}

// False means only that the value is not a list of the right length. An unfit item reports itself:
// read leniently into zeros, [1, "a", 3] gives 1, 0, 3 and still answers true.
bool FieldReader::ReadNumbers(std::span<float> numbers) const {
  const Json::Array* items = _value.AsArray();
  if (!items || items->size() != numbers.size()) return false;
  for (std::size_t i = 0; i < numbers.size(); ++i) Item(i).Read(numbers[i]);
  return true;
}

void FieldReader::Read(Vector2& value) const {
  if (FitsFloat(_value.AsNumber())) {
    value.x = value.y = static_cast<float>(*_value.AsNumber());
  } else if (float xy[2]{}; ReadNumbers(xy)) {
    value = {xy[0], xy[1]};
  } else {
    Expected("[x, y]");
  }
}

void FieldReader::Read(Vector2Int& value) const {
  // Starting from the current numbers lets a lenient reading keep x when only y is unfit.
  std::array<int, 2> xy{value.x, value.y};
  Into(xy);
  value = {xy[0], xy[1]};
}

void FieldReader::Read(Vector3& value) const {
  float xyz[3]{};
  if (!ReadNumbers(xyz)) return Expected("[x, y, z]");
  value = {xyz[0], xyz[1], xyz[2]};
}

void FieldReader::Read(Rect& value) const {
  float numbers[4]{};
  if (!ReadNumbers(numbers)) return Expected("[x, y, width, height]");
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void FieldReader::Read(Color& value) const {
  if (float rgba[4]{}; ReadNumbers(rgba)) {
    value = {rgba[0], rgba[1], rgba[2], rgba[3]};
  } else if (const auto color = _value.AsString() ? Color::Parse(*_value.AsString()) : std::nullopt) {
    value = *color;
  } else {
    Expected("a colour such as \"#rrggbb\"");
  }
}

void FieldReader::Read(Color32& value) const {
  // Starts from the current colour, because the result is assigned back even when the value was
  // skipped.
  Color color = value.ToColor();
  Read(color);
  value = Color32::From(color);
}

// Both bounds are allowed. `ReadValue` passes the limits of the field's own type, so its cast back
// cannot overflow: 256 for an 8-bit unsigned field is refused here.
void FieldReader::ReadInteger(std::int64_t& value, std::int64_t min, std::int64_t max) const {
  const auto integer = _value.AsInteger();
  if (!integer || *integer < min || *integer > max) return Expected(Format("a whole number from {0} to {1}", min, max));
  value = *integer;
}

void FieldReader::ReadEnum(std::int64_t& value, std::span<const EnumEntry> entries) const {
  if (!IsStrict()) {
    const auto number = _value.AsInteger();
    if (number && std::ranges::find(entries, *number, &EnumEntry::value) != entries.end()) {
      value = *number;
      return;
    }
    std::string numbers;
    for (const EnumEntry& entry : entries)
      numbers.append(numbers.empty() ? "" : ", ").append(std::to_string(entry.value));
    return Expected("one of " + numbers);
  }

  // The flags replace the field's default rather than add to it: names worth 1 and 4 give 5, and
  // an empty list gives 0.
  if (const Json::Array* flags = _value.AsArray()) {
    value = 0;
    for (std::size_t i = 0; i < flags->size(); ++i) {
      std::int64_t flag = 0;
      Item(i).ReadEnum(flag, entries);
      value |= flag;
    }
    return;
  }

  std::string names;
  for (const EnumEntry& entry : entries) {
    if (_value.AsString() && *_value.AsString() == entry.name) {
      value = entry.value;
      return;
    }
    names.append(names.empty() ? "" : ", ").append(entry.name);
  }
  Expected("one of " + names);
}

Object* FieldReader::ReadReference(bool (*fits)(Object&), std::string_view wanted) const {
  if (_value.IsNull()) return nullptr;
  if (!_context.root) Fail("only a template can refer to an object");
  std::string text;
  Read(text);

  // Without a colon the whole text is the path. "Door:Hinge" splits into the object "Door" and its
  // component "Hinge"; a path that starts with a dot is sought from the object being read, others
  // from the root.
  const std::size_t colon = std::min(text.find(':'), text.size());
  const std::string_view path = std::string_view(text).substr(0, colon);
  const Ref<SceneObject> object = (path.starts_with('.') ? _context.object : _context.root)->Find(path);
  if (!object) Fail(Format("there is no object \"{0}\"", path));

  if (colon < text.size()) {
    const std::string_view name = std::string_view(text).substr(colon + 1);
    Component* named = TemplateReader::FindComponent(*object, name);
    // A named component must fit itself; no other component of the object is tried in its place.
    if (!named || !fits(*named)) Fail(Format("\"{0}\" has no {1} that is a {2}", path, name, wanted));
    return named;
  }
  // The object comes before its components, and of several components that fit, the first in their
  // order is taken.
  if (fits(*object)) return object.Get();
  for (const auto& component : object->Components()) {
    if (fits(*component)) return component.get();
  }
  Fail(Format("\"{0}\" has no {1}", path, wanted));
}

std::shared_ptr<Asset> FieldReader::ReadAsset(bool (*fits)(Asset&), std::string_view wanted,
                                              std::shared_ptr<Asset> current) const {
  if (_value.IsNull()) return nullptr;
  auto asset = AssetLibrary::Current().Read(*this, wanted, std::move(current));
  // For strict content this throws, so the cast in `ReadValue` then receives only an asset that
  // fits.
  if (!fits(*asset)) Expected(WithArticle(wanted));
  return asset;
}

}  // namespace Engine
