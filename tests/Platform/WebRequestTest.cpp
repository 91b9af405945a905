/*
 * Requests pictures over HTTP from a local server and straight from disk, and checks the result,
 * the error text and the content of each outcome. Every request must start out in progress and
 * settle while frames go by.
 */
#include "Engine/WebRequest.h"

#include "Platform/DevicesTest.h"
#include "Platform/LoopbackWebServer.h"
#include "Platform/RealTime.h"

using namespace Engine;

namespace {

using WebRequests = DevicesTest;

TEST_F(WebRequests, EachOutcomeArrivesInALaterFrame) {
    constexpr std::size_t kLimit = 1000;
    const std::string picture = SolidPicture(3, 2)->EncodeToPng();
    LoopbackWebServer server;
    // The large file is a valid picture with a mebibyte of spaces behind it, so it is the limit of
    // 1000 bytes that refuses it.
    server.Files = {{"/small", picture}, {"/large", picture + std::string(1 << 20, ' ')}, {"/text", "hello"}};
    for (const auto& [name, bytes] : server.Files) {
        // The same files go to disk for the file URLs; each name brings its own slash.
        Files::Write(DataFolder() + name, bytes);
    }

    using enum WebRequest::Result;
    // The server for "/closed" is a temporary, gone by the end of this declaration, so nothing
    // listens on its port any more. A missing page is a protocol error, but a missing file is a
    // connection error.
    const std::pair<std::string, WebRequest::Result> cases[]{
        {server.Url("/small"), Success},
        {server.Url("/large"), DataProcessingError},
        {server.Url("/text"), DataProcessingError},
        {server.Url("/missing"), ProtocolError},
        {LoopbackWebServer().Url("/closed"), ConnectionError},
        {"file://" + PathOf("small"), Success},
        {"file://" + PathOf("large"), DataProcessingError},
        {"file://" + PathOf("missing"), ConnectionError},
        {"gopher://127.0.0.1/", ConnectionError},
    };
    for (const auto& [url, expected] : cases) {
        SCOPED_TRACE(url);
        const WebRequest request = WebRequest::GetTexture(url, kLimit);
        EXPECT_EQ(request.GetResult(), InProgress);
        ASSERT_TRUE(RunUntil(*this, [&] { return request.GetResult() != InProgress; }));

        EXPECT_EQ(request.GetResult(), expected);
        EXPECT_EQ(request.GetError().empty(), expected == Success);
        ASSERT_EQ(request.GetContent() != nullptr, expected == Success);
        if (expected == Success) {
            EXPECT_EQ(request.GetContent()->GetPixels(), SolidPicture(3, 2)->GetPixels());
        }
    }
}

} // namespace
