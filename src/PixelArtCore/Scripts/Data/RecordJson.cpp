/*
 * Converts the pattern, meta and progress records to JSON text and back. Parsing goes through the
 * Convert overloads, which check types and ranges, and then through checks on the record as a
 * whole, so a record that is returned has a positive size and, where it has cells, exactly one per
 * position. A fast path reads the cell array outside the library when the text begins with it.
 * RequireMatching compares records that have already been parsed and relies on those checks.
 */
#include "PixelArtCore/Scripts/Data/RecordJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

using Engine::Color32;
using nlohmann::json;
using nlohmann::ordered_json;

namespace PixelArtCore::Data::RecordJson {

namespace {

void Require(bool condition, const char* problem) {
    if (!condition) {
        throw std::runtime_error(problem);
    }
}

/// The library's own conversion would wrap a number that does not fit and accept a fraction.
template <std::integral Integer>
void Convert(const json& value, Integer& out) {
    Require(value.is_number_integer(), "A whole number was expected");
    // The library holds a parsed non-negative number as unsigned, and reading a very large one as
    // signed could turn it negative. Each kind is therefore checked in its own type: 300 is
    // refused for an eight-bit channel, and so is -1.
    Require(value.is_number_unsigned() ? std::in_range<Integer>(value.get<std::uint64_t>())
                                       : std::in_range<Integer>(value.get<std::int64_t>()),
            "A number is out of range");
    value.get_to(out);
}

void Convert(const json& value, bool& out) {
    value.get_to(out);
}

void Convert(const json& value, Color32& out) {
    Convert(value.at("r"), out.R);
    Convert(value.at("g"), out.G);
    Convert(value.at("b"), out.B);
    Convert(value.at("a"), out.A);
}

template <class Element>
void Convert(const json& value, std::vector<Element>& out) {
    // Throws when the value is not an array.
    const auto& elements = value.get_ref<const json::array_t&>();
    out.resize(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Lookup finds the overloads declared above this template, so a Convert for a new element
        // type belongs above it too.
        Convert(elements[i], out[i]);
    }
}

template <class T>
void ConvertOptional(const json& record, const char* key, T& out) {
    // A missing key leaves the default in place, but a key that is present with a wrong type, null
    // included, still throws.
    if (const auto value = record.find(key); value != record.end()) {
        Convert(*value, out);
    }
}

template <class Record>
void ConvertSize(const json& record, Record& out) {
    Convert(record.at("Width"), out.Width);
    Convert(record.at("Height"), out.Height);
    Require(out.Width > 0 && out.Height > 0, "The pattern has no area");
}

/// The works page reads hundreds of progress records, and the library spends nearly all its time on their cells. So
/// when the text has the cell array just as Write puts it, this takes the cells out and leaves the array empty.
std::optional<std::vector<int>> TakeLeadingCells(std::string& text) {
    // Matches compact text only. A space or another first key sends the record through the library
    // instead, with the same result.
    constexpr std::string_view kOpening = R"({"Pixels":[)";
    if (!text.starts_with(kOpening)) {
        return std::nullopt;
    }
    std::vector<int> cells;
    for (const char* next = &text[kOpening.size()];;) {
        const auto [separator, error] = std::from_chars(next, text.c_str() + text.size(), cells.emplace_back());
        // In a text that is cut off, the separator is the string's closing null, which fails this
        // test. An empty array fails as well, since no number follows the bracket. The text is
        // still unchanged then, so the library can parse it from the start.
        if (error != std::errc() || (*separator != ',' && *separator != ']')) {
            return std::nullopt;
        }
        if (*separator == ']') {
            // The text {"Pixels":[0,-1,2],"Width":3,"Height":1} becomes
            // {"Pixels":[],"Width":3,"Height":1}, and the cells 0, -1, 2 are returned.
            text = std::string(kOpening) + text.substr(separator - text.c_str());
            return cells;
        }
        next = separator + 1;
    }
}

/// Parses the text, and fills in the size and the cells.
template <class Record>
json ParseWithCells(std::string text, Record& out) {
    auto cells = TakeLeadingCells(text);
    json record = json::parse(text);
    if (cells) {
        out.Pixels = std::move(*cells);
    } else {
        Convert(record.at("Pixels"), out.Pixels);
    }
    ConvertSize(record, out);
    // Multiplied in 64 bits, because 100000 by 100000 would overflow an int. GetPixel and Map
    // depend on this match, as they index without a check.
    Require(std::ssize(out.Pixels) == std::int64_t{out.Width} * out.Height, "The cells do not fill the pattern's size");
    return record;
}

void RequireInPalette(const std::vector<int>& cells, const PatternData& pattern) {
    const auto isKnown = [&](int index) {
        // The signed size matters: compared with an unsigned one, -1 would turn into a huge number
        // and every empty cell would be refused.
        return index >= PatternData::kNoCell && index < std::ssize(pattern.Palette);
    };
    Require(std::ranges::all_of(cells, isKnown), "A cell's colour is not in the palette");
}

} // namespace

std::string Write(const PatternMeta& meta) {
    return ordered_json{{"PatternId", meta.PatternId}, {"Width", meta.Width}, {"Height", meta.Height}}.dump();
}

std::string Write(const PatternData& pattern) {
    ordered_json palette = ordered_json::array();
    for (const Color32 color : pattern.Palette) {
        palette.push_back({{"r", color.R}, {"g", color.G}, {"b", color.B}, {"a", color.A}});
    }
    const ordered_json record{
        {"Palette", std::move(palette)},
        {"Width", pattern.Width},
        {"Height", pattern.Height},
        {"Pixels", pattern.Pixels},
    };
    return record.dump();
}

std::string Write(const ProgressData& progress) {
    // The cells have to stay first, and the ordered type keeps them there; otherwise
    // TakeLeadingCells no longer recognises the text and parsing falls back to the slow way.
    const ordered_json record{
        {"Pixels", progress.Pixels},
        {"Width", progress.Width},
        {"Height", progress.Height},
        {"Percents", progress.Percents},
        {"SaveDate", progress.SaveDate},
        {"ActiveStyleId", progress.ActiveStyleId},
        {"UnlockedStyleIds", progress.UnlockedStyleIds},
        {"ClaimedReward_25", progress.ClaimedReward_25},
        {"ClaimedReward_50", progress.ClaimedReward_50},
        {"ClaimedReward_75", progress.ClaimedReward_75},
        {"ClaimedReward_100", progress.ClaimedReward_100},
    };
    return record.dump();
}

template <>
PatternMeta Parse(std::string_view text) {
    const json record = json::parse(text);
    PatternMeta meta;
    Convert(record.at("PatternId"), meta.PatternId);
    ConvertSize(record, meta);
    return meta;
}

template <>
PatternData Parse(std::string_view text) {
    PatternData pattern;
    const json record = ParseWithCells(std::string(text), pattern);
    Convert(record.at("Palette"), pattern.Palette);
    // Needs both the cells and the palette, so it comes after the two have been read.
    RequireInPalette(pattern.Pixels, pattern);
    return pattern;
}

template <>
ProgressData Parse(std::string_view text) {
    ProgressData progress;
    const json record = ParseWithCells(std::string(text), progress);
    ConvertOptional(record, "Percents", progress.Percents);
    ConvertOptional(record, "SaveDate", progress.SaveDate);
    ConvertOptional(record, "ActiveStyleId", progress.ActiveStyleId);
    ConvertOptional(record, "UnlockedStyleIds", progress.UnlockedStyleIds);
    ConvertOptional(record, "ClaimedReward_25", progress.ClaimedReward_25);
    ConvertOptional(record, "ClaimedReward_50", progress.ClaimedReward_50);
    ConvertOptional(record, "ClaimedReward_75", progress.ClaimedReward_75);
    ConvertOptional(record, "ClaimedReward_100", progress.ClaimedReward_100);

    // An unknown style is no reason to lose the painting.
    if (progress.ActiveStyleId < 0 || progress.ActiveStyleId >= ProgressData::kStyleCount) {
        progress.ActiveStyleId = 0;
    }
    return progress;
}

void RequireMatching(const PatternMeta& meta, const PatternData& pattern, const ProgressData& progress) {
    const auto hasMetaSize = [&](const auto& other) {
        return other.Width == meta.Width && other.Height == meta.Height;
    };
    // Comes before the loop, which uses one index for both cell vectors. Equal sizes mean equal
    // lengths for parsed records.
    Require(hasMetaSize(pattern) && hasMetaSize(progress), "The records differ in size");
    // The game only ever paints a cell in its own colour. Any other could never be painted over, and the pattern
    // could never be finished.
    for (std::size_t cell = 0; cell < progress.Pixels.size(); ++cell) {
        const int painted = progress.Pixels[cell];
        // For the pattern cells 0, -1, 1 the progress 0, -1, -1 passes, while 1, -1, -1 is refused
        // at the first cell.
        Require(painted == ProgressData::kUnpainted || painted == pattern.Pixels[cell],
                "A cell is painted in another colour than its own");
    }
}

} // namespace PixelArtCore::Data::RecordJson
