/*
 * Implements the browser interface on top of the desktop's outside world, with one private step
 * that the three ways of opening share.
 */
#pragma once

#include "Platform/Browser.h"
#include "Platform/Desktop/Outside.h"

namespace Platform::Desktop {

class DesktopBrowser : public Browser {
public:
    explicit DesktopBrowser(Outside& outside) : _outside(outside) {}

    void OpenUrl(const std::string& address) override;
    void OpenPage(const std::string& path) override;
    void OpenStorePage() override;

private:
    void HandOver(const std::string& address);

    // Not owned; it must outlive this object.
    Outside& _outside;
};

} // namespace Platform::Desktop
