/*
 * Synthesises short sounds, one render function for each. A function starts from a silent signal
 * of the requested length, mixes in strikes, noise or notes at given times in seconds, and in the
 * tunes adds room sound. Fading the edges and normalising come last, so that the final level takes
 * in everything mixed before. The functions share no changing state and can run in any order; the
 * table at the end ties them to names, and SoundRecipes hands that table out.
 */
#include "sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// ---- clicks ------------------------------------------------------------------

// A boxwood man set down on a hardwood board: a few low, quickly damped
// modes, a short contact noise and a faint bounce.
Signal RenderStep(std::size_t samples)
{
    Signal s(samples, 0.0);
    // A mode is frequency, level and decay, the order in which AddChime fills it. The higher the
    // mode here, the sooner it dies, which makes the knock sound like wood and not like metal.
    constexpr std::array<Mode, 5> kKnock = {{
        {190.0, 0.30, 0.040},
        {730.0, 0.55, 0.028},
        {1190.0, 0.34, 0.020},
        {1960.0, 0.22, 0.012},
        {2780.0, 0.12, 0.008},
    }};
    AddStrike(s, 0.0, kKnock);
    AddNoiseBurst(s, 0.0, 2100.0, 1800.0, 0.35, 0.0016, 11);
    constexpr std::array<Mode, 3> kBounce = {{
        {760.0, 0.16, 0.016},
        {1230.0, 0.10, 0.012},
        {2010.0, 0.06, 0.008},
    }};
    // The bounce comes 26 ms later, with modes slightly above three of the knock's and a bit under
    // a third as loud. The 190 Hz body is left out, so it reads as an echo of the first contact
    // and not as a second move.
    AddStrike(s, 0.026, kBounce);
    AddNoiseBurst(s, 0.026, 2300.0, 1800.0, 0.08, 0.0012, 12);
    // The edges are brought down to silence so that the cut at the end makes no click. The fade at
    // the start has to stay very short here, or it would soften the attack.
    FadeEdges(s, 0.0004, 0.03);
    Normalise(s, 0.72);
    return s;
}

// One man striking another and the taken man landing: brighter, harder and doubled.
Signal RenderCapture(std::size_t samples)
{
    Signal s(samples, 0.0);
    // The loudest mode is 1460 Hz, twice the 730 Hz that leads the quiet move, and this is what
    // makes the capture sound harder.
    constexpr std::array<Mode, 5> kStrike = {{
        {1460.0, 0.50, 0.020},
        {2390.0, 0.42, 0.013},
        {3610.0, 0.30, 0.009},
        {5170.0, 0.16, 0.006},
        {620.0, 0.20, 0.030},
    }};
    AddStrike(s, 0.0, kStrike, 0.0002);
    AddNoiseBurst(s, 0.0, 3800.0, 2600.0, 0.5, 0.0012, 21);
    constexpr std::array<Mode, 4> kLanding = {{
        {1320.0, 0.30, 0.018},
        {2210.0, 0.24, 0.012},
        {3340.0, 0.15, 0.008},
        {240.0, 0.16, 0.035},
    }};
    // The landing follows 42 ms after the strike. Its three main modes are a little lower than the
    // strike's and 0.5 to 0.6 as loud, so the ear hears two different impacts.
    AddStrike(s, 0.042, kLanding, 0.0002);
    AddNoiseBurst(s, 0.042, 3400.0, 2600.0, 0.25, 0.0010, 22);
    FadeEdges(s, 0.0003, 0.03);
    Normalise(s, 0.82);
    return s;
}

// ---- voices ------------------------------------------------------------------

Instrument Brass()
{
    // The harmonics list gives the levels of partials 1, 2, 3 and so on. They fall off slowly, for
    // a bright tone, and the 18 ms attack is short enough for the 75 ms notes of the promotion
    // call.
    return {
        .harmonics = {1.0, 0.7, 0.55, 0.4, 0.28, 0.18, 0.12, 0.07},
        .attack = 0.018,
        .decay = 0.25,
        .sustain = 0.75,
        .release = 0.05,
        .brightnessDecay = 0.35,
        .vibratoDepth = 0.004,
        .vibratoRate = 5.5,
    };
}

// With no sustain a note dies away by itself however long it is held, so the long durations in the
// bass lines set how long it may ring and not a steady tone.
Instrument Mallet()
{
    return {
        .harmonics = {1.0, 0.12, 0.3, 0.05, 0.08},
        .attack = 0.003,
        .decay = 0.35,
        .sustain = 0.0,
        .release = 0.08,
        .brightnessDecay = 2.5,
        .vibratoDepth = 0.0,
        .vibratoRate = 0.0,
    };
}

