/*
 * Checks the reduction of a picture to few colours, from the tree up to finished patterns.
 * Quantize and Cube group RGB values into a palette and overwrite the caller's pixels with indices
 * into it; QuantizeHelper adds resizing around that, and PatternPicture joins trimming, quantizing
 * and contrast into one call per kind of source. Inputs are short literals or seeded noise, so
 * exact results can be expected.
 */
#include "PixelArtCore/ImageQuantization/Scripts/Common/Filters.h"
#include "PixelArtCore/ImageQuantization/Scripts/Common/PatternPicture.h"
#include "PixelArtCore/ImageQuantization/Scripts/Core/Cube.h"
#include "PixelArtCore/ImageQuantization/Scripts/Core/Quantize.h"
#include "Support/Printers.h"

#include <gmock/gmock.h>

#include <random>

using namespace Engine;
using namespace ImageQuantization::Common;
using namespace ImageQuantization::Core;
using testing::ElementsAre;

namespace {

constexpr Color32 Grey(std::uint8_t value) {
    return {value, value, value, 255};
}

// The generator is seeded afresh with 1 on each call, so the same size gives the same picture
// again.
Texture Noise(int width, int height) {
    std::mt19937 random(1);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    for (Color32& pixel : pixels) {
        // All four bytes are random, alpha included, which lets a test see whether the result has
        // been made opaque.
        pixel = std::bit_cast<Color32>(static_cast<std::uint32_t>(random()));
    }
    return {width, height, std::move(pixels)};
}

Vector2Int SizeOf(const std::shared_ptr<Texture>& picture) {
    return {picture->GetWidth(), picture->GetHeight()};
}

TEST(Quantizer, ColoursOfOneLeafBecomeTheirRoundedAverage) {
    // At depth 3 a leaf spans 32 values, and its upper bound belongs to it.
    std::vector<Rgb> pixels{0x0000FF, 0x210000, 0x400000, 0x410000};
    // 0x21 and 0x40 are 33 and 64, the two ends of one leaf; their mean 48.5 rounds up to 49, or
    // 0x31. 0x41 is 65 and opens the next leaf.
    EXPECT_THAT(Quantize::QuantizeImage(pixels, 32), ElementsAre(0xFF310000, 0xFF410000, 0xFF0000FF));
    // The input now holds palette indices in pixel order: blue came first but is entry 2.
    EXPECT_THAT(pixels, ElementsAre(2, 0, 0, 1));
}

TEST(Quantizer, TheRarestColoursAreMergedFirst) {
    std::vector<Rgb> pixels{0x000000, 0x000000, 0x000000, 0x500000, 0x005000, 0xFFFFFF, 0xFFFFFF};
    // Four colours must become three. The two that occur once are joined: 0x50 in one channel,
    // averaged over two pixels, is 0x28. Black with three pixels and white with two stay exact.
    EXPECT_THAT(Quantize::QuantizeImage(pixels, 3), ElementsAre(0xFF000000, 0xFF282800, 0xFFFFFFFF));
    EXPECT_THAT(pixels, ElementsAre(0, 0, 0, 1, 1, 2, 2));
}

TEST(Quantizer, TheTreeGrowsOneLevelForEachFourfoldOfColours) {
    std::vector<Rgb> pixels{0x123456};
    // The depth is one more than the whole part of the base 4 logarithm, held between 2 and 8: 15
    // gives 2, 16 gives 3, and 1 << 14, which is 4 to the 7th, gives 8. Beyond that it stops
    // growing.
    const std::vector<std::pair<int, int>> depths{{1, 2},  {4, 2},  {15, 2},      {16, 3},     {30, 3},
                                                  {32, 3}, {64, 4}, {1 << 14, 8}, {1 << 20, 8}};
    for (const auto& [maxColors, depth] : depths) {
        EXPECT_EQ(Cube(pixels, maxColors).Depth, depth) << maxColors;
    }
}

TEST(Quantizer, TheResultIsOpaqueAndWithinItsColourCount) {
    QuantizeHelper helper;
    for (const int maxColors : {1, 4, 30, 32, 64}) {
        // One helper serves all the rounds, so a palette or picture left over from the round
        // before would show up here.
        helper.Quantize(Noise(30, 20), maxColors, 140, 108);
        EXPECT_EQ(SizeOf(helper.GetTexture()), (Vector2Int{140, 108}));
        EXPECT_THAT(helper.GetUniqColors32(), testing::SizeIs(testing::Le(maxColors)));
        EXPECT_THAT(helper.GetColors32(), testing::Each(testing::Field(&Color32::A, 255)));
    }
    EXPECT_THROW(helper.Quantize(Noise(1, 1), 0, 1, 1), std::invalid_argument);
}

TEST(Quantizer, AColourThatFillsALargePictureKeepsItsWeight) {
    // In 32 bits this many pixels would wrap round to a weight of zero.
    std::vector<Rgb> pixels(1 << 19, 0x000000);
    pixels.insert(pixels.end(), {0xFF0000, 0x00FF00});
    // Black keeps its own entry, and the two single pixels share the other: 255 / 2 is 127.5,
    // rounded to 0x80 in red and green.
    EXPECT_THAT(Quantize::QuantizeImage(pixels, 2), ElementsAre(0xFF000000, 0xFF808000));
}

TEST(Quantizer, ATreeThatGrowsTooLargeLosesALevel) {
    std::vector<Rgb> pixels(90'000);
    std::ranges::generate(pixels, [random = std::mt19937(1)]() mutable { return random() & 0xFFFFFF; });
    // A limit of 1 << 20 starts the tree at depth 8 and lies above the number of pixels, so no
    // colours have to be merged to meet it.
    Cube cube(pixels, 1 << 20);
    cube.Classification();
    cube.Assignment();

    EXPECT_EQ(cube.Depth, 7);
    // The highest index is the last entry of the colour map, so the indices stay in range after
    // the level was dropped.
    EXPECT_EQ(std::ranges::max(pixels) + 1, cube.ColorMap.size());
}

TEST(Quantizer, ResizingTakesThePixelUnderEachCentre) {
    const Texture picture(3, 2, {Grey(1), Grey(2), Grey(3), Grey(4), {5, 5, 5, 0}, Grey(6)});
    // The single column has its centre at 1.5, which is source column 1. The four row centres fall
    // at 0.25, 0.75, 1.25 and 1.75, so each source row is taken twice. The pixel with alpha 0
    // comes out opaque.
    EXPECT_THAT(QuantizeHelper::ResizeTexture(picture, 1, 4)->GetPixels(),
                ElementsAre(Grey(2), Grey(2), Grey(5), Grey(5)));
}

TEST(Filters, ContrastFollowsItsTable) {
    const std::vector<Color32> colors{{0, 10, 64, 0}, {128, 200, 250, 9}};
    // Contrast pushes values away from 128: 64 drops to 56, 200 rises to 208, 128 stays, and 10
    // and 250 stop at 0 and 255. Alpha is set to 255 whatever it was.
    EXPECT_THAT(Filters::ChangeContrast(colors, 0, 15),
                ElementsAre(Color32{0, 0, 56, 255}, Color32{128, 208, 255, 255}));
    // The second argument is a plain shift with the same limits: 250 + 10 stops at 255.
    EXPECT_THAT(Filters::ChangeContrast(colors, 10, 0),
                ElementsAre(Color32{10, 20, 74, 255}, Color32{138, 210, 255, 255}));
}

TEST(Filters, EdgesAreBlackOrWhiteInsideATransparentBorder) {
    Texture picture(4, 3, std::vector(12, Grey(80)));
    picture.SetPixel(1, 1, {71, 255, 255, 255});

    // Only cells 5 and 6 of a 4x3 picture have neighbours on all sides; the other ten keep the
    // default value. The odd pixel itself turns black and its right neighbour white.
    std::vector<Color32> expected(12);
    expected[5] = Grey(0);
    expected[6] = Grey(255);
    EXPECT_EQ(Filters::EdgeDetection(picture), expected);
}

TEST(PatternPicture, APhotoGivesWhatScalingAllOfItWould) {
    for (const Vector2Int size : {Vector2Int{108, 192}, {192, 108}, {7, 60}}) {
        const Texture photo = Noise(size.X, size.Y);
        // The long way round: scale the whole photo, trim it, quantize to 30 colours and raise the
        // contrast. FromPhoto must match it pixel for pixel for upright, wide and very narrow
        // photos.
        const auto whole = QuantizeHelper::ResizeTexture(photo, 300, PatternPicture::GetHeight(photo, 300));
        QuantizeHelper helper;
        helper.Quantize(*PatternPicture::TrimToSquare(*whole), 30, 140, 140);
        const auto expected = Filters::ChangeContrast(helper.GetColors32(), 0, 15);

        EXPECT_TRUE(PatternPicture::FromPhoto(helper, photo)->GetPixels() == expected) << size.X;
    }
    // 1920 * 300 / 1080 is 533.3, and the fraction is dropped.
    EXPECT_EQ(PatternPicture::GetHeight(Texture(1080, 1920), 300), 533);
}

TEST(PatternPicture, ASliverOfAPictureStaysSmall) {
    const Texture tall = Noise(1, 4000);
    const Texture wide = Noise(4000, 1);
    QuantizeHelper helper;

    // In proportion, a width of 300 would need 1,200,000 rows; the last argument caps the height.
    EXPECT_EQ(SizeOf(PatternPicture::ScaleToWidth(tall, 300, 300)), (Vector2Int{300, 300}));
    EXPECT_EQ(SizeOf(PatternPicture::FromPhoto(helper, tall)), (Vector2Int{140, 140}));
    EXPECT_EQ(SizeOf(PatternPicture::FromPhoto(helper, wide)), (Vector2Int{140, 140}));
    // The tall one would need 560,000 rows and is cut at 4096. The wide one would get 140 / 4000
    // of a row and is given one, since a picture needs at least that.
    EXPECT_EQ(SizeOf(PatternPicture::FromCatalogue(helper, tall)), (Vector2Int{140, 4096}));
    EXPECT_EQ(SizeOf(PatternPicture::FromCatalogue(helper, wide)), (Vector2Int{140, 1}));
}

TEST(PatternPicture, ABookPictureIsPlayedAsItIsWithinThirtyTwoColoursAnd140CellsEachWay) {
    // Grey(0) to Grey(colours - 1) in turn; transparent pixels are no cells and no colour.
    const auto picture = [](int width, int height, int colours) {
        std::vector<Color32> pixels(static_cast<std::size_t>(width) * height, Color32{9, 9, 9, 0});
        // The first thousand pixels are enough to hold every colour asked for; the rest of a
        // larger picture stays transparent.
        for (std::size_t i = 0; i < pixels.size() && i < 1000; ++i) {
            pixels[i] = Grey(static_cast<std::uint8_t>(i % colours));
        }
        return std::make_shared<Texture>(width, height, std::move(pixels));
    };
    // Each refused case exceeds one limit by one: width, height or number of colours.
    const std::tuple<int, int, int, bool> cases[] = {
        {140, 140, 32, true}, {141, 140, 32, false}, {140, 141, 32, false}, {10, 10, 33, false}, {1, 1, 1, true},
    };
    for (const auto [width, height, colours, plays] : cases) {
        const auto book = picture(width, height, colours);
        if (plays) {
            // Pointers are compared here, so an accepted picture must be handed back itself and
            // not as a copy.
            EXPECT_EQ(PatternPicture::FromBook(7, book), book) << width << "x" << height;
        } else {
            EXPECT_THROW(PatternPicture::FromBook(7, book), std::runtime_error) << width << "x" << height;
        }
    }
}

} // namespace
