/*
 * Reads a whole file into a text asset byte for byte, and refuses one that cannot be opened or is
 * not UTF-8, naming the line of the bad byte.
 */
#include "engine/assets/TextAsset.h"

#include <fstream>
#include <iterator>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Utf8.h"

namespace Engine {

std::shared_ptr<TextAsset> TextAsset::Load(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw ContentError(file.string() + " cannot be read.");
  auto asset = std::make_shared<TextAsset>();
  asset->text.assign(std::istreambuf_iterator<char>(stream), {});
  // Zero stands for no malformed byte, so a line is told only when there is one.
  if (const std::size_t line = Utf8::LineOfMalformedByte(asset->text)) {
    throw ContentError(
        ContentFault{.place = Format("line {0}", line), .message = "a byte that is not UTF-8: save the text as UTF-8"});
  }
  return asset;
}

}  // namespace Engine
