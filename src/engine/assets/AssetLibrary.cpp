/*
 * Indexes the content folder by key once, at construction, and then turns keys and JSON values
 * into shared assets. A load reuses an asset that is still held; otherwise it hands the file to
 * the loader of its extension or parses it as JSON, which becomes a template, a record or, for a
 * bare key, another entry's asset. JSON files are read inside a `Loading` mark, and the stack of
 * marks reveals cycles and shows when the outermost read ends. While a `ContentCheck` is attached,
 * parsed documents and bases are kept until it is done.
 */
#include "engine/assets/AssetLibrary.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateReader.h"
#include "engine/assets/Validator.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/JsonScanner.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

constexpr std::string_view kJsonExtension = ".json";

// Lets a lambda receive the fields that `Describe` lists; `CopyOf` uses it once to collect them
// and once to write them.
template <typename OnField>
class FieldVisitor final : public Fields {
 public:
  explicit FieldVisitor(OnField onField) : _onField(std::move(onField)) {}
  void Visit(const Field& field) override { _onField(field); }

 private:
  OnField _onField;
};

}  // namespace

/// Marks a file as being read, so that one which leads back to itself is refused.
class AssetLibrary::Loading {
 public:
  Loading(AssetLibrary& library, const Entry& entry) : _library(library) {
    std::vector<const Entry*>& loading = _library._loading;
    // Comparing addresses works because the entries live in a `std::map`, which does not move its
    // nodes.
    if (const auto first = std::ranges::find(loading, &entry); first != loading.end()) {
      // Told from its first key on, under the file that leads back to it, so that it reads the same whichever file of
      // it is read first.
      std::vector<const Entry*> steps(first, loading.end());
      // If c, a and b are being read and b leads back to c, this gives a, b, c: the message is "a
      // -> b -> c -> a", told under c.
      std::ranges::rotate(steps, std::ranges::min_element(steps, {}, &Entry::key));
      std::string cycle;
      for (const Entry* step : steps) cycle += step->key + " -> ";
      throw ContentError(
          ContentFault{_library.PlaceOf(steps.back()->path), {}, Format("a cycle: {0}{1}", cycle, steps.front()->key)});
    }
    // Comes after the throw, because a constructor that throws gets no destructor call, and so no
    // `pop_back` to match.
    loading.push_back(&entry);
  }

  ~Loading() {
    _library._loading.pop_back();
    // A reference from `LoadBase` therefore lasts only until the outermost read ends, or until the
    // end of the check.
    if (_library._loading.empty() && !_library._check) _library._basesRead.clear();
  }

 private:
  AssetLibrary& _library;
};

AssetLibrary& AssetLibrary::Current() { return Runtime::Current().GetAssets(); }

AssetLibrary::AssetLibrary(std::filesystem::path folder, TypeRegistry types)
    : _folder(std::move(folder)), _types(std::move(types)) {
  std::error_code error;
  const std::filesystem::recursive_directory_iterator files(_folder, error);
  if (error)
    throw ContentError(Format("The content folder {0} cannot be read: {1}", _folder.string(), error.message()));

  for (const auto& file : files) {
    if (!file.is_regular_file()) continue;
    const std::string path = file.path().lexically_relative(_folder).generic_string();
    const bool isJson = path.ends_with(kJsonExtension);
    if (!isJson && !_types.FindFileLoader(file.path().extension())) continue;

    const std::string key = isJson ? file.path().stem().string() : path;
    // `try_emplace` keeps the earlier entry, so a/Home.json and b/Home.json, both with the key
    // "Home", are told apart by their paths.
    if (const auto [other, isNew] = _entries.try_emplace(key, Entry{key, path}); !isNew) {
      throw ContentError(
          ContentFault{PlaceOf(path), {}, Format("has the same name as {0}; rename one", PlaceOf(other->second.path))});
    }
  }
}

std::shared_ptr<Asset> AssetLibrary::Load(std::string_view key) {
  const Entry* entry = FindEntry(key);
  if (!entry) throw ContentError(DescribeMissing(key));
  return LoadEntry(*entry);
}

