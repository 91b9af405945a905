/*
 * Checks where a picture comes from: the store's memory, the local file, or a download from a
 * backend that runs inside the test. The fixture prepares the content folder, installs a client
 * for an embedded transport and then creates the store. Publish decides what the backend can
 * serve, and BetweenFrames lets the transport finish its work so that downloads do not depend on
 * timing. Tests swap or damage one source and see which one the store used.
 */
#include "Backend/Client/Client.h"
#include "Backend/Client/Transports.h"
#include "Engine/Files.h"
#include "Scripts/ContentComponent.h"
#include "Support/EngineTest.h"

using namespace Engine;
using Game::ContentComponent;

namespace {

/// The real backend, serving the pictures that the test puts into its folder.
class PictureStore : public Support::EngineTest {
protected:
    PictureStore() {
        Launch();
        Files::CreateDirectory(Content() + "/images");
        Files::Write(Content() + "/title-data.json", "{}");
        auto transport = Backend::MakeEmbeddedTransport(DataFolder() + "/backend.sqlite", Content(), [] { return 0; });
        // The pointer has to be taken before the move below hands the transport to the client. It
        // is kept only to wait on.
        _transport = transport.get();
        _client.emplace(std::move(transport)).Install();
        Store = NewStore();
    }

    // Until the constructor has made the transport the pointer is null, so frames run before that
    // skip the wait.
    void BetweenFrames() override {
        if (_transport) {
            _transport->WaitUntilIdle();
        }
    }

    Ref<ContentComponent> NewStore() {
        return Instantiate(R"(Item { Attach { type: "ContentComponent" } })").GetComponent<ContentComponent>();
    }

    std::string Content() const { return DataFolder() + "/content"; }
    void Publish(int id, const std::string& bytes) const {
        Files::Write(Content() + "/images/" + std::to_string(id) + ".png", bytes);
    }
    std::string Path(const std::string& relative) const { return DataFolder() + "/Patterns/" + relative; }

    const Texture Picture{1, 2, {{1, 2, 3, 255}, {4, 5, 6, 255}}};
    Ref<ContentComponent> Store;

private:
    Backend::Transport* _transport = nullptr;
    std::optional<Backend::Client> _client;
};

TEST_F(PictureStore, APictureIsDownloadedOnceAndThenComesFromMemoryOrItsFile) {
    Publish(7, Picture.EncodeToPng());
    const auto downloaded = Await(Store->GetTexture(7));
    // From here on the backend serves bytes that are no picture, so a second download could not
    // give the right pixels. The same pointer then proves memory, and the new store proves the
    // file.
    Publish(7, "no longer there");

    ASSERT_NE(downloaded, nullptr);
    EXPECT_EQ(downloaded->GetPixels(), Picture.GetPixels());
    // The downloaded bytes are stored unchanged: the file is named .jpg although it holds a PNG.
    EXPECT_EQ(Files::Read(Path("7/7.jpg")), Picture.EncodeToPng());
    EXPECT_EQ(Await(Store->GetTexture(7)), downloaded);
    EXPECT_EQ(Await(NewStore()->GetTexture(7))->GetPixels(), Picture.GetPixels());
}

TEST_F(PictureStore, ADamagedLocalFileIsReplacedByADownloadUnlessItIsAPhoto) {
    Files::CreateDirectory(Path("100000"));
    Files::Write(Path("100000/100000.png"), Picture.EncodeToPng());
    EXPECT_EQ(Await(Store->GetTexture(100000))->GetPixels(), Picture.GetPixels());

    // Id 7 is a downloaded picture and 100001 a photo. Both are damaged locally and both are
    // published, yet only 7 may be replaced; the photo gives null and its file stays as it was,
    // since it might be the user's only copy.
    for (const std::string file : {"7/7.jpg", "100001/100001.png"}) {
        Files::CreateDirectory(Path(file.substr(0, file.find('/'))));
        Files::Write(Path(file), "damaged");
    }
    Publish(7, Picture.EncodeToPng());
    Publish(100001, Picture.EncodeToPng());
    const auto downloaded = Await(Store->GetTexture(7));
    ASSERT_NE(downloaded, nullptr);
    EXPECT_EQ(downloaded->GetPixels(), Picture.GetPixels());
    EXPECT_EQ(Files::Read(Path("7/7.jpg")), Picture.EncodeToPng());
    EXPECT_EQ(Await(Store->GetTexture(100001)), nullptr);
    EXPECT_EQ(Files::Read(Path("100001/100001.png")), "damaged");
}

TEST_F(PictureStore, AFailedDownloadLeavesNothingBehind) {
    AllowError("could not be downloaded");
    // Four ways to fail: 70 is not published, 71 is not an image, 72 is 4097 pixels wide, and 73
    // is a valid picture followed by 1,048,576 zero bytes.
    Publish(71, "no picture");
    Publish(72, Texture(4097, 1).EncodeToPng());
    Publish(73, Picture.EncodeToPng() + std::string(1 << 20, '\0'));
    for (const int id : {70, 71, 72, 73}) {
        EXPECT_EQ(Await(Store->GetTexture(id)), nullptr) << id;
    }
    EXPECT_EQ(CountLogged("could not be downloaded"), 4);
    EXPECT_FALSE(Files::DirectoryExists(Path("")));

    // The same id works once the backend has a proper picture, so a failure is not remembered.
    Publish(71, Picture.EncodeToPng());
    EXPECT_NE(Await(Store->GetTexture(71)), nullptr);
}

TEST_F(PictureStore, APictureThatCannotBeStoredIsAFailure) {
    Publish(7, Picture.EncodeToPng());
    // A folder in the file's place makes storing fail. That throws, whereas a failed download only
    // gives null.
    Files::CreateDirectory(Path("7/7.jpg"));
    EXPECT_THROW(Await(Store->GetTexture(7)), std::runtime_error);
}

TEST_F(PictureStore, AFullMemoryIsClearedOverSeveralFrames) {
    std::string events;
    Store->EventOnStartClearing.Add(this, [&] { events += "start "; });
    Store->EventOnEndClearing.Add(this, [&] { events += "end"; });
    // The weak pointer tells whether the store kept the picture: it has expired on return if
    // nobody else holds it.
    const auto add = [&](int id) {
        const auto picture = std::make_shared<Texture>(1, 1);
        Store->AddTexture(id, picture);
        return std::weak_ptr(picture);
    };

    // Ids 0 to 149 fill the store with 150 pictures without any event. This one is also held here,
    // as a picture on screen would be.
    const auto onScreen = add(0).lock();
    for (int id = 1; id < 149; ++id) {
        add(id);
    }
    const auto last = add(149);
    EXPECT_TRUE(add(149).expired()) << "the first picture of an id stays";
    EXPECT_FALSE(last.expired());
    EXPECT_EQ(events, "");

    // The 151st picture finds the memory full: it is not kept, but it starts the clearing.
    EXPECT_TRUE(add(150).expired());
    const auto duringClearing = add(151);
    Step(25);
    EXPECT_EQ(events, "start ");
    Step(10);
    EXPECT_EQ(events, "start end");
    EXPECT_TRUE(last.expired());
    // The store has let go of this picture too, and only the holder here keeps it alive.
    EXPECT_EQ(onScreen.use_count(), 1);
    EXPECT_EQ(Await(Store->GetTexture(151)), duringClearing.lock());
}

} // namespace
