#include "engine/assets/AssetLibrary.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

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
    if (const auto first = std::ranges::find(loading, &entry); first != loading.end()) {
      // Told from its first key on, under the file that leads back to it, so that it reads the same whichever file of
      // it is read first.
      std::vector<const Entry*> steps(first, loading.end());
      std::ranges::rotate(steps, std::ranges::min_element(steps, {}, &Entry::key));
      std::string cycle;
      for (const Entry* step : steps) cycle += step->key + " -> ";
      throw ContentError(
          Format("{0}: a cycle: {1}{2}", _library.PlaceOf(steps.back()->path), cycle, steps.front()->key));
    }
    loading.push_back(&entry);
  }

  ~Loading() {
    _library._loading.pop_back();
    if (_library._loading.empty() && !_library._isChecking) _library._basesRead.clear();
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
    if (const auto [other, isNew] = _entries.try_emplace(key, Entry{key, path}); !isNew) {
      throw ContentError(
          Format("{0}: has the same name as {1}; rename one", PlaceOf(path), PlaceOf(other->second.path)));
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
  const Json* json = nullptr;
  if (const auto known = _documents.find(&entry); known != _documents.end()) {
    json = &known->second;
  } else if (_isChecking) {
    json = &_documents.emplace(&entry, ParseDocument(entry)).first->second;
  } else {
    json = &parsed.emplace(ParseDocument(entry));
  }
  const ReadContext context{PlaceOf(entry.path)};
  const FieldReader document(*json, context);
  return use(document);
}

std::shared_ptr<Asset> AssetLibrary::LoadBase(const FieldReader& reader) {
  const Entry& entry = BaseNamedBy(reader);
  if (const auto loaded = _basesRead.find(&entry); loaded != _basesRead.end()) return loaded->second;
  return _basesRead[&entry] = WithDocument(entry, [&](const FieldReader& document) {
           if (document.Value().Find("type")) reader.Fail(Format("\"{0}\" is not a template", entry.key));
           return std::make_shared<ObjectTemplate>(TemplateReader::Read(document));
         });
}

void AssetLibrary::RequireKind(const FieldReader& reader, bool (*fits)(Asset&), std::string_view wanted) {
  if (!_isChecking || _loading.empty()) return;
  const std::string* key = reader.Value().AsString();
  const Entry* named = key ? FindEntry(*key) : nullptr;
  // Under the file that the check is reading, which may build on the one that holds the key.
  if (named) _kindsWanted.push_back({named, _loading.front(), fits, std::string(wanted), reader.Place()});
}

std::string AssetLibrary::PlaceOf(std::string_view path) const { return (_folder / path).generic_string(); }

std::vector<std::string> AssetLibrary::Check() {
  // Held to the end, as are the documents and the templates that others build on, so that what many files share is
  // read once.
  std::vector<std::shared_ptr<Asset>> held;
  _isChecking = true;
  const std::shared_ptr<void> done(nullptr, [this](void*) {
    _isChecking = false;
    _documents.clear();
    _basesRead.clear();
    _kindsWanted.clear();
  });
  std::map<std::string, const Entry*, std::less<>> byPlace;
  for (const auto& [key, entry] : _entries) byPlace.emplace(PlaceOf(entry.path), &entry);
  // Each fault under the file that it names, which may be one that the file being read refers to.
  std::map<const Entry*, std::vector<std::string>> faults;
  std::set<std::string> metElsewhere;
  const auto tell = [&](const std::string& line, const Entry& reading) {
    const auto named = byPlace.find(std::string_view(line).substr(0, line.find(": ")));
    const Entry* file = named == byPlace.end() ? &reading : named->second;
    if (file != &reading) metElsewhere.insert(line);
    std::vector<std::string>& ofFile = faults[file];
    if (std::ranges::find(ofFile, line) == ofFile.end()) ofFile.push_back(line);
  };
  for (const auto& [key, entry] : _entries) {
    try {
      held.push_back(LoadEntry(entry));
    } catch (const ContentError& error) {
      std::istringstream lines(error.what());
      for (std::string line; std::getline(lines, line);) tell(line, entry);
      NoteKeysNamedIn(entry);
    }
  }
  for (const KindWanted& kind : _kindsWanted) {
    // One that does not load has told its own fault.
    const std::shared_ptr<Asset> asset = kind.named->asset.lock();
    if (asset && !kind.fits(*asset)) {
      tell(Format("{0}: \"{1}\" is not {2}: name one", kind.place, kind.named->key, WithArticle(kind.wanted)),
           *kind.reading);
    }
  }

  // A fault of a file that others build on shows in each of them, and one of a file that others name shows in each of
  // those: it is told once.
  std::set<std::string> inherited;
  std::map<const Entry*, std::vector<std::string>> own;
  for (const auto& [entry, lines] : faults) own[entry] = OwnFaults(*entry, faults, inherited);
  std::vector<std::string> told;
  const auto tellOnce = [&](std::string fault) {
    if (std::ranges::find(told, fault) == told.end()) told.push_back(std::move(fault));
  };
  // File by file in the order of their places, so that the list reads the same on every machine.
  for (const auto& [place, entry] : byPlace) {
    const auto ofEntry = own.find(entry);
    if (ofEntry == own.end()) continue;
    const std::vector<std::string>& lines = ofEntry->second;
    const bool isBase = std::ranges::any_of(_basesOf, [&](const auto& named) { return named.second.contains(entry); });
    for (const std::string& fault : lines) {
      // A base may leave required fields to the templates that build on it: read alone, only what they share is
      // its fault.
      if (isBase && !inherited.contains(fault) && !metElsewhere.contains(fault)) continue;
      tellOnce(fault);
    }
  }
  for (std::string& fault : NeededKeyFaults()) tellOnce(std::move(fault));
  return told;
}

void AssetLibrary::NoteKeysNamedIn(const Entry& entry) {
  if (!entry.path.ends_with(kJsonExtension)) return;
  std::ifstream file(_folder / entry.path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  JsonScanner scanner(text);
  while (const auto token = scanner.Next()) {
    if (token->kind != JsonScanner::Kind::String) continue;
    const Entry* named = FindEntry(token->value);
    if (!named) continue;
    _referencedKeys.insert(named->key);
    // One that it builds on is a base still: read alone, it may lack what the file would have given it.
    if (token->member == "base") _basesOf[&entry].insert(named);
  }
}

std::vector<std::string> AssetLibrary::NeededKeyFaults() const {
  const bool isDevelopmentBuild = Runtime::Exists() && Runtime::Current().Options().isDevelopmentBuild;
  std::vector<std::string> faults;
  // A key that several floors need, each for what it takes, is missing once, as the floor above, the last to declare
  // it, wants it.
  std::map<std::string_view, std::size_t> missingAt;
  for (const TypeRegistry::NeededKey& needed : _types.NeededKeys()) {
    if (needed.use == TypeRegistry::KeyUse::InDevelopmentBuild && !isDevelopmentBuild) continue;
    const Entry* entry = FindEntry(needed.key);
    if (!entry) {
      if (needed.use == TypeRegistry::KeyUse::IfPresent) continue;
      std::vector<std::string_view> keys;
      for (const auto& named : _entries) keys.push_back(named.first);
      std::string fault = Format("The game needs \"{0}\", {1}: there is no such file{2}", needed.key,
                                 WithArticle(needed.wanted), SuggestSpelling(needed.key, keys));
      if (const auto [at, isNew] = missingAt.try_emplace(needed.key, faults.size()); isNew) {
        faults.push_back(std::move(fault));
      } else {
        faults[at->second] = std::move(fault);
      }
      continue;
    }
    // One that does not load has told its own fault.
    const std::shared_ptr<Asset> asset = entry->asset.lock();
    if (asset && !needed.fits(*asset)) {
      faults.push_back(Format("{0}: the game needs \"{1}\" to be {2}", PlaceOf(entry->path), needed.key,
                              WithArticle(needed.wanted)));
    }
  }
  return faults;
}

std::vector<std::string> AssetLibrary::OwnFaults(const Entry& entry,
                                                 const std::map<const Entry*, std::vector<std::string>>& faults,
                                                 std::set<std::string>& inherited) const {
  std::vector<const Entry*> bases;
  for (std::size_t i = 0; i <= bases.size(); ++i) {
    const auto named = _basesOf.find(i == 0 ? &entry : bases[i - 1]);
    if (named == _basesOf.end()) continue;
    for (const Entry* base : named->second) {
      if (base != &entry && std::ranges::find(bases, base) == bases.end()) bases.push_back(base);
    }
  }

  const std::string place = PlaceOf(entry.path) + ": ";
  std::vector<std::string> own;
  for (const std::string& fault : faults.at(&entry)) {
    const auto asFaultOf = [&](const Entry* base) { return PlaceOf(base->path) + ": " + fault.substr(place.size()); };
    const auto ofBase = std::ranges::find_if(bases, [&](const Entry* base) {
      const auto baseFaults = faults.find(base);
      return fault.starts_with(place) && baseFaults != faults.end() &&
             std::ranges::find(baseFaults->second, asFaultOf(base)) != baseFaults->second.end();
    });
    if (ofBase == bases.end()) {
      own.push_back(fault);
    } else {
      inherited.insert(asFaultOf(*ofBase));
    }
  }
  return own;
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
  throw ContentError(Format("{0}: is not {1}", PlaceOf(FindEntry(key)->path), WithArticle(wanted)));
}

const AssetLibrary::Entry* AssetLibrary::FindEntry(std::string_view key) const {
  if (const auto found = _entries.find(key); found != _entries.end()) return &found->second;
  const auto byName = _entries.find(key.substr(key.rfind('/') + 1));
  if (byName == _entries.end()) return nullptr;
  const bool foldersMatch = ("/" + byName->second.path).ends_with(Format("/{0}{1}", key, kJsonExtension));
  return foldersMatch ? &byName->second : nullptr;
}

const AssetLibrary::Entry& AssetLibrary::EntryNamedBy(const FieldReader& reader) {
  std::string key;
  reader.Read(key);
  const Entry* entry = FindEntry(key);
  if (!entry) reader.Fail(DescribeMissing(key));
  _referencedKeys.insert(entry->key);
  return *entry;
}

const AssetLibrary::Entry& AssetLibrary::BaseNamedBy(const FieldReader& reader) {
  const Entry& base = EntryNamedBy(reader);
  _basesOf[_loading.empty() ? nullptr : _loading.back()].insert(&base);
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
    } catch (const std::exception& error) {
      throw ContentError(Format("{0}: {1}", PlaceOf(entry.path), error.what()));
    }
  } else {
    // A file that holds just a key is another name for that asset.
    asset = WithDocument(entry, [this](const FieldReader& document) { return Read(document, {}); });
  }
  if (asset->_key.empty()) asset->_key = entry.key;
  entry.asset = asset;
  return asset;
}