// The slow attack keeps chords behind the melody. The 0.25 s release bridges the short gaps
// between them, such as 1.75 to 1.80 in the victory tune.
Instrument Pad()
{
    return {
        .harmonics = {1.0, 0.45, 0.25, 0.14, 0.08, 0.05},
        .attack = 0.12,
        .decay = 1.0,
        .sustain = 0.8,
        .release = 0.25,
        .brightnessDecay = 0.15,
        .vibratoDepth = 0.002,
        .vibratoRate = 4.5,
    };
}

Instrument Reed()
{
    // Odd partials dominate, like a clarinet in its low register.
    return {
        .harmonics = {1.0, 0.08, 0.45, 0.05, 0.22, 0.03, 0.1},
        .attack = 0.05,
        .decay = 0.6,
        .sustain = 0.7,
        .release = 0.12,
        .brightnessDecay = 0.2,
        .vibratoDepth = 0.005,
        .vibratoRate = 4.8,
    };
}

// A bell's partials are not harmonic; these ratios are those of a small chime.
void AddChime(Signal& s, double start, double fundamental, double level)
{
    constexpr std::array<double, 5> kRatios = {1.0, 2.0, 2.76, 4.07, 5.4};
    constexpr std::array<double, 5> kLevels = {1.0, 0.35, 0.3, 0.12, 0.06};
    constexpr std::array<double, 5> kDecays = {0.7, 0.45, 0.32, 0.2, 0.12};
    std::array<Mode, 5> modes{};
    // For E5, about 659 Hz, the third partial lands near 1820 Hz at 0.3 of the level. Upper
    // partials decay sooner, so the chime starts bright and ends as an almost pure tone.
    for (std::size_t i = 0; i < modes.size(); ++i)
        modes[i] = {fundamental * kRatios[i], level * kLevels[i], kDecays[i]};
    AddStrike(s, start, modes, 0.004);
}

// Lets the tunes below be written with note numbers, converting to the frequency that Note holds.
Note At(double start, double duration, int midiNote, double velocity)
{
    return {start, duration, MidiFrequency(midiNote), velocity};
}

// MIDI note numbers used below.
constexpr int kD2 = 38, kF2 = 41, kG2 = 43, kA2 = 45;
// An octave is 12 steps, so C3, C4 and C5 are 48, 60 and 72. A small s marks a sharp and a small b
// a flat.
constexpr int kC3 = 48, kD3 = 50, kF3 = 53, kG3 = 55, kA3 = 57, kBb3 = 58;
constexpr int kC4 = 60, kCs4 = 61, kD4 = 62, kE4 = 64, kF4 = 65, kG4 = 67, kA4 = 69, kBb4 = 70, kB4 = 71;
constexpr int kC5 = 72, kD5 = 74, kE5 = 76, kG5 = 79, kA5 = 81, kB5 = 83;
constexpr int kC6 = 84, kD6 = 86;

// ---- tunes -------------------------------------------------------------------

// Promotion: a rising call ending on a held fifth over its chord.
Signal RenderPromotion(std::size_t samples)
{
    Signal s(samples, 0.0);
    // The last four entries share the start 0.27 and sound together as a C major chord, the top G
    // loudest. The array size is written by hand: too small doesn't compile, while too large
    // quietly adds default notes.
    const std::array<Note, 7> call = {
        At(0.00, 0.075, kG4, 0.6), At(0.09, 0.075, kC5, 0.65), At(0.18, 0.075, kE5, 0.7), At(0.27, 0.42, kG5, 0.8),
        At(0.27, 0.42, kE5, 0.4),  At(0.27, 0.42, kC5, 0.4),   At(0.27, 0.42, kC4, 0.35),
    };
    AddNotes(s, Brass(), call);
    // The room comes after the notes, so that it acts on the whole mix, and before the fade, so
    // that its tail is faded too.
    AddRoom(s, 0.25, 0.72);
    FadeEdges(s, 0.002, 0.1);
    Normalise(s, 0.82);
    return s;
}

