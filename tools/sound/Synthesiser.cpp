/*
 * Renders a sound to mono samples. AddVoice adds each voice to a dry and a wet buffer at the
 * working rate, and Decimate brings both down to the output rate. Echo and reverberation are fed
 * from the wet buffer and mixed into the dry one, which is then wrapped into a loop if asked,
 * normalised, and otherwise trimmed at the end. One generator with a fixed seed serves the voices
 * in turn, so results repeat, but reordering noise voices changes their samples.
 */
#include "Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace SoundTool {
namespace {

using Samples = std::vector<double>;

constexpr double kPi = std::numbers::pi;
constexpr int kOversampling = 8;  // Plain saws and squares alias; at this rate what folds back is too faint to hear.
constexpr double kWorkingRate = kSampleRate * kOversampling;
// Room kept after the last voice for echoes and reverberation to die away. What lasts longer is
// cut.
constexpr double kTailSeconds = 4;
// Trailing samples below this are trimmed from sounds that do not loop. It is compared after
// normalising, so it does not depend on how loud the voices were.
constexpr double kSilence = 0.003;

size_t SampleCount(double seconds, double rate = kSampleRate) { return std::lround(seconds * rate); }

// Equal steps of progress give equal musical intervals: from 800 to 200, halfway is 400, not 500.
double Glide(Sweep sweep, double progress) { return sweep.from * std::pow(sweep.to / sweep.from, progress); }

double Saturate(double sample, double drive) {
  return drive > 0 ? std::tanh(sample * drive) / std::tanh(drive) : sample;
}

double Oscillate(Wave wave, double cycles, std::minstd_rand& random) {
  constexpr double kPulseWidth = 0.25;
  // Taking the floor also brings negative cycles, which modulation can cause, into the range from
  // 0 to 1.
  const double phase = cycles - std::floor(cycles);
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * kPi * phase);
    case Wave::Triangle:
      return 4 * std::abs(phase - 0.5) - 1;
    case Wave::Saw:
      return 2 * phase - 1;
    case Wave::Square:
      return phase < 0.5 ? 1 : -1;
    case Wave::Pulse:
      // Gives 1.5 for a quarter of the cycle and -0.5 for the rest, which averages to 0 and so
      // adds no constant offset.
      return 2 * ((phase < kPulseWidth ? 1 : 0) - kPulseWidth);
    case Wave::Noise:  // Raised by what decimation will take away.
      return (2.0 * random() / std::minstd_rand::max() - 1) * std::sqrt(kOversampling);
  }
  return 0;
}

/// A state-variable filter in its trapezoidal form, which stays stable however fast the cutoff moves.
class Filter {
 public:
  // Carries state from sample to sample, so each voice needs its own filter and must feed it in
  // order.
  double Process(double input, FilterKind kind, double cutoff, double resonance) {
    const double g = std::tan(kPi * cutoff / kWorkingRate);
    const double damping = 1 / resonance;
    // The band and low outputs depend on this value and it depends on them. This is that loop
    // solved for the high output, so no sample of delay is needed.
    const double high = (input - (damping + g) * _band - _low) / (1 + g * (g + damping));
    const double band = g * high + _band;
    const double low = g * band + _low;
    _band = g * high + band;
    _low = g * band + low;
    return kind == FilterKind::Lowpass ? low : kind == FilterKind::Highpass ? high : band;
  }

 private:
  double _band = 0;
  double _low = 0;
};

// A layer with its own length ignores how long the note is held. Otherwise the release is added
// after the note.
double Duration(const Voice& voice) {
  return voice.layer.length > 0 ? voice.layer.length : voice.noteLength + voice.layer.release;
}

// The edges ramp up from 0 and back down to avoid clicks. A layer with its own length also decays
// throughout: with a fall of 2, it is at a quarter halfway. Time must stay below duration, or the
// power would get a negative base.
double Envelope(const Layer& layer, double time, double duration) {
  const double edges = std::min(1.0, time / layer.attack) * std::min(1.0, (duration - time) / layer.release);
  return layer.length > 0 ? edges * std::pow(1 - time / duration, layer.fall) : edges;
}

void AddVoice(const Voice& voice, std::minstd_rand& random, Samples& dry, Samples& wet) {
  const Layer& layer = voice.layer;
  const double duration = Duration(voice);
  const size_t first = SampleCount(voice.start + layer.at, kWorkingRate);
  const size_t count = SampleCount(duration, kWorkingRate);
  Filter filter;
  double cycles = 0;
  for (size_t i = 0; i < count; ++i) {
    const double time = i / kWorkingRate;
    // A sweep setting ends the glide after that many seconds and holds the final value. Pitch and
    // cutoff share this progress.
    const double progress = std::min(1.0, time / (layer.sweep > 0 ? layer.sweep : duration));
    const double level = Envelope(layer, time, duration);
    const double wobble = std::sin(2 * kPi * layer.rate * time);
    if (layer.wave != Wave::Noise) {
      const double pitch = Glide(layer.pitch, progress) * (layer.followsNote ? voice.noteFrequency : 1);
      // Phase is summed step by step, because multiplying a changing pitch by time would make the
      // wave jump. Vibrato is in semitones.
      cycles += pitch * std::exp2(layer.vibrato * wobble / 12) / kWorkingRate;
    }
    // Modulation runs at fm times the layer's own cycles and fades with its level. The index is in
    // radians, hence the division.
    const double modulation = layer.index * level * std::sin(2 * kPi * layer.fm * cycles) / (2 * kPi);
    double sample = Oscillate(layer.wave, cycles + modulation, random);
    if (layer.filter != FilterKind::None) {
      sample = filter.Process(sample, layer.filter, Glide(layer.cutoff, progress), layer.resonance);
    }
    // The level goes in before saturation, so loud moments distort more. The gains come after it
    // and leave the tone alone. A tremolo of 0.5 swings the volume between 0.5 and 1.
    sample = Saturate(sample * level, layer.drive) * (1 - layer.tremolo * (1 + wobble) / 2) * layer.gain * voice.gain;
    dry[first + i] += sample;
    wet[first + i] += sample * voice.wet;
  }
}

