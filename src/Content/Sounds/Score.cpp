/*
 * Reads a text score into timed notes. Settings and notes are taken in file order, so a tempo,
 * envelope or harmonics row affects only the notes after it. Each change of heading starts again
 * at time zero, so that parts sound together, while tempo and voice carry over.
 */
#include "Content/Sounds/Score.h"

#include "Content/Files.h"

#include <QRegularExpression>

#include <cmath>

namespace Content {
namespace {

double Frequency(const Row& row, const QString& name) {
    static const QRegularExpression form("^([A-G])([#b]?)([0-8])$");
    const QRegularExpressionMatch match = form.match(name);
    if (!match.hasMatch()) {
        row.Fail("'" + name + "' is not a note");
    }
    // The position in the string is the number of semitones above C, with spaces for the black
    // keys: C is 0, E 4, F 5 and A 9. C4 is thus 9 below A4, about 261.6 Hz.
    const qsizetype step = QString("C D EF G A B").indexOf(match.captured(1));
    const int accidental = (match.captured(2) == "#") - (match.captured(2) == "b");
    const auto semitonesAboveA4 = static_cast<double>(step + accidental - 9 + (match.captured(3).toInt() - 4) * 12);
    return 440 * std::exp2(semitonesAboveA4 / 12);
}

class ScoreReader {
public:
    void Read(const Row& row) {
        if (row.Heading != _part) {
            _part = row.Heading;
            _time = 0;
        }
        if (!ReadSetting(row)) {
            ReadNotes(row);
        }
    }

    const Score& Result() const { return _score; }

private:
    bool ReadSetting(const Row& row) {
        const QString& name = row.Words[0];
        // A missing word is read as empty text, which fails as not a number.
        const auto value = [&](int i) { return row.Number(row.Words.value(i)); };
        if (name == "tempo") {
            // Seconds for one beat: a tempo of 120 gives 0.5.
            _beat = 60 / value(1);
        } else if (name == "peak") {
            _score.Peak = value(1);
        } else if (name == "echo") {
            _score.Echo = value(1);
        } else if (name == "loop") {
            _score.IsLoop = true;
        } else if (name == "envelope") {
            _voice = {value(1), value(2), value(3), _voice.Harmonics};
        } else if (name == "harmonics") {
            _voice.Harmonics.clear();
            for (int i = 1; i < row.Words.size(); ++i) {
                _voice.Harmonics.push_back(value(i));
            }
        } else {
            // Other rows are read as notes, so a misspelt setting is reported as a bad note.
            return false;
        }
        return true;
    }

    void ReadNotes(const Row& row) {
        for (const QString& word : row.Words) {
            if (word == "|") {
                continue;
            }
            // A word such as C4+E4:2 is a chord of two beats; without a colon it lasts one. Rests
            // add no note but still move the time on.
            const double length = _beat * (word.contains(':') ? row.Number(word.section(':', 1)) : 1);
            for (const QString& name : word.section(':', 0, 0).split('+')) {
                if (name != "-") {
                    _score.Notes.push_back({_voice, _time, length, Frequency(row, name)});
                }
            }
            _time += length;
            // The longest part sets the length, including rests at its end.
            _score.Length = std::max(_score.Length, _time);
        }
    }

    Score _score;
    Instrument _voice{0.01, 1, 0.1, {1}};
    QString _part;
    double _beat = 1;
    double _time = 0;
};

} // namespace

Score ReadScore(const QString& path) {
    ScoreReader reader;
    for (const Row& row : ReadRows(path)) {
        reader.Read(row);
    }
    if (reader.Result().Notes.empty()) {
        throw Error(path + ": the score has no notes");
    }
    return reader.Result();
}

} // namespace Content
