/*
 * Builds sounds by adding waveforms into a buffer the caller has already sized, then reworking
 * that buffer. Strikes, noise bursts and notes are mixed on top of what is there and cut off at
 * the end of the signal, so several can overlap freely. Reverb and edge fades act on the finished
 * mix and change its peak, so Normalise gives the requested peak only when it runs after them.
 */
#include "synth.h"

#include "noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

std::size_t SampleAt(double seconds)
{
    // Negative times become 0, since a negative double cannot be converted to std::size_t. At
    // 22050 Hz, 0.01 s is 220.5 and rounds to 221 samples.
    return static_cast<std::size_t>(std::max(0.0, std::round(seconds * kSampleRate)));
}

double NoteEnvelope(const Instrument& instrument, const Note& note, double t)
{
    const double attack = std::min(1.0, t / instrument.attack);
    const double struck = instrument.sustain + (1.0 - instrument.sustain) * std::exp(-t / instrument.decay);
    if (t <= note.duration)
        return attack * struck;
    // The release starts from the level the struck part had reached, so the curve has no jump when
    // t passes the duration. With sustain 0.2 and decay and duration both 0.5 s, that level is 0.2
    // + 0.8 / e, about 0.49.
    const double atRelease =
        instrument.sustain + (1.0 - instrument.sustain) * std::exp(-note.duration / instrument.decay);
    return attack * atRelease * std::exp(-(t - note.duration) / instrument.release);
}

void AddNote(Signal& signal, const Instrument& instrument, const Note& note)
{
    const std::size_t first = SampleAt(note.start);
    // The release is inaudible after seven time constants.
    const double length = note.duration + 7.0 * instrument.release;
    // A note that starts past the end gets last <= first, and the loop does not run.
    const std::size_t last = std::min(signal.size(), first + SampleAt(length));
    double phase = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / kSampleRate;
        // Vibrato creeps in over the first quarter second, as a player's would.
        const double vibrato =
            1.0 + instrument.vibratoDepth * std::min(1.0, t / 0.25) * std::sin(kTwoPi * instrument.vibratoRate * t);
        // The phase is summed step by step because vibrato changes the frequency at every sample.
        // All partials use multiples of this one phase and so stay in tune with each other.
        phase += kTwoPi * note.frequency * vibrato / kSampleRate;
        double sample = 0.0;
        for (std::size_t h = 0; h < instrument.harmonics.size(); ++h) {
            const double partial = static_cast<double>(h + 1);
            // Partials at or above half the sample rate would fold back as false tones. They rise
            // in order, so the first one too high ends the loop: at 440 Hz partial 25 (11000 Hz)
            // sounds and partial 26 (11440 Hz) does not.
            if (note.frequency * partial >= kSampleRate / 2.0)
                break;
            const double damping = std::exp(-instrument.brightnessDecay * partial * t);
            sample += instrument.harmonics[h] * damping * std::sin(partial * phase);
        }
        signal[i] += note.velocity * NoteEnvelope(instrument, note, t) * sample;
    }
}

// Feedback comb with a one-pole low-pass in the loop, as in Freeverb.
class Comb {
public:
    Comb(std::size_t delay, double feedback) : m_buffer(delay, 0.0), m_feedback(feedback) {}
    double Process(double input)
    {
        // The slot about to be overwritten holds what was stored one buffer length ago, which is
        // the delay. The length must not be 0, or the modulo below divides by zero.
        const double out = m_buffer[m_index];
        // The weights add up to 1, so the low-pass never amplifies and the feedback must stay
        // below 1 for the echoes to die out.
        m_store = out * 0.7 + m_store * 0.3;
        m_buffer[m_index] = input + m_store * m_feedback;
        m_index = (m_index + 1) % m_buffer.size();
        return out;
    }

private:
    std::vector<double> m_buffer;
    double m_feedback;
    double m_store = 0.0;
    std::size_t m_index = 0;
};

class AllPass {
public:
    explicit AllPass(std::size_t delay) : m_buffer(delay, 0.0) {}
    double Process(double input)
    {
        const double delayed = m_buffer[m_index];
        const double out = delayed - input;
        m_buffer[m_index] = input + delayed * 0.5;
        m_index = (m_index + 1) % m_buffer.size();
        return out;
    }

private:
    std::vector<double> m_buffer;
    std::size_t m_index = 0;
};

} // namespace

