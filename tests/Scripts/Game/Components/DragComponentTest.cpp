/*
 * Drags a finger over a full-screen element and records the directions that the component reports.
 * A report marks a change of edge, with {0, 0} for the middle, and lifting the finger is announced
 * separately.
 */
#include "Scripts/Game/Components/DragComponent.h"

#include "Support/EngineTest.h"

using namespace Engine;

using DragComponentTest = Support::EngineTest;

TEST_F(DragComponentTest, ReportsEachEdgeOnceAndTheWayBackToTheMiddle) {
    Launch();
    const auto drag = Instantiate(R"(Tappable { width: 1080; height: 1920; Attach { type: "DragComponent" } })")
                          .GetComponent<Game::Components::DragComponent>();
    std::vector<Vector2> directions;
    int lifts = 0;
    drag->OnDragEvent.Add(this, [&](Vector2 direction) { directions.push_back(direction); });
    drag->OnUp.Add(this, [&] { ++lifts; });
    Step();

    TouchDown({540, 900});
    // Eight moves give six reports: {40, 1200} is still at the left edge and adds none, and {100,
    // 900} and {300, 900} together give one {0, 0}. Going straight from one edge to another
    // reports no middle in between.
    for (const Vector2 point : std::initializer_list<Vector2>{
             {90, 900}, {40, 1200}, {100, 900}, {300, 900}, {90, 900}, {990, 900}, {540, 220}, {540, 1740}}) {
        TouchMove(point);
    }
    TouchUp();

    EXPECT_EQ(directions, (std::vector<Vector2>{{-1, 0}, {0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}));
    EXPECT_EQ(lifts, 1);
}
