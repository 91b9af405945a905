/*
 * Checks a carousel of three slides that turns by drag, by wheel and by itself every 4 seconds.
 * The fixture keeps each slide as it is built and records the index of each one tapped. The
 * carousel fills the top 400 units of a screen 1920 high, so gestures are made at a height of 1920
 * - 200 = 1720.
 */
#include "Engine/Widgets/Carousel.h"

#include "Engine/Widgets/Button.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

class CarouselTest : public Support::EngineTest {
protected:
    void SetUp() override {
        Launch();
        _carousel = Instantiate(R"(Carousel {
            width: 800; height: 400; interval: 4
            slide: Component { Tappable { objectName: "slide" } }
        })")
                        .GetComponent<Carousel>();
        _carousel->SetSlides(3, [this](const Object& slide, int index) {
            _slides.push_back(slide);
            Button(slide).OnClick().Add(this, [this, index] { _tapped.push_back(index); });
        });
        // Widening the carousel after its slides are set makes the fixture cover a resize too; the
        // centre is then expected at 1080 / 2 = 540.
        _carousel->GetObject().SetSize({1080, 400});
        Step();
    }

    void ExpectShows(int index) {
        // Gives a turn under way the time to finish; afterwards just the current slide may be
        // found.
        Wait(1);
        EXPECT_EQ(_carousel->GetCurrentIndex(), index);
        EXPECT_THAT(FindAll("slide"), ElementsAre(_slides[index]));
        EXPECT_NEAR(CenterOf(_slides[index]).X, 540, 0.1);
    }

    Ref<Carousel> _carousel;
    std::vector<Object> _slides;
    std::vector<int> _tapped;
};

TEST_F(CarouselTest, WrapsBothWaysByDragAndWheelAndPassesTapsToTheSlideInView) {
    ExpectShows(0);
    // Dragging right from the first slide wraps back to the last, and dragging left from there
    // wraps to the first.
    Drag({300, 1720}, {700, 1720});
    ExpectShows(2);
    TapAt({540, 1720});

    Drag({700, 1720}, {300, 1720});
    ExpectShows(0);
    Wheel({540, 1720}, -1);
    ExpectShows(1);
    TapAt({540, 1720});

    EXPECT_THAT(_tapped, ElementsAre(2, 1));
}

TEST_F(CarouselTest, ATapInTheMiddleOfATurnDoesNotLeaveItBetweenTwoSlides) {
    // The turn begins at 4 seconds, so the tap lands while two slides are in view.
    Wait(4.2);
    TapAt({900, 1720});
    Wait(1);
    EXPECT_EQ(FindAll("slide").size(), 1u);
}

TEST_F(CarouselTest, TurnsByItselfOnlyWhileItIsShownAndLeftAlone) {
    for (const int index : {1, 2, 0}) {
        EXPECT_TRUE(WaitUntil([&] { return _carousel->GetCurrentIndex() == index; }, 4.1));
        ExpectShows(index);
    }

    _carousel->GetObject().SetActive(false);
    // Longer than the interval, so a timer that ran on while hidden would have turned the slide.
    Wait(5);
    _carousel->GetObject().SetActive(true);
    ExpectShows(0);

    TouchDown({540, 1720});
    TouchMove({600, 1720});
    TouchMove({620, 1720});
    // The finger is still down, and holding it must keep the carousel from turning.
    Wait(5);
    EXPECT_EQ(_carousel->GetCurrentIndex(), 0);
}

} // namespace
