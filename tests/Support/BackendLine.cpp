/*
 * Wraps a real transport so that each call the game sends is noted first and then takes one of
 * three ways: a prepared answer, the real transport with its answer kept back, or the real
 * transport untouched. Operations and downloads both funnel into Pass, which decides by the call's
 * own name before that of its group. Restore takes the setting away and runs the handlers that
 * were kept back.
 */
#include "Support/BackendLine.h"

#include <nlohmann/json.hpp>

using namespace Backend;

namespace Support {

class BackendLine::TappedTransport : public Transport {
public:
    TappedTransport(BackendLine& line, std::unique_ptr<Transport> real) : _line(line), _real(std::move(real)) {
        _line._transport = _real.get();
    }

    // The held answers go last, so one that comes in while the real transport is being destroyed
    // is dropped with the rest.
    ~TappedTransport() override {
        _line._transport = nullptr;
        _real.reset();
        _line._heldAnswers.clear();
    }

    void Send(Request request, ResponseHandler onResponse) override {
        const std::string operation = request.Path.substr(kOperationPrefix.size());
        const std::string name = nlohmann::json::parse(request.Body).value("Name", operation);
        // The lambda holds the request by reference, so Pass has to call it before it returns, or
        // not at all.
        _line.Pass(name, operation, request.Body, std::move(onResponse),
                   [&](ResponseHandler handler) { _real->Send(request, std::move(handler)); });
    }

    void Fetch(std::string path, std::size_t maxBytes, ResponseHandler onResponse) override {
        _line.Pass(path.substr(1), "Download", "", std::move(onResponse),
                   [&](ResponseHandler handler) { _real->Fetch(path, maxBytes, std::move(handler)); });
    }

    bool IsReachable() const override { return _real->IsReachable(); }
    void WaitUntilIdle() override { _real->WaitUntilIdle(); }

private:
    BackendLine& _line;
    std::unique_ptr<Transport> _real;
};

std::unique_ptr<Transport> BackendLine::Tap(std::unique_ptr<Transport> transport) {
    return std::make_unique<TappedTransport>(*this, std::move(transport));
}

void BackendLine::Pass(const std::string& name, const std::string& group, std::string body, ResponseHandler onResponse,
                       const std::function<void(ResponseHandler)>& send) {
    _calls.push_back(name);
    _bodies.push_back(std::move(body));

    // The call's own name wins: if it is held, it is held even when its group has a replacement.
    // Within one name, a replacement wins over a hold.
    for (const std::string& call : {name, group}) {
        if (_replacements.contains(call)) {
            // Answers keep the order of their calls.
            WaitUntilIdle();
            return onResponse(_replacements.at(call));
        }
        if (_holds.contains(call)) {
            return send([this, call, onResponse = std::move(onResponse)](const Response& response) {
                const std::lock_guard lock(_mutex);
                _heldAnswers.push_back({call, std::bind(onResponse, response)});
            });
        }
    }
    send(std::move(onResponse));
}

void BackendLine::Fail(const std::string& call, int status) {
    _replacements[call] = ErrorResponse(status, "the line is down");
}

void BackendLine::AnswerWith(const std::string& call, std::string body) {
    _replacements[call] = {.Body = std::move(body)};
}

void BackendLine::Hold(const std::string& call) {
    _holds.insert(call);
}

void BackendLine::Restore(const std::string& call) {
    _replacements.erase(call);
    _holds.erase(call);
    // A call sent under the hold still stores its answer after the hold is erased, so those under
    // way must come in before the list is gone through.
    WaitUntilIdle();
    std::erase_if(_heldAnswers, [&](const HeldAnswer& answer) {
        if (answer.Call == call) {
            answer.Deliver();
        }
        return answer.Call == call;
    });
}

std::vector<std::string> BackendLine::Sent(const std::string& call) const {
    std::vector<std::string> bodies;
    for (std::size_t index = 0; index < _calls.size(); ++index) {
        if (_calls[index] == call) {
            bodies.push_back(_bodies[index]);
        }
    }
    return bodies;
}

void BackendLine::WaitUntilIdle() {
    if (_transport) {
        _transport->WaitUntilIdle();
    }
}

} // namespace Support
