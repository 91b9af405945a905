#pragma once

#include "Backend/Client/Results.h"

#include <memory>
#include <string_view>
#include <typeindex>

namespace Varnholt::NetCommand {

/// The name of the operation by which a result reaches a command.
inline constexpr std::string_view ExecuteMethodNameInCommand = "Execute";

class INetCommand {
public:
    virtual ~INetCommand() = default;
};

/// A command that runs for each backend result of the class T.
template <class T>
class INetCommandFor : public INetCommand {
public:
    using Argument = T;

    virtual void Execute(const T& data) = 0;
};

/// A class of command, described so that it can be created and called later.
struct NetCommandType {
    using ExecuteMethod = void (*)(INetCommand&, const Backend::Result&);

    template <class TCommand>
    static NetCommandType Of() {
        using Argument = typename TCommand::Argument;
        return {typeid(TCommand), typeid(Argument),
                []() -> std::shared_ptr<INetCommand> { return std::make_shared<TCommand>(); },
                [](const Backend::Result& data) { return dynamic_cast<const Argument*>(&data) != nullptr; },
                [](INetCommand& command, const Backend::Result& data) {
                    static_cast<TCommand&>(command).Execute(dynamic_cast<const Argument&>(data));
                }};
    }

    std::type_index Class;
    std::type_index ArgumentType;
    std::shared_ptr<INetCommand> (*Create)();
    bool (*Accepts)(const Backend::Result&);
    ExecuteMethod Execute;
};

} // namespace Varnholt::NetCommand
