#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Ref.h"

// A type lists its fields once, in `void Describe(Engine::Fields& fields)`. That list serves content loading, stored
// files, cloning and animation. A field may be a flag, a number, a text, an enumeration, a vector, a colour, a
// rectangle, `Json`, a `Ref` into the same template, a `std::shared_ptr` to an asset or a record, another described
// record, a `std::vector`, `std::array`, `std::optional` or text-keyed `std::map` of these, or any type with a form of
// its own in `void ReadJson(const FieldReader&)` (and `Json ToJson() const` if it is ever stored).

namespace Engine {

class Fields;
struct Field;

/// What can be done to a value of one type without knowing the type.
struct FieldType {
  const std::type_info& id;
  void (*read)(void* value, const FieldReader& reader);
  Json (*write)(const void* value);
  void (*copy)(void* value, const void* source);
  bool (*isEmpty)(const void* value);
  /// Shows the visitor the fields or items inside the value. Null when it has none.
  void (*visitInside)(void* value, Fields& fields);
  /// Copies of the value share what is inside it.
  bool isShared;
  // Only for references.
  Lifetime (*target)(const void* value);
  bool (*pointAt)(void* value, Object& object);
};

/// One field of one object.
struct Field {
  /// Null when the field is of another type.
  template <typename T>
  T* As() const {
    return type->id == typeid(T) ? static_cast<T*>(value) : nullptr;
  }

  /// Empty for an item of a list.
  std::string_view name;
  void* value;
  const FieldType* type;
};

template <typename T>
const FieldType& FieldTypeOf();

/// The visitor of a type's fields.
class Fields {
 public:
  /// What else is asked of the field just listed. It is checked once the asset has been read whole.
  class Rules {
   public:
    Rules(Fields& fields, const Field& field) : _fields(fields), _field(field) {}

    /// The field must not be left empty. In a stored record it is a key, which an item of a list or a map is known by:
    /// an item that lacks it, or holds it of the wrong kind or empty, is left out.
    const Rules& Required() const {
      _fields.OnRequired(_field);
      return *this;
    }
    /// An empty reference is filled from the component's own object.
    const Rules& OrFromSameObject() const {
      _fields.OnFillFromSameObject(_field);
      return *this;
    }

   private:
    Fields& _fields;
    Field _field;
  };

  template <typename T>
  Rules operator()(std::string_view name, T& value) {
    const Field field{name, &value, &FieldTypeOf<T>()};
    Visit(field);
    return {*this, field};
  }

  /// True on the one visit that checks a freshly loaded asset, after all its fields have been read.
  virtual bool IsValidating() const { return false; }
  /// Refuses the content, with its file and place, when a rule of the type is broken. Does nothing on other visits.
  /// The visit goes on, so that each broken rule is a fault of its own: code after it must not count on it holding.
  virtual void Check(bool /*holds*/, std::string_view /*whatIsWrong*/) {}
  /// Refuses the content as a broken `Check` does: for a rule that can be broken in several places at once, each of
  /// which is a fault of its own.
  virtual void Refuse(std::string_view /*whatIsWrong*/) {}
  /// As `Refuse`, for a fault that is written at another place, such as a file that this asset builds on.
  virtual void RefuseAt(const ContentFault& /*fault*/) {}

  virtual void Visit(const Field& field) = 0;

 protected:
  ~Fields() = default;

