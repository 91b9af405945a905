import QtQuick
import Stitchery.Engine
import "../../Controls"

Item {
    id: page

    // Where the day of the month goes, on the page's tab.
    property Item tabDayLabel

    anchors { fill: parent; topMargin: Theme.lobbyHudHeight; bottomMargin: Theme.lobbyTabsHeight }
    visible: false

    Attach {
        type: "DailyPageView"
        property Item dayList: days
        property Item container: days
        property Item bottomDayText: page.tabDayLabel
    }

    Component { id: day; DailyIcon {} }

    Component {
        id: heading

        Label {
            id: month
            objectName: "month"

            width: 900
            height: 76
            topPadding: 16
            leftPadding: 12
            horizontalAlignment: Text.AlignLeft
            size: 48

            Attach { type: "DailySeparatorItem"; property Item text: month }
        }
    }

    // It takes the room that the list leaves.
    Banner {
        anchors { top: parent.top; bottom: days.top; topMargin: 8; bottomMargin: 24; horizontalCenter: parent.horizontalCenter }
        width: 900
        color: Theme.green
        icon: "🌻"
        title: qsTrId("top_daily_title")
        caption: qsTrId("top_daily_caption")
    }

    // The game gives it its size.
    RecyclingList {
        id: days
        objectName: "days"

        anchors.bottom: parent.bottom
        spacing: 20
        trailingPadding: Theme.margin
        templates: ({ "DailyIconItem": day, "Separator": heading })
    }

    EmptyNote { anchors.centerIn: days; visible: days.count === 1; icon: "🌱"; text: qsTrId("catalog_empty") }
}
