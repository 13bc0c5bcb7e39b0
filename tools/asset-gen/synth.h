#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Additive synthesis in double precision; a signal is one sample per entry,
// nominally within [-1, 1] once normalised.

constexpr int kSampleRate = 22050;

using Signal = std::vector<double>;

[[nodiscard]] std::size_t SampleCount(double seconds);

// A damped sinusoid, the building block of struck wood and bells.
struct Mode {
    double frequency; // Hz
    double amplitude;
    double decay; // seconds for the amplitude to fall by e
};

// Adds the modes struck at `start` seconds, each with a short attack so the
// onset does not click harder than intended.
void AddStrike(Signal& signal, double start, std::span<const Mode> modes, double attack = 0.0005);

// A burst of noise through a resonant band-pass, decaying exponentially: the
// contact noise of two hard surfaces.
void AddNoiseBurst(Signal& signal, double start, double centre, double bandwidth, double amplitude, double decay,
                   std::uint32_t seed);

// The timbre of a pitched voice.
struct Instrument {
    std::vector<double> harmonics; // amplitude of partial 1, 2, 3, ...
    double attack;                 // seconds to full level
    double decay;                  // seconds for the struck part to fall by e
    double sustain;                // level held while the note lasts, 0..1
    double release;                // seconds for the note to fall by e after it ends
    double brightnessDecay;        // extra damping of upper partials, per second and partial
    double vibratoDepth;           // fraction of the frequency
    double vibratoRate;            // Hz
};

struct Note {
    double start;     // seconds
    double duration;  // seconds the key is held
    double frequency; // Hz
    double velocity;  // 0..1
};

void AddNotes(Signal& signal, const Instrument& instrument, std::span<const Note> notes);

// Equal-tempered pitch: 69 is the A at 440 Hz.
[[nodiscard]] double MidiFrequency(int midiNote);

// A small room: a Schroeder reverberator mixed in at `wet`.
void AddRoom(Signal& signal, double wet, double decay);

// Raised-cosine fades at both ends so no sound starts or stops with a click.
void FadeEdges(Signal& signal, double fadeIn, double fadeOut);

// Scales the signal so its largest excursion is `peak`.
void Normalise(Signal& signal, double peak);
