#pragma once

#include <string>

namespace Engine {

class Fields;

/// Something that a designer authors and the game loads by key. Assets are held by `std::shared_ptr` and unloaded when
/// the last holder lets go. A JSON asset names its class in "type", and may be a variant of the asset in "base".
class Asset {
 public:
  virtual ~Asset() = default;

  /// Empty for an asset that was made in code or written inside another.
  const std::string& Key() const { return _key; }

  virtual void Describe(Fields&) {}

 private:
  friend class AssetLibrary;

  std::string _key;
};

}  // namespace Engine
