#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKey.h"

namespace Engine {

class FieldReader;

/// A class of scene objects that cameras and physics tell apart. In content it is a name from the "Layers" asset.
struct Layer {
  static constexpr int kMaxCount = 32;

  /// Throws `ArgumentError` for a name that the content does not declare.
  static Layer Named(std::string_view name);
  const std::string& Name() const;

  void ReadJson(const FieldReader& reader);
  friend bool operator==(Layer, Layer) = default;

  std::uint8_t index = 0;
};

/// A set of layers. In content it is a list of names, or "Everything".
struct LayerMask {
  static constexpr LayerMask Everything() { return {~0u}; }
  static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }
  static LayerMask Named(std::initializer_list<std::string_view> names);

  constexpr bool Contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }
  constexpr bool IsEmpty() const { return bits == 0; }

  void ReadJson(const FieldReader& reader);
  friend bool operator==(LayerMask, LayerMask) = default;
  friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }

  std::uint32_t bits = 0;
};

/// Names the layers; objects are on the first one unless they say otherwise.
struct LayerSettings final : Asset {
  static constexpr AssetKey<LayerSettings> kKey{"Layers"};

  void Describe(Fields& fields) override;

  std::vector<std::string> names{"Default", "UI"};
};

}  // namespace Engine
