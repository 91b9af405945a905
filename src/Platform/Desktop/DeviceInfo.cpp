/*
 * Describes the computer through Qt, with the processor architecture serving as the model, as in
 * "Desktop x86_64".
 */
#include "Platform/DeviceInfo.h"

#include <QString>
#include <QSysInfo>

namespace Platform::DeviceInfo {

std::string Model() {
    return "Desktop " + QSysInfo::currentCpuArchitecture().toStdString();
}

std::string OperatingSystem() {
    return QSysInfo::prettyProductName().toStdString();
}

} // namespace Platform::DeviceInfo
