#pragma once

#include <filesystem>
#include <span>

namespace SoundTool {

/// Writes samples from -1 to 1 as a 16-bit mono WAV file, making its folder if need be.
void WriteWav(const std::filesystem::path& file, std::span<const double> samples, int sampleRate);

}  // namespace SoundTool
