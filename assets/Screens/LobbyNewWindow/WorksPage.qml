import QtQuick
import Stitchery.Engine
import "../../Controls"

Item {
    anchors { fill: parent; topMargin: Theme.lobbyHudHeight; bottomMargin: Theme.lobbyTabsHeight }
    visible: false

    Attach {
        type: "MyWorkView"
        property Item lobbyPageItem: grid
        property Item inProgress: inProgressTab
        property Item completed: completedTab
        property Item inProgressView: inProgressTab
        property Item completedView: completedTab
        property Item pendingIcon: spinner
    }

    Component { id: icon; LobbyIcon {} }

    Card {
        id: tabs

        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 988
        height: Theme.touchTarget
        radius: height / 2
        edge: 8

        TopTab { id: inProgressTab; objectName: "inProgress"; x: 10; width: 484; text: qsTrId("my_works_in_progress") }
        TopTab { id: completedTab; objectName: "completed"; x: 494; width: 484; text: qsTrId("my_works_completed") }
    }

    PatternGrid {
        id: grid
        objectName: "works"

        anchors { top: tabs.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        width: parent.width
        templates: ({ "LobbyIconItem": icon })

        Attach { type: "LobbyPageItem"; property Item grid: grid; property int topOffset: 16 }
    }

    EmptyNote {
        objectName: "empty"

        anchors.centerIn: parent
        visible: grid.empty && !spinner.visible
        icon: completedTab.interactable ? "🧵" : "🖼️"
        text: completedTab.interactable ? qsTrId("my_works_none_in_progress") : qsTrId("my_works_none_completed")
    }

    Spinner { id: spinner; objectName: "scanning"; anchors.centerIn: parent }
}
