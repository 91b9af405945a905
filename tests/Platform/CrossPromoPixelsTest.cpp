/*
 * Plays a promotion made of local files: a video, then an end card with banner, icon, store and
 * close buttons. Configure writes the video and hands over the addresses, and Show starts it.
 * Decoding takes real time, so the tests poll for the card or the picture, while the skip and
 * close buttons are timed with Wait. Missing files must shorten the show, not stop it.
 */
#include "Engine/Widgets/Image.h"
#include "Platform/DevicesTest.h"
#include "Platform/RealTime.h"
#include "Platform/TinyVideo.h"
#include "Varnholt/CrossPromo/CrossPromoComponent.h"

using namespace Engine;

namespace {

class CrossPromoPixels : public DevicesTest {
protected:
    void SetUp() override {
        Launch();
        Promo = Instantiate("import '../../assets/Scenes/Main'\nCrossPromo { anchors.fill: parent }")
                    .GetComponent<CrossPromo::CrossPromoComponent>();
        Files::Write(PathOf("banner.png"), SolidPicture(16, 9)->EncodeToPng());
        Files::Write(PathOf("icon.png"), SolidPicture(4, 4)->EncodeToPng());
    }

    // The length is in tenths of a second. With 0 no file is written, but the address is still
    // passed on, so playing fails.
    void Configure(int videoTenths) {
        if (videoTenths > 0) {
            Files::Write(PathOf("video.avi"), TinyVideo(SolidPicture(64, 48)->EncodeToJpeg(), 64, 48, videoTenths));
        }
        Promo->Init({{.VideoUrl = "file://" + PathOf("video.avi"),
                      .BannerUrl = "file://" + PathOf("banner.png"),
                      .IconUrl = "file://" + PathOf("icon.png"),
                      .GameName = "Button Box",
                      .StoreLinkAndroid = "https://example.org/button-box"},
                     {.GameName = "Second"}});
    }

    bool CardAppears() {
        return RunUntil(*this, [this] { return bool(Find("CrossPromo/endCard")); });
    }

    Ref<CrossPromo::CrossPromoComponent> Promo;
};

TEST_F(CrossPromoPixels, ALongVideoIsSeenAndCanBeSkippedToTheCard) {
    // A picture that cannot be had holds nothing up.
    AllowError("icon.png");
    Files::Delete(PathOf("icon.png"));
    // Five minutes of video, so the card can come only from the skip button.
    Configure(3000);
    Promo->Show();
    Wait(4.9);
    EXPECT_FALSE(Find("CrossPromo/skip"));
    Wait(0.3);
    EXPECT_TRUE(Find("CrossPromo/skip"));
    EXPECT_EQ(CountLogged(", result ConnectionError, URL:file://" + PathOf("icon.png")), 1);
    EXPECT_TRUE(RunUntil(*this, [this] {
        // JPEG and video conversion shift colours a little, so a range of reds is accepted.
        const Color32 pixel = PixelAt({100, 960});
        return pixel.R > 200 && pixel.G < 60;
    }));

    Tap("CrossPromo/skip");
    Wait(2.8);
    EXPECT_TRUE(FindText("Button Box"));
    // At 2.8 seconds the card is up, but its close button is still held back.
    EXPECT_FALSE(Find("CrossPromo/video") || Find("CrossPromo/skip") || Find("CrossPromo/close"));

    // Opening the store leaves the card in place, so it has to be closed as well.
    Tap("CrossPromo/store");
    EXPECT_THAT(Outside->OpenedAddresses, testing::ElementsAre("https://example.org/button-box"));
    Tap("CrossPromo/close");
    EXPECT_FALSE(Find("CrossPromo"));
}

TEST_F(CrossPromoPixels, AShortVideoEndsInTheCardAndOnlyAMissingPictureIsFetchedAgain) {
    AllowError("banner.png");
    // Moved aside and not deleted, so that the same file can come back for the second showing.
    std::rename(PathOf("banner.png").c_str(), PathOf("late.png").c_str());
    Configure(3);
    Promo->Show();
    ASSERT_TRUE(CardAppears());
    // This goes past the five seconds after which a long video offers its skip button; none may
    // appear over the card.
    Wait(6);
    EXPECT_FALSE(Find("CrossPromo/skip"));
    EXPECT_FALSE(Image(Find("CrossPromo/banner")).GetSprite());
    EXPECT_EQ(CountLogged(", result ConnectionError, URL:file://" + PathOf("banner.png")), 1);
    Tap("CrossPromo/close");

    std::rename(PathOf("late.png").c_str(), PathOf("banner.png").c_str());
    // The icon was loaded in the first showing and must now come from memory. The banner failed
    // then, so it is fetched again.
    Files::Delete(PathOf("icon.png"));
    Promo->Show();
    ASSERT_TRUE(CardAppears());
    Step(5);
    EXPECT_TRUE(Image(Find("CrossPromo/banner")).GetSprite());
    EXPECT_TRUE(Image(Find("CrossPromo/icon")).GetSprite());
    EXPECT_EQ(CountLogged("Cannot play"), 0);
}

TEST_F(CrossPromoPixels, WithoutAnEntryNothingShowsAndWithoutItsVideoTheCardDoes) {
    // An empty list leaves the component uninitialized, and Show then does nothing.
    Promo->Init({});
    Promo->Show();
    EXPECT_FALSE(Promo->Initialized() || Find("CrossPromo"));

    Configure(0);
    Promo->Show();
    EXPECT_TRUE(CardAppears());
    // The failure is logged once, and the card takes the place of the video.
    EXPECT_EQ(CountLogged("Cannot play"), 1);
}

} // namespace
