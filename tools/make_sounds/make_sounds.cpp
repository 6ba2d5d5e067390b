// Synthesises the game's sounds as short 16-bit mono WAV files.
//   make-sounds OUTPUT_FOLDER
// The output is the same on every run (the noise is seeded), so the committed files can be
// made again and compared.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 2 * std::numbers::pi;

using Samples = std::vector<double>;

// Truncates to whole samples, e.g. at(0.02) is 441.
int at(double seconds) { return static_cast<int>(seconds * kRate); }

// Grows the buffer with silence but never shrinks it, so layered sounds add into the same samples
// instead of overwriting each other.
void ensure(Samples& s, int length) {
  if (static_cast<int>(s.size()) < length) s.resize(length, 0.0);
}

// A struck tone: partials at the given ratios of `freq`, each fading exponentially.
void strike(Samples& s, double start, double freq, double seconds, double amp,
            const std::vector<std::pair<double, double>>& partials, double decay) {
  const int first = at(start);
  const int length = at(seconds);
  ensure(s, first + length);
  for (int i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // A quick attack, and a release so a tone cut at its end does not click.
    const double attack = std::min(1.0, t / 0.004) * std::min(1.0, (seconds - t) / 0.04);
    double v = 0;
    for (const auto& [ratio, weight] : partials) {
      v += weight * std::sin(kTwoPi * freq * ratio * t) * std::exp(-t * decay * ratio);
    }
    s[first + i] += amp * attack * v;
  }
}

// Marimba-like: a strong fundamental and a fourth partial that dies fast.
void marimba(Samples& s, double start, double freq, double seconds, double amp) {
  strike(s, start, freq, seconds, amp, {{1.0, 1.0}, {4.0, 0.25}, {9.9, 0.06}}, 7.0);
}

// Bell: inharmonic partials that ring on.
void bell(Samples& s, double start, double freq, double seconds, double amp) {
  strike(s, start, freq, seconds, amp, {{1.0, 1.0}, {2.0, 0.5}, {2.76, 0.35}, {5.4, 0.12}}, 3.2);
}

// A held, brass-like note with a soft attack and slight vibrato.
void horn(Samples& s, double start, double freq, double seconds, double amp) {
  const int first = at(start);
  const int length = at(seconds);
  ensure(s, first + length);
  double phase = 0;
  for (int i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double envelope = std::min(1.0, t / 0.03) * std::min(1.0, (seconds - t) / 0.12);
    // Phase is accumulated sample by sample because the vibrato keeps changing the frequency by up
    // to 0.4% at 5.5 Hz; computing sin(freq*t) directly would make the waveform jump.
    phase += kTwoPi * freq * (1 + 0.004 * std::sin(kTwoPi * 5.5 * t)) / kRate;
    double v = 0;
    // Harmonic n is weighted 1/(0.7n²+0.3): 1 for the fundamental, about 0.32 for the second,
    // about 0.16 for the third.
    for (int n = 1; n <= 6; ++n) v += std::sin(n * phase) / (n * n * 0.7 + 0.3);
    s[first + i] += amp * envelope * v;
  }
}

// A tone gliding from f0 to f1, with a few soft harmonics.
void glide(Samples& s, double start, double f0, double f1, double seconds, double amp) {
  const int first = at(start);
  const int length = at(seconds);
  ensure(s, first + length);
  double phase = 0;
  for (int i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // An exponential sweep, so equal times cover equal musical intervals: halfway through a glide
    // from 760 to 190 Hz the frequency is 380 Hz.
    const double freq = f0 * std::pow(f1 / f0, t / seconds);
    phase += kTwoPi * freq / kRate;
    const double v = std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
    const double envelope = std::min(1.0, t / 0.01) * std::min(1.0, (seconds - t) / 0.06);
    s[first + i] += amp * envelope * v;
  }
}