std::shared_ptr<Asset> AssetLibrary::Read(const FieldReader& reader, std::string_view defaultType,
                                          std::shared_ptr<Asset> current) {
  return reader.Value().AsObject() ? ReadDocument(reader, defaultType, current) : LoadEntry(EntryNamedBy(reader));
}

template <typename Use>
auto AssetLibrary::WithDocument(const Entry& entry, Use use) {
  const Loading loading(*this, entry);
  std::optional<Json> parsed;
  // Outside a check the document lives in `parsed`, on this stack frame, so `use` must not let the
  // reader or anything that points into the JSON outlive the call.
  const Json* json = _check ? &_check->Document(entry) : &parsed.emplace(ParseDocument(entry));
  const ReadContext context{.file = PlaceOf(entry.path)};
  const FieldReader document(*json, context);
  return use(document);
}

const AssetLibrary::BaseRead& AssetLibrary::LoadBase(const FieldReader& reader, const std::string& place) {
  // Looked up before the cache, so that each file building on this base is noted in `_basesOf`,
  // even when the base itself was read earlier.
  const Entry& entry = BaseNamedBy(reader, place);
  if (const auto loaded = _basesRead.find(&entry); loaded != _basesRead.end()) return loaded->second;
  TemplateReader::Base base = WithDocument(entry, [&](const FieldReader& document) {
    if (document.Value().Find("type")) reader.Fail(Format("\"{0}\" is not a template", entry.key));
    return TemplateReader::ReadBase(document);
  });
  // A normal load stops at the base's faults; during a check they are reported and the base is
  // kept in spite of them.
  if (!_check) ThrowFaults(base.faults);
  for (const ContentFault& fault : base.faults) _check->TellOfBase(fault, entry);
  return _basesRead[&entry] = {std::make_shared<ObjectTemplate>(std::move(base.root)), std::move(base.unread)};
}

void AssetLibrary::RequireKind(const FieldReader& reader, bool (*fits)(Asset&), std::string_view wanted,
                               std::string (*heldOff)(Asset&)) {
  if (!_check || _loading.empty()) return;
  const std::string* key = reader.Value().AsString();
  // A key that names nothing is passed over here; `Require` is what refuses it.
  const Entry* named = key ? FindEntry(*key) : nullptr;
  // Under the file that the check is reading, which may build on the one that holds the key.
  if (named) _check->WantKind(reader, *named, *_loading.front(), fits, wanted, heldOff);
}

std::string AssetLibrary::PlaceOf(std::string_view path) const { return (_folder / path).generic_string(); }

std::string AssetLibrary::FileOf(std::string_view key) const {
  const Entry* entry = FindEntry(key);
  return entry ? PlaceOf(entry->path) : std::string();
}

std::vector<ContentFault> AssetLibrary::Check() {
  ContentCheck check(*this);
  return check.Run();
}

void AssetLibrary::NoteKeysNamedIn(const Entry& entry) {
  if (!entry.path.ends_with(kJsonExtension)) return;
  std::ifstream file(_folder / entry.path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  // Goes through tokens instead of parsing, so a file with broken JSON can still give up its keys.
  // A string counts if it resolves to an entry, whichever member holds it.
  JsonScanner scanner(text);
  while (const auto token = scanner.Next()) {
    if (token->kind != JsonScanner::Kind::String) continue;
    const Entry* named = FindEntry(token->value);
    if (!named) continue;
    _referencedKeys.insert(named->key);
    // One that it builds on is a base still: read alone, it may lack what the file would have given it.
    if (token->member == "base") _basesOf[&entry].insert({named, std::nullopt});
  }
}

std::vector<std::string> AssetLibrary::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : _entries) keys.push_back(key);
  return keys;
}

std::vector<std::string> AssetLibrary::LoadedKeys() const {
  std::vector<std::string> keys = Keys();
  std::erase_if(keys, [this](const std::string& key) { return FindEntry(key)->asset.expired(); });
  return keys;
}

void AssetLibrary::ThrowWrongType(std::string_view key, std::string_view wanted) {
  // The key must name an entry, as it does after a successful `Load`; the result of `FindEntry` is
  // not tested.
  throw ContentError(ContentFault{PlaceOf(FindEntry(key)->path), {}, Format("is not {0}", WithArticle(wanted))});
}

