import QtQuick
import Stitchery.Engine
import "../../Controls"

// It spans the whole screen, and leaves the HUD's and the bottom tabs' places free.
Item {
    id: catalogue

    readonly property alias header: header
    readonly property alias carousel: carousel
    readonly property alias mysteryButton: mystery
    readonly property alias tourneyButton: tourney
    readonly property alias leaderboardButton: leaderboard
    readonly property alias importButton: photo

    Attach {
        type: "NavigationComponent"
        property Component topItemTemplate: categoryTab
        property Item scrollToElement: strip
        property Item content: tabs
        property Item pageList: pages
        property Item topScrollRect: header
        property Item topScrollGroup: offers
        property list<Item> allTransforms: [catalogue]
        property Item lader: spinner
    }

    component Shortcut: Tappable {
        property alias icon: emoji.source
        property alias text: label.text

        width: parent.buttonWidth
        height: 144

        Card { anchors.fill: parent; edge: 8 }
        Emoji { id: emoji; anchors.horizontalCenter: parent.horizontalCenter; y: 8; size: 90 }
        Label { id: label; x: 14; y: 98; width: parent.width - 28; height: 36; size: Theme.smallText; singleLine: true }
    }

    Component {
        id: categoryTab

        TopTab {
            id: tab
            objectName: "category"

            Attach { type: "TopNavigationItemView"; property Item button: tab; property Item topNavigationView: tab }
        }
    }

    Component {
        id: page

        PatternGrid {
            id: grid
            objectName: "page"

            height: pages.height
            minimumTravel: offers.height
            templates: ({ "LobbyIconItem": icon })
            // The list of pages clips already.
            clip: false

            Attach {
                type: "LobbyPageItem"
                property Item grid: grid
                // A long screen adds a tenth, which the header has no use for.
                property int topOffset: (header.height + 8) / (catalogue.width / catalogue.height < 0.56 ? 1.1 : 1)
            }
        }
    }

    Component { id: icon; LobbyIcon {} }

    RecyclingList {
        id: pages
        objectName: "pages"

        anchors { fill: parent; topMargin: Theme.lobbyHudHeight; bottomMargin: Theme.lobbyTabsHeight }
        horizontal: true
        snaps: true
        templates: ({ "LobbyPageItem": page })
    }

    Label {
        anchors { centerIn: pages; verticalCenterOffset: header.height / 2 }
        width: 800
        visible: pages.empty
        text: qsTrId("catalog_empty")
        color: Theme.muted
    }

    // At rest the game holds it 120 units below this place. Its upper part is as high as it travels.
    Item {
        id: header
        objectName: "header"

        y: Theme.lobbyHudHeight - 120
        width: parent.width
        height: offers.height + shelf.height

        Item {
            id: offers
            objectName: "offers"

            width: parent.width
            height: 500

            Carousel {
                id: carousel
                objectName: "carousel"

                y: 8
                width: parent.width
                height: 310
                slide: Component { Slide {} }

                Attach { type: "TopScrollCarouselView" }
            }

            Row {
                readonly property int buttonCount: tourney.visible || !visible ? 4 : 3
                readonly property real buttonWidth: (width + spacing) / buttonCount - spacing

                x: 46
                y: 342
                width: parent.width - 2 * x
                spacing: Theme.gap

                Shortcut { id: mystery; objectName: "mystery"; icon: Icons.mystery; text: qsTrId("mystery") }
                Shortcut { id: tourney; objectName: "tourney"; icon: Icons.tourney; text: qsTrId("tourney") }
                Shortcut { id: leaderboard; objectName: "leaderboard"; icon: Icons.leaderboard; text: qsTrId("leaderboard") }
                Shortcut { id: photo; objectName: "import"; icon: "📷"; text: qsTrId("import") }
            }
        }

        // The tabs stay in view, and the cells pass beneath them.
        Rectangle {
            id: shelf

            y: offers.height
            width: parent.width
            height: 116
            color: Theme.cream

            ScrollView {
                id: strip
                objectName: "categories"

                anchors.fill: parent
                horizontal: true
                clip: false

                Attach { type: "ScrollToElement"; property Item scrollRect: strip }

                Row { id: tabs; x: 46; y: 12; spacing: 4 }
            }
        }
    }

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: pages.bottom; bottomMargin: Theme.margin }
        width: 140
        height: 140
        radius: 70
        color: Theme.white
        visible: spinner.visible
    }
    Spinner {
        id: spinner
        objectName: "clearing"

        anchors { horizontalCenter: parent.horizontalCenter; bottom: pages.bottom; bottomMargin: Theme.margin + 20 }
        size: 100
        visible: false
    }
}
