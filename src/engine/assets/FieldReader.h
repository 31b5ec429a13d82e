#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Color32.h"
#include "engine/core/Enum.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

namespace Engine {

class Asset;
class SceneObject;

/// A value of a stored file or a reply that is not of its field's kind, and was skipped.
struct SkippedValue {
  /// The file, as `ReadContext::file` names it.
  std::string file;
  /// The field in it, such as "Inventory.Items[2]"; empty for the whole document.
  std::string field;
  /// What it should have been, as in "a number".
  std::string expected;
  /// The value as written, cut short.
  std::string found;

  /// As it is told: the file, the field, and what the value should have been and was.
  std::string Text() const;
};

/// What the readers of one document share.
struct ReadContext {
  /// The file, as an error should name it, and the place in it of the value that the readers start from, such as an
  /// object of a template.
  std::string file;
  std::string place;
  /// What the fields belong to, such as a component of that object, which their places name after `place`. The faults
  /// of the whole value name it themselves.
  std::string holder;
  /// Content is strict. Stored files and replies are not: what does not fit is skipped and keeps its default.
  bool isStrict = true;
  /// Where not strict, each value that was skipped, so that what was not understood of a stored file need not be lost
  /// unseen.
  std::vector<SkippedValue>* skipped = nullptr;
  /// In a template: its root, and the object whose component is being read.
  SceneObject* root = nullptr;
  SceneObject* object = nullptr;
};

/// One JSON value on its way into a field. It knows where the value stands, so that an error can say so.
class FieldReader {
 public:
  FieldReader(const Json& value, const ReadContext& context) : _value(value), _context(context) {}

  const Json& Value() const { return _value; }
  const ReadContext& Context() const { return _context; }
  bool IsStrict() const { return _context.isStrict; }

  // The readers of the parts refer to this one, and must not outlive it.
  FieldReader Member(std::string_view name) const { return {_value[name], *this, name, 0, false}; }
  /// A member of a map, which is an item of it rather than a field.
  FieldReader Entry(std::string_view key) const { return {_value[key], *this, key, 0, true}; }
  FieldReader Item(std::size_t index) const { return {_value.AsArray()->at(index), *this, {}, index, true}; }
  /// Whether the value is an item of a list or a map, rather than a field or a whole document.
  bool IsItem() const { return _isItem; }

  /// The file, the object and the field.
  std::string Place() const;
  /// The object and the field, without the file.
  std::string PlaceInFile() const;
  /// A fault of this value, with its file and place.
  ContentFault Fault(std::string reason) const { return {_context.file, PlaceInFile(), std::move(reason)}; }
  /// Throws a `ContentError` of `Fault(reason)`.
  [[noreturn]] void Fail(std::string_view reason) const;
  /// Says what the value should have been, as in "a number": fails when strict, and otherwise notes the value as
  /// skipped. Null is a value of the wrong kind like any other: a field that is left out is never read at all. A
  /// strict fault ends with `why`, where it is given.
  void Expected(std::string_view what, std::string_view why = {}) const;
  /// How many values have been skipped so far; always 0 when strict.
  std::size_t SkippedCount() const { return _context.skipped ? _context.skipped->size() : 0; }
  /// Whether this value itself, rather than one inside it, has been skipped since there were `count`.
  bool WasSkippedSince(std::size_t count) const;

  /// Reads the value into anything that can be a field. Defined in "engine/assets/Fields.h".
  template <typename T>
  void Into(T& value) const;

  void Read(bool& value) const;
  void Read(float& value) const;
  void Read(double& value) const;
  void Read(std::string& value) const;
  void Read(Json& value) const { value = _value; }
  /// [x, y], or one number for both.
  void Read(Vector2& value) const;
  void Read(Vector2Int& value) const;
  void Read(Vector3& value) const;
  /// [x, y, width, height].
  void Read(Rect& value) const;
  /// What `Color::Parse` takes, or [r, g, b, a].
  void Read(Color& value) const;
  void Read(Color32& value) const;
  void ReadInteger(std::int64_t& value, std::int64_t min, std::int64_t max) const;
  /// A name, or a list of names of flags; in a stored file, the number.
  void ReadEnum(std::int64_t& value, std::span<const EnumEntry> entries) const;
  /// Follows a path to an object of the same template, or to the component of it that `fits`. Null for null.
  Object* ReadReference(bool (*fits)(Object&), std::string_view wanted) const;
  /// Null for null. An asset written in place starts as a copy of `current`, as any record does.
  std::shared_ptr<Asset> ReadAsset(bool (*fits)(Asset&), std::string_view wanted,
                                   std::shared_ptr<Asset> current = nullptr) const;

 private:
  FieldReader(const Json& value, const FieldReader& parent, std::string_view name, std::size_t index, bool isItem)
      : _value(value), _context(parent._context), _parent(&parent), _name(name), _index(index), _isItem(isItem) {}

  std::string FieldPath() const;
  bool ReadNumbers(std::span<float> numbers) const;

  const Json& _value;
  const ReadContext& _context;
  const FieldReader* _parent = nullptr;
  std::string_view _name;
  std::size_t _index = 0;
  bool _isItem = false;
};

/// ` (did you mean "..."?)` when one of the candidates is close to the word, otherwise nothing.
std::string SuggestSpelling(std::string_view word, std::span<const std::string_view> candidates);

}  // namespace Engine
