/*
 * Turns the lines of recipe files into sounds made of timed voices, ready to be rendered. Read
 * splits each line into a Statement, and Execute passes it on by keyword. Handlers take the
 * settings they know out of the statement, and a leftover setting is an error. The order of lines
 * matters: a layer goes to the instrument opened last, or to the newest sound once a "sound" line
 * has closed that instrument. Instruments and phrases are copied where they are used, so they must
 * be defined earlier, though an earlier file read into the same book will do.
 */
#include "Recipe.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace SoundTool {
namespace {

constexpr double kBeatsInBar = 4;
constexpr double kSoftStrokeGain = 0.45;

const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},   {"triangle", Wave::Triangle},
                                            {"saw", Wave::Saw},     {"square", Wave::Square},
                                            {"pulse", Wave::Pulse}, {"noise", Wave::Noise}};
const std::map<std::string, FilterKind> kFilters = {
    {"lowpass", FilterKind::Lowpass}, {"highpass", FilterKind::Highpass}, {"bandpass", FilterKind::Bandpass}};
// AddLayer walks this table to fill a layer. A name missing from it stays in the statement, and
// Execute then rejects the line.
const std::map<std::string, double Layer::*> kLayerSettings = {{"resonance", &Layer::resonance},
                                                               {"length", &Layer::length},
                                                               {"fall", &Layer::fall},
                                                               {"at", &Layer::at},
                                                               {"attack", &Layer::attack},
                                                               {"release", &Layer::release},
                                                               {"gain", &Layer::gain},
                                                               {"sweep", &Layer::sweep},
                                                               {"fm", &Layer::fm},
                                                               {"index", &Layer::index},
                                                               {"vibrato", &Layer::vibrato},
                                                               {"tremolo", &Layer::tremolo},
                                                               {"rate", &Layer::rate},
                                                               {"drive", &Layer::drive}};
const std::map<std::string, double Sound::*> kSoundSettings = {
    {"peak", &Sound::peak}, {"tempo", &Sound::tempo}, {"loop", &Sound::loop},  {"reverb", &Sound::reverb},
    {"echo", &Sound::echo}, {"delay", &Sound::delay}, {"drive", &Sound::drive}};

double ParseNumber(const std::string& text) {
  std::istringstream stream(text);
  double value = 0;
  // Reading a number that ends the text sets eof, so "12" passes, while "12x" leaves a character
  // unread and fails. Empty text fails at the extraction.
  if (!(stream >> value) || !stream.eof()) throw std::runtime_error("\"" + text + "\" is not a number");
  return value;
}

// "800>200" gives {800, 200}. A plain "440" gives {440, 440}, a sweep that stands still.
Sweep ParseSweep(const std::string& text) {
  const size_t arrow = text.find('>');
  const double from = ParseNumber(text.substr(0, arrow));
  const double to = arrow == std::string::npos ? from : ParseNumber(text.substr(arrow + 1));
  // Glide divides by the start and raises the ratio of the two to a power, so neither may be 0 or
  // negative.
  if (from <= 0 || to <= 0) throw std::runtime_error("a frequency must be above 0");
  return {from, to};
}

/// The frequency of a name such as "C4", "F#3" or "Bb5".
double NoteFrequency(const std::string& name) {
  constexpr double kConcertA = 440;
  // The position in this string is the number of semitones above C: C is 0, E is 4, F is 5, A is 9
  // and B is 11.
  const size_t letter = std::string_view("C D EF G A B").find(name.front());
  if (name.size() < 2 || letter == std::string::npos) throw std::runtime_error("\"" + name + "\" is not a note");
  const int accidental = (name[1] == '#') - (name[1] == 'b');
  const double octave = ParseNumber(name.substr(accidental == 0 ? 1 : 2));
  // Counts octaves from A4. "F#3" gives 3 - 4 + (5 + 1 - 9) / 12 = -1.25, so 440 * 2^-1.25, about
  // 185 Hz.
  return kConcertA * std::exp2(octave - 4 + (static_cast<int>(letter) + accidental - 9) / 12.0);
}

/// Times are in beats.
struct Note {
  double start = 0;
  double length = 0;
  // Stays 0 for the strokes "x" and "o", which name no pitch.
  double frequency = 0;
  double gain = 1;
};

struct Tune {
  std::vector<Note> notes;
  double length = 0;
};

