#include "engine/assets/AssetLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateReader.h"
#include "engine/assets/Validator.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

constexpr std::string_view kJsonExtension = ".json";

std::string PlaceOf(std::string_view path) { return Format("content/{0}", path); }

}  // namespace

/// Marks a file as being read, so that one which leads back to itself is refused.
class AssetLibrary::Loading {
 public:
  Loading(AssetLibrary& library, const Entry& entry) : _library(library) {
    std::vector<const Entry*>& loading = _library._loading;
    if (const auto first = std::ranges::find(loading, &entry); first != loading.end()) {
      std::string cycle;
      for (const Entry* step : std::span(first, loading.end())) cycle += step->key + " -> ";
      throw ContentError(Format("{0}: a cycle: {1}{2}", PlaceOf(loading.back()->path), cycle, entry.key));
    }
    loading.push_back(&entry);
  }

  ~Loading() {
    _library._loading.pop_back();
    if (_library._loading.empty()) _library._bases.clear();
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

std::shared_ptr<Asset> AssetLibrary::Read(const FieldReader& reader, std::string_view defaultType) {
  return reader.Value().AsObject() ? ReadDocument(reader, defaultType) : LoadEntry(EntryNamedBy(reader));
}

template <typename Use>
auto AssetLibrary::WithDocument(const Entry& entry, Use use) {
  const Loading loading(*this, entry);
  const Json json = ParseDocument(entry);
  const ReadContext context{PlaceOf(entry.path)};
  const FieldReader document(json, context);
  return use(document);
}

std::shared_ptr<Asset> AssetLibrary::LoadBase(const FieldReader& reader) {
  const Entry& entry = EntryNamedBy(reader);
  if (const auto loaded = _bases.find(&entry); loaded != _bases.end()) return loaded->second;
  return _bases[&entry] = WithDocument(entry, [&](const FieldReader& document) {
           if (document.Value().Find("type")) reader.Fail(Format("\"{0}\" is not a template", entry.key));
           return std::make_shared<ObjectTemplate>(TemplateReader::Read(document));
         });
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
  throw ContentError(Format("{0}: is not a {1}", PlaceOf(FindEntry(key)->path), wanted));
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
  try {
    return Json::Parse(text.str());
  } catch (const FormatError& error) {
    throw ContentError(Format("{0}: {1}", PlaceOf(entry.path), error.what()));
  }
}

std::shared_ptr<Asset> AssetLibrary::ReadDocument(const FieldReader& document, std::string_view defaultType) {
  if (defaultType.empty() ? IsTemplate(document) : defaultType == TypeName<ObjectTemplate>()) {
    auto root = TemplateReader::Read(document);
    Validator::ValidateTree(*root, document.Place());
    return std::make_shared<ObjectTemplate>(std::move(root));
  }
  std::shared_ptr<Asset> asset;
  ReadRecord(document, defaultType, asset);
  Validator::ValidateAsset(*asset, document.Place());
  return asset;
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
    WithDocument(EntryNamedBy(document.Member("base")),
                 [&](const auto& base) { ReadRecord(base, defaultType, asset); });
  }

  static constexpr std::string_view kReserved[] = {"type", "base"};
  Asset& record = *asset;
  Detail::ReadRecord(&record, Detail::DescribeAs<Asset>, TypeName(typeid(record)), document, kReserved);
}

}  // namespace Engine
