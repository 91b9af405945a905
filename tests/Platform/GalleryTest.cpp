/*
 * Picks and saves pictures through the gallery manager while the recorder stands in for the user
 * and the file dialog. Pick and Save turn the manager's callbacks into futures and wait for them,
 * so that a test reads like a plain call. A failed pick yields a null picture, and a failed save
 * yields false.
 */
#include "Platform/DevicesTest.h"
#include "Varnholt/ImportExportGallery/NativeGalleryManager.h"

using namespace Engine;
using namespace std::string_literals;
using Platform::Gallery;

namespace {

class GalleryTest : public DevicesTest {
protected:
    // The lambda captures the future by copy, and both copies share one result. An empty file name
    // plays a cancelled dialog.
    std::shared_ptr<Texture> Pick(const std::string& file) {
        Outside->ChosenFile = file;
        const Future<std::shared_ptr<Texture>> picked;
        Manager.GetImage([picked](auto picture) { picked.Resolve(picture); });
        return Await(picked);
    }

    std::shared_ptr<Texture> PickBytes(const std::string& bytes) {
        Files::Write(PathOf("50% #1.jpg"), bytes);
        return Pick(PathOf("50% #1.jpg"));
    }

    // A template, since SaveImage is called with a texture, with the path of a file and with raw
    // bytes.
    template <class Picture>
    bool Save(const Picture& picture, const std::string& name) {
        const Future<bool> saved;
        Manager.SaveImage(picture, "Patterns", name, [saved](bool success, auto) { saved.Resolve(success); });
        return Await(saved);
    }

    Varnholt::ImportExportGallery::NativeGalleryManager Manager;
};

TEST_F(GalleryTest, APhotoArrivesAtFullSizeAndUpright) {
    // An Exif block that says the camera was turned a quarter.
    const std::string exif = "\xff\xe1\0\x22"
                             "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0"s;
    // Offset 2 lies just behind the JPEG start marker, where a metadata block may follow. The
    // quarter turn swaps the sides, so 6000 by 16 must arrive as 16 by 6000.
    const auto photo = PickBytes(SolidPicture(6000, 16)->EncodeToJpeg().insert(2, exif));

    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->GetWidth(), 16);
    EXPECT_EQ(photo->GetHeight(), 6000);
}

TEST_F(GalleryTest, ACancelledPickIsSilentAndABadFileIsLogged) {
    EXPECT_FALSE(Pick(""));
    EXPECT_EQ(CountLogged("Couldn't load texture from "), 0);

    EXPECT_FALSE(PickBytes("not a picture"));
    // A well-formed PNG, refused for its width alone: 20000 is too much, while the 6000 of the
    // photo above still loads.
    EXPECT_FALSE(PickBytes(SolidPicture(20000, 1)->EncodeToPng()));
    EXPECT_FALSE(Pick(PathOf("missing.png")));
    // This file has no end, so a read without a bound would hang here.
    EXPECT_FALSE(Pick("/dev/zero"));
    EXPECT_EQ(CountLogged("Couldn't load texture from "), 4);
}

TEST_F(GalleryTest, APickIsNotReportedToALaterScene) {
    Engine::Scenes::Load(0);
    Manager.GetImage([](auto) { ADD_FAILURE(); });
    Step(5);
    // Shows that the dialog was really asked for; otherwise the test would also pass if GetImage
    // did nothing.
    EXPECT_EQ(Outside->FileDialogs.size(), 1u);
}

TEST_F(GalleryTest, ASaveStaysInItsAlbumAndNeverReplacesAFile) {
    ASSERT_TRUE(Save(*SolidPicture(1, 1), "Pattern_17:05"));
    ASSERT_TRUE(Save(*SolidPicture(2, 2), "Pattern_17:05"));
    ASSERT_TRUE(Save(*SolidPicture(3, 3), "../up.jpg"));
    const std::string album = PathOf("Pictures/Patterns");
    ASSERT_TRUE(Save(album + "/Pattern_17-05.png", "Pattern_17.05"));

    // The colon and the slash become dashes, a leading dot gets an underscore before it, and a
    // taken name gets a number. The .jpg is kept as an extension, but the .05 is not taken for
    // one, so .png follows it.
    EXPECT_THAT(Files::ListFiles(album), testing::UnorderedElementsAre("Pattern_17-05.png", "Pattern_17-05 (2).png",
                                                                       "_..-up.jpg", "Pattern_17.05.png"));
    // A width of 1 proves that the first picture is still there and that the second went to the
    // numbered file.
    EXPECT_EQ(Texture::Decode(Files::Read(album + "/Pattern_17-05.png"))->GetWidth(), 1);
}

TEST_F(GalleryTest, ASaveThatFailsSaysSo) {
    EXPECT_FALSE(Save(std::as_bytes(std::span("no picture")), "Pattern"));

    Files::DeleteDirectory(PathOf("Pictures"));
    // With a plain file of that name in the way, the album folder cannot be created.
    Files::Write(PathOf("Pictures"), "a file in the folder's place");
    EXPECT_FALSE(Save(*SolidPicture(1, 1), "Pattern"));
}

TEST_F(GalleryTest, OnlyADeniedPermissionOpensTheSettings) {
    // Nobody hands this object to the manager: constructing it is enough to make the manager's
    // calls arrive here.
    struct GuardedGallery : Gallery {
        Permission PickImage(const std::string&, const std::string&, PickCallback) override { return Answer; }
        Permission SaveImage(std::string, const std::string&, const std::string&, SaveCallback) override {
            return Answer;
        }
        void OpenAppSettings() override { ++SettingsOpened; }

        Permission Answer = Permission::ShouldAsk;
        int SettingsOpened = 0;
    } gallery;

    EXPECT_FALSE(Pick("photo.png"));
    EXPECT_EQ(gallery.SettingsOpened, 0);

    gallery.Answer = Gallery::Permission::Denied;
    EXPECT_FALSE(Pick("photo.png"));
    Manager.SaveImage(*SolidPicture(1, 1), "Patterns", "Pattern", {});
    // One for the pick and one for the save; the two picks before, under ShouldAsk, added none.
    EXPECT_EQ(gallery.SettingsOpened, 2);
}

} // namespace
