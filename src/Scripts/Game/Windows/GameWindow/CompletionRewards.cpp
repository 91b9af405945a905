/*
 * Reports a finished pattern with two independent backend calls, one for energy and one for
 * experience. Each usable answer goes through ChangeProfile, which edits the stored profile and
 * announces it when the game is no longer the current state.
 */
#include "Scripts/Game/Windows/GameWindow/CompletionRewards.h"

#include "Scripts/Game/Constants/AppConstants.h"
#include "Scripts/Game/Managers/ServerRequestManager.h"
#include "Scripts/Game/Managers/StateMachineManager.h"
#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Varnholt/DIContainer/Services.h"
#include "Varnholt/DataHolder/DataHolderManager.h"

using namespace Game::ServerSettings;
using Varnholt::DIContainer::Service;

namespace Game::Windows::GameWindow {

// The change is made on the object that the data holder hands out, so it is in place even when
// SetData is not called.
static void ChangeProfile(const std::function<void(PlayerProfile&)>& change) {
    auto& records = Service<Varnholt::DataHolder::DataHolderManager>();
    const auto profile = records.GetData<PlayerProfile>();
    change(*profile);
    // The lobby reads the profile as it opens, so it needs telling only of an answer that comes after that.
    if (!Service<Managers::StateMachineManager>().IsIn(States::StateType::GameState)) {
        records.SetData(profile);
    }
}

void ClaimCompletionRewards(std::function<void(int)> onLevelUp) {
    auto& server = Service<Managers::ServerRequestManager>();
    server.CallExecuteCloudFunction(CloudScriptFunction::AddEnergyHandler, [](const Backend::ExecuteFunctionResult&) {
        ChangeProfile(
            [](PlayerProfile& profile) { profile.AddCurrency(Constants::AppConstants::kEnergyCurrencyId, 1); });
    });

    const auto onCounted = [onLevelUp = std::move(onLevelUp)](const Backend::ExecuteFunctionResult& answer) {
        const std::optional<PatternCompleteResult> result = ParsePatternCompleteResult(answer.FunctionResult);
        // An answer that cannot be parsed leaves the profile as it was and reports no level.
        if (!result) {
            return;
        }
        ChangeProfile([&](PlayerProfile& profile) {
            // These values come from the server and replace the local ones, unlike the energy,
            // which is added.
            profile.CurrentLevel = result->NewLevel;
            profile.CurrentExperience = result->NewExperience;
            profile.ExperienceForNextLevel = result->ExperienceForNextLevel;
            profile.PatternsCompleted = result->PatternsCompleted;
        });
        // Comes after the profile change, so the callback finds the new level there.
        if (result->LevelUp) {
            onLevelUp(result->NewLevel);
        }
    };
    server.CallExecuteCloudFunction(CloudScriptFunction::PatternCompleteHandler, onCounted);
}

} // namespace Game::Windows::GameWindow
