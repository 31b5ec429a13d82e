#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/async/Task.h"
#include "engine/core/TypeName.h"

namespace Engine {

class FieldReader;
class ObjectTemplate;
template <typename T>
class Template;

namespace Detail {

/// The assets that a reference to a `T` may name, and what the start's check calls them.
template <typename T>
struct ReferredKind {
  static bool Fits(Asset& asset) {
    static_assert(std::is_base_of_v<Asset, T>, "For a Template<C>, include engine/assets/Template.h");
    return dynamic_cast<T*>(&asset) != nullptr;
  }
  static std::string Wanted() { return std::is_same_v<T, ObjectTemplate> ? "template" : std::string(TypeName<T>()); }
};

}  // namespace Detail

/// A load that finishes in the next frame and holds its asset until it is released. Copies share the one load.
class AssetHandle {
 public:
  static AssetHandle Load(std::string key);

  bool IsDone() const { return _completion.IsDone(); }
  /// Fails with the load's error.
  Task<> Completion() const { return _completion; }
  /// Null before the load is done, if it failed, after the release, or if the asset is not a `T`.
  template <typename T = Asset>
  std::shared_ptr<T> Result() const {
    return _state ? std::dynamic_pointer_cast<T>(_state->asset) : nullptr;
  }
  void Release() const;

 private:
  struct State {
    std::shared_ptr<Asset> asset;
    bool isReleased = false;
  };

  static Task<> Run(std::string key, std::shared_ptr<State> state);

  std::shared_ptr<State> _state;
  Task<> _completion;
};

/// Names an asset without loading it. In content it is the asset's key.
class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string key) : _key(std::move(key)) {}

  const std::string& Key() const { return _key; }
  explicit operator bool() const { return !_key.empty(); }

  /// Starts a load that the reference itself holds until `ReleaseAsset`.
  const AssetHandle& LoadAssetAsync() { return _handle = AssetHandle::Load(_key); }
  void ReleaseAsset() const { _handle.Release(); }

  void ReadJson(const FieldReader& reader);
  bool operator==(const AssetReference& other) const { return _key == other._key; }

 protected:
  /// Has the check of the whole content refuse the key unless it names an asset that `fits`; `heldOff` says why one
  /// that does not fits all the same, where it does.
  static void RequireKind(const FieldReader& reader, bool (*fits)(Asset&), std::string_view wanted,
                          std::string (*heldOff)(Asset&) = nullptr);

 private:
  std::string _key;
  AssetHandle _handle;
};

/// Names an asset of one kind without loading it, such as a picture, any template (`ObjectTemplate`) or a template with
/// a `Character` on its root (`Template<Character>`). The start's check of the content refuses a key that names an
/// asset of another kind; the game itself only finds it when it loads the asset.
template <typename T>
class AssetReferenceTo final : public AssetReference {
 public:
  using AssetReference::AssetReference;

  void ReadJson(const FieldReader& reader) {
    AssetReference::ReadJson(reader);
    if (!*this) return;
    using Kind = Detail::ReferredKind<T>;
    if constexpr (requires { T::kIsPlaced; }) {
      if constexpr (T::kIsPlaced) return RequireKind(reader, Kind::Runs, Kind::Wanted(), Kind::HeldOff);
    }
    RequireKind(reader, Kind::Fits, Kind::Wanted());
  }
};

}  // namespace Engine