const AssetLibrary::Entry* AssetLibrary::FindEntry(std::string_view key) const {
  if (const auto found = _entries.find(key); found != _entries.end()) return &found->second;
  const auto byName = _entries.find(key.substr(key.rfind('/') + 1));
  if (byName == _entries.end()) return nullptr;
  // For screens/ui/Home.json, "ui/Home" passes, as "/screens/ui/Home.json" ends with
  // "/ui/Home.json". The slash in front makes folder names match whole, so "i/Home" fails.
  const bool foldersMatch = ("/" + byName->second.path).ends_with(Format("/{0}{1}", key, kJsonExtension));
  return foldersMatch ? &byName->second : nullptr;
}

const AssetLibrary::Entry& AssetLibrary::EntryNamedBy(const FieldReader& reader) {
  std::string key;
  reader.Read(key);
  const Entry* entry = FindEntry(key);
  if (!entry) reader.Fail(DescribeMissing(key));
  // Stores the entry's own key rather than the spelling used, so "ui/Home" and "Home" count as one
  // reference.
  _referencedKeys.insert(entry->key);
  return *entry;
}

const AssetLibrary::Entry& AssetLibrary::BaseNamedBy(const FieldReader& reader, const std::string& place) {
  const Entry& base = EntryNamedBy(reader);
  // The innermost mark is the file that builds on the base, so this has to run before the base
  // gets a mark of its own. Null stands for a use outside any file being read.
  _basesOf[_loading.empty() ? nullptr : _loading.back()].insert({&base, place});
  return base;
}

std::string AssetLibrary::DescribeMissing(std::string_view key) const {
  std::vector<std::string_view> keys;
  for (const auto& entry : _entries) keys.push_back(entry.first);
  return Format("there is no asset \"{0}\"{1}", key, SuggestSpelling(key, keys));
}

std::shared_ptr<Asset> AssetLibrary::LoadEntry(const Entry& entry) {
  std::shared_ptr<Asset> asset = entry.asset.lock();
  if (asset) return asset;

  const std::filesystem::path file = _folder / entry.path;
  if (const auto* load = _types.FindFileLoader(file.extension())) {
    try {
      asset = (*load)(file);
    } catch (const ContentError& error) {
      // A loader knows the place in the file, such as a line, and the library the file.
      std::vector<ContentFault> faults = error.Faults();
      for (ContentFault& fault : faults) fault.file = PlaceOf(entry.path);
      throw ContentError(std::move(faults));
    } catch (const std::exception& error) {
      throw ContentError(ContentFault{PlaceOf(entry.path), {}, error.what()});
    }
  } else {
    // A file that holds just a key is another name for that asset.
    asset = WithDocument(entry, [this](const FieldReader& document) { return Read(document, {}); });
  }
  // An asset reached through a file that holds just a key already has the key of its real file and
  // keeps it; both entries then share the one object.
  if (asset->_key.empty()) asset->_key = entry.key;
  // Set only after success, so a load that threw is tried afresh the next time. The weak pointer
  // leaves the lifetime to the holders.
  entry.asset = asset;
  return asset;
}

Json AssetLibrary::ParseDocument(const Entry& entry) const {
  const std::ifstream file(_folder / entry.path);
  if (!file) throw ContentError(ContentFault{PlaceOf(entry.path), {}, "cannot be read"});
  std::ostringstream text;
  text << file.rdbuf();
  // True for a file of no characters as well as for one of nothing but blanks.
  if (text.str().find_first_not_of(" \t\r\n") == std::string::npos) {
    throw ContentError(ContentFault{PlaceOf(entry.path), {}, "the file is empty: write the asset in it, or delete it"});
  }
  try {
    return Json::ParseStrictly(text.str());
  } catch (const FormatError& error) {
    throw ContentError(ContentFault{PlaceOf(entry.path), {}, error.what()});
  }
}

