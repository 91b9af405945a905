#include "Fuzz/Fuzzer.h"
#include "PixelArtCore/Scripts/Data/RecordJson.h"

using namespace PixelArtCore::Data;

namespace {

/// Takes one line. A record that is accepted comes back the same once it is saved.
template <class Record>
std::optional<Record> TakeRecord(std::string_view& lines) {
    const auto record = Fuzz::Accepted([&] { return RecordJson::Parse<Record>(Fuzz::TakeUntil('\n', lines)); });
    Fuzz::Require(!record || RecordJson::Parse<Record>(RecordJson::Write(*record)) == *record);
    return record;
}

bool CanBeDrawn(int colorId, const PatternData& pattern) {
    return colorId >= PatternData::kNoCell && colorId < std::ssize(pattern.Palette);
}

} // namespace

std::vector<std::string> Fuzz::Seeds() {
    const std::string metaAndPattern =
        RecordJson::Write(PatternMeta{7, 2, 2}) + '\n' +
        RecordJson::Write(PatternData{{{255, 0, 0, 255}, {0, 0, 9, 255}}, 2, 2, {0, 1, -1, 0}}) + '\n';
    return {metaAndPattern + RecordJson::Write(ProgressData(2, 2)),
            metaAndPattern + R"({"Width":2,"Height":2,"Pixels":[0,1,-1,-1],"ActiveStyleId":8})"};
}

/// The three records of one pattern, a line each. What is accepted must be safe to play without further checks.
void Fuzz::Run(const std::string& input) {
    std::string_view lines = input;
    const auto meta = TakeRecord<PatternMeta>(lines);
    const auto pattern = TakeRecord<PatternData>(lines);
    const auto progress = TakeRecord<ProgressData>(lines);
    const auto match = [&] {
        RecordJson::RequireMatching(*meta, *pattern, *progress);
        return true;
    };
    if (!meta || !pattern || !progress || !Accepted(match)) {
        return;
    }

    Require(progress->ActiveStyleId >= 0 && progress->ActiveStyleId < ProgressData::kStyleCount);
    for (int y = 0; y < meta->Height; ++y) {
        for (int x = 0; x < meta->Width; ++x) {
            const int wanted = pattern->GetPixel(x, y);
            const int painted = progress->Map(x, y);
            Require(CanBeDrawn(wanted, *pattern) && (painted == ProgressData::kUnpainted || painted == wanted));
        }
    }
}
