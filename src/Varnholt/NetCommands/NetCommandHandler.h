#pragma once

#include "Varnholt/NetCommands/INetCommand.h"

#include <vector>

namespace Varnholt::NetCommand {

/// The commands of one class of result.
class NetCommandHandler {
public:
    struct Command {
        NetCommandType Type;
        std::shared_ptr<INetCommand> Instance;
    };

    void Add(const NetCommandType& type) { _types.push_back(type); }
    /// Whether a command of exactly this class is registered or created.
    bool Has(std::type_index commandClass) const;

    /// Creates the commands that are not there yet, the last registered first. That waits for their first result,
    /// because their constructors look up services.
    void TryToInitCommands();
    const std::vector<Command>& Commands() const { return _commands; }

private:
    std::vector<NetCommandType> _types;
    std::vector<Command> _commands;
};

} // namespace Varnholt::NetCommand
