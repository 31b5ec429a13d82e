/*
 * Packs text as gzip and unpacks it, and gives an MD5 digest as 32 lowercase hex digits. Both
 * directions share `Pump` and differ in the zlib functions passed to it.
 */
#include "shell/storage/Codecs.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <memory>

#include "engine/core/Errors.h"

namespace Quillfen::Storage::Persistent {
namespace {

// The added 16 makes zlib use a gzip header and trailer instead of its own.
constexpr int kGzipWindowBits = 16 + MAX_WBITS;
constexpr int kMemoryLevel = 8;
// 268,435,456 bytes, so that a small damaged input cannot unpack without end. It is tested only
// when another chunk is needed, so a result may pass it by up to one chunk.
constexpr std::size_t kLongestText = 256 << 20;

/// Runs a started stream over all of the input, and ends it.
std::string Pump(z_stream& stream, int (*step)(z_streamp, int), int (*end)(z_streamp), std::string_view input) {
  // Ends the stream on every way out, throws included.
  const std::unique_ptr<z_stream, int (*)(z_streamp)> ending(&stream, end);
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());

  std::string output;
  std::array<Bytef, 32768> chunk;
  for (;;) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    // `Z_FINISH` fits because the whole input is already supplied. Unpacking 100,000 bytes fills
    // three chunks of 32,768 and ends in a fourth with 1,696.
    const int status = step(&stream, Z_FINISH);
    output.append(chunk.begin(), chunk.end() - stream.avail_out);
    if (status == Z_STREAM_END) return output;

    // A full chunk means more output may follow. Stopping with room left means the input is
    // corrupt or was cut short.
    const bool wantsMoreRoom = (status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0;
    if (!wantsMoreRoom || output.size() > kLongestText) throw Engine::FormatError("The compressed data is damaged.");
  }
}

}  // namespace

std::string Gzip(std::string_view text) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY)) {
    throw std::bad_alloc();
  }
  return Pump(stream, deflate, deflateEnd, text);
}

std::string Gunzip(std::string_view bytes) {
  // Even an empty text has a header; a file left empty by a machine that lost its power holds nothing of it.
  if (bytes.empty()) throw Engine::FormatError("The file is empty.");
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits)) throw std::bad_alloc();
  return Pump(stream, inflate, inflateEnd, bytes);
}

std::string Md5(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw Engine::Error("MD5 is not available.");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Quillfen::Storage::Persistent
