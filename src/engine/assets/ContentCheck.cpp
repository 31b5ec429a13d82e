#include "engine/assets/ContentCheck.h"

#include <algorithm>
#include <optional>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Template.h"
#include "engine/core/Format.h"
#include "engine/scene/Runtime.h"

namespace Engine {

namespace {

/// The fault of a template that the game places as it is, under its own file, whose inactive root keeps all of it from
/// running.
ContentFault PlacedInactive(std::string file, std::string_view key) {
  return {std::move(file),
          {},
          Format("the game places \"{0}\" as it is, and its root is an inactive object, which keeps all of it from "
                 "running: make the root active",
                 key)};
}

}  // namespace

ContentCheck::ContentCheck(AssetLibrary& library) : _library(library) {
  _library._check = this;
  for (const auto& [key, entry] : _library._entries) _byPlace.emplace(_library.PlaceOf(entry.path), &entry);
}

ContentCheck::~ContentCheck() {
  _library._check = nullptr;
  _library._basesRead.clear();
}

const Json& ContentCheck::Document(const Entry& entry) {
  if (const auto known = _documents.find(&entry); known != _documents.end()) return known->second;
  return _documents.emplace(&entry, _library.ParseDocument(entry)).first->second;
}

void ContentCheck::WantKind(const FieldReader& reader, const Entry& named, const Entry& reading, bool (*fits)(Asset&),
                            std::string_view wanted, std::string (*heldOff)(Asset&)) {
  _kindsWanted.push_back({&named, &reading, fits, std::string(wanted), heldOff, reader.Fault({})});
}

void ContentCheck::TellOfBase(const ContentFault& fault, const Entry& base) {
  _metElsewhere.insert(fault);
  Tell(fault, base);
}

std::vector<ContentFault> ContentCheck::Run() {
  // Held to the end, as are the documents and the templates that others build on, so that what many files share is
  // read once.
  std::vector<std::shared_ptr<Asset>> held;
  for (const auto& [key, entry] : _library._entries) {
    try {
      held.push_back(_library.LoadEntry(entry));
    } catch (const ContentError& error) {
      for (const ContentFault& fault : error.Faults()) Tell(fault, entry);
      _library.NoteKeysNamedIn(entry);
    }
  }
  std::set<const Entry*> heldOff;
  for (const KindWanted& kind : _kindsWanted) {
    // One that does not load has told its own fault.
    const std::shared_ptr<Asset> asset = kind.named->asset.lock();
    if (!asset || kind.fits(*asset)) continue;
    // A template of the kind whose inactive root holds it off is at fault in its own file, however many name it.
    if (kind.heldOff && !kind.heldOff(*asset).empty()) {
      const Entry& inactive = MadeInactiveBy(*kind.named);
      if (!heldOff.insert(&inactive).second) continue;
      const ContentFault fault = PlacedInactive(_library.PlaceOf(inactive.path), inactive.key);
      _metElsewhere.insert(fault);
      Tell(fault, inactive);
      continue;
    }
    ContentFault fault = kind.at;
    fault.message = Format("\"{0}\" is not {1}: name one", kind.named->key, WithArticle(kind.wanted));
    Tell(fault, *kind.reading);
  }

  // A fault of a file that others build on shows in each of them, and one of a file that others name shows in each of
  // those: it is told once.
  std::set<ContentFault> inherited;
  std::map<const Entry*, std::vector<ContentFault>> own;
  for (const auto& [entry, faults] : _faults) own[entry] = OwnFaults(*entry, inherited);
  std::vector<ContentFault> told;
  const auto tellOnce = [&](ContentFault fault) {
    if (std::ranges::find(told, fault) == told.end()) told.push_back(std::move(fault));
  };
  for (const auto& [place, entry] : _byPlace) {
    const auto ofEntry = own.find(entry);
    if (ofEntry == own.end()) continue;
    const bool isBase = IsBase(*entry);
    for (const ContentFault& fault : ofEntry->second) {
      // A base may leave required fields to the templates that build on it: read alone, only what they share is
      // its fault.
      if (isBase && !inherited.contains(fault) && !_metElsewhere.contains(fault)) continue;
      tellOnce(fault);
    }
  }
  for (ContentFault& fault : NeededKeyFaults()) tellOnce(std::move(fault));
  return told;
}

void ContentCheck::Tell(const ContentFault& fault, const Entry& reading) {
  const auto named = _byPlace.find(fault.file);
  const Entry* file = named == _byPlace.end() ? &reading : named->second;
  if (file != &reading) _metElsewhere.insert(fault);
  std::vector<ContentFault>& ofFile = _faults[file];
  if (std::ranges::find(ofFile, fault) == ofFile.end()) ofFile.push_back(fault);
}

const AssetLibrary::Entry& ContentCheck::MadeInactiveBy(const Entry& entry) {
  const Entry* at = &entry;
  // A base that builds on itself, in the end, is a fault told where it is read.
  for (std::set<const Entry*> seen; seen.insert(at).second;) {
    const Json& document = Document(*at);
    if (document.Find("active")) return *at;
    const Json* base = document.Find("base");
    const std::string* key = base ? base->AsString() : nullptr;
    const Entry* builtOn = key ? _library.FindEntry(*key) : nullptr;
    if (!builtOn) break;
    at = builtOn;
  }
  return entry;
}

std::vector<ContentFault> ContentCheck::OwnFaults(const Entry& entry, std::set<ContentFault>& inherited) const {
  std::vector<ContentFault> own;
  for (const ContentFault& fault : _faults.at(&entry)) {
    if (const std::optional<ContentFault> ofBase = FaultOfBase(entry, fault)) {
      inherited.insert(*ofBase);
    } else {
      own.push_back(fault);
    }
  }
  return own;
}

std::optional<ContentFault> ContentCheck::FaultOfBase(const Entry& entry, const ContentFault& fault) const {
  const auto uses = _library._basesOf.find(&entry);
  if (uses == _library._basesOf.end() || fault.file != _library.PlaceOf(entry.path)) return std::nullopt;
  for (const BaseUse& use : uses->second) {
    const auto baseFaults = _faults.find(use.base);
    const std::optional<std::string> place = use.place ? PlaceInBase(fault.place, *use.place) : std::nullopt;
    if (baseFaults == _faults.end() || !place) continue;
    // The same fault at the same place of the base, found again in what is built on it.
    ContentFault there = fault;
    there.file = _library.PlaceOf(use.base->path);
    there.place = *place;
    if (std::ranges::find(baseFaults->second, there) == baseFaults->second.end()) continue;
    // A base may leave a required field to what is built on it: only where none of them fills it is it the base's.
    if (!fault.isLeftEmpty || IsLeftEmptyByAll(*use.base, there)) return there;
  }
  return std::nullopt;
}

bool ContentCheck::IsLeftEmptyByAll(const Entry& base, const ContentFault& fault) const {
  for (const auto& [user, uses] : _library._basesOf) {
    const auto userFaults = user ? _faults.find(user) : _faults.end();
    for (const BaseUse& use : uses) {
      if (use.base != &base || !use.place) continue;
      if (userFaults == _faults.end()) return false;
      const auto left = std::ranges::find_if(userFaults->second, [&](const ContentFault& own) {
        return own.message == fault.message && PlaceInBase(own.place, *use.place) == fault.place;
      });
      // One that is a base in its turn leaves it to what is built on it.
      if (left == userFaults->second.end() || (IsBase(*user) && !IsLeftEmptyByAll(*user, *left))) return false;
    }
  }
  return true;
}

bool ContentCheck::IsBase(const Entry& entry) const {
  return std::ranges::any_of(_library._basesOf, [&](const auto& named) {
    return std::ranges::find(named.second, &entry, &BaseUse::base) != named.second.end();
  });
}

std::optional<std::string> ContentCheck::PlaceInBase(std::string_view place, std::string_view use) {
  if (use.empty() || place == use) return std::string(place.substr(use.size()));
  if (!place.starts_with(use)) return std::nullopt;
  // Below the object or asset built on the base: one of its components, fields or children.
  const std::string_view below = place.substr(use.size());
  for (const std::string_view step : {": ", "/"}) {
    if (below.starts_with(step)) return std::string(below.substr(step.size()));
  }
  return std::nullopt;
}

std::vector<ContentFault> ContentCheck::NeededKeyFaults() {
  const bool isDevelopmentBuild = Runtime::Exists() && Runtime::Current().Options().isDevelopmentBuild;
  std::vector<ContentFault> faults;
  // A key that several floors need, each for what it takes, is missing once, as the floor above, the last to declare
  // it, wants it.
  std::map<std::string_view, std::size_t> missingAt;
  // A template that several floors need is inactive once.
  std::set<const Entry*> inactiveTold;
  for (const TypeRegistry::NeededKey& needed : _library._types.NeededKeys()) {
    if (needed.use == TypeRegistry::KeyUse::InDevelopmentBuild && !isDevelopmentBuild) continue;
    const Entry* entry = _library.FindEntry(needed.key);
    if (!entry) {
      if (needed.use == TypeRegistry::KeyUse::IfPresent) continue;
      std::vector<std::string_view> keys;
      for (const auto& named : _library._entries) keys.push_back(named.first);
      ContentFault fault{.message = Format("The game needs \"{0}\", {1}: there is no such file{2}", needed.key,
                                           WithArticle(needed.wanted), SuggestSpelling(needed.key, keys))};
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
      faults.push_back({_library.PlaceOf(entry->path),
                        {},
                        Format("the game needs \"{0}\" to be {1}", needed.key, WithArticle(needed.wanted))});
    } else if (const auto* tree = dynamic_cast<const ObjectTemplate*>(asset.get());
               tree && needed.isPlacedAsItIs && !tree->Root().IsActiveSelf()) {
      const Entry& inactive = MadeInactiveBy(*entry);
      if (inactiveTold.insert(&inactive).second)
        faults.push_back(PlacedInactive(_library.PlaceOf(inactive.path), inactive.key));
    }
  }
  return faults;
}

}  // namespace Engine
