/*
 * Opens the share sheet and leaves it in different ways, counting how often the callback reports a
 * completed share. Copying and a successful save count and close the sheet; a cancelled or failed
 * save keeps it open, and dismissing it or reloading the scene counts nothing. Results are read
 * back from the real clipboard and from the saved file.
 */
#include "Engine/Localization.h"
#include "Platform/DevicesTest.h"
#include "Varnholt/Clipboard/ClipboardHelper.h"
#include "Varnholt/Share/ShareManager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

using namespace Engine;

namespace {

class Sharing : public DevicesTest {
protected:
    // The sheet appears a frame after the call, never within it.
    void SharePicture() {
        Manager.ShareImage(SolidPicture(6, 4), "Look!", "https://example.org/game", [this] { ++TimesShared; });
        ASSERT_FALSE(Find("ShareSheet"));
        Step();
        ASSERT_TRUE(Find("ShareSheet"));
    }

    bool SheetCloses() {
        return WaitUntil([this] { return !Find("ShareSheet"); });
    }

    static QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }

    Varnholt::Share::ShareManager Manager;
    int TimesShared = 0;
};

TEST_F(Sharing, CopyingPutsPictureAndTextOnTheClipboard) {
    SharePicture();
    Tap("ShareSheet/copy");

    ASSERT_TRUE(SheetCloses());
    EXPECT_EQ(TimesShared, 1);
    EXPECT_EQ(Clipboard().text().toStdString(), "Look! https://example.org/game");
    EXPECT_EQ(Clipboard().image().size(), QSize(6, 4));
}

TEST_F(Sharing, TheSheetStaysUntilASaveHasSucceeded) {
    SharePicture();
    Tap("ShareSheet/save");
    // No file has been chosen yet, so this save is a cancelled dialog and must leave the sheet
    // open.
    Wait(2);

    // Writing fails because the folder does not exist, which has to show a message.
    Outside->ChosenFile = PathOf("no such folder/Image.png");
    Tap("ShareSheet/save");
    Wait(2);
    EXPECT_TRUE(FindText(Localization::Translate("share_sheet_save_failed")));
    EXPECT_EQ(TimesShared, 0);

    // Chosen without an extension; the file is expected as fox.png. PNG is lossless, so the pixels
    // can be compared exactly.
    Outside->ChosenFile = PathOf("fox");
    Tap("ShareSheet/save");
    ASSERT_TRUE(SheetCloses());
    EXPECT_EQ(TimesShared, 1);
    EXPECT_EQ(Texture::Decode(Files::Read(PathOf("fox.png")))->GetPixels(), SolidPicture(6, 4)->GetPixels());
}

TEST_F(Sharing, NeitherDismissingNorARestartCountsAsShared) {
    SharePicture();
    Tap("ShareSheet/close");
    EXPECT_FALSE(Find("ShareSheet"));

    SharePicture();
    Tap("ShareSheet/copy");
    // Follows the tap at once, before the sheet has closed and reported, so that a pending report
    // would have to cross into the new scene.
    ReloadScene();
    EXPECT_FALSE(Find("ShareSheet"));
    Wait(2);
    EXPECT_EQ(TimesShared, 0);
}

TEST_F(Sharing, TextAloneCanBeCopiedButNotSaved) {
    // With no link the text stands alone, without the space that otherwise joins the two.
    Manager.ShareText("Hello", "");
    Tap("ShareSheet/copy");
    EXPECT_FALSE(Find("ShareSheet/save"));
    EXPECT_EQ(Clipboard().text().toStdString(), "Hello");
}

TEST_F(Sharing, TheClipboardHelperReachesTheDesktopsClipboard) {
    Varnholt::Clipboard::ClipboardHelper::CopyToClipboard("Пряжа");
    EXPECT_EQ(Clipboard().text().toStdString(), "Пряжа");
}

} // namespace
