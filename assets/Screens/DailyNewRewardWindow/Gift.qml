import QtQuick
import Stitchery.Engine
import "../../Controls"

// One of the boxes to choose from: it wiggles until a choice is made, and then opens or fades.
Item {
    id: gift

    property int place
    property color color
    property color ribbon: Theme.gold
    readonly property bool isOpen: content.visible

    width: closed.implicitWidth
    height: closed.implicitHeight
    z: isOpen ? 1 : 0

    Attach {
        type: "DailyNewRewardItem"
        property int index: gift.place
        property Item button: button
        property Item contentObject: content
        property Item icon: prize.picture
        property Item amount: prize.label
    }

    Tappable {
        id: button
        objectName: "box" + gift.place
        anchors.fill: parent
        transformOrigin: Item.Bottom
        scale: interactable ? 1 : 0.75

        Behavior on scale { NumberAnimation { duration: Theme.openTime } }

        GiftBox {
            id: closed
            color: button.interactable ? gift.color : Theme.disabled
            ribbon: button.interactable ? gift.ribbon : Theme.lilac
            transformOrigin: Item.Bottom

            Behavior on color { ColorAnimation { duration: Theme.openTime } }
            Behavior on ribbon { ColorAnimation { duration: Theme.openTime } }

            // The boxes take turns.
            SequentialAnimation on rotation {
                running: button.visible && button.interactable
                loops: Animation.Infinite
                onStopped: closed.rotation = 0

                PauseAnimation { duration: 600 * gift.place }
                NumberAnimation { to: 9; duration: 110; easing.type: Easing.OutQuad }
                NumberAnimation { to: 0; duration: 900; easing { type: Easing.OutElastic; period: 0.25 } }
                PauseAnimation { duration: 600 * (2 - gift.place) }
            }
        }
    }

    Item {
        id: content
        objectName: "opened" + gift.place
        anchors.fill: parent
        visible: false
        onVisibleChanged: if (visible) confetti.burst()

        // From inside the box, at 0, to its place above.
        property real risen

        NumberAnimation on risen { running: content.visible; from: 0; to: 1; duration: 600; easing.type: Easing.OutBack }

        Sunburst { anchors.centerIn: prize; size: 760; scale: content.risen }

        RewardCard {
            id: prize
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60 - 330 * content.risen
            size: 290
            scale: 0.3 + 0.7 * content.risen
        }

        GiftBox {
            color: gift.color
            ribbon: gift.ribbon

            NumberAnimation on opened { running: content.visible; from: 0; to: 1; duration: 450; easing.type: Easing.OutQuad }
        }

        Confetti { id: confetti; x: content.width / 2; y: 100; automatic: false }
    }
}