// "Get ready": two soft chimes a sixth apart.
Signal RenderPrepare(std::size_t samples)
{
    Signal s(samples, 0.0);
    AddChime(s, 0.0, MidiFrequency(kE5), 0.8);
    // E5 to C6 is eight semitones. The second chime enters while the first, with a decay of 0.7 s,
    // is still ringing, so the two blend.
    AddChime(s, 0.16, MidiFrequency(kC6), 0.6);
    AddRoom(s, 0.3, 0.75);
    FadeEdges(s, 0.002, 0.15);
    Normalise(s, 0.6);
    return s;
}

// Victory: a bright arpeggio, an answering rise and a long held tonic.
Signal RenderVictory(std::size_t samples)
{
    Signal s(samples, 0.0);
    const std::array<Note, 13> melody = {
        At(0.00, 0.16, kC5, 0.7),  At(0.18, 0.16, kE5, 0.72), At(0.36, 0.16, kG5, 0.75), At(0.54, 0.32, kC6, 0.85),
        At(0.90, 0.16, kG5, 0.7),  At(1.08, 0.66, kC6, 0.85), At(1.80, 0.16, kA5, 0.72), At(1.98, 0.16, kB5, 0.74),
        At(2.16, 0.16, kC6, 0.76), At(2.34, 0.32, kD6, 0.85), At(2.70, 0.16, kB5, 0.72), At(2.88, 0.32, kG5, 0.74),
        At(3.24, 1.25, kC6, 0.9),
    };
    AddNotes(s, Brass(), melody);
    // The same notes again on the mallet, whose 3 ms attack gives the slower brass a crisp onset.
    AddNotes(s, Mallet(), melody);

    // The chords go C, F, G and back to C, changing at 1.80, 2.34 and 3.24. Those times match
    // entries in the melody and the bass, so a change of tempo has to touch the three tables
    // together.
    const std::array<Note, 14> chords = {
        At(0.00, 1.75, kE4, 0.3),  At(0.00, 1.75, kG4, 0.3),  At(0.00, 1.75, kC4, 0.3),  At(1.80, 0.50, kF4, 0.3),
        At(1.80, 0.50, kA4, 0.3),  At(1.80, 0.50, kC5, 0.25), At(2.34, 0.86, kG4, 0.3),  At(2.34, 0.86, kB4, 0.3),
        At(2.34, 0.86, kD5, 0.25), At(3.24, 1.25, kE4, 0.32), At(3.24, 1.25, kG4, 0.32), At(3.24, 1.25, kC5, 0.3),
        At(3.24, 1.25, kC4, 0.3),  At(3.24, 1.25, kG3, 0.25),
    };
    AddNotes(s, Pad(), chords);

    const std::array<Note, 8> bass = {
        At(0.00, 0.30, kC3, 0.8), At(0.54, 0.30, kG2, 0.7), At(1.08, 0.30, kC3, 0.8), At(1.80, 0.30, kF2, 0.8),
        At(2.34, 0.30, kG2, 0.8), At(2.88, 0.30, kG2, 0.7), At(3.24, 1.20, kC3, 0.9), At(3.24, 1.20, kC4, 0.4),
    };
    AddNotes(s, Mallet(), bass);

    AddRoom(s, 0.25, 0.78);
    FadeEdges(s, 0.002, 0.4);
    Normalise(s, 0.85);
    return s;
}

// Defeat: a gentle falling line in D minor settling on a long low tonic.
Signal RenderDefeat(std::size_t samples)
{
    Signal s(samples, 0.0);
    // Notes start 0.45 s apart and last 0.42 s, which leaves a small breath between them; the
    // final D is held for 2.10 s.
    const std::array<Note, 8> melody = {
        At(0.00, 0.42, kD5, 0.75), At(0.45, 0.42, kA4, 0.7), At(0.90, 0.42, kBb4, 0.72), At(1.35, 0.42, kA4, 0.7),
        At(1.80, 0.42, kG4, 0.7),  At(2.25, 0.42, kF4, 0.7), At(2.70, 0.56, kE4, 0.72),  At(3.30, 2.10, kD4, 0.8),
    };
    AddNotes(s, Reed(), melody);

    // D minor, G minor, A major, D minor. The C sharp in the third chord belongs to A major and
    // leads back to the closing D at 3.30.
    const std::array<Note, 12> chords = {
        At(0.00, 1.78, kD4, 0.25), At(0.00, 1.78, kF4, 0.25), At(0.00, 1.78, kA3, 0.25), At(1.80, 0.88, kBb3, 0.25),
        At(1.80, 0.88, kD4, 0.25), At(1.80, 0.88, kG3, 0.25), At(2.70, 0.58, kA3, 0.25), At(2.70, 0.58, kCs4, 0.22),
        At(2.70, 0.58, kE4, 0.2),  At(3.30, 2.10, kD3, 0.28), At(3.30, 2.10, kF3, 0.25), At(3.30, 2.10, kA3, 0.25),
    };
    AddNotes(s, Pad(), chords);

    const std::array<Note, 4> bass = {
        At(0.00, 1.5, kD3, 0.6),
        At(1.80, 0.8, kG2, 0.6),
        At(2.70, 0.5, kA2, 0.6),
        At(3.30, 2.0, kD2, 0.7),
    };
    AddNotes(s, Mallet(), bass);

    AddRoom(s, 0.3, 0.8);
    FadeEdges(s, 0.004, 0.9);
    Normalise(s, 0.8);
    return s;
}

