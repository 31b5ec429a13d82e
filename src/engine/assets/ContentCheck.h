#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetLibrary.h"

namespace Engine {

/// The reading of the whole content that a run makes before its first screen: every file, every reference and the kind
/// of asset that it names, and every key that the code loads by name. Each fault is told once, under the file where it
/// is written, however many files build on that one or name it. A template that only serves as a base is checked as
/// part of those built on it, since it may leave required fields to them.
///
/// While it lives, the library reads each document once and keeps the templates that others build on.
class ContentCheck {
  using Entry = AssetLibrary::Entry;
  using BaseUse = AssetLibrary::BaseUse;

 public:
  explicit ContentCheck(AssetLibrary& library);
  ContentCheck(const ContentCheck&) = delete;
  ContentCheck& operator=(const ContentCheck&) = delete;
  ~ContentCheck();

  /// Reads everything, and answers the faults file by file in the order of their places, so that they read the same on
  /// every machine; then what the code needs and the content lacks.
  std::vector<ContentFault> Run();

  /// The document of a file, parsed once for the whole check.
  const Json& Document(const Entry& entry);
  /// Refuses the key `named`, which `reader` holds while `reading` is read, unless the asset `fits`, saying why with
  /// `heldOff` where it tells. It is judged once every file is read, so that a key read lazily loads nothing early and
  /// makes no cycle.
  void WantKind(const FieldReader& reader, const Entry& named, const Entry& reading, bool (*fits)(Asset&),
                std::string_view wanted, std::string (*heldOff)(Asset&));
  /// Tells a fault of a field of `base`, a template read for another to build on: unlike what the base read alone
  /// answers, none that those built on it could mend.
  void TellOfBase(const ContentFault& fault, const Entry& base);

 private:
  struct KindWanted {
    const Entry* named;
    const Entry* reading;
    bool (*fits)(Asset&);
    std::string wanted;
    std::string (*heldOff)(Asset&);
    /// The file and the place of the key.
    ContentFault at;
  };

  /// Files the fault under the file that it names, which may be one that the file being read refers to.
  void Tell(const ContentFault& fault, const Entry& reading);
  /// The faults of one file that are not faults of the bases that it builds on, which are told with the base; adds
  /// those to `inherited`.
  std::vector<ContentFault> OwnFaults(const Entry& entry, std::set<ContentFault>& inherited) const;
  /// The fault of a base that `fault`, found in `entry`, is a copy of, if it is one: the base read alone has it, at the
  /// same place below what `entry` builds on it.
  std::optional<ContentFault> FaultOfBase(const Entry& entry, const ContentFault& fault) const;
  /// Whether everything built on `base` leaves the required field of `fault` empty, as the base does, down to what is
  /// built on those in turn.
  bool IsLeftEmptyByAll(const Entry& base, const ContentFault& fault) const;
  bool IsBase(const Entry& entry) const;
  /// The file whose root is written inactive, for the inactive root of the template that `entry` holds: its own, or
  /// that of a base it builds on.
  const Entry& MadeInactiveBy(const Entry& entry);
  /// A place in a file, told as it is in the base that something at `use` of that file builds on; none for a place
  /// that is not below `use`.
  static std::optional<std::string> PlaceInBase(std::string_view place, std::string_view use);
  /// A fault for each key that the code loads by name and the content lacks, or has of another kind.
  std::vector<ContentFault> NeededKeyFaults();

  AssetLibrary& _library;
  std::map<const Entry*, Json> _documents;
  std::vector<KindWanted> _kindsWanted;
  std::map<std::string, const Entry*, std::less<>> _byPlace;
  std::map<const Entry*, std::vector<ContentFault>> _faults;
  /// The faults found under another file than the one being read.
  std::set<ContentFault> _metElsewhere;
};

}  // namespace Engine
