/*
 * Keeps numbers under property names and ties material settings to their fields. `PropertyId`
 * turns a name into its place in a list, and `PropertyBlock` holds one entry for each such id,
 * found by linear search.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace Engine {
namespace {

constexpr float kMostGrowth = 64;

}  // namespace

// The first new name gets 0, the next 1. Names are never removed or reordered, since that would
// change ids already handed out.
int PropertyId(std::string_view name) {
  static std::vector<std::string> names;
  auto found = std::ranges::find(names, name);
  if (found == names.end()) found = names.emplace(names.end(), name);
  return static_cast<int>(found - names.begin());
}

void PropertyBlock::SetVector(int property, float x, float y, float z, float w) {
  const float values[] = {x, y, z, w};
  SetFloatArray(property, values);
}

void PropertyBlock::SetFloatArray(int property, std::span<const float> values) {
  auto entry = std::ranges::find(_entries, property, &Entry::property);
  if (entry == _entries.end()) entry = _entries.insert(entry, {property, {}});
  // Replaces the whole entry: one float set over a vector of four leaves one value.
  entry->values.assign(values.begin(), values.end());
}

// The span looks into the entry's own storage, so setting values in the block can invalidate it.
std::span<const float> PropertyBlock::Get(int property) const {
  const auto entry = std::ranges::find(_entries, property, &Entry::property);
  return entry == _entries.end() ? std::span<const float>() : entry->values;
}

void Material::Describe(Fields& fields) {
  fields("look", look);
  fields("color", color);
  fields("grow", grow);
  fields("keepsPicture", keepsPicture);
  fields("properties", properties);
  fields.Check(grow >= 0 && grow <= kMostGrowth, "grow must be from 0 to 64 pixels");
}

void FontMaterial::Describe(Fields& fields) {
  fields("faceColor", faceColor);
  fields("outlineColor", outlineColor);
  fields("outlineWidth", outlineWidth);
  fields("shadowColor", shadowColor);
  fields("shadowOffset", shadowOffset);
  fields.Check(outlineWidth >= 0 && outlineWidth <= 0.5f, "outlineWidth is in ems, and must be from 0 to 0.5");
}

}  // namespace Engine
