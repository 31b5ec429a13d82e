#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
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
};

}  // namespace Engine
