import QtQuick

// Scrolls its children along one axis, by drag and by wheel.
Flickable {
    id: view

    property bool horizontal: false
    property bool inertia: true
    // The room that the children leave at the start is left at the end too.
    property real contentLength: horizontal ? childBounds.right + childBounds.x : childBounds.bottom + childBounds.y
    // Not a binding: the first reading of childrenRect reports a change, which Qt takes for a loop.
    property rect childBounds
    // The view scrolls at least this far however short its content is, for a header that slides away with it.
    property real minimumTravel: 0
    property real wheelStep: 240
    // The wheel raises the two signals below and moves nothing itself.
    property bool wheelTurnsPages: false

    readonly property real offset: horizontal ? contentX : contentY
    readonly property real viewportLength: horizontal ? width : height
    readonly property real maxOffset: Math.max(minimumTravel, contentLength - viewportLength)
    // Of the current or last drag, in units a second; positive towards the right, or downwards.
    readonly property alias dragVelocity: drag.velocity

    signal wheeledBack
    signal wheeledForward

    function stop() {
        glide.stop()
        cancelFlick()
    }

    function jumpTo(target) {
        stop()
        place(limited(target))
    }

    function glideTo(target) {
        glide.goal = limited(target)
        glide.start()
    }

    function place(target) {
        view[horizontal ? "contentX" : "contentY"] = target
    }

    function limited(target) {
        return Math.max(0, Math.min(target, maxOffset))
    }

    function offsetOf(child) {
        const corner = child.parent.mapToItem(contentItem, child.x, child.y)
        return horizontal ? corner.x : corner.y
    }

    clip: true
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    contentWidth: horizontal ? width + maxOffset : width
    contentHeight: horizontal ? height : height + maxOffset
    maximumFlickVelocity: 0
    flickDeceleration: 4000
    // Above the wheel area, so that a list inside this one is asked first.
    contentItem.z: 1
    contentItem.onChildrenRectChanged: bounds => childBounds = bounds
    Component.onCompleted: childBounds = contentItem.childrenRect
    onDragStarted: {
        glide.stop()
        drag.lastOffset = offset
        drag.velocity = 0
    }
    // Flickable has not yet dealt with the release here, and would stop the coasting again.
    onDragEnded: Qt.callLater(drag.coast)

    // Closes in on a goal that may move with every frame, as it does under a touchpad.
    Ticker {
        id: glide

        property real goal
        readonly property bool far: running && Math.abs(goal - view.offset) > 20

        onTicked: seconds => {
            if (catcher.pressed)
                return
            const left = (view.limited(goal) - view.offset) * Math.exp(-seconds / 0.06)
            if (Math.abs(left) < 1)
                view.jumpTo(goal)
            else
                view.place(view.limited(goal) - left)
        }
    }

    // Flickable takes its speed from the time stamps of the input. Taken from the frames it follows the game's clock.
    Ticker {
        id: drag

        property real lastOffset
        property real velocity

        function coast() {
            if (view.inertia && view.offset === view.limited(view.offset) && Math.abs(velocity) > 100) {
                view.maximumFlickVelocity = 9000
                view.flick(view.horizontal ? velocity : 0, view.horizontal ? 0 : velocity)
                view.maximumFlickVelocity = 0
            }
        }

        running: view.dragging
        onTicked: seconds => {
            // A movement is forgotten in about 50 ms, so a finger that has come to rest is no swipe.
            velocity += ((lastOffset - view.offset) / seconds - velocity) * Math.min(1, seconds / 0.05)
            lastOffset = view.offset
        }
    }

    // A press on content that is rushing past holds it, and taps nothing.
    MouseArea {
        id: catcher
        parent: view
        anchors.fill: parent
        z: 2
        visible: view.flicking || glide.far || pressed
    }

    WheelArea {
        parent: view
        anchors.fill: parent
        takesSideways: view.horizontal
        stepwise: view.wheelTurnsPages
        busy: glide.far
        onTurned: notches => {
            if (!view.wheelTurnsPages)
                view.glideTo((glide.running ? glide.goal : view.offset) + notches * view.wheelStep)
            else if (notches > 0)
                view.wheeledForward()
            else
                view.wheeledBack()
        }
    }
}
