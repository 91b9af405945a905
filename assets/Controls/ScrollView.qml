import QtQuick

// Scrolls its children along one axis, by drag and by wheel.
Flickable {
    id: view

    property bool horizontal: false
    property bool inertia: true
    property real contentLength: horizontal ? contentItem.childrenRect.x * 2 + contentItem.childrenRect.width
                                            : contentItem.childrenRect.y * 2 + contentItem.childrenRect.height
    // The view scrolls at least this far however short its content is, for a header that slides away with it.
    property real minimumTravel: 0
    property real wheelStep: 240
    // The wheel raises the two signals below and moves nothing itself.
    property bool wheelTurnsPages: false

    readonly property real offset: horizontal ? contentX : contentY
    readonly property real viewportLength: horizontal ? width : height
    readonly property real maxOffset: Math.max(minimumTravel, contentLength - viewportLength)

    signal wheeledBack
    signal wheeledForward

    function stop() {
        glide.stop()
        cancelFlick()
    }

    function jumpTo(target) {
        stop()
        view[glide.property] = limited(target)
    }

    function glideTo(target) {
        stop()
        glide.to = limited(target)
        glide.start()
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
    maximumFlickVelocity: inertia ? 9000 : 0
    flickDeceleration: 4000
    // Above the wheel area, so that a list inside this one is asked first.
    contentItem.z: 1
    onDragStarted: glide.stop()

    NumberAnimation {
        id: glide
        target: view
        property: view.horizontal ? "contentX" : "contentY"
        duration: 260
        easing.type: Easing.OutCubic
    }

    WheelArea {
        parent: view
        anchors.fill: parent
        takesSideways: view.horizontal
        stepwise: view.wheelTurnsPages
        busy: glide.running
        onTurned: notches => {
            if (!view.wheelTurnsPages)
                view.glideTo((glide.running ? glide.to : view.offset) + notches * view.wheelStep)
            else if (notches > 0)
                view.wheeledForward()
            else
                view.wheeledBack()
        }
    }
}
