#include "Backend/Service/ContentFolder.h"

#include <QFile>
#include <QRegularExpression>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace Backend {
namespace {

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

} // namespace

ContentFolder::ContentFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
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
}

Response ContentFolder::Serve(std::string_view path) const {
    // Only these shapes ever reach the file system, so no path can lead out of the folder.
    static const QRegularExpression picture(R"(\A/images/[0-9]{1,10}\.png\z)");
    if (picture.match(QString::fromLatin1(path)).hasMatch()) {
        return ServeFile(_folder / path.substr(1), "image/png");
    }
    if (path == "/privacy-policy" || path == "/terms-of-service") {
        return ServeFile(_folder / fmt::format("pages{}.html", path), "text/html; charset=utf-8");
    }
    return ErrorResponse(Status::kNotFound, "no such file");
}

} // namespace Backend
