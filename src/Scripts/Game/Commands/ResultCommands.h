#pragma once

#include "Varnholt/DIContainer/Services.h"
#include "Varnholt/DataHolder/DataHolderManager.h"
#include "Varnholt/NetCommands/INetCommand.h"

/// Each command copies one kind of backend answer into the records, and then raises ServiceLocator::RequestReceived,
/// which starts the next step of loading.
namespace Game::Commands {

template <class TResult>
class ResultCommand : public Varnholt::NetCommand::INetCommandFor<TResult> {
protected:
    Varnholt::DataHolder::DataHolderManager& _dataHolderManager =
        Varnholt::DIContainer::Service<Varnholt::DataHolder::DataHolderManager>();
};

/// Creates the profile. A new account first gets a random name and avatar.
class GetAccountInfoResultCommand : public ResultCommand<Backend::GetAccountInfoResult> {
public:
    void Execute(const Backend::GetAccountInfoResult& data) override;

private:
    void NameNewPlayer(const Backend::AccountInfo& account);
    void CreateProfile(const Backend::AccountInfo& account, const std::string& name, int avatarId);
};

class GetTimeResultCommand : public ResultCommand<Backend::GetTimeResult> {
public:
    void Execute(const Backend::GetTimeResult& data) override;
};

class GetPlayerStatisticsResultCommand : public ResultCommand<Backend::GetStatisticsResult> {
public:
    void Execute(const Backend::GetStatisticsResult& data) override;
};

/// A faulty document is logged and leaves an empty record; the others apply.
class GetTitleDataResultCommand : public ResultCommand<Backend::GetTitleDataResult> {
public:
    void Execute(const Backend::GetTitleDataResult& data) override;
};

class GetUserDataResultCommand : public ResultCommand<Backend::GetUserDataResult> {
public:
    void Execute(const Backend::GetUserDataResult& data) override;
};

class GetUserInventoryResultCommand : public ResultCommand<Backend::GetInventoryResult> {
public:
    void Execute(const Backend::GetInventoryResult& data) override;
};

/// Our client hands an error to the caller's own handler, so none comes this way.
class BackendErrorCommand : public Varnholt::NetCommand::INetCommandFor<Backend::Error> {
public:
    void Execute(const Backend::Error& data) override;
};

} // namespace Game::Commands
