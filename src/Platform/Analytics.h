/*
 * Declares two separate device interfaces, one for analytics events and one for attribution
 * events, so that game code can report without knowing which platform implementation receives
 * them.
 */
#pragma once

#include "Engine/Device.h"
#include "Engine/Future.h"

#include <map>
#include <string>

namespace Platform {

class AnalyticsClient : public Engine::Device<AnalyticsClient> {
public:
    struct DependencyStatus {
        // Stays false until a check sets it, so a default status counts as unavailable.
        bool IsAvailable = false;
        std::string Name;
    };

    AnalyticsClient() = default;

    // The answer comes through a future, so an implementation may do slow work elsewhere.
    virtual Engine::Future<DependencyStatus> CheckDependencies() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name) = 0;
};

/// Tells which campaign brought the install.
class AttributionClient : public Engine::Device<AttributionClient> {
public:
    AttributionClient() = default;

    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

} // namespace Platform
