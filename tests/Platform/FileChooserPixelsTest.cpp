/*
 * Drives the file dialog by tapping on the texts it shows, and checks that opening, saving,
 * cancelling and a tap near the corner each call back once. Ask shows the dialog and waits in real
 * time until the written file is listed, so that TapText has something to find. The answers gather
 * in one list across all four rounds.
 */
#include "Engine/Localization.h"
#include "Platform/Desktop/FileChooser.h"
#include "Platform/DevicesTest.h"
#include "Platform/RealTime.h"

using namespace Engine;

namespace {

/// Qt's own file dialog, which is what a desktop without one of its own gets.
class FileChooserPixels : public DevicesTest {
protected:
    void Ask(const std::string& fileName) {
        // The space and the # would be escaped in a URL, so the answer must come back as a plain
        // path.
        Files::Write(PathOf("owl #1.PNG"), "");
        Platform::Desktop::FileChooser::Show("Title", DataFolder(), fileName,
                                             [this](const std::string& path) { Answers.push_back(path); });
        ASSERT_TRUE(RunUntil(*this, [this] { return bool(FindText("owl #1.PNG")); }));
    }

    void TapText(const std::string& text) {
        Step(30);
        TapAt(CenterOf(FindText(text)));
    }

    std::vector<std::string> Answers;
};

TEST_F(FileChooserPixels, EveryWayOutAnswersOnceAndFreesTheScreen) {
    Ask("");
    TapText("owl #1.PNG");
    TapText(Localization::Translate("open"));
    Ask("Image.png");
    TapText(Localization::Translate("save"));
    Ask("");
    TapText(Localization::Translate("file_dialog_cancel"));
    Ask("");
    TapAt({10, 10});
    Step(30);

    EXPECT_THAT(Answers, testing::ElementsAre(PathOf("owl #1.PNG"), PathOf("Image.png"), "", ""));
    EXPECT_FALSE(Find("FileChooser"));
}

} // namespace
