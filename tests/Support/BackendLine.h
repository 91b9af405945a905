#pragma once

#include "Backend/Client/Transport.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace Support {

/// The line between the game and its backend, which a test can listen to and disturb.
///
/// A call goes by the name of its operation ("GetInventory"), of its server function ("ByProductHandler"), or of its
/// file ("images/12.png"). "Download" stands for every file.
class BackendLine {
public:
    /// From now on the call does not reach the backend, and fails.
    void Fail(const std::string& call, int status = Backend::Status::kNoAnswer);
    /// From now on the call does not reach the backend, and succeeds with this JSON text.
    void AnswerWith(const std::string& call, std::string body);
    /// From now on the call reaches the backend, but its answer waits.
    void Hold(const std::string& call);
    /// Ends all three, and lets the waiting answers go. They arrive in the next frame.
    void Restore(const std::string& call);

    /// The names of the game's calls so far, in order.
    const std::vector<std::string>& Calls() const { return _calls; }
    /// The JSON text that the game sent with each call of this name.
    std::vector<std::string> Sent(const std::string& call) const;
    int CountOf(const std::string& call) const { return static_cast<int>(Sent(call).size()); }

    /// Blocks until the backend has answered all that the game has sent.
    void WaitUntilIdle();

protected:
    /// A transport for the game that leads through this line to the real one.
    std::unique_ptr<Backend::Transport> Tap(std::unique_ptr<Backend::Transport> transport);

private:
    class TappedTransport;

    struct HeldAnswer {
        std::string Call;
        std::function<void()> Deliver;
    };

    void Pass(const std::string& name, const std::string& group, std::string body, Backend::ResponseHandler onResponse,
              const std::function<void(Backend::ResponseHandler)>& send);

    Backend::Transport* _transport = nullptr;
    std::vector<std::string> _calls;
    std::vector<std::string> _bodies;
    std::map<std::string, Backend::Response> _replacements;
    std::set<std::string> _holds;

    std::mutex _mutex;
    std::vector<HeldAnswer> _heldAnswers;
};

} // namespace Support
