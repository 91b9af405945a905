/*
 * Runs the game's client against two transports, the embedded service and a real HTTP server, and
 * expects the same answers from both. A call's callback runs while frames are stepped, so a test
 * makes its calls, lets Deliver wait for the backend and step, and then reads the optionals that
 * Keep filled. Finished logs the type of what EventCallFinished reports, in order, which also
 * shows calls that have no callback of their own.
 */
#include "Backend/Client/Client.h"

#include "Backend/Client/Transports.h"
#include "Backend/Support/Fixtures.h"
#include "Engine/MainThread.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

#include <typeindex>

namespace {

using namespace Backend;
using testing::ElementsAre;
using testing::HasSubstr;

class BackendClient : public Support::EngineTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        Launch();
        const auto clock = [] { return Support::kMonday; };
        if (GetParam() == "Http") {
            _server.emplace(_file.Path(), clock);
        }
        auto transport = _server ? MakeHttpTransport("http://" + _server->Address())
                                 : MakeEmbeddedTransport(_file.Path(), Support::kBackendContent, clock);
        // Taken before the move: the client owns the transport from here on, and this pointer
        // serves just for waiting on it.
        _transport = transport.get();
        Game.emplace(std::move(transport));
        Game->EventCallFinished.Add(this, [this](const std::shared_ptr<const Result>& result) {
            const Result* finished = result.get();
            // A null result means the call failed and is logged as Error; otherwise typeid looks
            // through the reference to the concrete result type.
            Finished.emplace_back(finished ? typeid(*finished) : typeid(Error));
        });
    }

    void AwaitBackend() { _transport->WaitUntilIdle(); }

    void Deliver() {
        AwaitBackend();
        Step(2);
    }

    void SignIn() {
        Game->Login({.DeviceId = "0123456789abcdef", .CreateAccount = true});
        Deliver();
        // The login's own entry is dropped, so tests count just the calls they make afterwards.
        Finished.clear();
    }

    // The callback holds a reference, so the optional must outlive the delivery; it stays empty if
    // the call fails.
    template <class T>
    static std::function<void(const T&)> Keep(std::optional<T>& kept) {
        return [&kept](const T& value) { kept = value; };
    }

private:
    Support::TemporaryDatabase _file;
    std::optional<Support::RunningServer> _server;
    Transport* _transport = nullptr;

protected:
    // Declared after the file and the server, so it is destroyed before them.
    std::optional<Client> Game;
    std::vector<std::type_index> Finished;
};

INSTANTIATE_TEST_SUITE_P(, BackendClient, testing::Values("Embedded", "Http"),
                         [](const auto& info) { return info.param; });

TEST_P(BackendClient, EveryOperationMakesTheRoundTrip) {
    SignIn();
    std::optional<ExecuteFunctionResult> completion;
    // The reads below are sent without waiting for these writes, so the expected values also prove
    // that calls keep their order: 250 CN is the starting 150 plus 100 for the ad.
    Game->UpdateDisplayName({"Анна"});
    Game->UpdateAvatar({"4"});
    Game->UpdateUserData({{{"rooms_data", "{}"}}});
    Game->ExecuteFunction({"ByProductHandler", R"({"ProductId": "zor_coins_ads"})", true});
    Game->ExecuteFunction({"PatternCompleteHandler"}, Keep(completion));

    std::optional<GetAccountInfoResult> account;
    std::optional<GetTimeResult> time;
    std::optional<GetTitleDataResult> titleData;
    std::optional<GetUserDataResult> userData;
    std::optional<GetStatisticsResult> statistics;
    std::optional<GetInventoryResult> inventory;
    std::optional<GetLeaderboardResult> tourney;
    std::optional<GetLeaderboardAroundPlayerResult> own;
    Game->GetAccountInfo(Keep(account));
    Game->GetTime(Keep(time));
    Game->GetTitleData(Keep(titleData));
    Game->GetUserData(Keep(userData));
    Game->GetStatistics(Keep(statistics));
    Game->GetInventory(Keep(inventory));
    Game->GetLeaderboard({"PatternsCompletedTourney", 0, 21}, Keep(tourney));
    Game->GetLeaderboardAroundPlayer({"PatternsCompleted", 1}, Keep(own));

    // The backend is done, yet no frame has run, so the callback must not have fired.
    AwaitBackend();
    EXPECT_FALSE(completion) << "answers wait for a frame";
    Deliver();
    EXPECT_THAT(completion.value().FunctionResult, HasSubstr(R"("levelUp":true)"));
    EXPECT_EQ(account.value().Account.DisplayName, "Анна");
    EXPECT_EQ(time.value().Time, Support::kMonday);
    EXPECT_EQ(titleData.value().Data["GeneralGameSettings"], R"({"VersionAndroid":"1.0.0","TourneyAvailable":true})");
    EXPECT_EQ(userData.value().Data["rooms_data"], "{}");
    EXPECT_EQ(statistics.value().Statistics["CurrentLevel"], 2);
    EXPECT_EQ(inventory.value().Currencies["CN"], 250);
    EXPECT_EQ(tourney.value().NextReset, Support::kMonday + Support::kWeek);
    EXPECT_THAT(own.value().Entries, ElementsAre(testing::FieldsAre(account->Account.PlayerId, "Анна", "4", 0, 1)));
    EXPECT_FALSE(own->NextReset);
    EXPECT_TRUE(Game->IsReachable());
}