Json AssetLibrary::ParseDocument(const Entry& entry) const {
  const std::ifstream file(_folder / entry.path);
  if (!file) throw ContentError(Format("{0}: cannot be read", PlaceOf(entry.path)));
  std::ostringstream text;
  text << file.rdbuf();
  if (text.str().find_first_not_of(" \t\r\n") == std::string::npos) {
    throw ContentError(Format("{0}: the file is empty: write the asset in it, or delete it", PlaceOf(entry.path)));
  }
  try {
    return Json::ParseStrictly(text.str());
  } catch (const FormatError& error) {
    throw ContentError(Format("{0}: {1}", PlaceOf(entry.path), error.what()));
  }
}

std::shared_ptr<Asset> AssetLibrary::ReadDocument(const FieldReader& document, std::string_view defaultType,
                                                  const std::shared_ptr<Asset>& current) {
  if (defaultType.empty() ? IsTemplate(document) : defaultType == TypeName<ObjectTemplate>()) {
    auto root = TemplateReader::Read(document);
    Validator::ValidateTree(*root, document.Place());
    return std::make_shared<ObjectTemplate>(std::move(root));
  }
  std::shared_ptr<Asset> asset;
  const Json* type = document.Value().Find("type");
  const std::string* typeName = type ? type->AsString() : nullptr;
  const Asset* held = current.get();
  const bool isOfCurrentType = held && (!type || (typeName && *typeName == TypeName(typeid(*held))));
  if (isOfCurrentType && !document.Value().Find("base")) asset = CopyOf(*current);
  ReadRecord(document, defaultType, asset);
  Validator::ValidateAsset(*asset, document.Place());
  return asset;
}

