#pragma once

#include <string>
#include <string_view>

namespace Quillfen::Storage::Persistent {

std::string Gzip(std::string_view text);
/// Throws `Engine::FormatError` for a stream that is damaged, cut short, empty or absurdly large.
std::string Gunzip(std::string_view bytes);
/// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);

}  // namespace Quillfen::Storage::Persistent
