#include "engine/assets/TextAsset.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/render/Utf8.h"

namespace Engine {
namespace {

constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";

void CheckUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t begin = at;
    if (Utf8::Read(text, at) == Utf8::kReplacement && text.substr(begin, at - begin) != kEncodedReplacement) {
      const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(begin), '\n');
      throw ContentError(Format("line {0}: a byte that is not UTF-8: save the text as UTF-8", line));
    }
  }
}

}  // namespace

std::shared_ptr<TextAsset> TextAsset::Load(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw ContentError(file.string() + " cannot be read.");
  auto asset = std::make_shared<TextAsset>();
  asset->text.assign(std::istreambuf_iterator<char>(stream), {});
  CheckUtf8(asset->text);
  return asset;
}

}  // namespace Engine