// Each word but "|" takes one step: "-" holds what came before, "." rests, and others start notes.
// With a step of 0.5, "C4 - . E4" gives C4 at beat 0 for 1 beat, E4 at 1.5 for 0.5, and a length
// of 2.
Tune ParseTune(const std::vector<std::string>& words, double step) {
  Tune tune;
  size_t firstSounding = 0;
  for (const std::string& word : words) {
    if (word == "|") {
      // The remainder is taken to the nearest bar, so a length of 3.9999 gives -0.0001 and still
      // passes. This absorbs the rounding that builds up with steps such as a third of a beat.
      const bool onBarLine = std::abs(std::remainder(tune.length, kBeatsInBar)) < step / 2;
      if (!onBarLine) throw std::runtime_error("a bar line falls at beat " + std::to_string(tune.length));
      continue;
    }
    // Marks where this word's notes will begin, so a following "-" lengthens a whole chord. After
    // a rest the mark is past the last note, and "-" only prolongs the silence.
    if (word != "-") firstSounding = tune.notes.size();
    if (word == "x" || word == "o") {
      tune.notes.push_back({.start = tune.length, .gain = word == "x" ? 1 : kSoftStrokeGain});
    } else if (word != "-" && word != ".") {
      std::istringstream chord(word);
      for (std::string name; std::getline(chord, name, '+');) {
        tune.notes.push_back({.start = tune.length, .frequency = NoteFrequency(name)});
      }
    }
    // New notes have length 0 until here, so one loop gives them their first step and held notes
    // their next.
    for (size_t i = firstSounding; i < tune.notes.size(); ++i) tune.notes[i].length += step;
    tune.length += step;
  }
  return tune;
}

}  // namespace

/// One line, split as `keyword argument name=value ... : notes`. Settings are crossed off as they are used.
struct RecipeBook::Statement {
  explicit Statement(const std::string& line) {
    std::istringstream words(line);
    bool inNotes = false;
    // A "#" starts a comment only at the front of a word, which leaves "F#3" intact.
    for (std::string word; words >> word && word.front() != '#';) {
      const size_t equals = word.find('=');
      if (inNotes) {
        notes.push_back(word);
      } else if (word == ":") {
        inNotes = true;
      } else if (equals != std::string::npos) {
        settings[word.substr(0, equals)] = word.substr(equals + 1);
      } else if (argument.empty()) {
        (keyword.empty() ? keyword : argument) = word;
      } else {
        throw std::runtime_error("unexpected \"" + word + "\"");
      }
    }
  }

  // Removes the setting as it returns it, which is what lets Execute find the unknown ones.
  std::optional<std::string> Take(const std::string& name) {
    const auto setting = settings.extract(name);
    return setting ? std::optional(setting.mapped()) : std::nullopt;
  }

  double TakeNumber(const std::string& name, double fallback) {
    const auto text = Take(name);
    return text ? ParseNumber(*text) : fallback;
  }

  std::string keyword;
  std::string argument;
  std::map<std::string, std::string> settings;
  std::vector<std::string> notes;
};

void RecipeBook::Read(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  int lineNumber = 0;
  for (std::string line; std::getline(stream, line);) {
    ++lineNumber;
    try {
      Statement statement(line);
      // Blank and comment lines have no keyword. They are skipped but still counted, so reported
      // line numbers stay right.
      if (!statement.keyword.empty()) Execute(statement);
    } catch (const std::exception& error) {
      throw std::runtime_error(file.string() + ":" + std::to_string(lineNumber) + ": " + error.what());
    }
  }
}

void RecipeBook::Execute(Statement& statement) {
  if (statement.keyword == "sound") {
    BeginSound(statement);
  } else if (statement.keyword == "instrument") {
    // Naming an instrument again reopens it and adds to its layers. The pointer stays valid
    // because a std::map does not move its elements when others are added.
    _openInstrument = &_instruments[statement.argument];
  } else if (statement.keyword == "phrase") {
    // Expanded before the entry is created, so a phrase that names itself in its first definition
    // is reported as unknown. Later lines for the same phrase extend it.
    const auto notes = ExpandPhrases(statement.notes);
    auto& phrase = _phrases[statement.argument];
    phrase.insert(phrase.end(), notes.begin(), notes.end());
  } else if (statement.keyword == "play") {
    Play(statement);
  } else if (kWaves.contains(statement.keyword)) {
    AddLayer(statement, kWaves.at(statement.keyword));
  } else {
    throw std::runtime_error("unknown statement \"" + statement.keyword + "\"");
  }
  // Must come after the handler, which has by then taken the settings it knows.
  if (!statement.settings.empty()) {
    throw std::runtime_error("unknown setting \"" + statement.settings.begin()->first + "\"");
  }
}

