#include "Varnholt/NetCommands/NetCommandHandler.h"

#include <algorithm>

namespace Varnholt::NetCommand {

bool NetCommandHandler::Has(std::type_index commandClass) const {
    return std::ranges::any_of(_types, [&](const NetCommandType& type) { return type.Class == commandClass; }) ||
           std::ranges::any_of(_commands, [&](const Command& command) { return command.Type.Class == commandClass; });
}

void NetCommandHandler::TryToInitCommands() {
    while (!_types.empty()) {
        _commands.push_back({_types.back(), _types.back().Create()});
        _types.pop_back();
    }
}

} // namespace Varnholt::NetCommand