  virtual void OnRequired(const Field&) {}
  virtual void OnFillFromSameObject(const Field&) {}
};

template <typename T>
concept Described = requires(T& record, Fields& fields) { record.Describe(fields); };

namespace Detail {

using Describer = void (*)(void* record, Fields& fields);

/// Members named in `reserved` belong to the document rather than to the record.
void ReadRecord(void* record, Describer describe, std::string_view typeName, const FieldReader& reader,
                std::span<const std::string_view> reserved = {});
Json WriteRecord(const void* record, Describer describe);
[[noreturn]] void ThrowNotStorable(std::string_view typeName);

template <typename T>
void DescribeAs(void* record, Fields& fields) {
  static_cast<T*>(record)->Describe(fields);
}

template <typename T, template <typename...> typename Kind>
inline constexpr bool kIs = false;
template <template <typename...> typename Kind, typename... Args>
inline constexpr bool kIs<Kind<Args...>, Kind> = true;

template <typename T>
concept FixedList = std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;
template <typename T>
concept List = kIs<T, std::vector> || FixedList<T>;
template <typename T>
concept SharedAsset = kIs<T, std::shared_ptr> && std::derived_from<typename T::element_type, Asset>;
/// A record that may be absent.
template <typename T>
concept Boxed = kIs<T, std::optional> || (kIs<T, std::shared_ptr> && !SharedAsset<T>);
template <typename T>
concept SelfReading = requires(T& value, const FieldReader& reader) { value.ReadJson(reader); };

template <typename T>
void ReadValue(T& value, const FieldReader& reader);

/// Reads an item of a list or a map. False when the item itself is not of its kind, which a stored file leaves out
/// rather than keep as a blank one (so is an empty object where a record is wanted, and a record without a usable
/// key); an item with another unfit field inside is kept, with the rest of it.
template <typename T>
bool ReadItem(T& item, const FieldReader& reader) {
  const std::size_t told = reader.SkippedCount();
  ReadValue(item, reader);
  return !reader.WasSkippedSince(told);
}

template <typename T>
void ReadList(T& list, const FieldReader& reader) {
  const Json::Array* items = reader.Value().AsArray();
  if (!items) return reader.Expected("a list");
  if constexpr (FixedList<T>) {
    if (items->size() != list.size()) return reader.Expected("a list of " + std::to_string(list.size()));
  } else {
    list.clear();
    list.resize(items->size());
  }
  // Each item is read, and each fault of one told, as the fields of a record are.
  std::vector<ContentFault> faults;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < items->size(); ++i) {
    bool isKept = true;
    KeepFaults(faults, [&] { isKept = ReadItem(list[kept], reader.Item(i)); });
    if (isKept || FixedList<T>) {
      ++kept;
    } else {
      list[kept] = {};
    }
  }
  ThrowFaults(faults);
  if constexpr (!FixedList<T>) list.resize(kept);
}

template <typename T>
void ReadValue(T& value, const FieldReader& reader) {
  if constexpr (SelfReading<T>) {
    value.ReadJson(reader);
  } else if constexpr (Described<T>) {
    ReadRecord(&value, DescribeAs<T>, TypeName<T>(), reader);
  } else if constexpr (requires { reader.Read(value); }) {
    reader.Read(value);
  } else if constexpr (std::is_enum_v<T>) {
    auto number = static_cast<std::int64_t>(value);
    reader.ReadEnum(number, EnumEntries<T>());
    value = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    auto number = static_cast<std::int64_t>(value);
    reader.ReadInteger(number, std::numeric_limits<T>::min(), kMax);
    value = static_cast<T>(number);
  } else if constexpr (List<T>) {
    ReadList(value, reader);
  } else if constexpr (kIs<T, std::map>) {
    const Json::Members* members = reader.Value().AsObject();
    if (!members) return reader.Expected("an object");
    std::vector<ContentFault> faults;
    for (const auto& member : *members) {
      bool isKept = true;
      KeepFaults(faults, [&] { isKept = ReadItem(value[member.first], reader.Entry(member.first)); });
      if (!isKept) value.erase(member.first);
    }
    ThrowFaults(faults);
  } else if constexpr (kIs<T, Ref>) {
    using Target = std::remove_pointer_t<decltype(value.Get())>;
    const auto fits = [](Object& object) { return dynamic_cast<Target*>(&object) != nullptr; };
    value = dynamic_cast<Target*>(reader.ReadReference(fits, TypeName<Target>()));
  } else if constexpr (SharedAsset<T>) {
    using Target = std::remove_const_t<typename T::element_type>;
    const auto fits = [](Asset& asset) { return dynamic_cast<Target*>(&asset) != nullptr; };
    value = std::dynamic_pointer_cast<Target>(
        reader.ReadAsset(fits, TypeName<Target>(), std::const_pointer_cast<Target>(value)));
  } else if constexpr (kIs<T, std::optional>) {
    if (reader.Value().IsNull()) return value.reset();
    ReadValue(value ? *value : value.emplace(), reader);
  } else if constexpr (kIs<T, std::shared_ptr>) {
    // A stored file never yields a missing record, which its readers would all have to check for: there, null is a
    // value of the wrong kind and leaves a record of defaults.
    if (reader.Value().IsNull() && reader.IsStrict()) return value.reset();
    using Record = std::remove_const_t<typename T::element_type>;
    auto record = value ? std::make_shared<Record>(*value) : std::make_shared<Record>();
    ReadValue(*record, reader);
    value = std::move(record);
  } else {
    static_assert(sizeof(T) == 0, "This type cannot be a field: give it a public Describe or ReadJson.");
  }
}

template <typename T>
Json WriteValue(const T& value) {
  if constexpr (requires { value.ToJson(); }) {
    return value.ToJson();
  } else if constexpr (Described<T>) {
    return WriteRecord(&value, DescribeAs<T>);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>) {
    return value;
  } else if constexpr (List<T>) {
    Json items = Json::Array();
    for (const auto& item : value) items.Append(WriteValue(item));
    return items;
  } else if constexpr (kIs<T, std::map>) {
    Json members = Json::Members();
    for (const auto& [name, member] : value) members.Set(name, WriteValue(member));
    return members;
  } else if constexpr (Boxed<T>) {
    return value ? WriteValue(*value) : Json();
  } else {
    ThrowNotStorable(TypeName<T>());
  }
}

template <typename T>
bool IsEmptyValue(const T& value) {
  if constexpr (requires { value.empty(); }) {
    return value.empty();
  } else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, T>) {
    return !value;
  } else {
    return false;
  }
}

