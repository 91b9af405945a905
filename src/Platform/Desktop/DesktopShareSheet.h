#pragma once

#include "Platform/Desktop/Outside.h"
#include "Platform/ShareSheet.h"

namespace Platform::Desktop {

class ShareSheetScreen;

/// Shows the picture and the text, and offers to copy them or to save the picture.
class DesktopShareSheet : public ShareSheet {
public:
    explicit DesktopShareSheet(Outside& outside) : _outside(outside) {}

    /// While a sheet is open, another is answered with NotShared.
    void Open(Content content, std::function<void(Result)> onClosed) override;

private:
    Outside& _outside;
    Engine::Ref<ShareSheetScreen> _screen;
};

} // namespace Platform::Desktop
