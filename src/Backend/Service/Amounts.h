#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Backend {

namespace Currency {
constexpr std::string_view kCoins = "CN";
constexpr std::string_view kEnergy = "EN";
constexpr std::string_view kBombs = "BM";
constexpr std::string_view kHints = "HN";
constexpr std::string_view kFinishColors = "FC";
} // namespace Currency

struct Money {
    std::string_view Currency;
    std::int64_t Amount = 0;

    bool operator==(const Money&) const = default;
};

/// Every amount that the rules grant, charge or allow. Level and tourney rewards are title data.
namespace Amounts {

struct Range {
    std::string_view Currency;
    int Least;
    int Most;
};

struct Product {
    std::string_view Id;
    Money Price;
    Money Goods;
};

using namespace Currency;

constexpr std::array<Money, 5> kNewAccount{{{kCoins, 150}, {kEnergy, 3}, {kBombs, 0}, {kHints, 0}, {kFinishColors, 0}}};

/// The game draws the gift and doubles it after a video, so these reach to twice the best draw.
constexpr std::array<Range, 5> kDailyGift{
    {{kCoins, 50, 198}, {kEnergy, 1, 2}, {kBombs, 1, 8}, {kHints, 1, 8}, {kFinishColors, 1, 8}}};

constexpr std::array<Range, 4> kMilestone{{{kCoins, 5, 9}, {kBombs, 1, 2}, {kHints, 1, 2}, {kFinishColors, 1, 2}}};
constexpr int kMostMilestoneRewards = 3;
constexpr int kVideoFactor = 2;

constexpr Money kRoomReward{kCoins, 100};
constexpr int kRooms = 6;

constexpr Money kEnergyUnit{kEnergy, 1};
constexpr Money kPatternPrice{kCoins, 100};

constexpr std::array<Product, 3> kProducts{{
    {"zor_coins_ads", {kCoins, 0}, {kCoins, 100}},
    {"energy_pack_1", {kCoins, 500}, {kEnergy, 5}},
    {"energy_pack_2", {kCoins, 2000}, {kEnergy, 25}},
}};

constexpr int kExperiencePerPattern = 100;

constexpr std::int64_t ExperienceToLeave(std::int64_t level) {
    return 100 + 50 * (level - 1);
}

constexpr int kFewestTourneyPlayers = 5;

} // namespace Amounts

} // namespace Backend
