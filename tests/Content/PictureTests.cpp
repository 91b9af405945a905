/*
 * Checks the finished picture files for size, opacity, number of colours and likeness to one
 * another. Both tests load the whole set through one function, which joins the listed ids with the
 * daily and mystery ranges. They then read the pixels as packed 32-bit values, which relies on the
 * format chosen at loading.
 */
#include "Content/BuiltContent.h"
#include "Scripts/Game/Constants/AppConstants.h"

#include <QImage>
#include <gtest/gtest.h>

#include <bitset>
#include <map>
#include <set>
#include <span>

namespace {

using namespace Game::Constants;

// Every picture that the game can ask for, by its id.
std::map<int, QImage> Pictures() {
    std::vector<int> ids = ListedIds();
    for (int day = 0; day < AppConstants::kDailyItemsCount; ++day) {
        ids.push_back(AppConstants::kFirstDailyId + day);
    }
    for (int id = AppConstants::kMysteryStartPatternId; id <= AppConstants::kMysteryEndPatternId; ++id) {
        ids.push_back(id);
    }
    std::map<int, QImage> pictures;
    for (const int id : ids) {
        // The conversion gives four bytes a pixel, as the pixel view needs. A missing file becomes
        // a null image, which the size check then reports.
        pictures[id] = QImage(ContentPath(QString("images/%1.png").arg(id))).convertToFormat(QImage::Format_ARGB32);
    }
    return pictures;
}

// The span points into the image's own memory, so the image must outlive it and stay unchanged.
std::span<const QRgb> Cells(const QImage& picture) {
    return {reinterpret_cast<const QRgb*>(picture.constBits()), static_cast<size_t>(picture.sizeInBytes() / 4)};
}

std::set<QRgb> Colours(const QImage& picture) {
    std::set<QRgb> colours;
    const QRgb* cells = Cells(picture).data();
    for (size_t i = 0, count = Cells(picture).size(); i < count; ++i) {
        // Runs of one colour are common, so the set is asked only where the colour changes.
        if (i == 0 || cells[i] != cells[i - 1]) {
            colours.insert(cells[i]);
        }
    }
    return colours;
}

// A book's picture is played as it is; the quantizer averages the colours of any other within cubes 32 wide.
TEST(Pictures, EveryIdHasAnOpaqueSquareWhoseColoursSurviveTheQuantizer) {
    // Channel values 0 to 32 give step 0, 33 to 64 give 1, and 255 gives 254 / 32 = 7.
    const auto step = [](int channel) { return static_cast<size_t>(std::max(channel - 1, 0) / 32); };
    for (const auto& [id, picture] : Pictures()) {
        SCOPED_TRACE(id);
        ASSERT_EQ(picture.size(), QSize(140, 140));
        const std::set<QRgb> colours = Colours(picture);
        std::bitset<512> cubes;
        for (const QRgb colour : colours) {
            EXPECT_EQ(qAlpha(colour), 255);
            // Three steps of 0 to 7 make an index below 512: the colour (255, 0, 33) gives 7 * 64
            // + 0 * 8 + 1 = 449.
            cubes.set(step(qRed(colour)) * 64 + step(qGreen(colour)) * 8 + step(qBlue(colour)));
        }
        EXPECT_GE(colours.size(), 10u);
        EXPECT_LE(colours.size(), 32u);
        // Equal counts mean that no two colours share a cube, so averaging cannot blend them.
        EXPECT_EQ(cubes.count(), colours.size());
    }
}

TEST(Pictures, NoTwoAreAlike) {
    // Thumbnails of 10 by 10 are enough to tell, and they overlook a changed prop or a shifted cloud.
    std::map<int, QImage> thumbnails;
    for (const auto& [id, picture] : Pictures()) {
        const QImage thumbnail = picture.scaled(10, 10, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const std::span<const QRgb> cells = Cells(thumbnail);
        for (const auto& [otherId, other] : thumbnails) {
            const QRgb* otherCells = Cells(other).data();
            int differing = 0;
            for (size_t i = 0; i < cells.size() && differing < 10; ++i) {
                const QRgb a = cells[i];
                const QRgb b = otherCells[i];
                // The comparison adds 0 or 1: channel differences of 20, 15 and 5 make 40 and do
                // not count, while 41 would.
                differing += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > 40;
            }
            ASSERT_GE(differing, 10) << id << " is like " << otherId;
        }
        thumbnails[id] = thumbnail;
    }
}

} // namespace
