#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetKey.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The types that content may name.
class TypeRegistry {
 public:
  using AssetMaker = std::shared_ptr<Asset> (*)();
  using FileLoader = std::function<std::shared_ptr<Asset>(const std::filesystem::path&)>;

  /// Registers a component or an asset type under its class name.
  template <typename T>
  void Add() {
    if constexpr (std::is_base_of_v<Component, T>) {
      AddComponent(kComponentType<T>);
    } else {
      AddAsset(TypeName<T>(), []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); });
    }
  }

  /// Registers the loader of files other than JSON, by an extension such as ".svg".
  void AddFileType(std::string extension, FileLoader loader) { _fileLoaders[std::move(extension)] = std::move(loader); }

  /// A key that the code loads by name, and what it must name. The start refuses content without it, or where it names
  /// something else. A key that only the development build loads is held to that only there; an optional one is the
  /// code's only when the content has it.
  enum class KeyUse { Always, InDevelopmentBuild, IfPresent };
  struct NeededKey {
    std::string key;
    bool (*fits)(Asset&);
    std::string wanted;
    KeyUse use;
    /// A template that the code places as it is, whose root must be active for it to run.
    bool isPlacedAsItIs = false;
  };
  template <typename T>
  void AddKey(AssetKey<T> key, KeyUse use = KeyUse::Always) {
    constexpr bool isPlacedAsItIs = requires { Detail::ReferredKind<T>::kIsPlacedAsItIs; };
    _neededKeys.push_back(
        {std::string(key.name), Detail::ReferredKind<T>::Fits, Detail::ReferredKind<T>::Wanted(), use, isPlacedAsItIs});
  }
  const std::vector<NeededKey>& NeededKeys() const { return _neededKeys; }

  const ComponentType* FindComponent(std::string_view name) const;
  AssetMaker FindAsset(std::string_view name) const;
  const FileLoader* FindFileLoader(const std::string& extension) const;
  std::vector<std::string_view> ComponentNames() const;
  std::vector<std::string_view> AssetNames() const;

 private:
  void AddComponent(const ComponentType& type);
  void AddAsset(std::string_view name, AssetMaker make);

  std::map<std::string_view, const ComponentType*> _components;
  std::map<std::string_view, AssetMaker> _assets;
  std::map<std::string, FileLoader> _fileLoaders;
  std::vector<NeededKey> _neededKeys;
};

}  // namespace Engine
