import QtQuick
import Stitchery.Engine
import "../Controls"
import "TutorialPanel"

Item {
    id: panel

    anchors.fill: parent

    Attach { type: "PanelView"; property string panelPriority: "None" }
    Attach {
        type: "TutorialPanelView"
        property Item title: title
        property Item description: description
        property color inactiveColor: Qt.darker(Theme.violet, 1.4)
        property Item closeButton: close
        property Item nextButton: next.button
        property list<Item> animators: slides.children
        property list<Item> images: dots.children
    }

    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.openTime }

    // A slide exists only while it is shown, so that it plays from its start and the others cost nothing.
    component Lesson: Loader { anchors.fill: parent; visible: false; active: visible }
    component Dot: Rectangle { width: 28; height: 28; radius: 14 }

    Blocker {}
    Shade { color: Theme.violet }

    Item {
        anchors.centerIn: parent
        width: 920
        height: 1640

        Label { id: title; objectName: "title"; width: parent.width; height: 110; singleLine: true; size: 76; color: Theme.white }

        Card {
            y: 156
            width: parent.width
            height: width
            radius: Theme.dialogRadius
            edge: 16
            edgeColor: Theme.edgeOf(Theme.violet)

            Item {
                id: slides
                anchors { fill: parent; margins: Theme.gap }
                clip: true

                Lesson { source: "TutorialPanel/ZoomSlide.qml" }
                Lesson { source: "TutorialPanel/PaletteSlide.qml" }
                Lesson { source: "TutorialPanel/StitchSlide.qml" }
                Lesson { source: "TutorialPanel/PanSlide.qml" }
                Lesson { source: "TutorialPanel/HintSlide.qml" }
                Lesson { source: "TutorialPanel/BoosterSlide.qml" }
                Lesson { id: last; source: "TutorialPanel/RewardSlide.qml" }
            }

            // A clip is square, so this frame rounds the slide's corners.
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: "transparent"
                border { width: Theme.gap + 2; color: Theme.white }
            }
        }

        Label { id: description; y: 1120; width: parent.width; height: 270; size: Theme.buttonText; color: Theme.white }

        Row {
            id: dots
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1420
            spacing: Theme.gap

            Dot {} Dot {} Dot {} Dot {} Dot {} Dot {} Dot {}
        }

        HeldButton {
            id: next
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            text: last.visible ? qsTrId("tutorial_done") : qsTrId("btn_next")
        }
    }

    CloseButton { id: close; anchors { top: parent.top; right: parent.right; margins: 32 } }
}