// 0 until 70 % of the way, then a smooth rise to 1.
double FadeFraction(double progress)
{
    // Progress 0.85 gives t = 0.5 and a result of 0.5. The clamp holds the curve at 0 before 0.7
    // and at 1 past the end.
    const double t = std::clamp((progress - 0.7) / 0.3, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Taking a move back: the whirr of a tape spooling backwards, falling in
// pitch, and the man set back down on its square.
Signal RenderRewind(std::size_t samples)
{
    Signal s(samples, 0.0);
    constexpr double kSweepEnd = 0.44;
    // Limits the sweep to the buffer, so a request shorter than 0.44 s cuts it off and doesn't
    // write past the end.
    const std::size_t sweep = std::min(samples, SampleCount(kSweepEnd));
    double phase = 0.0;
    double flutterPhase = 0.0;
    for (std::size_t i = 0; i < sweep; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double progress = t / kSweepEnd;
        // The glide is exponential, so the pitch drops by equal intervals in equal times: 1250 Hz
        // at the start, about 632 Hz halfway and 320 Hz at the end.
        const double frequency = 1250.0 * std::pow(320.0 / 1250.0, progress);
        // The phase is accumulated because the frequency changes with every sample; computing it
        // as frequency times t would bend the pitch wrongly.
        phase += kTwoPi * frequency / kSampleRate;
        // The spools chatter, slowing as the tape runs out.
        flutterPhase += kTwoPi * (34.0 - 16.0 * progress) / kSampleRate;
        // Swings the level between 0.1 and 1.0, at a rate that falls from 34 to 18 times a second.
        const double flutter = 0.55 + 0.45 * std::sin(flutterPhase);
        // A 20 ms linear rise, then full level until 70 % of the sweep, then a smooth fall to
        // nothing so that it ends without a click.
        const double envelope = std::min(1.0, t / 0.02) * (1.0 - FadeFraction(progress));
        // Assigns and doesn't add, so anything mixed into this stretch earlier would be lost; the
        // sweep has to come first.
        s[i] = 0.5 * envelope * flutter * (std::sin(phase) + 0.28 * std::sin(3.0 * phase));
    }
    constexpr std::array<Mode, 4> kSetDown = {{
        {200.0, 0.25, 0.035},
        {760.0, 0.45, 0.024},
        {1240.0, 0.28, 0.016},
        {2030.0, 0.16, 0.010},
    }};
    // Starts 20 ms after the sweep has ended, a short silence that sets the knock apart from the
    // whirr.
    AddStrike(s, 0.46, kSetDown);
    AddNoiseBurst(s, 0.46, 2200.0, 1800.0, 0.28, 0.0015, 31);
    FadeEdges(s, 0.002, 0.03);
    Normalise(s, 0.72);
    return s;
}

// The number beside a name has to leave room for the tune: the last victory note ends at 3.24 +
// 1.25 = 4.49 and the last defeat note at 5.40, before any reverberation.
constexpr std::array<SoundRecipe, 7> kRecipes = {{
    {"mvtPion1", 0.28, RenderStep},
    {"prisePion1", 0.28, RenderCapture},
    {"dameOK", 0.81, RenderPromotion},
    {"PREPARE", 1.02, RenderPrepare},
    {"VICTOIRE", 4.80, RenderVictory},
    {"DEFAITE", 5.93, RenderDefeat},
    {"RETOUR_ARRIERE", 0.58, RenderRewind},
}};

} // namespace

// The span refers to the constant table above, which lives as long as the program, so callers may
// keep it.
std::span<const SoundRecipe> SoundRecipes() { return kRecipes; }
