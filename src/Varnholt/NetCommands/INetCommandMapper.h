#pragma once

#include "Varnholt/NetCommands/INetCommand.h"

#include <vector>

namespace Varnholt::NetCommand {

class INetCommandMapper {
public:
    virtual ~INetCommandMapper() = default;

    /// In the order of registration.
    virtual const std::vector<NetCommandType>& Commands() const = 0;
};

} // namespace Varnholt::NetCommand
