/*
 * Fills the list that Commands() returns with the type of each concrete command in
 * ResultCommands.h.
 */
#include "Scripts/Game/Commands/NetCommandMapper.h"

#include "Scripts/Game/Commands/ResultCommands.h"

using Varnholt::NetCommand::NetCommandType;

namespace Game::Commands {

// Commands() is empty until this has run. A second run replaces the entries and does not double
// them.
void NetCommandMapper::Initialize() {
    _commands = {
        NetCommandType::Of<GetAccountInfoResultCommand>(),
        NetCommandType::Of<GetTimeResultCommand>(),
        NetCommandType::Of<GetPlayerStatisticsResultCommand>(),
        NetCommandType::Of<GetTitleDataResultCommand>(),
        NetCommandType::Of<GetUserDataResultCommand>(),
        NetCommandType::Of<GetUserInventoryResultCommand>(),
        NetCommandType::Of<BackendErrorCommand>(),
    };
}

} // namespace Game::Commands
