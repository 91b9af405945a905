import QtQuick
import Stitchery.Engine

// The base of all that can be tapped. However small it looks, it takes touches on a full touch target.
Item {
    id: tappable

    property bool interactable: true
    // 1 for a control that answers a press in a way of its own.
    property real pressedScale: 0.95
    // False for a control whose code plays the sound itself.
    property bool clickSound: true
    readonly property bool pressed: area.pressed && interactable

    signal clicked()
    signal pointerDown()
    signal pointerUp()

    onPressedChanged: pressed ? pointerDown() : pointerUp()

    transform: Scale {
        origin.x: tappable.width / 2
        origin.y: tappable.height / 2
        xScale: tappable.pressed ? tappable.pressedScale : 1
        yScale: xScale

        Behavior on xScale { NumberAnimation { duration: Theme.pressTime } }
    }

    Attach { type: "ButtonClickSound"; optional: true; enabled: tappable.clickSound }

    MouseArea {
        id: area
        anchors.centerIn: parent
        width: Math.max(tappable.width, Theme.touchTarget)
        height: Math.max(tappable.height, Theme.touchTarget)
        cursorShape: tappable.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (tappable.interactable) tappable.clicked()
    }
}
