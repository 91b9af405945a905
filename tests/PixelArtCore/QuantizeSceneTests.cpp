/*
 * Works the quantizer's example scene through its own controls: the fixture hands it a picture
 * with a red and a blue half, and the tests drag sliders, tap buttons and read back the texts
 * shown or the PNG files saved. Brightness, edges and scale show in the next saved file, while a
 * new size waits for a restart before the pixels are counted again.
 */
#include "Engine/Files.h"
#include "PixelArtCore/ImageQuantization/Example/QuantizeController.h"
#include "Support/EngineTest.h"

using namespace Engine;
using ImageQuantization::Example::QuantizeController;

namespace {

class QuantizeScene : public Support::EngineTest {
protected:
    QuantizeScene() {
        Launch();
        const std::vector<Color32> halves{{200, 10, 10, 255}, {10, 10, 200, 255}};
        const auto source = ImageQuantization::Common::QuantizeHelper::ResizeTexture(Texture(2, 1, halves), 400, 200);
        Template::Find("QuantizeScene").Instantiate().GetComponent<QuantizeController>()->SetSourcePicture(source);
        Step(2);
    }

    void SlideToEnd(const std::string& slider) {
        Drag(CenterOf(Find(slider)), CenterOf(Find(slider)) + Vector2{500, 0});
    }

    std::shared_ptr<Texture> Save(const std::string& name) {
        Tap("save");
        return Texture::Decode(Files::Read(DataFolder() + "/ImageQuantization/Results/" + name));
    }
};

TEST_F(QuantizeScene, ANewSizeCountsFromTheNextStart) {
    // The 400x200 source keeps its 2:1 shape, so a width of 140 gives 70 rows and 140 * 70 = 9800
    // pixels.
    for (const char* text : {"Size: 140x70", "Colors: 32", "Pixels Amount: 9800", "C80A0AFF", "0A0AC8FF"}) {
        EXPECT_TRUE(FindText(text)) << text;
    }

    SlideToEnd("size");
    EXPECT_TRUE(FindText("Size: 300x150"));
    // The slider's label has moved on, but the count still belongs to the finished run.
    EXPECT_TRUE(FindText("Pixels Amount: 9800"));

    Tap("restart");
    EXPECT_TRUE(FindText("Pixels Amount: 45000"));
    EXPECT_EQ(FindAll("swatch").size(), 2);
}

TEST_F(QuantizeScene, WhatIsShownIsWhatIsSaved) {
    SlideToEnd("brightness");
    const auto big = Save("Image_Big.png");
    EXPECT_EQ(big->GetWidth(), 400);
    // At its end the slider adds 100 to a channel: 200 would be 300 and stops at 255, while 10
    // becomes 110.
    EXPECT_EQ(big->GetPixel(0, 0), (Color32{255, 110, 110, 255}));

    Tap("findEdges");
    Tap("smallScale");
    const auto small = Save("Image_Small.png");
    EXPECT_EQ(small->GetWidth(), 140);
    // Column 70 is the first of the right half, just past the border between the two colours.
    EXPECT_EQ(small->GetPixel(70, 30), (Color32{0, 0, 0, 255}));
}

} // namespace
