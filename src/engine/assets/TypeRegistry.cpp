/*
 * Keeps the tables that lead from a name in the content to a component type, an asset maker or a
 * file loader. A lookup of an unknown name answers null, and the lists of names come out sorted
 * because the tables are ordered maps.
 */
#include "engine/assets/TypeRegistry.h"

#include "engine/core/Errors.h"
#include "engine/core/Format.h"

namespace Engine {
namespace {

template <typename Table>
void AddOnce(Table& table, std::string_view name, typename Table::mapped_type value) {
  // An existing entry is left alone and returned, so registering the same value twice passes,
  // while another value under that name throws.
  if (table.try_emplace(name, value).first->second != value) {
    throw InvalidOperationError(Format("Two types are registered as \"{0}\".", name));
  }
}

std::vector<std::string_view> NamesIn(const auto& table) {
  std::vector<std::string_view> names;
  for (const auto& entry : table) names.push_back(entry.first);
  return names;
}

}  // namespace

// The table keeps the type's address and a view of its name, so both must outlive the registry.
void TypeRegistry::AddComponent(const ComponentType& type) { AddOnce(_components, type.name, &type); }
void TypeRegistry::AddAsset(std::string_view name, AssetMaker make) { AddOnce(_assets, name, make); }

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
  const auto found = _components.find(name);
  return found == _components.end() ? nullptr : found->second;
}

TypeRegistry::AssetMaker TypeRegistry::FindAsset(std::string_view name) const {
  const auto found = _assets.find(name);
  return found == _assets.end() ? nullptr : found->second;
}

const TypeRegistry::FileLoader* TypeRegistry::FindFileLoader(const std::string& extension) const {
  const auto found = _fileLoaders.find(extension);
  return found == _fileLoaders.end() ? nullptr : &found->second;
}

std::vector<std::string_view> TypeRegistry::ComponentNames() const { return NamesIn(_components); }
std::vector<std::string_view> TypeRegistry::AssetNames() const { return NamesIn(_assets); }

}  // namespace Engine