void RecipeBook::BeginSound(Statement& statement) {
  _openInstrument = nullptr;
  Sound& sound = _sounds.emplace_back();
  sound.path = statement.argument;
  // The field's own initial value serves as the fallback, so the defaults live in Sound alone.
  for (const auto& [name, field] : kSoundSettings) sound.*field = statement.TakeNumber(name, sound.*field);
  if (sound.tempo <= 0 || sound.delay <= 0) throw std::runtime_error("tempo and delay must be above 0");
}

void RecipeBook::AddLayer(Statement& statement, Wave wave) {
  Layer layer;
  layer.wave = wave;
  if (wave != Wave::Noise) {
    // An "x" makes the pitch a multiple of the note's frequency instead of a value in Hz: "2x"
    // sounds an octave above the note.
    layer.followsNote = std::erase(statement.argument, 'x') > 0;
    layer.pitch = ParseSweep(statement.argument);
  }
  for (const auto& [name, field] : kLayerSettings) layer.*field = statement.TakeNumber(name, layer.*field);
  // The filters are visited in the map's alphabetical order, so if a line names several, the last
  // one visited wins, with lowpass after the other two.
  for (const auto& [name, kind] : kFilters) {
    if (const auto cutoff = statement.Take(name)) {
      layer.filter = kind;
      layer.cutoff = ParseSweep(*cutoff);
    }
  }
  if (_openInstrument) {
    _openInstrument->push_back(layer);
  } else {
    // This voice has a note length of 0, so without a "length" setting it lasts only for its
    // release.
    CurrentSound().voices.push_back({.layer = layer});
  }
}

void RecipeBook::Play(Statement& statement) {
  const auto instrument = _instruments.find(statement.argument);
  if (instrument == _instruments.end()) throw std::runtime_error("unknown instrument \"" + statement.argument + "\"");
  const Tune tune = ParseTune(ExpandPhrases(statement.notes), statement.TakeNumber("step", 0.5));
  // Bars count from 1, so bar=3 starts at beat 8.
  const double firstBeat = (statement.TakeNumber("bar", 1) - 1) * kBeatsInBar;
  const double times = statement.TakeNumber("times", 1);
  const double gain = statement.TakeNumber("gain", 1);
  const double wet = statement.TakeNumber("wet", 1);
  // Semitones become a factor: 12 doubles the frequency and -12 halves it.
  const double transposition = std::exp2(statement.TakeNumber("transpose", 0) / 12);

  Sound& sound = CurrentSound();
  for (int pass = 0; pass < times; ++pass) {
    for (const Note& note : tune.notes) {
      for (const Layer& layer : instrument->second) {
        // Tempo is applied here, once. At tempo 120 with bar=2, a note at beat 1 in the second
        // pass of a 4-beat tune starts at beat 4 + 4 + 1 = 9, or 4.5 seconds.
        sound.voices.push_back({.layer = layer,
                                .start = sound.Seconds(firstBeat + pass * tune.length + note.start),
                                .noteLength = sound.Seconds(note.length),
                                .noteFrequency = note.frequency * transposition,
                                .gain = note.gain * gain,
                                .wet = wet});
      }
    }
  }
}

// One pass is enough, because phrases are stored already expanded.
std::vector<std::string> RecipeBook::ExpandPhrases(const std::vector<std::string>& notes) const {
  std::vector<std::string> expanded;
  for (const std::string& word : notes) {
    if (word.front() != '@') {
      expanded.push_back(word);
      continue;
    }
    const auto phrase = _phrases.find(word.substr(1));
    if (phrase == _phrases.end()) throw std::runtime_error("unknown phrase \"" + word + "\"");
    expanded.insert(expanded.end(), phrase->second.begin(), phrase->second.end());
  }
  return expanded;
}

// The reference points into a vector, so it must not be kept past the next "sound" line.
Sound& RecipeBook::CurrentSound() {
  if (_sounds.empty() || _openInstrument) throw std::runtime_error("this line belongs under a \"sound\"");
  return _sounds.back();
}

}  // namespace SoundTool
