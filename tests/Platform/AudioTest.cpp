/*
 * Checks music and sounds against speakers that record every voice started, in order, with its
 * state. Most tests go through the AudioManager of the game's own GameAudio object, so the real
 * catalog is used. The last ones go below it: to the clip files, to the system's speakers and to
 * the stream that feeds samples to them.
 */
#include "Engine/Application.h"
#include "Engine/Qt/SampleStream.h"
#include "Engine/Qt/SystemSpeakers.h"
#include "Platform/DevicesTest.h"
#include "Platform/RealTime.h"
#include "Scripts/Game/Audio/AudioManager.h"

using namespace Engine;
using namespace Game::Audio;

namespace {

class AudioTest : public DevicesTest {
protected:
    void SetUp() override {
        Launch();
        Audio = Instantiate("import '../../assets/Scenes/Main'\nGameAudio {}").GetComponent<AudioManager>();
        // Both switches gate playing, so they are turned on before each test.
        Audio->SetMusicOn(true);
        Audio->SetSoundsOn(true);
    }

    Ref<AudioManager> Audio;
    Support::RecordingSpeakers& Heard = Outside->Speakers;
};

TEST_F(AudioTest, MusicReplacesItselfAndSoundsOverlap) {
    Audio->PlayMusic(AudioId::Lobby, false);
    Audio->PlayMusic(AudioId::Lobby, true);
    Audio->PlaySound(AudioId::ButtonClick);
    Audio->PlaySound(AudioId::ButtonClick);

    ASSERT_EQ(Heard.Sounds.size(), 4u);
    // The same music started again still ends the earlier voice, while two clicks play side by
    // side.
    EXPECT_FALSE(Heard.Sounds[0]->IsPlaying);
    EXPECT_TRUE(Heard.Sounds[1]->IsPlaying && Heard.Sounds[1]->Loop);
    EXPECT_TRUE(Heard.Sounds[2]->IsPlaying && Heard.Sounds[3]->IsPlaying);

    Audio->StopSound();
    EXPECT_FALSE(Heard.IsPlaying("click"));
    EXPECT_TRUE(Heard.IsPlaying("lobby"));

    ReloadScene();
    EXPECT_FALSE(Heard.IsPlaying("lobby"));
}

TEST_F(AudioTest, TheSwitchesGateButDoNotStop) {
    Audio->PlayMusic(AudioId::Lobby, true);
    // The catalog has no clip for this id, and asking for it throws while sounds are on.
    EXPECT_THROW(Audio->PlaySound(AudioId::ColorChange), std::out_of_range);

    Audio->SetMusicOn(false);
    Audio->SetSoundsOn(false);
    Audio->PlayMusic(AudioId::Game_1, false);
    Audio->PlaySound(AudioId::Complete);
    EXPECT_EQ(Heard.Sounds.size(), 1u);
    EXPECT_TRUE(Heard.IsPlaying("lobby"));
    // A refused start must leave the source untouched too: still the lobby clip, and still looping
    // although the call asked for no loop.
    EXPECT_EQ(Audio->MusicSource_1.Clip.Path, "content/sounds/lobby.wav");
    EXPECT_TRUE(Audio->MusicSource_1.Loop);
}

TEST_F(AudioTest, ADelayedStartWaitsAndCanBeStopped) {
    Audio->PlayMusicWithDelay(AudioId::Lobby, true, 1);
    Wait(0.9);
    EXPECT_FALSE(Heard.IsPlaying("lobby"));
    Wait(0.2);
    EXPECT_TRUE(Heard.IsPlaying("lobby"));

    Audio->PlayMusicWithDelay(AudioId::Lobby, true, 1);
    // This ends both the music that is playing and the start that is still a second away.
    Audio->StopAll();
    Wait(2);
    EXPECT_FALSE(Heard.IsPlaying("lobby"));
}

TEST_F(AudioTest, MutingEndsAtTheFormerVolume) {
    Audio->PlayMusic(AudioId::Lobby, true);
    // A reference, so that the later lines read the volume as it is by then.
    const float& volume = Heard.Sounds.at(0)->Volume;

    Audio->MuteMusicForAaWhile(1, 0.5f);
    Wait(1);
    EXPECT_EQ(volume, 0);
    // The timed mute runs out during this one. The volume must stay 0 until the second mute is
    // lifted and then return to 1, not to the 0 that was in force when it began.
    Audio->Mute(true);
    Wait(1.5);
    EXPECT_EQ(volume, 0);
    Audio->Mute(false);
    EXPECT_EQ(volume, 1);
}

TEST_F(AudioTest, TheCatalogIsIndexedOnceAndRefusesAnIdListedTwice) {
    auto& catalog = *Audio->AudioCatalog;
    Audio->PlaySound(AudioId::ButtonClick);
    // The index was built by the first sound, so emptying the list no longer matters.
    catalog.SoundsList.clear();
    Audio->PlaySound(AudioId::Complete);
    EXPECT_TRUE(Heard.IsPlaying("complete"));

    // No music has been played yet, so its index is built by the next call, which then meets the
    // double entry.
    catalog.MusicList.push_back(catalog.MusicList.front());
    EXPECT_THROW(Audio->PlayMusic(AudioId::Lobby, true), std::invalid_argument);
}

TEST_F(AudioTest, EveryClipOfTheCatalogLoadsWhole) {
    // A plain WAV file has 44 bytes before its samples. What follows is compared in full, so a
    // clip with additional chunks would fail here.
    constexpr int kWavHeaderBytes = 44;
    for (const auto* clips : {&Audio->AudioCatalog->Music(), &Audio->AudioCatalog->Sounds()}) {
        for (const auto& [id, clip] : *clips) {
            const std::string file = Application::SharedDataPath(clip.Path);
            EXPECT_TRUE(Samples::Load(file.c_str()).Data.toStdString() == Files::Read(file).substr(kWavHeaderBytes))
                << file;
        }
    }
}

TEST_F(AudioTest, OnTheRealSpeakersWhatCannotBePlayedJustEnds) {
    // A JSON file is no sound. Even though a loop is asked for, the voice must report its end, or
    // whoever waits for it would wait forever.
    const auto voice = SystemSpeakers().Play({"content/app-settings.json"}, true, 1);
    EXPECT_TRUE(RunUntil(*this, [&] { return voice->HasEnded(); }));
}

TEST(SampleStreams, ALoopHasNoSeamAndAOneShotEndsInSilence) {
    SampleStream loop({.Data = "abc"}, true);
    EXPECT_EQ(loop.read(2), "ab");
    // The read starts at the third byte and wraps round twice within one call.
    EXPECT_EQ(loop.read(8), "cabcabca");
    EXPECT_EQ(loop.BytesPastEnd(), 0);

    SampleStream once({.Data = "abc"}, false);
    // Five bytes are asked of three, so two zeros fill the rest and are counted as past the end.
    // The explicit length keeps them in the expected array.
    EXPECT_EQ(once.read(5), QByteArray("abc\0\0", 5));
    EXPECT_EQ(once.BytesPastEnd(), 2);
}

} // namespace
