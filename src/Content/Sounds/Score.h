#pragma once

#include <QString>

#include <vector>

namespace Content {

// A timbre: harmonics that swell, die away while the note is held, and fade after it.
struct Instrument {
    double Attack; // Seconds.
    double Decay;  // Seconds in which the fundamental falls to about a third; higher harmonics fall faster.
    double Release;
    std::vector<double> Harmonics;
};

struct Note {
    Instrument Voice;
    double Start; // Seconds.
    double Length;
    double Frequency;
};

struct Score {
    std::vector<Note> Notes;
    double Length = 0; // Seconds, up to the end of the longest part.
    double Peak = 0.5; // Of full scale.
    double Echo = 0;
    bool IsLoop = false;
};

Score ReadScore(const QString& path);

} // namespace Content
