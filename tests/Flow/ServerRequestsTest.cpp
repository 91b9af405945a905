/*
 * Tests the requests that the game sends to the backend and what their answers do. Each test
 * starts in the lobby, makes its calls, waits for the answers, and then compares the exact JSON
 * the server received with the state of the player or the profile.
 */
#include "Scripts/Game/Managers/ServerRequestManager.h"
#include "Scripts/Game/ServerSettings/PatternsOwnedData.h"
#include "Support/GameTest.h"

#include <gmock/gmock.h>

using namespace Game::Managers;
using namespace Game::ServerSettings;
using namespace testing;

namespace {

class ServerRequests : public Support::GameTest {
protected:
    void SetUp() override { LaunchIntoLobby(); }

    static ServerRequestManager& Requests() { return Service<ServerRequestManager>(); }
};

TEST_F(ServerRequests, AFunctionGoesByNameWithItsParameterAndOnlyASuccessReachesTheSuccessHandler) {
    // Starting from 0 makes the 7 coins checked below come from the claim alone.
    Server.Player().SetBalance("CN", 0);
    std::vector<std::string> outcomes;
    const auto note = [&](std::string outcome) {
        // The outcome is copied, since the handler runs after this function has returned. The
        // generic parameter lets one helper serve as success and as failure handler.
        return [&outcomes, outcome](const auto&) { outcomes.push_back(outcome); };
    };
    // The empty parameter leaves the "Parameter" key out of the request, as the text compared
    // below shows.
    Requests().CallExecuteCloudFunction(CloudScriptFunction::BuyBookItemHandler, note("bought"), {}, note("refused"));
    Requests().CallExecuteCloudFunction(CloudScriptFunction::ClaimProgressRewardsHandler, note("claimed"),
                                        ProgressRewardsClaimData{{{"BM", 2}, {"CN", 7}}, false}, note("failed"));
    Wait(1);

    EXPECT_THAT(outcomes, ElementsAre("refused", "claimed"));
    EXPECT_EQ(Server.Player().Balance("CN"), 7);
    EXPECT_THAT(Server.Sent("BuyBookItemHandler"), ElementsAre(R"({"Name":"BuyBookItemHandler","RecordEvent":true})"));
    EXPECT_THAT(
        Server.Sent("ClaimProgressRewardsHandler"),
        ElementsAre(R"({"Name":"ClaimProgressRewardsHandler",)"
                    R"("Parameter":{"rewards":[{"Type":"BM","Amount":2},{"Type":"CN","Amount":7}],"ForAds":false},)"
                    R"("RecordEvent":true})"));
}

TEST_F(ServerRequests, AUserDataWriteReplacesItsOneKey) {
    const std::string rooms = R"({"Rooms":[{"RoomId":0,"ItemIdToUnlock":3,"Completed":false}]})";
    Server.Player().SetUserData("rooms_data", rooms);
    // Start-up may have written user data already, so the test counts from here.
    const int writes = Server.CountOf("UpdateUserData");
    Requests().UpdatePlayerData(kPatternsOwnedKey, PatternsOwnedData{{30001, 7}});
    Wait(1);

    ASSERT_EQ(Server.CountOf("UpdateUserData"), writes + 1);
    // The value is JSON text inside JSON, hence the escaped quotes. Only the changed key is sent,
    // and the stored rooms keep their value.
    EXPECT_EQ(Server.Sent("UpdateUserData").back(), R"({"Data":{"patterns_owned":"{\"PatternsOwned\":[30001,7]}"}})");
    EXPECT_EQ(Server.Player().UserData("patterns_owned"), R"({"PatternsOwned":[30001,7]})");
    EXPECT_EQ(Server.Player().UserData("rooms_data"), rooms);
}

TEST_F(ServerRequests, ALaterUserDataReadTakesTheGiftFlagInAnyLetterCase) {
    // The expected value changes from each flag to the next, so an answer that was ignored would
    // leave the previous one and fail.
    for (const auto& [flag, isWaiting] :
         {std::pair{"true", true}, {"FALSE", false}, {"tRUE", true}, {"False", false}}) {
        Server.AnswerWith("GetUserData", std::string(R"({"Data": {"IsRewardAvailable": ")") + flag + R"("}})");
        // Asks the client directly after start-up has finished, so the profile must still be
        // listening for answers.
        Backend::Client::Current().GetUserData();
        Wait(0.2);
        EXPECT_EQ(Profile().HaveDailyReward, isWaiting) << flag;
    }
}

} // namespace
