/*
 * Checks the services a device offers the game: its id, the browser, support mail, version
 * comparison, the store review and the rating window. Addresses that would leave the game are
 * collected in Outside->OpenedAddresses, so the tests see exactly what would have been opened.
 * Where a service can fail, the failure is provoked to see that it ends in a log line or an alert.
 */
#include "Engine/Application.h"
#include "Engine/Preferences.h"
#include "Platform/AppSettings.h"
#include "Platform/Browser.h"
#include "Platform/DevicesTest.h"
#include "Platform/JavaBridge.h"
#include "Platform/StoreReview.h"
#include "Scripts/Game/Components/AppReviewComponent.h"
#include "Varnholt/RateUs/RateUs.h"
#include "Varnholt/Support/SupportManager.h"
#include "Varnholt/VersionCheck/VersionCheck.h"

#include <QUrl>

#include <filesystem>

using namespace Engine;
using namespace Platform;
using namespace testing;

namespace {

using DeviceServices = DevicesTest;

TEST_F(DeviceServices, TheDeviceIdIsMadeOnceAndIsItsOwnersAlone) {
    const std::string id = JavaBridge::Current().ReadDeviceId();
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
    using std::filesystem::perms;
    // The owner may read and write the file, and nobody else may do either.
    EXPECT_EQ(std::filesystem::status(PathOf("device-id")).permissions(), perms::owner_read | perms::owner_write);

    Launch();
    EXPECT_EQ(JavaBridge::Current().ReadDeviceId(), id);

    // The game's own random numbers start from the same seed at every launch of a test.
    Files::Delete(PathOf("device-id"));
    // With its file gone a new id is made, and it must differ. An id drawn from the game's
    // generator would repeat here.
    Launch();
    EXPECT_NE(JavaBridge::Current().ReadDeviceId(), id);
}

TEST_F(DeviceServices, OnlyWebAndMailAddressesAreOpened) {
    // Addresses pass by scheme, in upper or lower case, and unchanged. Paths, option-like words
    // and empty text are dropped without an exception.
    for (const char* address : {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "smb://host/share",
                                "--help", "", "HTTPS://example.org/a", "http://example.org", "mailto:a@example.org"}) {
        Browser::Current().OpenUrl(address);
    }
    EXPECT_THAT(Outside->OpenedAddresses,
                ElementsAre("HTTPS://example.org/a", "http://example.org", "mailto:a@example.org"));
}

TEST_F(DeviceServices, ThePagesAreLocalUnlessAWebHostIsSet) {
    Browser::Current().OpenPage("/privacy-policy");
    // The address is decoded before the comparison, because a path may be escaped within a file
    // address.
    const QUrl opened(QString::fromStdString(Outside->OpenedAddresses.at(0)));
    EXPECT_EQ(opened.toLocalFile().toStdString(), Application::SharedDataPath("content/pages/privacy-policy.html"));

    // With a host the path is appended as it is, without the .html of the local page.
    EXPECT_EQ(AppSettings{.WebHost = "example.org"}.PageAddress("/terms-of-service"),
              "https://example.org/terms-of-service");
}

TEST_F(DeviceServices, WithoutABrowserTheAddressIsShown) {
    Outside->HasBrowser = false;
    Browser::Current().OpenUrl("https://example.org/help");
    // The player can still copy the address from the last line of the message.
    EXPECT_THAT(Find("AlertDialog/message").Get("text").As<std::string>(), EndsWith("\nhttps://example.org/help"));
}

TEST_F(DeviceServices, TheSupportMailEscapesAllThatItQuotes) {
    // The id contains characters with a meaning in an address: an unescaped & would end the body
    // and turn cc=d into a copy recipient. A space must become %20, because a plus sign in a mail
    // address stands for itself.
    Varnholt::Support::SupportManager().SendMessageToSupport("a b+c&cc=d");
    EXPECT_THAT(Outside->OpenedAddresses,
                ElementsAre(MatchesRegex("mailto:support%40stitchery.example\\?subject=Support&body=%0A%0AStitchery"
                                         "%0ADevice%20model%3A%20[^ +]+%0AOperating%20system%3A%20[^ +]+"
                                         "%0AGame%20version%3A%20[0-9.]+%0A%20UserId%3A%20a%20b%2Bc%26cc%3Dd%0A")));
}

TEST_F(DeviceServices, VersionsCompareNumberByNumber) {
    struct Case {
        const char* App;
        const char* Server;
        std::string Newer;
    };
    // An empty Newer means no update. Parts compare as numbers, so 010 is 10, beats 9 and is
    // returned as 1.10; an additional .0 counts as newer. Text with one part, five parts, a
    // trailing dot, letters or a number too large for an int is no version and gives no update.
    const Case cases[]{{"1.0.9", "1.1", "1.1"},  {"1.2", "1.2.0", "1.2.0"},
                       {"1.9", "1.010", "1.10"}, {"1.3", "1.2.9", ""},
                       {"1.0.0", "1.0.0", ""},   {"1.0", "", ""},
                       {"1.0", "2", ""},         {"1.0", "2.0.", ""},
                       {"1.0", "2.0.0.0.0", ""}, {"1.0", "2.99999999999", ""},
                       {"1.0", "2.x", ""}};
    for (const auto& [app, server, newer] : cases) {
        EXPECT_EQ(Varnholt::VersionCheck::CheckVersion(server, app), std::pair(!newer.empty(), newer)) << server;
    }
}

TEST_F(DeviceServices, TheReviewLaunchesWithItsTicketAndStopsAtAnError) {
    // Constructing this store puts it in use. Its launch fails each time but notes the ticket it
    // was given.
    struct Store : StoreReview {
        Task<Outcome> RequestReviewFlow() override { co_return Request; }
        Task<Outcome> LaunchReviewFlow(std::string ticket) override {
            Launched.push_back(ticket);
            co_return Outcome{.Error = "ErrorLaunching"};
        }
        // The first request fails without a ticket, so nothing may be launched for it.
        Outcome Request{.Error = "ErrorRequesting"};
        std::vector<std::string> Launched;
    } store;
    AllowError("Error");
    const auto review = Instantiate("Item { Attach { type: 'AppReviewComponent' } }")
                            .GetComponent<Game::Components::AppReviewComponent>();

    review->ShowReviewWindow();
    store.Request = {.Ticket = "ticket"};
    // The earlier error must not block this second attempt, which gets as far as the launch.
    review->ShowReviewWindow();
    Step();

    EXPECT_THAT(store.Launched, ElementsAre("ticket"));
    EXPECT_EQ(CountLogged("ErrorRequesting"), 1);
    EXPECT_EQ(CountLogged("ErrorLaunching"), 1);
}

TEST_F(DeviceServices, OnlyRatingIsRememberedAndOpensTheStore) {
    Varnholt::RateUs::ShowRateUs();
    Tap("RateUsCanvas/close");
    // Closing leaves no mark, so the game can ask again later.
    EXPECT_FALSE(Preferences::Has("like_us_was_showed"));

    Varnholt::RateUs::ShowRateUs();
    Tap("RateUsCanvas/rate");
    EXPECT_EQ(Preferences::GetInt("like_us_was_showed"), 1);
    EXPECT_THAT(Outside->OpenedAddresses, ElementsAre(AppSettings::Current().StoreAddress));
    EXPECT_FALSE(Find("RateUsCanvas"));
}

} // namespace
