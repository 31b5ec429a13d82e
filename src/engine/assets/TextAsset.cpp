#include "engine/assets/TextAsset.h"

#include <fstream>
#include <iterator>

#include "engine/core/Errors.h"

namespace Engine {

std::shared_ptr<TextAsset> TextAsset::Load(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw ContentError(file.string() + " cannot be read.");
  auto asset = std::make_shared<TextAsset>();
  asset->text.assign(std::istreambuf_iterator<char>(stream), {});
  return asset;
}

}  // namespace Engine