// A short knock of filtered noise with a resonance, like a die or a wooden piece on a board.
void knock(Samples& s, double start, double resonance, double seconds, double amp,
           std::mt19937& noise) {
  std::uniform_real_distribution<double> white(-1.0, 1.0);
  const int first = at(start);
  const int length = at(seconds);
  ensure(s, first + length);
  double low = 0;
  for (int i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // A one-pole low-pass on white noise: each sample moves 35% of the way toward the new random
    // value, which dulls the hiss into a knock.
    low += 0.35 * (white(noise) - low);
    const double ring = std::sin(kTwoPi * resonance * t);
    // exp(-55t) leaves about 4% of the level after the 0.06 s a rattle uses per knock.
    s[first + i] += amp * std::exp(-t * 55) * (0.6 * low + 0.7 * ring);
  }
}

void rattle(Samples& s, double start, int knocks, double spacing, double amp, std::mt19937& noise) {
  std::uniform_real_distribution<double> jitter(0.6, 1.4);
  std::uniform_real_distribution<double> pitch(1900, 3200);
  double when = start;
  for (int k = 0; k < knocks; ++k) {
    // Each knock is 8% quieter than the one before (the seventh is at 52%), and pitch and spacing
    // both draw from the shared generator, so the sequence is fixed by the seed.
    knock(s, when, pitch(noise), 0.06, amp * (1.0 - 0.08 * k), noise);
    when += spacing * jitter(noise);
  }
}

// Equal temperament from A4 = 440 Hz: note(12) is 880 Hz and note(C5) about 523 Hz.
double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Named notes, in semitones from A4.
constexpr int C4 = -9, D4 = -7, G4 = -2, A4 = 0, C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, B5 = 14,
              C6 = 15, D6 = 17, E6 = 19, G6 = 22, B6 = 26;

struct Recipe {
  std::string name;
  // Fills an empty buffer, growing it as far as its layers reach; the generator is only used by
  // the recipes that contain noise.
  std::function<void(Samples&, std::mt19937&)> make;
};

const std::vector<Recipe>& recipes() {
  // Each name becomes the WAV file's name in main, and "notvalid" is the name the refusal panel's
  // sound is played by.
  static const std::vector<Recipe> all{
      {"movepiece",
       [](Samples& s, std::mt19937& n) {
         knock(s, 0, 820, 0.09, 0.8, n);
         strike(s, 0, 520, 0.1, 0.35, {{1.0, 1.0}, {2.3, 0.3}}, 38);
       }},
      {"doubledice", [](Samples& s, std::mt19937& n) { rattle(s, 0, 7, 0.05, 0.7, n); }},
      {"dice",
       [](Samples& s, std::mt19937& n) {
         rattle(s, 0, 5, 0.045, 0.6, n);
         bell(s, 0.25, note(E6), 0.5, 0.35);
         bell(s, 0.36, note(B6), 0.5, 0.3);
       }},
      {"entered",
       [](Samples& s, std::mt19937&) {
         bell(s, 0, note(E5), 0.6, 0.5);
         bell(s, 0.3, note(C5), 0.75, 0.5);
       }},
      {"gotbonus",
       [](Samples& s, std::mt19937&) {
         const int notes[] = {C5, E5, G5, C6};
         for (int i = 0; i < 4; ++i) marimba(s, 0.07 * i, note(notes[i]), 0.4, 0.45);
         bell(s, 0.28, note(G6), 0.4, 0.15);
       }},
      {"sendback",
       [](Samples& s, std::mt19937&) {
         glide(s, 0, 760, 190, 0.42, 0.5);
         marimba(s, 0.4, note(C4), 0.25, 0.4);
       }},
      {"nomoves",
       [](Samples& s, std::mt19937&) {
         marimba(s, 0, note(G4), 0.35, 0.55);
         marimba(s, 0.18, note(D4), 0.45, 0.55);
       }},
      {"notvalid",
       [](Samples& s, std::mt19937&) {
         horn(s, 0, 155, 0.13, 0.32);
         horn(s, 0.17, 147, 0.18, 0.32);
       }},
      {"rollagain",
       [](Samples& s, std::mt19937&) {
         glide(s, 0, 380, 900, 0.16, 0.4);
         marimba(s, 0.17, note(A5), 0.25, 0.45);
         marimba(s, 0.27, note(A5), 0.3, 0.45);
       }},
      {"turn", [](Samples& s, std::mt19937&) { bell(s, 0, note(A5), 0.8, 0.55); }},
      {"turnnew",
       [](Samples& s, std::mt19937&) {
         marimba(s, 0, note(C5), 0.3, 0.45);
         marimba(s, 0.09, note(G5), 0.3, 0.45);
         marimba(s, 0.18, note(C6), 0.45, 0.45);
       }},
      {"winner",
       [](Samples& s, std::mt19937&) {
         horn(s, 0, note(C5), 0.14, 0.22);
         horn(s, 0.15, note(E5), 0.14, 0.22);
         horn(s, 0.3, note(G5), 0.14, 0.22);
         for (int n : {C5, E5, G5, C6}) horn(s, 0.45, note(n), 0.9, 0.14);
         bell(s, 0.45, note(C6), 0.9, 0.2);
       }},
      {"gothome",
       [](Samples& s, std::mt19937&) {
         bell(s, 0, note(G5), 0.35, 0.35);
         bell(s, 0.12, note(B5), 0.35, 0.35);
         bell(s, 0.24, note(D6), 0.5, 0.4);
       }},
  };
  return all;
}

