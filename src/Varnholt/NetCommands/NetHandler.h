#pragma once

#include "Engine/Event.h"
#include "Varnholt/DIContainer/Roles.h"
#include "Varnholt/NetCommands/INetCommandMapper.h"
#include "Varnholt/NetCommands/NetCommandHandler.h"

#include <map>

namespace Varnholt::NetCommand {

/// Queues the commands of each backend result as it arrives, and runs them on the next tick.
/// A key is the full name of a class of result, as Engine::TypeName gives it.
class NetHandler : public DIContainer::IInitializable,
                   public DIContainer::ITickable,
                   public DIContainer::IDisposable,
                   public Engine::Trackable {
public:
    explicit NetHandler(const INetCommandMapper& mapper) : _netCommandMapper(mapper) {}

    /// Raised when a command has thrown, after that was logged.
    Engine::Event<> EventCommandFailed;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void Add(const NetCommandType& type);
    template <class TCommand>
    void Add() {
        Add(NetCommandType::Of<TCommand>());
    }

    /// A result without commands is dropped.
    void Invoke(const std::string& key, const std::shared_ptr<const Backend::Result>& data);

    bool Has(const std::string& key) const { return _commandMap.contains(key); }
    bool Has(const std::string& key, const INetCommand& command) const { return HasClass(key, typeid(command)); }
    template <class TCommand>
    bool Has(const std::string& key) const {
        return HasClass(key, typeid(TCommand));
    }

    // Whichever command is named, all of the key's commands go.
    void Remove(const std::string& key, const INetCommand&) { _commandMap.erase(key); }
    template <class TCommand>
    void Remove(const std::string& key) {
        _commandMap.erase(key);
    }
    void RemoveAll() { _commandMap.clear(); }

private:
    struct NetData {
        std::shared_ptr<INetCommand> Command;
        NetCommandType::ExecuteMethod Method;
        std::shared_ptr<const Backend::Result> Arg;
    };

    void OnReceived(std::shared_ptr<const Backend::Result> result);
    bool HasClass(const std::string& key, std::type_index commandClass) const;

    const INetCommandMapper& _netCommandMapper;
    std::map<std::string, NetCommandHandler> _commandMap;
    std::vector<NetData> _commandsPool;
    bool _isLocked = false;
};

} // namespace Varnholt::NetCommand
