/*
 * Names the device and its operating system as plain text.
 */
#pragma once

#include <string>

namespace Platform::DeviceInfo {

std::string Model();
std::string OperatingSystem();

} // namespace Platform::DeviceInfo
