/*
 * Checks the thumbnail cache, which returns a sprite at once and fills its texels over later
 * frames. Small thumbnails share atlas textures, and large ones get their own. A limited number of
 * fills run together, and TextureComplete goes up as they start and back down as they end or fail.
 * The tests therefore step frames before they read texels.
 */
#include "PixelArtCore/Scripts/Common/TextureCach.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace PixelArtCore::Data;
using PixelArtCore::Common::TextureCach;
using testing::ElementsAre;

namespace {

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kClear{};

class Thumbnails : public Support::EngineTest {
protected:
    Thumbnails() {
        Launch();
        Cache = Instantiate(R"(Item { Attach { type: "TextureCach" } })").GetComponent<TextureCach>();
    }

    // Passes whatever Pattern and Progress hold at the moment, so a test changes them before it
    // asks.
    Sprite Ask(int id) { return Cache->GetProgress(std::make_shared<PatternMeta>(id, 2, 2), Pattern, Progress); }

    Sprite AskForSize(int id, int width, int height) {
        const auto pattern = PatternData::FromPixels(std::vector(width * height, kBlack), width, height);
        return Cache->GetProgress(std::make_shared<PatternMeta>(id, width, height),
                                  std::make_shared<PatternData>(pattern), nullptr);
    }

    static std::vector<Color32> TexelsOf(const Sprite& sprite) {
        return sprite.GetTexture()->GetPixels(sprite.GetRegion());
    }

    Ref<TextureCach> Cache;
    // Cells take the palette entries 0 for black, 1 for white and 2 for red; the last cell is
    // transparent.
    std::shared_ptr<PatternData> Pattern =
        std::make_shared<PatternData>(PatternData::FromPixels(std::array{kBlack, kWhite, kRed, kClear}, 2, 2));
    std::shared_ptr<ProgressData> Progress = std::make_shared<ProgressData>(2, 2);
};

TEST_F(Thumbnails, NineFillAnAtlasAndTheTenthOpensAnother) {
    // Neighbours in a row start 142 apart, which leaves 2 texels between thumbnails 140 wide. The
    // tenth begins again at the first corner of another texture.
    const std::vector<Vector2Int> corners{{2, 2},     {144, 4}, {286, 4},   {2, 146},   {144, 146},
                                          {286, 146}, {2, 288}, {144, 288}, {286, 288}, {2, 2}};
    const Sprite first = AskForSize(0, 140, 140);
    for (int id = 0; id < 10; ++id) {
        const Sprite sprite = AskForSize(id, 140, 140);
        EXPECT_EQ(sprite.GetRegion(), (RectInt{corners[id].X, corners[id].Y, 140, 140})) << id;
        EXPECT_EQ(sprite.GetTexture() == first.GetTexture(), id < 9) << id;
    }
    // Ten fills were requested but four are counted; the others wait for a place.
    EXPECT_EQ(Cache->TextureComplete(), 4);

    ASSERT_TRUE(WaitUntil([&] { return Cache->TextureComplete() == 0; }));
    Step(3);
    // The tenth was among those waiting, so its last texel shows that the queue is worked off.
    EXPECT_EQ(TexelsOf(AskForSize(9, 140, 140)).back().A, 255);
}

TEST_F(Thumbnails, AskingAgainGivesTheSameSpriteWithoutASecondFill) {
    const Sprite first = Ask(1);
    const Sprite second = Ask(1);
    EXPECT_EQ(second.GetTexture(), first.GetTexture());
    EXPECT_EQ(second.GetRegion(), first.GetRegion());
    EXPECT_EQ(Cache->TextureComplete(), 1);
}

TEST_F(Thumbnails, OneTooLargeForAnAtlasHasATextureOfItsOwn) {
    AskForSize(1, 10, 10);
    // Reading the texture without a region takes in every texel, so a grey that fills it shows
    // that nothing else shares it.
    for (const Sprite& sprite : {AskForSize(2, 511, 1), AskForSize(3, 1, 600)}) {
        Step(2);
        EXPECT_THAT(sprite.GetTexture()->GetPixels(), testing::Each(Color32{128, 128, 128, 255}));
    }
}

TEST_F(Thumbnails, WithoutProgressThePatternIsLightGrey) {
    Progress = nullptr;
    const Sprite sprite = Ask(1);
    Step(2);
    // Without progress, colours become greys from 128 for black to 255 for white. Red lands at
    // 154, and the transparent cell stays clear.
    EXPECT_THAT(TexelsOf(sprite),
                ElementsAre(Color32{128, 128, 128, 255}, kWhite, Color32{154, 154, 154, 255}, kClear));
}

TEST_F(Thumbnails, TheNewestFillWinsAndShowsTheProgressAsItWasAskedFor) {
    for (int id = 0; id < 8; ++id) {
        Ask(id);
    }
    // This first fill has to wait for a place, so the refresh overtakes it.
    const Sprite sprite = Ask(8);
    Progress->Pixels[2] = 2;
    Cache->UpdateProgressTexture(8, Pattern, Progress);
    // No sprite was requested for this id, and the call must leave the others alone.
    Cache->UpdateProgressTexture(99, Pattern, Progress);
    // This change comes after the request. Were the progress read only when the fill runs, the
    // first texel would turn black.
    Progress->Pixels[0] = 0;

    Step(10);
    EXPECT_THAT(TexelsOf(sprite), ElementsAre(kClear, kClear, kRed, kClear));
}

TEST_F(Thumbnails, AFailedFillGivesItsPlaceBack) {
    AllowError("");
    // 99 lies outside the palette, so the fill fails.
    Progress->Pixels[0] = 99;
    const Sprite sprite = Ask(1);
    Step(2);
    // A place that was not returned would leave one fewer for later thumbnails.
    EXPECT_EQ(Cache->TextureComplete(), 0);
    EXPECT_THAT(TexelsOf(sprite), testing::Each(kClear));
}

} // namespace
