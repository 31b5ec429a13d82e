/*
 * Writes a 44-byte header and then the samples, low byte first whatever the machine's own byte
 * order.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace SoundTool {
namespace {

// The type decides how many bytes are written, so it must match the width of the header field: a
// uint16_t of 0x1234 gives 34, then 12.
template <class Integer>
void WriteLittleEndian(std::ostream& stream, Integer value) {
  for (size_t byte = 0; byte < sizeof value; ++byte) stream.put(static_cast<char>(value >> (8 * byte)));
}

}  // namespace

void WriteWav(const std::filesystem::path& file, std::span<const double> samples, int sampleRate) {
  // Header bytes that follow the RIFF size field, which does not count itself or the tag before
  // it.
  constexpr uint32_t kHeaderBytes = 36;
  constexpr uint32_t kFormatBytes = 16;
  constexpr uint16_t kPcm = 1;
  constexpr uint16_t kChannels = 1;
  constexpr uint16_t kSampleBytes = 2;
  const uint32_t dataBytes = samples.size() * kSampleBytes;

  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  stream << "RIFF";
  WriteLittleEndian(stream, kHeaderBytes + dataBytes);
  stream << "WAVEfmt ";
  WriteLittleEndian(stream, kFormatBytes);
  WriteLittleEndian(stream, kPcm);
  WriteLittleEndian(stream, kChannels);
  WriteLittleEndian<uint32_t>(stream, sampleRate);
  WriteLittleEndian<uint32_t>(stream, sampleRate * kSampleBytes);
  WriteLittleEndian(stream, kSampleBytes);
  WriteLittleEndian<uint16_t>(stream, 8 * kSampleBytes);
  stream << "data";
  WriteLittleEndian(stream, dataBytes);
  for (const double sample : samples) {
    // Clamped first, since a larger value would not fit in 16 bits. 1 becomes 32767 and -1 becomes
    // -32767.
    WriteLittleEndian<int16_t>(stream, std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX));
  }
  // Flushing brings out late write errors, and a failed open also ends up here.
  if (!stream.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace SoundTool
