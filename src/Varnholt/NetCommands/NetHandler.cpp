/*
 * Turns finished backend calls into commands that run on the next tick. A result arrives through
 * OnReceived, Invoke looks up the handler for its class and queues one entry for each command that
 * accepts it, and Tick empties the queue. While Tick runs, the queue is locked, so a result
 * invoked from inside a command is logged and not queued.
 */
#include "Varnholt/NetCommands/NetHandler.h"

#include "Backend/Client/Client.h"
#include "Engine/Log.h"
#include "Engine/TypeName.h"

using namespace Engine;

namespace Varnholt::NetCommand {

void NetHandler::Initialize() {
    Backend::Client::Current().EventCallFinished.Add(this, &NetHandler::OnReceived);
    for (const NetCommandType& type : _netCommandMapper.Commands()) {
        Add(type);
    }
}

void NetHandler::Tick() {
    _isLocked = true;
    // The queue is emptied before the first command runs, and the local copy keeps its commands
    // and results alive even if a command calls Dispose or Remove.
    for (const NetData& call : std::exchange(_commandsPool, {})) {
        try {
            // An exception that left the loop would drop the remaining calls and skip the reset of
            // _isLocked.
            call.Method(*call.Command, *call.Arg);
        } catch (...) {
            Log::Exception(std::current_exception());
            Log::Catching([this] { EventCommandFailed(); });
        }
    }
    _isLocked = false;
}

void NetHandler::Dispose() {
    Backend::Client::Current().EventCallFinished.Remove(this, &NetHandler::OnReceived);
    _commandMap.clear();
    _commandsPool.clear();
}

void NetHandler::Add(const NetCommandType& type) {
    _commandMap[TypeName(type.ArgumentType)].Add(type);
}

void NetHandler::OnReceived(std::shared_ptr<const Backend::Result> result) {
    if (const Backend::Result* data = result.get()) {
        // The key is the dynamic class of the result, so commands registered under a base class
        // are not found.
        Invoke(TypeName(typeid(*data)), result);
    }
}

void NetHandler::Invoke(const std::string& key, const std::shared_ptr<const Backend::Result>& data) {
    const auto entry = _commandMap.find(key);
    if (entry == _commandMap.end() || !data) {
        return;
    }
    entry->second.TryToInitCommands();

    const Backend::Result& result = *data;
    for (const auto& [type, command] : entry->second.Commands()) {
        if (!type.Accepts(result)) {
            Log::Error("Wrong argument type, waiting type = " + TypeName(type.ArgumentType) +
                       ", incoming type = " + TypeName(typeid(result)));
            continue;
        }
        if (_isLocked) {
            Log::Error("Can`t add command because pool is locked");
            return;
        }
        // The entry shares ownership of the command and the result, so both last until Tick.
        _commandsPool.push_back({command, type.Execute, data});
    }
}

bool NetHandler::HasClass(const std::string& key, std::type_index commandClass) const {
    const auto entry = _commandMap.find(key);
    return entry != _commandMap.end() && entry->second.Has(commandClass);
}

} // namespace Varnholt::NetCommand