std::size_t SampleCount(double seconds) { return SampleAt(seconds); }

void AddStrike(Signal& signal, double start, std::span<const Mode> modes, double attack)
{
    const std::size_t first = SampleAt(start);
    for (const Mode& mode : modes) {
        // After eight time constants a mode has fallen to e^-8, about 0.03 percent of its
        // amplitude.
        const std::size_t last = std::min(signal.size(), first + SampleAt(8.0 * mode.decay));
        for (std::size_t i = first; i < last; ++i) {
            const double t = static_cast<double>(i - first) / kSampleRate;
            const double onset = std::min(1.0, t / attack);
            signal[i] += mode.amplitude * onset * std::exp(-t / mode.decay) * std::sin(kTwoPi * mode.frequency * t);
        }
    }
}

void AddNoiseBurst(Signal& signal, double start, double centre, double bandwidth, double amplitude, double decay,
                   std::uint32_t seed)
{
    // A two-pole resonator: poles at radius r and angle w give a band of
    // about `bandwidth` Hz around `centre`.
    const double r = std::exp(-std::numbers::pi * bandwidth / kSampleRate);
    const double w = kTwoPi * centre / kSampleRate;
    const double a1 = 2.0 * r * std::cos(w);
    const double a2 = -r * r;
    // A narrower band moves r towards 1 and makes the resonator ring more strongly, so the noise
    // going in is scaled down. A bandwidth of 2205 Hz gives r of about 0.73 and a gain of 0.27.
    const double gain = 1.0 - r;

    SeededRandom random(seed);
    const std::size_t first = SampleAt(start);
    const std::size_t last = std::min(signal.size(), first + SampleAt(8.0 * decay));
    double y1 = 0.0;
    double y2 = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / kSampleRate;
        const double y = gain * random.NextSigned() + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        signal[i] += amplitude * std::exp(-t / decay) * y * 4.0;
    }
}

void AddNotes(Signal& signal, const Instrument& instrument, std::span<const Note> notes)
{
    for (const Note& note : notes)
        AddNote(signal, instrument, note);
}

// Dividing by 12.0 keeps the fraction: note 60 gives -9 / 12.0 = -0.75 and about 261.6 Hz, where
// integer division would give 440 Hz.
double MidiFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

void AddRoom(Signal& signal, double wet, double decay)
{
    // Freeverb's tunings, halved for 22 050 Hz.
    constexpr std::array<std::size_t, 4> kCombDelays = {558, 594, 638, 678};
    constexpr std::array<std::size_t, 2> kAllPassDelays = {278, 113};
    std::vector<Comb> combs;
    for (std::size_t delay : kCombDelays)
        combs.emplace_back(delay, decay);
    std::vector<AllPass> allPasses;
    for (std::size_t delay : kAllPassDelays)
        allPasses.emplace_back(delay);

    // The four combs run side by side on a quarter of the dry sample each, and their sum passes
    // through the all-passes in turn. The signal keeps its length, so echoes are cut off unless it
    // ends with spare room.
    for (double& sample : signal) {
        double room = 0.0;
        for (Comb& comb : combs)
            room += comb.Process(sample * 0.25);
        for (AllPass& allPass : allPasses)
            room = allPass.Process(room);
        sample += wet * room;
    }
}

void FadeEdges(Signal& signal, double fadeIn, double fadeOut)
{
    const auto raisedCosine = [](std::size_t i, std::size_t length) {
        return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(length));
    };
    // A fade longer than the signal is shortened to fit. In a short signal the two fades may
    // overlap, and the shared samples are then scaled by both.
    const std::size_t in = std::min(signal.size(), SampleAt(fadeIn));
    for (std::size_t i = 0; i < in; ++i)
        signal[i] *= raisedCosine(i, in);
    const std::size_t out = std::min(signal.size(), SampleAt(fadeOut));
    for (std::size_t i = 0; i < out; ++i)
        signal[signal.size() - 1 - i] *= raisedCosine(i, out);
}

void Normalise(Signal& signal, double peak)
{
    double largest = 0.0;
    for (double sample : signal)
        largest = std::max(largest, std::abs(sample));
    // A silent or empty signal stays as it is, which avoids dividing by zero below.
    if (largest == 0.0)
        return;
    for (double& sample : signal)
        sample *= peak / largest;
}
