/*
 * Stores integer settings by name in the host's QSettings, where a missing key reads as the
 * caller's fallback.
 */
#include "Engine/Preferences.h"

#include "Engine/Log.h"
#include "Engine/Qt/Host.h"

#include <QSettings>

namespace Engine::Preferences {

bool Has(const std::string& key) {
    return Host::Current().Settings().contains(QString::fromStdString(key));
}

int GetInt(const std::string& key, int fallback) {
    return Host::Current().Settings().value(QString::fromStdString(key), fallback).toInt();
}

void SetInt(const std::string& key, int value) {
    QSettings& settings = Host::Current().Settings();
    settings.setValue(QString::fromStdString(key), value);
    // Writes the change out now rather than later, so that status() can report a failure right
    // here.
    settings.sync();
    if (settings.status() == QSettings::AccessError) {
        Log::Error("Cannot write " + settings.fileName().toStdString() + "; the setting lasts for this run only");
    }
}

} // namespace Engine::Preferences
