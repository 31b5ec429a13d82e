#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"

namespace Engine {

class Component;
class ContentCheck;
class FieldReader;
class ObjectTemplate;

/// Loads the content folder's assets by key, strictly: every mistake is a `ContentError`.
///
/// The key of a JSON file is its name without the extension, which is unique over the whole folder; some of the folders
/// above it may be put in front. The key of any other file is its path, as in "art/ui/Button.svg".
class AssetLibrary {
 public:
  static AssetLibrary& Current();

  AssetLibrary(std::filesystem::path folder, TypeRegistry types);

  bool Contains(std::string_view key) const { return FindEntry(key) != nullptr; }

  /// Loads at once, or shares the asset if somebody still holds it.
  std::shared_ptr<Asset> Load(std::string_view key);

  template <typename T>
  std::shared_ptr<T> Load(std::string_view key) {
    auto asset = std::dynamic_pointer_cast<T>(Load(key));
    if (!asset) ThrowWrongType(key, TypeName<T>());
    return asset;
  }

  /// Loads what a field holds: a key, or an asset or template written in place. `defaultType` serves for one written in
  /// place without a "type". One written in place without a "base" changes a copy of `current`, the asset that the
  /// field held so far, if that is of its type.
  std::shared_ptr<Asset> Read(const FieldReader& reader, std::string_view defaultType,
                              std::shared_ptr<Asset> current = nullptr);
  /// Fails the reader unless its value is the key of a file.
  void Require(const FieldReader& reader) { EntryNamedBy(reader); }
  /// While the whole content is checked, refuses the key that the reader holds unless the asset it names `fits`. The
  /// asset is judged once every file is read, so that a key read lazily loads nothing early and makes no cycle.
  void RequireKind(const FieldReader& reader, bool (*fits)(Asset&), std::string_view wanted,
                   std::string (*heldOff)(Asset&) = nullptr);
  /// A template that others build on, and those of its components with a field that did not read.
  struct BaseRead {
    std::shared_ptr<ObjectTemplate> asset;
    std::vector<const Component*> unread;
  };
  /// Loads a template for another to build on, at `place` of the file being read. Unlike `Load`, this lets it leave
  /// required fields empty. While the whole content is checked, the faults of its fields are told under its own file,
  /// and the template is built on all the same.
  const BaseRead& LoadBase(const FieldReader& reader, const std::string& place);

  const TypeRegistry& Types() const { return _types; }
  const std::filesystem::path& Folder() const { return _folder; }
  std::vector<std::string> Keys() const;
  /// The keys of the assets that somebody holds now.
  std::vector<std::string> LoadedKeys() const;
  /// Every key that other content has named so far. After `Check`, that includes what a file that does not read names
  /// beyond its fault.
  const std::set<std::string>& ReferencedKeys() const { return _referencedKeys; }
  /// A file as the folder was named to the library, for messages.
  std::string PlaceOf(std::string_view path) const;
  /// The file of a key, as `PlaceOf` gives it; empty for a key that names none.
  std::string FileOf(std::string_view key) const;

  /// Reads every file and follows every reference, as a run does before its first screen (`ContentCheck`). Answers
  /// each fault once; none for sound content.
  std::vector<ContentFault> Check();
  bool IsChecking() const { return _check != nullptr; }

 private:
  friend class ContentCheck;

  struct Entry {
    std::string key;
    std::string path;
    mutable std::weak_ptr<Asset> asset;
  };

  /// A base that a file builds on, and the place in the file of what is built on it: the whole file, a child or an
  /// asset written in place. Unknown for a file that does not read.
  struct BaseUse {
    const Entry* base;
    std::optional<std::string> place;

    auto operator<=>(const BaseUse&) const = default;
  };

  class Loading;

  [[noreturn]] void ThrowWrongType(std::string_view key, std::string_view wanted);
  const Entry* FindEntry(std::string_view key) const;
  std::string DescribeMissing(std::string_view key) const;
  const Entry& EntryNamedBy(const FieldReader& reader);
  const Entry& BaseNamedBy(const FieldReader& reader, const std::string& place);
  /// Counts as named every key that the file's text holds, and as its bases those written as a "base": reading it
  /// stopped at its first fault.
  void NoteKeysNamedIn(const Entry& entry);
  template <typename Use>
  auto WithDocument(const Entry& entry, Use use);
  std::shared_ptr<Asset> LoadEntry(const Entry& entry);
  Json ParseDocument(const Entry& entry) const;
  bool IsTemplate(const FieldReader& document);
  void ReadRecord(const FieldReader& document, std::string_view defaultType, std::shared_ptr<Asset>& asset);
  std::shared_ptr<Asset> ReadDocument(const FieldReader& document, std::string_view defaultType,
                                      const std::shared_ptr<Asset>& current = nullptr);
  /// Null for a type that content cannot name.
  std::shared_ptr<Asset> CopyOf(Asset& source) const;

  std::filesystem::path _folder;
  TypeRegistry _types;
  std::map<std::string, Entry, std::less<>> _entries;
  std::vector<const Entry*> _loading;
  /// The templates built on during the load under way, so that each is parsed once.
  std::map<const Entry*, BaseRead> _basesRead;
  /// The check under way, which keeps the documents that it has read; null when none is. The templates built on are
  /// kept in `_basesRead` meanwhile.
  ContentCheck* _check = nullptr;
  std::set<std::string> _referencedKeys;
  /// The bases that each file has named, and where.
  std::map<const Entry*, std::set<BaseUse>> _basesOf;
};

template <typename T>
std::shared_ptr<T> LoadAsset(std::string_view key) {
  return AssetLibrary::Current().Load<T>(key);
}

}  // namespace Engine