TEST_P(BackendClient, AnythingButSuccessIsAFailedCall) {
    std::vector<int> statuses;
    const auto note = [&](const Error& error) { statuses.push_back(error.HttpStatus); };
    // Made before the sign-in, so it gives the 401. SignIn delivers it and clears Finished, which
    // is why the four failures logged there later are not the four in statuses: the refused
    // purchase stands in place of this call.
    Game->GetTime({}, note);
    SignIn();

    std::optional<ExecuteFunctionResult> bought;
    std::optional<Error> refusal;
    Game->ExecuteFunction({"ByProductHandler", R"({"ProductId": "energy_pack_1"})"}, Keep(bought), Keep(refusal));
    Game->GetSegments({}, note);
    Game->GetEntityObjects({"player", "1"}, {}, note);
    Game->UpdateUserData({{{"rooms_data", std::string(kMostBodyBytes, 'x')}}}, {}, note);
    Game->GetTime({}, note);
    Deliver();

    EXPECT_FALSE(bought);
    EXPECT_THAT(refusal.value(), testing::FieldsAre(409, "not enough CN"));
    EXPECT_THAT(statuses, ElementsAre(401, 404, 404, 413));
    const std::type_index failed = typeid(Error);
    EXPECT_THAT(Finished, ElementsAre(failed, failed, failed, failed, std::type_index(typeid(GetTimeResult))));
}

TEST_P(BackendClient, DownloadsKeepToTheirSizeLimit) {
    const std::string picture = "The backend never looks inside a picture.\n";
    std::optional<DownloadResult> file;
    std::optional<Error> tooLarge;
    std::optional<Error> missing;
    // A file of exactly the limit passes; with a limit one byte lower the same file gets 413.
    Game->Download("images/7.png", picture.size(), Keep(file));
    Game->Download("images/7.png", picture.size() - 1, {}, Keep(tooLarge));
    Game->Download("images/8.png", 1024, {}, Keep(missing));
    Deliver();

    EXPECT_THAT(file.value().Bytes, testing::ElementsAreArray(picture));
    EXPECT_EQ(tooLarge.value().HttpStatus, 413);
    EXPECT_EQ(missing.value().HttpStatus, 404);
    EXPECT_THAT(Finished, testing::IsEmpty());
}

TEST_P(BackendClient, AnUnloadedSceneHearsNothingButItsCallsCount) {
    SignIn();
    std::optional<ExecuteFunctionResult> late;
    // Runs inside the next frame, so the scene is unloaded right after the call and before its
    // answer can be delivered.
    Engine::MainThread::Post([&] {
        Game->ExecuteFunction({"UseEnergyHandler"}, Keep(late));
        Engine::Scenes::Load(0);
    });
    Step();
    Deliver();
    EXPECT_FALSE(late);
    EXPECT_THAT(Finished, testing::IsEmpty());

    std::optional<GetInventoryResult> inventory;
    // Energy goes from 3 to 2: the backend did the work although its answer was dropped.
    Game->GetInventory(Keep(inventory));
    Deliver();
    EXPECT_EQ(inventory.value().Currencies["EN"], 2);
}

} // namespace