std::shared_ptr<Asset> AssetLibrary::CopyOf(Asset& source) const {
  const auto make = _types.FindAsset(TypeName(typeid(source)));
  if (!make) return nullptr;
  std::shared_ptr<Asset> copy = make();
  std::vector<Field> sourceFields;
  FieldVisitor collect([&](const Field& field) { sourceFields.push_back(field); });
  source.Describe(collect);
  std::size_t index = 0;
  FieldVisitor write([&](const Field& field) { field.type->copy(field.value, sourceFields.at(index++).value); });
  copy->Describe(write);
  return copy;
}

bool AssetLibrary::IsTemplate(const FieldReader& document) {
  if (document.Value().Find("type")) return false;
  if (!document.Value().Find("base")) return true;
  return WithDocument(EntryNamedBy(document.Member("base")), [this](const auto& base) { return IsTemplate(base); });
}

void AssetLibrary::ReadRecord(const FieldReader& document, std::string_view defaultType,
                              std::shared_ptr<Asset>& asset) {
  if (!asset && (document.Value().Find("type") || !document.Value().Find("base"))) {
    std::string type(defaultType);
    if (document.Value().Find("type")) document.Member("type").Read(type);
    const auto make = _types.FindAsset(type);
    if (!make)
      document.Fail(Format("there is no asset type \"{0}\"{1}", type, SuggestSpelling(type, _types.AssetNames())));
    asset = make();
  }
  if (document.Value().Find("base")) {
    const Entry& base = BaseNamedBy(document.Member("base"));
    WithDocument(base, [&](const auto& baseDocument) { ReadRecord(baseDocument, defaultType, asset); });
  }

  static constexpr std::string_view kReserved[] = {"type", "base"};
  Asset& record = *asset;
  Detail::ReadRecord(&record, Detail::DescribeAs<Asset>, TypeName(typeid(record)), document, kReserved);
}

}  // namespace Engine
