#pragma once

#include "Platform/Analytics.h"

namespace Platform::Desktop {

/// Both clients write lines to "analytics.log" in the data folder. Nothing leaves the machine.
class DesktopAnalytics : public AnalyticsClient, public AttributionClient {
public:
    /// When the file would grow beyond this, its older half goes.
    static constexpr std::size_t kMaxFileBytes = 256 << 10;

    Engine::Future<DependencyStatus> CheckDependencies() override;
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void LogEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

private:
    bool _collecting = false;
};

} // namespace Platform::Desktop
