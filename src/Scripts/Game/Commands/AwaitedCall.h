#pragma once

#include "Backend/Client/Client.h"
#include "Engine/Future.h"
#include "Scripts/Game/Commands/BackendErrors.h"

namespace Game::Commands {

/// The two handlers of a backend call, and the future that they settle. A failure is logged and gives nothing.
template <class TResult>
struct AwaitedCall {
    Engine::Future<std::optional<TResult>> Answer;
    Backend::OnSuccess<TResult> OnSuccess = [answer = Answer](const TResult& result) { answer.Resolve(result); };
    Backend::OnFailure OnFailure = [answer = Answer](const Backend::Error& error) {
        LogBackendError(error);
        answer.Resolve(std::nullopt);
    };
};

} // namespace Game::Commands
