#include "Content/Pictures/Flatten.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace Content {
namespace {

constexpr size_t kMaxColours = 32;
constexpr double kSameColour = 17; // A player could not tell closer colours apart.
constexpr int kFewestCells = 8;    // A colour with fewer is a hunt, not a pleasure.
constexpr int kCubeSide = 32;

// The colours of the picture that will all become one.
struct Thread {
    QRgb Colour;
    int Cells;
    bool IsBackdrop;
    std::vector<QRgb> Members;

    double Weight() const { return std::pow(Cells, 0.7) * (IsBackdrop ? 4 : 1); }

    void Absorb(const Thread& other) {
        Cells += other.Cells;
        Members.insert(Members.end(), other.Members.begin(), other.Members.end());
    }
};

std::span<QRgb> Pixels(QImage& picture) {
    return {reinterpret_cast<QRgb*>(picture.bits()), static_cast<size_t>(picture.width() * picture.height())};
}

Thread& Nearest(std::vector<Thread>& threads, QRgb colour) {
    return *std::ranges::min_element(threads, {}, [&](const Thread& each) { return Distance(each.Colour, colour); });
}

void SortHeaviestFirst(std::vector<Thread>& threads) {
    std::ranges::sort(threads, {}, [](const Thread& thread) { return std::pair(-thread.Weight(), thread.Colour); });
}

std::vector<Thread> Gather(QImage& picture, const Palette& backdrop) {
    std::map<QRgb, int> counts;
    for (const QRgb colour : Pixels(picture)) {
        ++counts[colour];
    }
    std::vector<Thread> colours;
    for (const auto& [colour, cells] : counts) {
        const bool isBackdrop = std::ranges::count(backdrop, colour, &Palette::value_type::second) > 0;
        colours.push_back({colour, cells, isBackdrop, {colour}});
    }
    SortHeaviestFirst(colours);

    std::vector<Thread> threads{colours.front()};
    for (const Thread& colour : std::span(colours).subspan(1)) {
        Thread& nearest = Nearest(threads, colour.Colour);
        if (Distance(nearest.Colour, colour.Colour) < kSameColour) {
            nearest.Absorb(colour);
        } else {
            threads.push_back(colour);
        }
    }
    return threads;
}

// Gives up the colour that will be missed least, until the rest are few enough and each worth choosing.
void Merge(std::vector<Thread>& threads) {
    while (true) {
        const bool isCrowded = threads.size() > kMaxColours;
        double least = INFINITY;
        size_t lost = 0;
        size_t kept = 0;
        for (size_t i = 0; i < threads.size(); ++i) {
            if (!isCrowded && threads[i].Cells >= kFewestCells) {
                continue;
            }
            const double weight = threads[i].Weight();
            for (size_t j = 0; j < threads.size(); ++j) {
                const double distance = Distance(threads[i].Colour, threads[j].Colour);
                if (i != j && weight * distance * distance < least) {
                    least = weight * distance * distance;
                    lost = i;
                    kept = j;
                }
            }
        }
        if (lost == kept) {
            return;
        }
        threads[kept].Absorb(threads[lost]);
        threads.erase(threads.begin() + static_cast<ptrdiff_t>(lost));
    }
}

int CubeStep(int channel) {
    return std::max(channel - 1, 0) / kCubeSide;
}

QRgb Cube(QRgb colour) {
    return qRgb(CubeStep(qRed(colour)), CubeStep(qGreen(colour)), CubeStep(qBlue(colour)));
}

// The colour itself, and the closest colours in the six cubes around its own.
std::vector<QRgb> Nudges(QRgb colour) {
    std::vector<QRgb> nudges{colour};
    for (const int shift : {0, 8, 16}) {
        const int low = CubeStep(static_cast<int>(colour >> shift & 0xff)) * kCubeSide;
        for (const int channel : {low, low + kCubeSide + 1}) {
            if (channel > 0 && channel < 256) {
                nudges.push_back((colour & ~(0xffu << shift)) | static_cast<QRgb>(channel) << shift);
            }
        }
    }
    std::ranges::sort(nudges, {}, [&](QRgb nudge) { return std::pair(Distance(nudge, colour), nudge); });
    return nudges;
}

// The quantizer averages the colours that share a cube of its octree, so each gets a cube of its own.
std::vector<Thread> Separate(std::vector<Thread> threads) {
    SortHeaviestFirst(threads);
    std::vector<Thread> placed;
    for (Thread& thread : threads) {
        const std::vector<QRgb> nudges = Nudges(thread.Colour);
        const auto free = std::ranges::find_if(nudges, [&](QRgb nudge) {
            return std::ranges::none_of(placed, [&](const Thread& other) {
                return Cube(other.Colour) == Cube(nudge) || Distance(other.Colour, nudge) < kSameColour;
            });
        });
        if (free != nudges.end() && Distance(*free, thread.Colour) < kSameColour) {
            thread.Colour = *free;
            placed.push_back(thread);
        } else {
            Nearest(placed, thread.Colour).Absorb(thread);
        }
    }
    return placed;
}

// A lone cell takes the colour of the neighbour most like it, unless it stands out as the glint of an eye does.
void ClearStrayCells(QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb own = picture.pixel(x, y);
            QRgb closest = own;
            double least = 110;
            for (int i = 0; i < 9 && least > 0; ++i) {
                const QPoint at(x + i % 3 - 1, y + i / 3 - 1);
                if (i != 4 && picture.valid(at) && Distance(own, picture.pixel(at)) < least) {
                    closest = picture.pixel(at);
                    least = Distance(own, closest);
                }
            }
            picture.setPixel(x, y, closest);
        }
    }
}

void Recolour(QImage& picture, const std::vector<Thread>& threads) {
    QHash<QRgb, QRgb> becomes;
    for (const Thread& thread : threads) {
        for (const QRgb member : thread.Members) {
            becomes[member] = thread.Colour;
        }
    }
    for (QRgb& colour : Pixels(picture)) {
        colour = becomes.value(colour);
    }
}

} // namespace

void Flatten(QImage& picture, const Palette& backdrop) {
    // Clearing stray cells can leave a colour nearly unused, which the second round then drops.
    for (int round = 0; round < 2; ++round) {
        std::vector<Thread> threads = Gather(picture, backdrop);
        Merge(threads);
        Recolour(picture, Separate(std::move(threads)));
        ClearStrayCells(picture);
    }
}

} // namespace Content
