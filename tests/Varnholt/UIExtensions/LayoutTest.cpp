/*
 * Checks layout components by building small scenes and comparing the positions and sizes that
 * result. Some layouts are given a frame to settle with Step, while others are read immediately
 * because the component must act within the call. The last test concerns touch instead: which
 * items an invisible graphic covers.
 */
#include "Engine/Widgets/Text.h"
#include "Support/EngineTest.h"
#include "Varnholt/UIExtensions/ButtonLabel.h"
#include "Varnholt/UIExtensions/FanComponents/FanComponent.h"
#include "Varnholt/Utils/ContentSizeFitterWithMimProperty.h"

using namespace Engine;
using Fitter = Varnholt::Utils::ContentSizeFitterWithMimProperty;

namespace {

class LayoutTest : public Support::EngineTest {
protected:
    void SetUp() override { Launch(); }

    std::vector<Vector2> PositionsOf(const std::string& name) const {
        std::vector<Vector2> positions;
        for (const Object& object : FindAll(name)) {
            positions.push_back(object.GetPosition());
        }
        return positions;
    }
};

TEST_F(LayoutTest, StarsLieOnAnArcThatFollowsTheirNumber) {
    Instantiate(R"(Item {
        Attach { type: "StarsLayoutGroup"; property real yShift: 10 }
        Item { objectName: "star" } Item { objectName: "star" } Item { objectName: "star" } Item { objectName: "star" }
    })");
    Step();
    // Four stars sit 100 apart and centred on zero, with the outer pair raised by 30.
    EXPECT_EQ(PositionsOf("star"), (std::vector<Vector2>{{-150, 30}, {-50, 0}, {50, 0}, {150, 30}}));

    // The inactive star drops out of both the layout and the search, so three positions are
    // expected and the middle star lies at zero.
    Find("star").SetActive(false);
    Step();
    EXPECT_EQ(PositionsOf("star"), (std::vector<Vector2>{{-101.5, 10}, {0, 0}, {101.5, 10}}));
}

TEST_F(LayoutTest, AFanShowsOneCardFewerThanItsCountAndGrowsTallerWithEveryUpdate) {
    const auto fan = Instantiate(R"(Item {
        id: fan
        Attach { type: "FanCustomLayoutGroup" }
        Attach {
            type: "FanComponent"
            property real offsetX: 20; property real offsetY: 2
            property var fanObjects: [a, b, c, d]; property Item fanCustomLayoutGroup: fan
        }
        Item { id: a; objectName: "card" } Item { id: b; objectName: "card" }
        Item { id: c; objectName: "card" } Item { id: d; objectName: "card" }
    })")
                         .GetComponent<Varnholt::UIExtensions::FanComponent>();

    fan->UpdateFanLayout(3);
    EXPECT_EQ(PositionsOf("card"), (std::vector<Vector2>{{60, 16}, {30, 8}}));
    EXPECT_EQ(Find("card").GetRotation(), 5);

    // Nine asks for more cards than the four in fanObjects, so all four are shown. The spacing
    // narrows from 30 to 20 across and from 8 to 6 in height.
    fan->UpdateFanLayout(9);
    EXPECT_EQ(PositionsOf("card"), (std::vector<Vector2>{{80, 24}, {60, 18}, {40, 12}, {20, 6}}));
}

TEST_F(LayoutTest, AButtonLabelLaysItsRowOutAtOnceWhenItsTextChanges) {
    const auto label = Instantiate(R"(Tappable {
        width: 800; height: 100
        Attach { type: "ButtonLabel"; property Item buttonText: caption }
        Row { Label { id: caption; text: "Go" } Item { objectName: "icon"; width: 10; height: 10 } }
    })")
                           .GetComponent<Varnholt::UIExtensions::ButtonLabel>();
    Step();
    // Taken after a step, as the settled position for the short text. No step follows the SetText
    // calls below, so the row has to be laid out before they return.
    const float shortEnd = CenterOf(Find("icon")).X;

    label->SetText("Go on with the next room");
    EXPECT_EQ(label->GetText(), "Go on with the next room");
    EXPECT_GT(CenterOf(Find("icon")).X, shortEnd + 100);

    label->SetText("");
    EXPECT_EQ(label->GetText(), "");
    EXPECT_LT(CenterOf(Find("icon")).X, shortEnd);
}

TEST_F(LayoutTest, TheFitterCapsAMinimumSizeAndPropsUpAPreferredOne) {
    const Object box = Instantiate(R"(Item {
        implicitWidth: 500; implicitHeight: 50
        Attach {
            type: "ContentSizeFitterWithMimProperty"
            property int horizontalFit: 1; property real horizontalMinSize: 300
            property int verticalFit: 2; property real verticalMinSize: 80
        }
    })");
    Step(2);
    // The width follows the smaller of 500 and 300, the height the larger of 50 and 80. Once the
    // implicit height is 120 it exceeds the minimum and wins.
    EXPECT_EQ(box.GetSize(), (Vector2{300, 80}));

    box.Set("implicitHeight", 120);
    Step(2);
    EXPECT_EQ(box.GetSize(), (Vector2{300, 120}));

    const auto fitter = box.GetComponent<Fitter>();
    // The mode already in force must not request a rebuild. Switching to the preferred size does,
    // and the width becomes the larger of 500 and 300.
    fitter->SetHorizontalFit(Fitter::FitMode::MinSize);
    EXPECT_FALSE(fitter->IsMarkedForRebuild());
    fitter->SetHorizontalFit(Fitter::FitMode::PreferredSize);
    Step();
    EXPECT_EQ(box.GetSize(), (Vector2{500, 120}));
}

TEST_F(LayoutTest, AnEmptyGraphicCatchesTouchesOnlyInItsRectangle) {
    Instantiate(R"(Item {
        width: 1080; height: 1920
        Tappable { objectName: "covered"; width: 200; height: 200 }
        Tappable { objectName: "free"; y: 400; width: 200; height: 200 }
        EmptyGraphic { width: 300; height: 300 }
    })");
    // The graphic comes last and so lies on top. Its 300 by 300 area contains the first item,
    // while the second starts at y 400, below its edge.
    EXPECT_FALSE(IsReachable(Find("covered")));
    EXPECT_TRUE(IsReachable(Find("free")));
}

} // namespace
