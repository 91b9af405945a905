/*
 * Fills the screen with one known colour, lets the helper save it, and decodes the written picture
 * to compare a pixel.
 */
#include "Engine/Files.h"
#include "Support/EngineTest.h"
#include "Varnholt/ScreenShots/ScreenShotsHelper.h"

using namespace Engine;

using ScreenShots = Support::EngineTest;

TEST_F(ScreenShots, TheHelperSavesTheScreenAndGoes) {
    Launch();
    const Object object =
        Instantiate(R"(Rectangle { anchors.fill: parent; color: "#102030"; Attach { type: "ScreenShotsHelper" } })");
    bool isComplete = false;
    object.GetComponent<Varnholt::ScreenShots::ScreenShotsHelper>()->Init(DataFolder() + "/shots",
                                                                          [&] { isComplete = true; });
    Step(2);

    EXPECT_TRUE(isComplete);
    EXPECT_FALSE(object);
    // The file name carries the screen size, 540 by 960, so the pixel at 270, 480 is its centre.
    const auto shot = Texture::Decode(Files::Read(DataFolder() + "/shots/ScreenShot_540x960.png"));
    EXPECT_EQ(shot->GetPixel(270, 480), (Color32{0x10, 0x20, 0x30, 255}));
}
