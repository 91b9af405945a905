/*
 * Leads from a pattern id or a picked photo to the game state through a chain of tasks.
 * PrepareGame gets the picture, then the saved or newly created game, and opens either the window
 * for complete patterns or the game. Start and Import both go through RunAlone, which asks
 * CanStart, and RunReportingFailure turns an exception into a log entry and a toast. RunGameState
 * is the common last step of both ways.
 */
#include "Scripts/Game/Windows/LobbyNewWindow/Start/PatternStarter.h"

#include "Engine/Localization.h"
#include "Engine/Log.h"
#include "Engine/Scenes.h"
#include "Engine/Wait.h"
#include "PixelArtCore/ImageQuantization/Scripts/Common/PatternPicture.h"
#include "Scripts/ContentComponent.h"
#include "Scripts/Game/Managers/ProgressComponent.h"
#include "Scripts/Game/Managers/StateMachineManager.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Start/PhotoImport.h"
#include "Scripts/Game/Windows/NotificationPanel/Toast.h"
#include "Scripts/Game/Windows/PatternCompleteWindow/PatternCompleteWindowData.h"
#include "Varnholt/DIContainer/Services.h"
#include "Varnholt/DataHolder/DataHolderManager.h"

#include <fmt/core.h>

using namespace Engine;
using namespace Game::Managers;
using Game::States::StateType;
using Varnholt::DIContainer::Service;
namespace PatternPicture = ImageQuantization::Common::PatternPicture;

namespace Game::Windows::LobbyWingowNew {

namespace {

constexpr double kPreloaderSeconds = 0.5;

/// Held by the running start, so it also expires when that is dropped with its scene.
Lifetime runningStart;

Task<> RunReportingFailure(Task<> work, const char* failureTerm) {
    // The token lives as long as this coroutine does. However the work ends, it goes away and
    // CanStart is true again in the lobby, so there is no flag to reset.
    const auto token = std::make_shared<char>();
    runningStart = token;
    try {
        co_await work;
    } catch (...) {
        // The exception ends here: the log gets its details, the player only the translated term.
        Log::Exception(std::current_exception());
        NotificationPanel::ShowToast(Localization::Translate(failureTerm));
    }
}

bool IsInLobby() {
    return Service<StateMachineManager>().IsIn(StateType::LobbyState);
}

} // namespace

bool PatternStarter::CanStart() {
    return runningStart.expired() && IsInLobby();
}

void PatternStarter::Start(int patternId) {
    RunAlone(PrepareGame(patternId), "pattern_start_failed");
}

void PatternStarter::Import() {
    RunAlone(PrepareImport(), "import_failed");
}

void PatternStarter::RunAlone(Task<> work, const char* failureTerm) {
    if (CanStart()) {
        Scenes::Run(RunReportingFailure(std::move(work), failureTerm));
    }
}

Task<> PatternStarter::PrepareGame(int patternId) {
    if (_origin != Origin::Lobby) {
        Log::Info("-- run game state");
    }
    const ServiceLocator& locator = *ServiceLocator::Instance();
    // The picture is fetched first, so no game data is created for a pattern that has none.
    auto picture = co_await locator.ContentComponent->GetTexture(patternId);
    if (!picture) {
        throw std::runtime_error(fmt::format("Pattern {} has no picture", patternId));
    }

    auto game = co_await locator.ProgressComponent->GetGameData(patternId);
    // Only a pattern without saved data is converted. A saved game goes on with the picture as it
    // was fetched.
    if (!game) {
        picture = ToPatternPicture(patternId, picture);
        game = co_await locator.ProgressComponent->CreateData(patternId, picture);
    }
    game->TargetTexture = picture;

    // A game at 99 percent is still played on; only 100 leads to the window for complete patterns.
    if (game->TargetProgressData->Percents == 100) {
        const auto data = std::make_shared<PatternCompleteWindow::PatternCompleteWindowData>(game);
        Service<WindowManager>().OpenWindow(WindowId::PatternCompleteWindow, data);
    } else {
        co_await RunGameState(game);
    }
}

std::shared_ptr<Texture> PatternStarter::ToPatternPicture(int patternId, const std::shared_ptr<Texture>& picture) {
    switch (_origin) {
    case Origin::Lobby:
        return PatternPicture::FromCatalogue(_quantizeHelper, *picture);
    case Origin::Mystery:
        return PatternPicture::FromMystery(_quantizeHelper, *picture);
    case Origin::Books:
        // Leaves the switch for the return below it, which also gives the function a result on
        // every path.
        break;
    }
    return PatternPicture::FromBook(patternId, picture);
}

Task<> PatternStarter::PrepareImport() {
    // Null means that no photo was picked, and the import ends without a toast. A failure arrives
    // as an exception instead.
    if (const auto game = co_await ImportPhoto(&_quantizeHelper)) {
        co_await RunGameState(game);
    }
}

Task<> PatternStarter::RunGameState(std::shared_ptr<GameData> game) const {
    auto& windows = Service<WindowManager>();
    // A start from the lobby itself has no window over it that would have to make way.
    if (_origin != Origin::Lobby) {
        windows.CloseWindowById(_origin == Origin::Mystery ? WindowId::MysteryWindow : WindowId::BooksWindow);
    }
    windows.OpenPanel(WindowId::PreloaderWindow);
    co_await Delay(kPreloaderSeconds);

    // The game must be in place before the state changes, so that the new state can find it.
    Service<Varnholt::DataHolder::DataHolderManager>().SetData(game);
    // The lobby may have been left during the wait. If the change is refused, the preloader opened
    // above has to be closed here, or it would stay on the screen.
    if (!Service<StateMachineManager>().UpdateStateFrom(StateType::LobbyState)) {
        windows.ClosePanelById(WindowId::PreloaderWindow);
    }
}

} // namespace Game::Windows::LobbyWingowNew
