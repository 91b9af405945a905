/*
 * Carries out the functions that a client calls by name: claiming rewards, buying, spending energy
 * and counting finished patterns. ExecuteFunction finds the handler in a table, records an event
 * if asked, and passes the whole request on. Handlers that pay out a waiting reward first check
 * the player's stored state, then mark the reward as used, then grant it through Wallet. None of
 * them commits. A refusal is thrown as a CallError, which undoes what the call has written so far.
 */
#include "Backend/Service/Functions.h"

#include "Backend/Service/Calendar.h"
#include "Backend/Service/CallError.h"
#include "Backend/Service/Leaderboard.h"
#include "Backend/Service/Tourney.h"
#include "Backend/Service/UserData.h"
#include "Backend/Service/Wallet.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <span>

namespace Backend {
namespace {

using nlohmann::json;

Wallet WalletOf(const Caller& caller) {
    return {caller.Db, caller.Player};
}

// Both bounds are included: against the daily gift's 50 to 198 coins, 198 passes and 199 is
// refused. A currency without a range is refused too.
void RequireWithin(std::span<const Amounts::Range> ranges, Money money) {
    const auto range = std::ranges::find(ranges, money.Currency, &Amounts::Range::Currency);
    if (range == ranges.end() || money.Amount < range->Least || money.Amount > range->Most) {
        Refuse("no such reward");
    }
}

/// Grants the rewards of the levels or places from `first` to `last`, and lists them for the answer.
json GrantFromTable(const Caller& caller, const RewardTable& table, std::int64_t first, std::int64_t last) {
    json granted = json::array();
    // Levels or places without a row are skipped. When first is greater than last the loop ends at
    // once, and the answer lists nothing.
    for (auto row = table.lower_bound(first); row != table.end() && row->first <= last; ++row) {
        for (const Money& money : row->second) {
            WalletOf(caller).Grant(money);
            granted.push_back({{"Currency", money.Currency}, {"Amount", money.Amount}});
        }
    }
    return {{"grantedCurrency", granted}};
}

/// Remembers the day it looked at, whose gift a claim then pays even past midnight.
json CheckDailyGift(const Caller& caller, const Arguments&) {
    const std::int64_t today = Calendar::DayOf(caller.Now);
    const std::int64_t lastDay = caller.Db.Integer("SELECT last_gift_day FROM players WHERE id = ?", {caller.Player});
    // The flag is set anew at each check, so a gift already taken today lowers it. It is a single
    // flag: several missed days still leave one gift.
    UserData(caller.Db, caller.Player).SetGiftWaiting(lastDay < today);
    caller.Db.Run("UPDATE players SET checked_gift_day = ? WHERE id = ?", {today, caller.Player});
    return json::object();
}

/// The day whose gift the last check found waiting.
std::int64_t WaitingGiftDay(const Caller& caller) {
    const Row days =
        caller.Db.Run("SELECT last_gift_day, checked_gift_day FROM players WHERE id = ?", {caller.Player}).at(0);
    // A flag raised by a check from before the checked day was recorded has no day behind it: it stands for today's.
    return days.Integer(1) > days.Integer(0) ? days.Integer(1) : Calendar::DayOf(caller.Now);
}

json ClaimDailyGift(const Caller& caller, const Arguments& request) {
    const Arguments parameter = request.Object("Parameter");
    // The currency is a view into the request's JSON, which has to stay alive while the gift is in
    // use.
    const Money gift{parameter.Text("currencyType"), parameter.Integer("currencyAmount")};
    RequireWithin(Amounts::kDailyGift, gift);

    UserData userData(caller.Db, caller.Player);
    if (!userData.IsGiftWaiting()) {
        Refuse("no gift is waiting");
    }
    userData.SetGiftWaiting(false);
    // The gift is booked on the day it was found, not on the day of the claim. If it was found on
    // day 20000 and claimed after midnight, last_gift_day becomes 20000, and a check on day 20001
    // finds the next gift waiting.
    caller.Db.Run("UPDATE players SET last_gift_day = ? WHERE id = ?", {WaitingGiftDay(caller), caller.Player});
    WalletOf(caller).Grant(gift);
    return json::object();
}

json CompletePattern(const Caller& caller, const Arguments&) {
    const Row before = caller.Db.Run("SELECT level, experience FROM players WHERE id = ?", {caller.Player}).at(0);
    std::int64_t level = before.Integer(0);
    std::int64_t experience = before.Integer(1) + Amounts::kExperiencePerPattern;
    // Each level costs more than the one before, and the surplus carries over. At level 2 with 100
    // experience, a pattern makes 200; leaving level 2 costs 150, so the player reaches level 3
    // with 50. The cost is taken for the old level before the increment, and what remains is below
    // the cost of the next.
    while (experience >= Amounts::ExperienceToLeave(level)) {
        experience -= Amounts::ExperienceToLeave(level++);
    }
    caller.Db.Run("UPDATE players SET level = ?, experience = ? WHERE id = ?", {level, experience, caller.Player});

    const std::int64_t completed = Leaderboard(caller.Db, Board::AllTime).AddPoint(caller.Player);
    Leaderboard(caller.Db, Board::Tourney).AddPoint(caller.Player);
    return {{"levelUp", level > before.Integer(0)},
            {"newLevel", level},
            {"newExperience", experience},
            {"experienceForNextLevel", Amounts::ExperienceToLeave(level)},
            {"patternsCompleted", completed}};
}

json GrantLevelRewards(const Caller& caller, const Arguments&) {
    const Row levels = caller.Db.Run("SELECT rewarded_level, level FROM players WHERE id = ?", {caller.Player}).at(0);
    // The old rewarded_level was read above and is still needed for the grant. With 3 rewarded and
    // level 5 reached, levels 4 and 5 are paid; a repeated call starts at 6, ends at 5 and pays
    // nothing.
    caller.Db.Run("UPDATE players SET rewarded_level = level WHERE id = ?", {caller.Player});
    return GrantFromTable(caller, caller.Content.LevelRewards(), levels.Integer(0) + 1, levels.Integer(1));
}

// Compares rooms completed with rooms already paid, and books one more as paid. With 3 completed
// and 2 paid the claim goes through and makes it 3; the next is refused until another room is
// complete. Completed rooms beyond kRooms do not count.
void UseUpRoomReward(const Caller& caller) {
    const std::int64_t earned =
        std::min<std::int64_t>(UserData(caller.Db, caller.Player).CountCompletedRooms(), Amounts::kRooms);
    if (caller.Db.Integer("SELECT rewarded_rooms FROM players WHERE id = ?", {caller.Player}) >= earned) {
        Refuse("no room reward is waiting");
    }
    caller.Db.Run("UPDATE players SET rewarded_rooms = rewarded_rooms + 1 WHERE id = ?", {caller.Player});
}

void RequireMilestone(const std::vector<Money>& rewards) {
    std::set<std::string_view> currencies;
    for (const Money& money : rewards) {
        RequireWithin(Amounts::kMilestone, money);
        currencies.insert(money.Currency);
    }
    // The set drops repeated currencies, so a smaller set than list means that one was named
    // twice. One to three different currencies pass.
    if (rewards.empty() || rewards.size() > Amounts::kMostMilestoneRewards || currencies.size() < rewards.size()) {
        Refuse("no such set of rewards");
    }
}

json ClaimProgressRewards(const Caller& caller, const Arguments& request) {
    const Arguments parameter = request.Object("Parameter");
    const int factor = parameter.Flag("ForAds") ? Amounts::kVideoFactor : 1;
    std::vector<Money> rewards;
    for (const Arguments& reward : parameter.Objects("rewards")) {
        rewards.push_back({reward.Text("Type"), reward.Integer("Amount")});
    }

    // Exactly one reward of 100 coins is a room reward. It cannot be mistaken for a milestone,
    // whose coins end at 9.
    if (rewards == std::vector{Amounts::kRoomReward}) {
        UseUpRoomReward(caller);
    } else {
        RequireMilestone(rewards);
    }
    for (const Money& money : rewards) {
        // The factor comes in after the checks, which look at the undoubled amounts: 9 milestone
        // coins pass and pay 18 with ForAds.
        WalletOf(caller).Grant({money.Currency, money.Amount * factor});
    }
    return json::object();
}

json ClaimTourneyRewards(const Caller& caller, const Arguments&) {
    const std::int64_t place = Tourney::WaitingPlace(caller.Db, caller.Player);
    if (place == 0) {
        Refuse("no prize is waiting");
    }
    // The place is kept in a local, so it can be cleared before the grant. It is used up even if
    // the title data lists no prize for it.
    Tourney::ClearWaitingPlace(caller.Db, caller.Player);
    return GrantFromTable(caller, caller.Content.TourneyRewards(), place, place);
}

json BuyProduct(const Caller& caller, const Arguments& request) {
    // The view outlives the temporary Arguments because the text itself lies in the request's
    // JSON.
    const std::string_view id = request.Object("Parameter").Text("ProductId");
    const auto product = std::ranges::find(Amounts::kProducts, id, &Amounts::Product::Id);
    if (product == Amounts::kProducts.end()) {
        Refuse("no such product");
    }
    WalletOf(caller).Charge(product->Price);
    WalletOf(caller).Grant(product->Goods);
    return json::object();
}

json BuyPattern(const Caller& caller, const Arguments&) {
    WalletOf(caller).Charge(Amounts::kPatternPrice);
    return json::object();
}

json AddEnergy(const Caller& caller, const Arguments&) {
    WalletOf(caller).Grant(Amounts::kEnergyUnit);
    return json::object();
}

json UseEnergy(const Caller& caller, const Arguments&) {
    WalletOf(caller).Charge(Amounts::kEnergyUnit);
    return json::object();
}

// Keys are compared letter for letter with the Name in a request, so an entry such as
// ByProductHandler has to keep its spelling.
const std::map<std::string_view, json (*)(const Caller&, const Arguments&)> kFunctions = {
    {"AddEnergyHandler", AddEnergy},
    {"BuyBookItemHandler", BuyPattern},
    {"ByProductHandler", BuyProduct},
    {"CheckDailyNewRewardHandler", CheckDailyGift},
    {"ClaimDailyNewRewardHandler", ClaimDailyGift},
    {"ClaimProgressRewardsHandler", ClaimProgressRewards},
    {"ClaimTourneyRewards", ClaimTourneyRewards},
    {"GrantLevelRewardsHandler", GrantLevelRewards},
    {"PatternCompleteHandler", CompletePattern},
    {"UseEnergyHandler", UseEnergy},
};

} // namespace

json ExecuteFunction(const Caller& caller, const Arguments& request) {
    const auto function = kFunctions.find(request.Text("Name"));
    if (function == kFunctions.end()) {
        throw CallError(Status::kNotFound, "no such function");
    }
    // Has comes first because Flag rejects a missing member, and this one is optional.
    if (request.Has("RecordEvent") && request.Flag("RecordEvent")) {
        // Written before the handler runs, in the same transaction, so a refused call leaves no
        // event behind.
        caller.Db.Run("INSERT INTO events (player, happened, name) VALUES (?, ?, ?)",
                      {caller.Player, caller.Now, function->first});
    }
    return {{"Result", function->second(caller, request)}};
}

} // namespace Backend
