/*
 * Checks how a texture's pixels reach the screen and how pictures are encoded and decoded. The
 * first test needs a running engine, the second works on textures alone.
 */
#include "Engine/Widgets/Image.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

using PicturePixels = Support::EngineTest;

TEST_F(PicturePixels, RowZeroIsAtTheBottomAndChangesShowAfterApply) {
    Launch();
    // Two columns and three rows, from the bottom: white white, red green, blue white. The sprite
    // leaves out row 0, so red is at the lower left and blue at the upper left.
    const auto texture = std::make_shared<Texture>(2, 3, std::vector{kWhite, kWhite, kRed, kGreen, kBlue, kWhite});
    const Image image(Instantiate("Picture { x: 100; y: 100; width: 400; height: 400 }"));
    image.SetSprite(Sprite(texture, {0, 1, 2, 2}));
    const Vector2 center = CenterOf(image);

    // The picture is 400 wide and shows two pixels each way, so 100 from the centre is the middle
    // of a pixel.
    EXPECT_EQ(PixelAt(center + Vector2{-100, -100}), kRed);
    EXPECT_EQ(PixelAt(center + Vector2{-100, 100}), kBlue);

    texture->SetPixel(0, 2, kGreen);
    texture->Apply();
    EXPECT_EQ(PixelAt(center + Vector2{-100, 100}), kGreen);

    // The tint multiplies: the white pixel at the upper right turns blue.
    image.SetColor(Color::From(kBlue));
    EXPECT_EQ(PixelAt(center + Vector2{100, 100}), kBlue);
}

TEST(Pictures, DecodeByContentWithinTheSizeLimit) {
    const Texture picture(1, 3, {kRed, kGreen, kBlue});
    const std::string png = picture.EncodeToPng();

    EXPECT_EQ(Texture::Decode(png)->GetPixels(), picture.GetPixels());
    // JPEG loses detail, so the height is compared and not the pixels.
    EXPECT_EQ(Texture::Decode(picture.EncodeToJpeg())->GetHeight(), 3);
    // The picture is 3 high, over the limit of 2.
    EXPECT_FALSE(Texture::Decode(png, 2));
    EXPECT_FALSE(Texture::Decode(png.substr(0, 40)));
    EXPECT_FALSE(Texture::Decode(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)"));
}

} // namespace