/// Comes down from the working rate through a windowed-sinc low-pass.
Samples Decimate(const Samples& input) {
  constexpr int kReach = 16 * kOversampling;
  // In cycles per input sample. It equals 0.43 of the output rate, leaving room below the limit of
  // 0.5 for the filter to fall off.
  constexpr double kCutoff = 0.43 / kOversampling;
  Samples kernel;
  for (int i = -kReach; i <= kReach; ++i) {
    const double sinc = i == 0 ? 2 * kCutoff : std::sin(2 * kPi * kCutoff * i) / (kPi * i);
    kernel.push_back(sinc * (0.5 + 0.5 * std::cos(kPi * i / kReach)));
  }
  Samples output(input.size() / kOversampling);
  for (size_t i = 0; i < output.size(); ++i) {
    const size_t newest = i * kOversampling;
    // Computes only the samples that are kept. The kernel looks backwards, which delays the result
    // by 16 output samples, the same for dry and wet, so they stay aligned.
    for (size_t tap = 0; tap < kernel.size() && tap <= newest; ++tap) output[i] += kernel[tap] * input[newest - tap];
  }
  return output;
}

/// The repeats of a signal alone, each duller and quieter than the one before.
Samples Repeats(const Samples& input, double seconds, double feedback) {
  constexpr double kBrightness = 0.65;
  // A delay of at least 1 makes the loop read only output that is already finished.
  const size_t delay = std::max<size_t>(1, SampleCount(seconds));
  Samples output(input.size());
  double dulled = 0;
  for (size_t i = delay; i < input.size(); ++i) {
    // Smoothing inside the feedback path dulls the signal again on each trip. With a feedback of
    // 0.35, the repeats scale as 1, 0.35 and 0.1225 before dulling.
    dulled += kBrightness * (input[i - delay] + feedback * output[i - delay] - dulled);
    output[i] = dulled;
  }
  return output;
}

// An all-pass smears sound in time without favouring a frequency. A single 1 comes out as -0.6,
// then 0.64 one delay later, then 0.384.
Samples Diffuse(const Samples& input, double seconds) {
  constexpr double kGain = 0.6;
  const size_t delay = SampleCount(seconds);
  Samples output(input.size());
  for (size_t i = 0; i < input.size(); ++i) {
    output[i] = -kGain * input[i] + (i < delay ? 0 : input[i - delay] + kGain * output[i - delay]);
  }
  return output;
}

void Mix(Samples& into, const Samples& from, double gain) {
  for (size_t i = 0; i < into.size(); ++i) into[i] += from[i] * gain;
}

/// Schroeder's reverberator: parallel combs of unrelated lengths, then all-passes in series.
Samples Reverberation(const Samples& input) {
  constexpr double kCombSeconds[] = {0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0479};
  constexpr double kFeedback = 0.8;
  Samples room(input.size());
  for (const double seconds : kCombSeconds) Mix(room, Repeats(input, seconds, kFeedback), 0.25);
  for (const double seconds : {0.0126, 0.0051, 0.0017}) room = Diffuse(room, seconds);
  return room;
}

// Adds what rings past the end onto the start, so the tail carries over when the loop repeats:
// with a length of 100, sample 250 lands on 50. A longer length pads with silence.
void WrapIntoLoop(Samples& samples, size_t length) {
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Normalise(Samples& samples, const Sound& sound) {
  // The projection only ranks the samples and max returns the original, which may be negative,
  // hence the outer abs.
  const double loudest = std::abs(std::ranges::max(samples, {}, [](double sample) { return std::abs(sample); }));
  if (loudest == 0) throw std::runtime_error(sound.path + " is silent");
  // Scaling to 1 first makes drive act alike however many voices were summed, and the loudest
  // sample ends at exactly the peak.
  for (double& sample : samples) sample = Saturate(sample / loudest, sound.drive) * sound.peak;
}

}  // namespace

std::vector<double> Synthesise(const Sound& sound) {
  constexpr double kEchoFeedback = 0.35;
  double end = 0;
  for (const Voice& voice : sound.voices) end = std::max(end, voice.start + voice.layer.at + Duration(voice));

  // Covers the end of the last voice, so AddVoice can write without checking bounds.
  Samples dry(SampleCount(end + kTailSeconds, kWorkingRate));
  Samples wet(dry.size());
  std::minstd_rand random;
  for (const Voice& voice : sound.voices) AddVoice(voice, random, dry, wet);

  Samples samples = Decimate(dry);
  wet = Decimate(wet);
  Mix(samples, Repeats(wet, sound.Seconds(sound.delay), kEchoFeedback), sound.echo);
  Mix(samples, Reverberation(wet), sound.reverb);

  const size_t loopLength = SampleCount(sound.Seconds(sound.loop));
  if (loopLength > 0) WrapIntoLoop(samples, loopLength);
  // Has to follow the wrapping, which adds samples together and can raise the peak.
  Normalise(samples, sound);
  while (loopLength == 0 && samples.size() > 1 && std::abs(samples.back()) < kSilence) samples.pop_back();
  return samples;
}

}  // namespace SoundTool
