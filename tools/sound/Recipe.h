#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace SoundTool {

enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise };
enum class FilterKind { None, Lowpass, Highpass, Bandpass };

/// A frequency that glides evenly in pitch from one value to another.
struct Sweep {
  double from = 0;
  double to = 0;
};

/// One oscillator with its filter and envelope. README.md explains each setting.
struct Layer {
  Wave wave = Wave::Sine;
  Sweep pitch;
  bool followsNote = false;
  FilterKind filter = FilterKind::None;
  Sweep cutoff;
  double resonance = 0.7;
  double length = 0;
  double fall = 2;
  double at = 0;
  double attack = 0.002;
  double release = 0.01;
  double gain = 1;
  double sweep = 0;
  double fm = 0;
  double index = 0;
  double vibrato = 0;
  double tremolo = 0;
  double rate = 6;
  double drive = 0;
};

/// A layer placed in a sound. Times are in seconds.
struct Voice {
  Layer layer;
  double start = 0;
  double noteLength = 0;
  double noteFrequency = 0;
  double gain = 1;
  double wet = 1;
};

/// Everything that goes into one WAV file.
struct Sound {
  std::string path;
  std::vector<Voice> voices;
  double peak = 0.7;
  double tempo = 60;
  double loop = 0;
  double reverb = 0;
  double echo = 0;
  double delay = 0.75;
  double drive = 0;

  double Seconds(double beats) const { return beats * 60 / tempo; }
};

/// Reads recipe files into sounds. A mistake is thrown as an error that names its file and line.
class RecipeBook {
 public:
  void Read(const std::filesystem::path& file);
  const std::vector<Sound>& Sounds() const { return _sounds; }

 private:
  struct Statement;

  void Execute(Statement& statement);
  void BeginSound(Statement& statement);
  void AddLayer(Statement& statement, Wave wave);
  void Play(Statement& statement);
  std::vector<std::string> ExpandPhrases(const std::vector<std::string>& notes) const;
  Sound& CurrentSound();

  std::map<std::string, std::vector<Layer>> _instruments;
  std::map<std::string, std::vector<std::string>> _phrases;
  std::vector<Sound> _sounds;
  std::vector<Layer>* _openInstrument = nullptr;
};

}  // namespace SoundTool
