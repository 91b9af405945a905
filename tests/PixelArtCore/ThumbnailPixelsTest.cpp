/*
 * Draws a finished 2x2 pattern through the thumbnail cache onto the screen and reads one point in
 * each quarter, to pin down which way up the cells are shown.
 */
#include "Engine/Widgets/Image.h"
#include "PixelArtCore/Scripts/Common/TextureCach.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace PixelArtCore::Data;

using ThumbnailPixels = Support::EngineTest;

TEST_F(ThumbnailPixels, TheFirstCellIsDrawnAtTheLowerLeft) {
    Launch();
    const Image picture(
        Instantiate(R"(Picture { x: 100; y: 100; width: 400; height: 400; Attach { type: "TextureCach" } })"));
    const std::vector<Color32> colors{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 255}};
    const auto pattern = std::make_shared<PatternData>(PatternData::FromPixels(colors, 2, 2));
    const auto progress = std::make_shared<ProgressData>(2, 2);
    // Progress that equals the pattern counts as fully coloured, so the true colours are drawn.
    progress->Pixels = pattern->Pixels;

    const auto thumbnails = picture.GetComponent<PixelArtCore::Common::TextureCach>();
    picture.SetSprite(thumbnails->GetProgress(std::make_shared<PatternMeta>(1, 2, 2), pattern, progress));
    // The texels are filled after the sprite is returned, so some frames must pass.
    Step(3);

    const auto shownAt = [&](float x, float y) { return PixelAt(CenterOf(picture) + Vector2{x, y}); };
    // The offsets run from the lower left, row by row upwards, in the order of the colours.
    EXPECT_EQ((std::vector{shownAt(-50, -50), shownAt(50, -50), shownAt(-50, 50), shownAt(50, 50)}), colors);
}