template <typename T>
void VisitInside(void* untyped, Fields& fields) {
  T& value = *static_cast<T*>(untyped);
  if constexpr (Described<T>) {
    value.Describe(fields);
  } else if constexpr (List<T>) {
    for (auto& item : value) fields({}, item);
  } else if constexpr (kIs<T, std::map>) {
    for (auto& [name, member] : value) fields(name, member);
  } else if (value) {
    using Record = std::remove_cvref_t<decltype(*value)>;
    if (const auto visit = FieldTypeOf<Record>().visitInside) visit(const_cast<Record*>(&*value), fields);
  }
}

template <typename T>
constexpr FieldType MakeFieldType() {
  FieldType type{
      .id = typeid(T),
      .read = [](void* value, const FieldReader& reader) { ReadValue(*static_cast<T*>(value), reader); },
      .write = [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
      .copy = [](void* value, const void* source) { *static_cast<T*>(value) = *static_cast<const T*>(source); },
      .isEmpty = [](const void* value) { return IsEmptyValue(*static_cast<const T*>(value)); },
      .isShared = kIs<T, std::shared_ptr>,
  };
  if constexpr (Described<T> || List<T> || Boxed<T> || kIs<T, std::map>) type.visitInside = VisitInside<T>;
  if constexpr (kIs<T, Ref>) {
    type.target = [](const void* value) { return static_cast<const T*>(value)->GetLifetime(); };
    type.pointAt = [](void* value, Object& object) {
      T& reference = *static_cast<T*>(value);
      reference = dynamic_cast<decltype(reference.Get())>(&object);
      return static_cast<bool>(reference);
    };
  }
  return type;
}

}  // namespace Detail

template <typename T>
const FieldType& FieldTypeOf() {
  static constexpr FieldType kType = Detail::MakeFieldType<T>();
  return kType;
}

template <typename T>
void FieldReader::Into(T& value) const {
  Detail::ReadValue(value, *this);
}

/// The stored form of a record: its fields by name, enumerations as numbers.
template <typename T>
Json ToJson(const T& value) {
  return Detail::WriteValue(value);
}

/// Reads a stored file or a reply leniently: unknown members are skipped, and missing or unfit ones keep their values.
/// Answers each unfit value, with the file (`file`) and the field, and what it should have been; a missing member is
/// no fault. Null counts as unfit, except for an optional value, whose stored form it is where the value is absent. So
/// does an object that holds members but none of its record's fields, which is another thing than that record, and an
/// empty object or a record whose key (a `Required()` field) is missing, unfit or empty as an item of a list or a map;
/// a field that holds an empty object keeps its fields' values.
template <typename T>
std::vector<SkippedValue> FromJson(const Json& json, T& value, std::string file = {}) {
  std::vector<SkippedValue> skipped;
  const ReadContext context{.file = std::move(file), .isStrict = false, .skipped = &skipped};
  FieldReader(json, context).Into(value);
  return skipped;
}

class Component;

/// The field of a component at a path such as "_color" or "_config.Speed". For animation, which binds it once.
std::optional<Field> FindField(Component& component, std::string_view path);

}  // namespace Engine
