/*
 * Captures UI elements into textures and compares the result with what was put on screen. The
 * fixture makes a pattern, shows it as a deliberately awkward image and wraps the capture callback
 * in a future that the tests can await. Only one capture may run at a time, so the tests also
 * cover refusal, an element that disappears and the captures that follow.
 */
#include "Engine/Widgets/Image.h"
#include "Scripts/Game/Common/ObjectCapture.h"
#include "Support/EngineTest.h"

using namespace Engine;
using Common::ObjectCapture;

namespace {

class ObjectCaptureTest : public Support::EngineTest {
protected:
    using Picture = std::shared_ptr<Texture>;

    /// No two neighbouring cells have the same colour.
    static Picture Pattern(int width, int height) {
        auto pattern = std::make_shared<Texture>(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The casts wrap at 256, yet a step in x still changes red by 37 and a step in y
                // changes green by 53, modulo 256.
                pattern->SetPixel(x, y, {std::uint8_t(x * 37), std::uint8_t(y * 53), std::uint8_t(x + y), 255});
            }
        }
        return pattern;
    }

    /// Scaled, partly off screen and at a fractional place, none of which may show in a capture.
    Object Show(const Picture& pattern) {
        const Image image(Instantiate("Picture { x: 400.3; y: 77.7; scale: 0.9; preserveAspect: false }"));
        image.SetSize({900, 900.f * pattern->GetHeight() / pattern->GetWidth()});
        image.SetSprite(pattern);
        return image;
    }

    static Future<Picture> Take(const Object& element, int width, int height, ObjectCapture::Setup setup = {}) {
        // The callback holds a copy of this future, and resolving that copy completes the one
        // returned.
        Future<Picture> picture;
        ObjectCapture::TakeScreenshotFromTarget(
            element, width, height, [picture](Picture taken) { picture.Resolve(std::move(taken)); }, std::move(setup));
        return picture;
    }

    void ExpectExactCaptures() {
        // The window is smaller than the captures, the largest being 1120 x 1120, so its size must
        // not limit them.
        Launch({.WindowSize = {324, 576}});
        for (const auto& [width, height, scale] :
             {std::tuple{140, 140, 8}, {140, 93, 8}, {33, 47, 10}, {211, 130, 5}}) {
            const Picture pattern = Pattern(width, height);
            const Object element = Show(pattern);
            const Picture picture = Await(Take(element, width * scale, height * scale));

            ASSERT_TRUE(picture);
            ASSERT_EQ(picture->GetWidth(), width * scale);
            ASSERT_EQ(picture->GetHeight(), height * scale);
            int wrong = 0;
            for (int y = 0; y < picture->GetHeight(); ++y) {
                for (int x = 0; x < picture->GetWidth(); ++x) {
                    // Integer division maps each block of scale x scale pixels to one cell: at
                    // scale 8, pixels 0 to 7 belong to cell 0. Mismatches are counted, as an
                    // expectation for each pixel could print over a million failures.
                    wrong += picture->GetPixel(x, y) != pattern->GetPixel(x / scale, y / scale);
                }
            }
            EXPECT_EQ(wrong, 0) << width << " x " << height;
            element.Destroy();
        }
    }
};

using ObjectCapturePixels = ObjectCaptureTest;

TEST_F(ObjectCaptureTest, EqualsThePatternCellForCell) {
    ExpectExactCaptures();
}

// The alias puts the same check in a second suite, which a test filter can select separately.
TEST_F(ObjectCapturePixels, EqualsThePatternCellForCell) {
    ExpectExactCaptures();
}

TEST_F(ObjectCaptureTest, RefusesASecondCaptureUntilTheFirstIsDone) {
    Launch();
    const Object element = Show(Pattern(4, 4));

    const auto first = Take(element, 8, 8);
    const auto second = Take(element, 8, 8);
    // The refusal is immediate: the second future is done, with a null picture, before any frame
    // has run.
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.Get());
    EXPECT_TRUE(Await(first));

    // A size of zero still gives a picture, of a single pixel.
    const Picture third = Await(Take(element, 0, 0));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->GetPixels().size(), 1u);
}

TEST_F(ObjectCaptureTest, FitsACopyOfAHiddenElementAndLeavesTheElementAlone) {
    Launch();
    const Object element = Instantiate(R"(Rectangle { width: 500; height: 500; color: "red"; visible: false })");

    const Picture picture = Await(Take(element, 80, 40, [](const Object& copy) { copy.SetScale(0.5f); }));

    ASSERT_TRUE(picture);
    // The square fits the height of 40 and so spans x from 20 to 60; the setup halves it to 30 to
    // 50. Pixel 31 is therefore red, while 28 shows the white background and would be red without
    // the setup.
    EXPECT_EQ(picture->GetPixel(31, 20), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(picture->GetPixel(28, 20), (Color32{255, 255, 255, 255}));
    EXPECT_FALSE(element.IsActive());
    EXPECT_EQ(element.GetScale(), 1);
}

TEST_F(ObjectCaptureTest, AnElementThatGoesMeanwhileGivesNothingAndBlocksNoLaterCapture) {
    Launch();
    const Object element = Show(Pattern(4, 4));
    const auto lost = Take(element, 8, 8);
    element.Destroy();

    EXPECT_FALSE(Await(lost));
    EXPECT_TRUE(Await(Take(Show(Pattern(4, 4)), 8, 8)));
}

} // namespace
