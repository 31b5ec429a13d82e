#pragma once

#include <vector>

#include "Recipe.h"

namespace SoundTool {

inline constexpr int kSampleRate = 22050;

/// The sound's mono samples, from -1 to 1. The same recipe always gives the same samples.
std::vector<double> Synthesise(const Sound& sound);

}  // namespace SoundTool
