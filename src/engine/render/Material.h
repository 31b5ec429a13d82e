#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace Engine {

enum class MaterialLook {
  Plain,
  /// Adds its light to what is behind it.
  Additive,
  /// The sprite's shape in one flat colour.
  Silhouette,
  /// A glow around a white core. On a line or trail it follows the points; on a mesh renderer see `Beam`.
  Beam,
};

/// The number that stands for a property's name. It is the same for the whole process.
int PropertyId(std::string_view name);

/// Values by property, each one number or several, with which one renderer departs from its material.
class PropertyBlock {
 public:
  void SetFloat(int property, float value) { SetFloatArray(property, {&value, 1}); }
  void SetVector(int property, float x, float y, float z = 0, float w = 0);
  void SetFloatArray(int property, std::span<const float> values);
  /// Empty for a property that was never set.
  std::span<const float> Get(int property) const;

 private:
  struct Entry {
    int property = 0;
    std::vector<float> values;
  };

  std::vector<Entry> _entries;
};

/// One of the built-in looks, with its settings. No material at all is the plain look.
class Material final : public Asset {
 public:
  void Describe(Fields& fields) override;

  MaterialLook look = MaterialLook::Plain;
  /// Multiplies the renderer's own colour.
  Color color;
  /// How far a silhouette reaches beyond the shape, in the sprite's pixels; behind the sprite, that makes an outline.
  float grow = 0;
  /// Lays a silhouette over the sprite instead of replacing it, so that a translucent colour washes over the picture.
  bool keepsPicture = false;
  /// What the named properties are until a renderer sets them.
  std::map<std::string, std::vector<float>> properties;
};

/// How letters are dressed. Lengths are in ems, so one material suits every size of text.
class FontMaterial final : public Asset {
 public:
  void Describe(Fields& fields) override;

  /// Multiplies the text's own colour.
  Color faceColor;
  Color outlineColor = Color::Black();
  float outlineWidth = 0;
  Color shadowColor = Color::Clear();
  Vector2 shadowOffset;
};

}  // namespace Engine
