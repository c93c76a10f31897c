#include "sounds/Instruments.h"
#include "sounds/Sounds.h"

#include <array>
#include <string_view>

namespace forge::sounds {

using namespace dsp;

namespace {

// 126 beats a minute makes a beat exactly 21000 samples, so every note of
// the score (down to sixteenths) starts on a whole sample.
constexpr std::size_t kBeat = 21000;
constexpr int kBars = 16;
constexpr std::size_t kLoop = kBars * 4 * kBeat; // 30.48 s
constexpr double kBeatSeconds = double(kBeat) / kRate;

// "C5", "F#4", "Bb3" -> MIDI note number.
constexpr int note(std::string_view name) {
    constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    int n = kSteps[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#')
        ++n, ++at;
    else if (name[at] == 'b')
        --n, ++at;
    return n + 12 * (name[at] - '0' + 1);
}

struct Chord {
    int bass;                  // root, bass octave
    std::array<int, 4> stab;   // the chord's notes for the stabs (0: none)
};
// One chord per bar: a bright I-V-vi-IV verse, then a climb back home.
const std::array<Chord, kBars> kChords = {{
    {note("C2"), {note("C4"), note("E4"), note("G4"), 0}},
    {note("G2"), {note("G3"), note("B3"), note("D4"), 0}},
    {note("A2"), {note("A3"), note("C4"), note("E4"), 0}},
    {note("F2"), {note("F3"), note("A3"), note("C4"), 0}},
    {note("C2"), {note("C4"), note("E4"), note("G4"), 0}},
    {note("G2"), {note("G3"), note("B3"), note("D4"), 0}},
    {note("F2"), {note("F3"), note("A3"), note("C4"), 0}},
    {note("G2"), {note("G3"), note("B3"), note("D4"), 0}},
    {note("F2"), {note("F3"), note("A3"), note("C4"), 0}},
    {note("G2"), {note("G3"), note("B3"), note("D4"), 0}},
    {note("E2"), {note("G3"), note("B3"), note("E4"), 0}},
    {note("A2"), {note("A3"), note("C4"), note("E4"), 0}},
    {note("D2"), {note("F3"), note("A3"), note("D4"), 0}},
    {note("G2"), {note("G3"), note("B3"), note("D4"), 0}},
    {note("C2"), {note("C4"), note("E4"), note("G4"), 0}},
    {note("G2"), {note("G3"), note("B3"), note("D4"), note("F4")}},
}};

struct Note {
    int bar;
    double beat, length; // in beats
    std::string_view pitch;
};
// The tune itself; the last bar leads back into the first.
constexpr Note kMelody[] = {
    {0, 0, 1, "E5"},    {0, 1, 0.5, "G5"},  {0, 1.5, 0.5, "E5"}, {0, 2, 1, "C5"},    {0, 3, 0.5, "D5"},  {0, 3.5, 0.5, "E5"},
    {1, 0, 1.5, "D5"},  {1, 1.5, 0.5, "B4"}, {1, 2, 1, "G4"},    {1, 3, 0.5, "B4"},  {1, 3.5, 0.5, "D5"},
    {2, 0, 1, "C5"},    {2, 1, 0.5, "E5"},  {2, 1.5, 1.5, "A5"}, {2, 3, 0.5, "G5"},  {2, 3.5, 0.5, "E5"},
    {3, 0, 1.5, "F5"},  {3, 1.5, 0.5, "E5"}, {3, 2, 1, "D5"},    {3, 3, 1, "C5"},
    {4, 0, 0.5, "E5"},  {4, 0.5, 0.5, "E5"}, {4, 1, 1, "G5"},    {4, 2, 1.5, "C6"},  {4, 3.5, 0.5, "B5"},
    {5, 0, 0.5, "A5"},  {5, 0.5, 1.5, "G5"}, {5, 2, 1, "D5"},    {5, 3, 1, "G5"},
    {6, 0, 1, "A5"},    {6, 1, 0.5, "G5"},  {6, 1.5, 0.5, "F5"}, {6, 2, 1, "E5"},    {6, 3, 1, "D5"},
    {7, 0, 1, "G5"},    {7, 1, 0.5, "F5"},  {7, 1.5, 0.5, "E5"}, {7, 2, 2, "D5"},
    {8, 0, 0.5, "C5"},  {8, 0.5, 1, "F5"},  {8, 1.5, 1, "A5"},   {8, 2.5, 1.5, "C6"},
    {9, 0, 1, "B5"},    {9, 1, 0.5, "A5"},  {9, 1.5, 1.5, "G5"}, {9, 3, 1, "D5"},
    {10, 0, 0.5, "E5"}, {10, 0.5, 0.5, "G5"}, {10, 1, 1, "B5"},  {10, 2, 0.5, "G5"}, {10, 2.5, 0.5, "E5"}, {10, 3, 1, "B4"},
    {11, 0, 1, "C5"},   {11, 1, 1, "E5"},   {11, 2, 2, "A5"},
    {12, 0, 1, "F5"},   {12, 1, 0.5, "A5"}, {12, 1.5, 0.5, "F5"}, {12, 2, 1, "D5"},  {12, 3, 1, "F5"},
    {13, 0, 1.5, "G5"}, {13, 1.5, 0.5, "B5"}, {13, 2, 1, "D6"},  {13, 3, 1, "B5"},
    {14, 0, 1, "C6"},   {14, 1, 0.5, "G5"}, {14, 1.5, 0.5, "E5"}, {14, 2, 1, "C5"},  {14, 3, 1, "E5"},
    {15, 0, 1, "D5"},   {15, 1, 0.5, "F5"}, {15, 1.5, 1.5, "G5"}, {15, 3, 1, "B4"},
};

// Bass line over each bar in eighths, as steps above the root: it bounces.
constexpr int kBassSteps[8] = {0, 0, 12, 0, 7, 0, 12, 7};

std::size_t at(int bar, double beat) { return std::size_t(bar) * 4 * kBeat + std::size_t(beat * kBeat); }

// Adds a note into the loop; a tail running past the end comes round to
// the start, which is where it would sound when the tune repeats.
void place(Stereo& loop, const Samples& sound, std::size_t start, double level, double pan) {
    const Pan side(pan);
    for (std::size_t i = 0; i < sound.size(); ++i)
        addPanned(loop, (start + i) % loop.size(), level * sound[i], side);
}

void playMelody(Stereo& loop) {
    for (const Note& n : kMelody)
        place(loop, leadNote(midiToHz(note(n.pitch)), n.length * kBeatSeconds * 0.9), at(n.bar, n.beat), 0.30, 0.15);
}

void playBassAndChords(Stereo& loop) {
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = kChords[bar];
        for (int e = 0; e < 8; ++e) {
            place(loop, bassNote(midiToHz(c.bass + kBassSteps[e]), 0.4 * kBeatSeconds), at(bar, 0.5 * e), 0.42, 0.0);
            // Stabs on the off-beats give the tune its skip.
            if (e % 2 == 1)
                for (int pitch : c.stab)
                    if (pitch)
                        place(loop, organStab(midiToHz(pitch), 0.2 * kBeatSeconds), at(bar, 0.5 * e), 0.10, -0.35);
        }
    }
}

void playDrums(Stereo& loop) {
    Rng rng(0xD2D2);
    const Samples kick = kickDrum();
    for (int bar = 0; bar < kBars; ++bar) {
        for (double beat : {0.0, 2.0})
            place(loop, kick, at(bar, beat), 0.55, 0.0);
        if (bar % 2 == 1)
            place(loop, kick, at(bar, 2.75), 0.4, 0.0);
        const bool fill = bar == kBars - 1;
        for (double beat : {1.0, 3.0})
            if (!fill || beat < 2.0)
                place(loop, snareDrum(rng), at(bar, beat), 0.35, 0.05);
        // The last bar rolls back into the first.
        if (fill)
            for (int s = 0; s < 8; ++s)
                place(loop, snareDrum(rng), at(bar, 2.0 + 0.25 * s), 0.15 + 0.03 * s, 0.05);
        for (int e = 0; e < 8; ++e) {
            const bool open = e == 7 && bar % 2 == 0;
            place(loop, hiHat(rng, open), at(bar, 0.5 * e), e % 2 ? 0.16 : 0.09, 0.3);
        }
        for (int s = 1; s < 16; s += 2)
            place(loop, hiHat(rng, false), at(bar, 0.25 * s), 0.04, -0.3); // shaker
        if (bar % 8 == 0)
            place(loop, crashCymbal(rng), at(bar, 0.0), 0.2, -0.2);
    }
}

// A dotted-eighth echo on the lead, bouncing between the sides.  The echo
// runs round the loop twice so that the echoes heard at the start are those
// of the end.
void addEcho(Stereo& loop, const Stereo& lead) {
    const std::size_t delay = kBeat * 3 / 4;
    Samples left(loop.size(), 0.0), right(loop.size(), 0.0);
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const std::size_t from = (i + loop.size() - delay) % loop.size();
            left[i] = 0.35 * (lead.right[from] + right[from]);
            right[i] = 0.35 * (lead.left[from] + left[from]);
        }
    for (std::size_t i = 0; i < loop.size(); ++i) {
        loop.left[i] += 0.6 * left[i];
        loop.right[i] += 0.6 * right[i];
    }
}

} // namespace

Stereo menuTune() {
    Stereo loop(kLoop), lead(kLoop);
    playMelody(lead);
    playBassAndChords(loop);
    playDrums(loop);
    addEcho(loop, lead);
    for (std::size_t i = 0; i < kLoop; ++i) {
        loop.left[i] += lead.left[i];
        loop.right[i] += lead.right[i];
    }
    // Room for the MP3 encoder's small overshoots below the -6 dB ceiling.
    normalisePeak({&loop.left, &loop.right}, -8.0);
    return loop;
}

} // namespace forge::sounds
