#pragma once

#include <map>
#include <string>

namespace Support {

class TestBackend;

/// One account as the backend holds it. Each call has taken effect when it returns, goes past the game, and throws
/// when it is refused. The game learns of a change at its next start or read.
class TestAccount {
public:
    /// Signs in, which creates the account on first use.
    TestAccount(TestBackend& backend, std::string deviceId);

    std::string PlayerId();
    std::string DisplayName();
    std::string Avatar();
    int Balance(const std::string& currency);
    int Statistic(const std::string& name);
    /// Empty when the key is absent.
    std::string UserData(const std::string& key);

    void SetName(const std::string& name, int avatar = 0);
    void SetBalance(const std::string& currency, int amount);
    /// The rewards up to this level count as collected.
    void SetLevel(int level, int experience = 0);
    /// Takes any key and text, also what a client may not write.
    void SetUserData(const std::string& key, const std::string& text);
    /// Scores on both leaderboards, and earns the experience.
    void CompletePatterns(int count);
    /// A finished tourney has left the prize of this place waiting.
    void AwardTourneyPlace(int place);
    /// Claims today's gift if it is waiting, and leaves the balances as they were.
    void SkipDailyGift();

    /// Any operation, in JSON text.
    std::string Call(const std::string& operation, const std::string& body = "{}");

private:
    void SignIn();

    TestBackend& _backend;
    std::string _deviceId;
    std::string _token;
};

} // namespace Support
