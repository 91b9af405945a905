#include "Backend/Service/ContentFolder.h"

#include "Engine/Palette.h"
#include "Scripts/Game/Constants/PatternBounds.h"

#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace Backend {
namespace {

namespace PatternBounds = Game::Constants::PatternBounds;

/// A reward's Type in the title data is an index into this.
constexpr std::array kRewardCurrencies{Currency::kBombs, Currency::kHints, Currency::kFinishColors};

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll().toStdString();
}

Response ServeFile(const std::filesystem::path& path, const char* contentType) {
    auto bytes = ReadFile(path);
    return bytes ? Response{Status::kOk, std::move(*bytes), contentType}
                 : ErrorResponse(Status::kNotFound, "no such file");
}

/// A faulty table grants nothing, just as the game shows nothing for it.
RewardTable ReadRewardTable(const nlohmann::ordered_json& titleData, const char* document, const char* rankName) {
    if (!titleData.contains(document)) {
        return {};
    }
    try {
        RewardTable table;
        for (const auto& entry : titleData.at(document).at("Rewards")) {
            const auto [row, isNew] = table.try_emplace(entry.at(rankName).get<int>());
            if (!isNew) {
                throw std::runtime_error(fmt::format("{} {} is listed twice", rankName, row->first));
            }
            for (const auto& reward : entry.at("Rewards")) {
                row->second.push_back(
                    {kRewardCurrencies.at(reward.at("Type").get<int>()), reward.at("Amount").get<int>()});
            }
        }
        return table;
    } catch (const std::exception& error) {
        fmt::print(stderr, "The title data's {} is faulty and grants nothing: {}\n", document, error.what());
        return {};
    }
}

/// The pattern ids of the books. A faulty list gives none: the game then shows no book. A book without ids, which the
/// game shows empty, adds none.
std::vector<std::int64_t> BookPatternIds(const nlohmann::ordered_json& titleData) {
    std::vector<std::int64_t> ids;
    try {
        if (titleData.contains("BooksList")) {
            for (const auto& book : titleData.at("BooksList").at("Books")) {
                for (const auto& id : book.value("ImageIds", nlohmann::ordered_json::array())) {
                    ids.push_back(id.get<std::int64_t>());
                }
            }
        }
    } catch (const nlohmann::json::exception&) {
        return {};
    }
    return ids;
}

/// Why a book's picture cannot be played as it is, or nothing. A file that is no picture is left to the game, which
/// refuses it by itself.
std::optional<std::string> FaultOfBookPicture(const std::filesystem::path& path) {
    QImageReader reader(QString::fromStdString(path.string()));
    const QSize size = reader.size();
    if (!size.isValid()) {
        return std::nullopt;
    }
    if (size.width() > PatternBounds::kMaxSide || size.height() > PatternBounds::kMaxSide) {
        return fmt::format("it is {} x {}, over {} cells on a side", size.width(), size.height(),
                           PatternBounds::kMaxSide);
    }
    // The pixels as the game decodes them, from which it makes the palette. Rows of four bytes a pixel have no padding.
    const QImage image = reader.read().convertToFormat(QImage::Format_RGBA8888);
    const std::span pixels(reinterpret_cast<const Engine::Color32*>(image.constBits()),
                           static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    if (const std::size_t colors = Engine::CountPaletteColors(pixels); colors > PatternBounds::kMaxColors) {
        return fmt::format("it has {} colours, over {}", colors, PatternBounds::kMaxColors);
    }
    return std::nullopt;
}

/// The paths of the book pictures beyond a book pattern's bounds, each named on the standard error. A book's picture
/// becomes a pattern as it is, so such a picture would make one too large to play.
std::set<std::string, std::less<>> WithholdBookPictures(const std::filesystem::path& folder,
                                                        const nlohmann::ordered_json& titleData) {
    std::set<std::string, std::less<>> paths;
    for (const std::int64_t id : BookPatternIds(titleData)) {
        std::string path = fmt::format("/images/{}.png", id);
        if (const auto fault = FaultOfBookPicture(folder / path.substr(1))) {
            fmt::print(stderr, "The picture of book pattern {} is not served: {}\n", id, *fault);
            paths.insert(std::move(path));
        }
    }
    return paths;
}

} // namespace

ContentFolder::ContentFolder(std::filesystem::path folder, ContentSource source) : _folder(std::move(folder)) {
    const auto path = _folder / "title-data.json";
    const auto text = ReadFile(path);
    const auto titleData = nlohmann::ordered_json::parse(text.value_or(""), nullptr, false);
    if (!titleData.is_object()) {
        throw std::runtime_error(fmt::format("Cannot read the title data {}: {}", path.string(),
                                             text ? "it is not a JSON object" : "the file does not open"));
    }
    for (const auto& document : titleData.items()) {
        _titleData.emplace(document.key(), document.value().dump());
    }
    _levelRewards = ReadRewardTable(titleData, "LevelUpRewards", "Level");
    _tourneyRewards = ReadRewardTable(titleData, "TourneyRewards", "Place");

    if (source == ContentSource::Given) {
        _unservedPictures = WithholdBookPictures(_folder, titleData);
    }
}

Response ContentFolder::Serve(std::string_view path) const {
    // Only these shapes ever reach the file system, so no path can lead out of the folder.
    static const QRegularExpression picture(R"(\A/images/[0-9]{1,10}\.png\z)");
    if (picture.match(QString::fromLatin1(path)).hasMatch() && !_unservedPictures.contains(path)) {
        return ServeFile(_folder / path.substr(1), "image/png");
    }
    if (path == "/privacy-policy" || path == "/terms-of-service") {
        return ServeFile(_folder / fmt::format("pages{}.html", path), "text/html; charset=utf-8");
    }
    return ErrorResponse(Status::kNotFound, "no such file");
}

} // namespace Backend
