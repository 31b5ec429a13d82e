#include "engine/assets/Fields.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

template <typename OnField>
class Visitor final : public Fields {
 public:
  explicit Visitor(OnField onField) : _onField(std::move(onField)) {}
  void Visit(const Field& field) override { _onField(field); }

 private:
  OnField _onField;
};

/// Reads a record's fields from the members of its object, and notes the first key that does not hold: a required
/// field that is missing, of the wrong kind or empty, which a stored item of a list or a map is known by.
class RecordReader final : public Fields {
 public:
  RecordReader(const FieldReader& reader, std::span<const std::string_view> reserved)
      : known(reserved.begin(), reserved.end()), _reader(reader) {}

  void Visit(const Field& field) override {
    known.push_back(field.name);
    _isLastRead = false;
    if (!_reader.Value().Find(field.name)) return;
    const FieldReader member = _reader.Member(field.name);
    const std::size_t told = member.SkippedCount();
    const std::size_t faultCount = faults.size();
    KeepFaults(faults, [&] { field.type->read(field.value, member); });
    _isLastRead = !member.WasSkippedSince(told) && faults.size() == faultCount;
  }

  std::vector<std::string_view> known;
  std::string_view unfitKey;
  /// Of a strict reading: every field is read, so that each one that is wrong is told, as a compiler tells every
  /// mistake of a file.
  std::vector<ContentFault> faults;

 private:
  void OnRequired(const Field& field) override {
    if (unfitKey.empty() && (!_isLastRead || field.type->isEmpty(field.value))) unfitKey = field.name;
  }

  const FieldReader& _reader;
  bool _isLastRead = false;
};

std::optional<Field> FindInside(void* record, Detail::Describer describe, std::string_view path) {
  const std::string_view name = path.substr(0, path.find('.'));
  std::optional<Field> found;
  Visitor finder([&](const Field& field) {
    if (field.name == name) found = field;
  });
  describe(record, finder);

  if (!found || name.size() == path.size()) return found;
  if (!found->type->visitInside) return std::nullopt;
  return FindInside(found->value, found->type->visitInside, path.substr(name.size() + 1));
}

}  // namespace

void Detail::ReadRecord(void* record, Describer describe, std::string_view typeName, const FieldReader& reader,
                        std::span<const std::string_view> reserved) {
  const Json::Members* members = reader.Value().AsObject();
  if (!members) return reader.Expected(Format("an object with the fields of {0}", typeName));

  RecordReader fieldsReader(reader, reserved);
  describe(record, fieldsReader);
  const std::vector<std::string_view>& known = fieldsReader.known;

  if (!reader.IsStrict()) {
    // Members that are all unknown make another thing, not this record with every field left out. So does no member
    // at all in an item, which would otherwise stay in its list for good as a blank one, since a record is always
    // written with its fields; a field that holds an empty object merely keeps its defaults. An item whose key is
    // missing, unfit or empty would stand for another item, or for none.
    const auto isKnown = [&](const auto& member) { return std::ranges::find(known, member.first) != known.end(); };
    if (members->empty() ? reader.IsItem() : std::ranges::none_of(*members, isKnown)) {
      reader.Expected(Format("an object with the fields of {0}", typeName));
    } else if (reader.IsItem() && !fieldsReader.unfitKey.empty()) {
      reader.Expected(Format("an object with the fields of {0} and a usable \"{1}\"", typeName, fieldsReader.unfitKey));
    }
    return;
  }
  std::vector<ContentFault>& faults = fieldsReader.faults;
  for (const auto& [name, value] : *members) {
    if (std::ranges::find(known, name) != known.end()) continue;
    faults.push_back(reader.Fault(Format("{0} has no field \"{1}\"{2}", typeName, name, SuggestSpelling(name, known))));
  }
  ThrowFaults(faults);
}

Json Detail::WriteRecord(const void* record, Describer describe) {
  Json::Members members;
  Visitor writer([&](const Field& field) { members.emplace_back(field.name, field.type->write(field.value)); });
  describe(const_cast<void*>(record), writer);  // One list serves both directions; this visitor changes nothing.
  return members;
}

void Detail::ThrowNotStorable(std::string_view typeName) {
  throw InvalidOperationError(Format("A {0} cannot be written as JSON.", typeName));
}

std::optional<Field> FindField(Component& component, std::string_view path) {
  return FindInside(&component, Detail::DescribeAs<Component>, path);
}

}  // namespace Engine
