#pragma once

#include "Varnholt/DIContainer/Roles.h"
#include "Varnholt/NetCommands/INetCommandMapper.h"

namespace Game::Commands {

/// Lists the game's result commands for the NetHandler, which is bound and so initialised right after it.
class NetCommandMapper : public Varnholt::NetCommand::INetCommandMapper, public Varnholt::DIContainer::IInitializable {
public:
    void Initialize() override;
    const std::vector<Varnholt::NetCommand::NetCommandType>& Commands() const override { return _commands; }

private:
    std::vector<Varnholt::NetCommand::NetCommandType> _commands;
};

} // namespace Game::Commands
