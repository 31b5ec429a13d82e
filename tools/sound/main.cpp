/*
 * Reads all recipes into one book before rendering, so a mistake in one stops the run before a WAV
 * file is written. Returns 1 for an error and 2 for missing arguments.
 */
#include <exception>
#include <filesystem>
#include <iostream>

#include "Recipe.h"
#include "Synthesiser.h"
#include "WavFile.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "Usage: soundtool OUTPUT_FOLDER RECIPE...\n";
    return 2;
  }
  try {
    SoundTool::RecipeBook book;
    for (int i = 2; i < argc; ++i) book.Read(argv[i]);
    for (const SoundTool::Sound& sound : book.Sounds()) {
      const auto file = std::filesystem::path(argv[1]) / (sound.path + ".wav");
      SoundTool::WriteWav(file, SoundTool::Synthesise(sound), SoundTool::kSampleRate);
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
