#include "Scripts/Game/Windows/GameWindow/PixelStyle/PixelStyleView.h"

#include <gmock/gmock.h>

using Game::Windows::GameWindow::PixelStyleView;

namespace {

// The names end analytics events, so they must stay exactly as they are.
TEST(PixelStyleNames, EachStyleHasItsNameAndAnyOtherIdNone) {
    std::vector<std::string> names;
    for (int id = -1; id <= 9; ++id) {
        names.push_back(PixelStyleView::GetStyleName(id));
    }
    EXPECT_THAT(names, testing::ElementsAre("", "cross_stitch", "block", "disk", "chocolate", "tile", "pop_it",
                                            "pyramid", "heart", "knitting", ""));
}

} // namespace