// Peak at most about -3 dB and similar loudness for all, with a short fade at the end so
// nothing clicks.
void finish(Samples& s) {
  // Peak starts above zero so the division below stays finite for a silent buffer.
  double peak = 1e-9;
  double power = 0;
  for (double v : s) {
    peak = std::max(peak, std::abs(v));
    power += v * v;
  }
  const double rms = std::max(1e-9, std::sqrt(power / static_cast<double>(s.size())));
  // The smaller of the two gains wins: 0.7 caps the peak at about -3 dB, and 0.16 caps the RMS
  // level, so loud, dense sounds come down to the same loudness as sparse ones.
  const double gain = std::min(0.7 / peak, 0.16 / rms);
  const int fade = std::min<int>(at(0.02), static_cast<int>(s.size()));
  for (size_t i = 0; i < s.size(); ++i) {
    const int left = static_cast<int>(s.size() - i);
    // Counts down from the end: the last sample is scaled by 1/441, the 441st from the end by 1.
    const double tail = left < fade ? static_cast<double>(left) / fade : 1.0;
    s[i] *= gain * tail;
  }
}

void put16(std::ofstream& out, uint16_t v) {
  // WAV fields are little-endian, so the low byte goes first regardless of the host's byte order.
  const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

void put32(std::ofstream& out, uint32_t v) {
  put16(out, static_cast<uint16_t>(v & 0xffff));
  put16(out, static_cast<uint16_t>(v >> 16));
}

bool writeWav(const std::string& path, const Samples& s) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const auto dataBytes = static_cast<uint32_t>(s.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size counts everything after its own field: the 36 bytes of the header that follow
  // plus the sample data.
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);  // PCM header size
  put16(out, 1);   // PCM
  put16(out, 1);   // mono
  put32(out, kRate);
  put32(out, kRate * 2);  // bytes per second
  put16(out, 2);          // bytes per frame
  put16(out, 16);         // bits per sample
  out.write("data", 4);
  put32(out, dataBytes);
  for (double v : s) {
    // Clamping first keeps a value outside [-1, 1] from wrapping around when it is converted to
    // int16_t.
    const auto sample = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    put16(out, static_cast<uint16_t>(sample));
  }
  // A stream that failed to open, or any write that failed, leaves the stream false, which main
  // reports.
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-sounds OUTPUT_FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  for (const Recipe& recipe : recipes()) {
    // The generator is re-seeded for every recipe, so each file's noise does not depend on which
    // recipes came before it.
    std::mt19937 noise(20240611);
    Samples samples;
    recipe.make(samples, noise);
    finish(samples);
    const std::string path = folder + "/" + recipe.name + ".wav";
    // The first file that cannot be written ends the run with code 1; files written before it
    // stay, and the folder itself is not created.
    if (!writeWav(path, samples)) {
      std::cerr << "cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