std::shared_ptr<Asset> AssetLibrary::ReadDocument(const FieldReader& document, std::string_view defaultType,
                                                  const std::shared_ptr<Asset>& current) {
  // Without a default type the document decides; with one, only `ObjectTemplate` leads to a
  // template, and any other to a record.
  if (defaultType.empty() ? IsTemplate(document) : defaultType == TypeName<ObjectTemplate>()) {
    return std::make_shared<ObjectTemplate>(TemplateReader::Read(document));
  }
  std::shared_ptr<Asset> asset;
  const Json* type = document.Value().Find("type");
  const std::string* typeName = type ? type->AsString() : nullptr;
  const Asset* held = current.get();
  const bool isOfCurrentType = held && (!type || (typeName && *typeName == TypeName(typeid(*held))));
  // Works on a copy because others may share `current`. With a "base", or if no copy can be made,
  // `asset` stays null and `ReadRecord` supplies the record.
  if (isOfCurrentType && !document.Value().Find("base")) asset = CopyOf(*current);
  ReadRecord(document, defaultType, asset);
  // Runs once, on the merged result. Bases come in through `ReadRecord` alone, so they are not
  // validated by themselves here.
  Validator::ValidateAsset(*asset, document);
  return asset;
}

std::shared_ptr<Asset> AssetLibrary::CopyOf(Asset& source) const {
  const auto make = _types.FindAsset(TypeName(typeid(source)));
  if (!make) return nullptr;
  std::shared_ptr<Asset> copy = make();
  std::vector<Field> sourceFields;
  FieldVisitor collect([&](const Field& field) { sourceFields.push_back(field); });
  source.Describe(collect);
  // Fields are paired by position, so `Describe` must list the same ones in the same order for the
  // source and for a new instance; `at` throws if the copy lists more.
  std::size_t index = 0;
  FieldVisitor write([&](const Field& field) { field.type->copy(field.value, sourceFields.at(index++).value); });
  copy->Describe(write);
  return copy;
}

bool AssetLibrary::IsTemplate(const FieldReader& document) {
  if (document.Value().Find("type")) return false;
  if (!document.Value().Find("base")) return true;
  // A variant without a "type" is whatever its base is, followed down the chain; the `Loading`
  // marks refuse a chain that closes on itself. `EntryNamedBy` is used because merely looking is
  // not building on the base.
  return WithDocument(EntryNamedBy(document.Member("base")), [this](const auto& base) { return IsTemplate(base); });
}

void AssetLibrary::ReadRecord(const FieldReader& document, std::string_view defaultType,
                              std::shared_ptr<Asset>& asset) {
  // The outermost "type" wins, since a record that exists is not made again. A variant without one
  // leaves `asset` null for its base to fill through the reference.
  if (!asset && (document.Value().Find("type") || !document.Value().Find("base"))) {
    std::string type(defaultType);
    if (document.Value().Find("type")) document.Member("type").Read(type);
    const auto make = _types.FindAsset(type);
    if (!make)
      document.Fail(Format("there is no asset type \"{0}\"{1}", type, SuggestSpelling(type, _types.AssetNames())));
    asset = make();
  }
  // A base that does not read whole still leaves its variant's own fields to be read, each fault of theirs told beside
  // the base's; only a base that makes no record leaves nothing to read them into.
  std::vector<ContentFault> faults;
  if (document.Value().Find("base")) {
    KeepFaults(faults, [&] {
      const Entry& base = BaseNamedBy(document.Member("base"), document.PlaceInFile());
      // The base writes into the same record before the variant does: if it sets a field to 2 and
      // the variant to 3, 3 remains.
      WithDocument(base, [&](const auto& baseDocument) { ReadRecord(baseDocument, defaultType, asset); });
    });
  }
  // A base whose fields failed has still set `asset` before throwing, so the variant carries on
  // past this line.
  if (!asset) ThrowFaults(faults);

  static constexpr std::string_view kReserved[] = {"type", "base"};
  Asset& record = *asset;
  KeepFaults(faults, [&] {
    Detail::ReadRecord(&record, Detail::DescribeAs<Asset>, TypeName(typeid(record)), document, kReserved);
  });
  ThrowFaults(faults);
}

}  // namespace Engine
