/*
 * Translates the layer names used in content into the indices and mask bits used at run time. The
 * list of names is read once per runtime, at the first lookup, and a layer's index is its place in
 * that list, so reordering the names changes the bits.
 */
#include "engine/scene/Layer.h"

#include <algorithm>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Fields.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

struct LayerTable final : System {
  LayerTable() {
    // Content without the asset gets the default names.
    const bool isAuthored = AssetLibrary::Current().Contains(LayerSettings::kKey);
    names = isAuthored ? LoadAsset<LayerSettings>(LayerSettings::kKey)->names : LayerSettings().names;
  }

  std::vector<std::string> names;
};

}  // namespace

Layer Layer::Named(std::string_view name) {
  const auto& names = Runtime::Get<LayerTable>().names;
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) {
    const std::vector<std::string_view> candidates(names.begin(), names.end());
    throw ArgumentError(Format("there is no layer \"{0}\"{1}", name, SuggestSpelling(name, candidates)));
  }
  // With the default names, "UI" gives index 1 and so the mask bit 2.
  return {static_cast<std::uint8_t>(found - names.begin())};
}

const std::string& Layer::Name() const { return Runtime::Get<LayerTable>().names.at(index); }

void Layer::ReadJson(const FieldReader& reader) {
  std::string name;
  reader.Read(name);
  try {
    *this = Named(name);
  } catch (const ArgumentError& error) {
    reader.Fail(error.what());
  }
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask = mask | Of(Layer::Named(name));
  return mask;
}

void LayerMask::ReadJson(const FieldReader& reader) {
  if (reader.Value() == Json("Everything")) {
    *this = Everything();
    return;
  }
  std::vector<Layer> layers;
  reader.Into(layers);
  *this = {};
  // An empty list leaves an empty mask, and a repeated name changes nothing.
  for (const Layer layer : layers) *this = *this | Of(layer);
}

void LayerSettings::Describe(Fields& fields) {
  fields("names", names).Required();
  // A mask has 32 bits, so an index of 32 would have none.
  fields.Check(names.size() <= Layer::kMaxCount, "there can be at most 32 layers");
}

}  // namespace Engine
