import QtQuick
import Stitchery.Engine

// A ring of slides with page dots. See Engine/Widgets/Carousel.h.
Item {
    id: carousel

    property Component slide
    // Seconds that a slide stays before the next one comes.
    property real interval: 5
    property color dotColor: "white"
    property real dotsBottomMargin: 30

    // Set by the game.
    property int count: 0
    readonly property int currentIndex: ring.currentIndex
    readonly property bool moving: ring.moving

    function slotAt(index) {
        return slots.itemAt(index)
    }

    function turn(direction) {
        if (direction > 0)
            ring.incrementCurrentIndex()
        else
            ring.decrementCurrentIndex()
    }

    clip: true

    Attach {
        type: "Carousel"
        property Component slide: carousel.slide
        property real interval: carousel.interval
    }

    // The ring only supplies the motion. It remakes its own delegates on every resize, so the slides sit in slots.
    PathView {
        id: ring
        anchors.fill: parent
        model: carousel.count
        delegate: Item {}
        interactive: carousel.count > 1
        dragMargin: height
        snapMode: PathView.SnapOneItem
        highlightRangeMode: PathView.StrictlyEnforceRange
        highlightMoveDuration: 350
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        path: Path {
            startX: ring.width * (1 - carousel.count) / 2
            startY: ring.height / 2
            PathLine { x: ring.width * (1 + carousel.count) / 2; y: ring.height / 2 }
        }

        Repeater {
            id: slots
            model: carousel.count

            Item {
                id: slot

                required property int index
                // In slide widths from the middle, the shorter way round.
                readonly property real distance: {
                    const count = Math.max(carousel.count, 1)
                    return (index + ring.offset + count / 2) % count - count / 2
                }

                x: distance * width
                width: ring.width
                height: ring.height
                visible: Math.abs(distance) < 0.999
                onChildrenChanged: {
                    for (let i = 0; i < children.length; ++i)
                        children[i].anchors.fill = slot
                }
            }
        }
    }

    WheelArea {
        anchors.fill: parent
        takesSideways: true
        stepwise: true
        busy: ring.offset % 1 > 0.01 && ring.offset % 1 < 0.99
        onTurned: notches => carousel.turn(notches)
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: carousel.dotsBottomMargin }
        spacing: 14
        visible: carousel.count > 1

        Repeater {
            model: carousel.count

            Rectangle {
                required property int index

                width: 16
                height: 16
                radius: 8
                color: carousel.dotColor
                opacity: index === carousel.currentIndex ? 1 : 0.4
                Behavior on opacity { NumberAnimation { duration: 200 } }
            }
        }
    }
}
