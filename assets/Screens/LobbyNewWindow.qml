import QtQuick
import Stitchery.Engine
import "../Controls"
import "LobbyNewWindow"

// The scene behind it is cream already.
Item {
    anchors.fill: parent

    Attach { type: "WindowView" }
    Attach {
        type: "LobbyNewWindowView"
        property Item navigationComponent: catalogue
        property Item topScrollCarousel: catalogue.carousel
        property Item dailyPageView: daily
        property Item myWorkView: works
        property Item profileView: profile

        property Item catalogButton: catalogTab
        property Item dailyButton: dailyTab
        property Item myWorkButton: myWorkTab
        property Item roomButton: roomTab

        property Item importButton: catalogue.importButton
        property Item settingsButton: hud.settingsButton
        property Item tourneyButton: catalogue.tourneyButton
        property Item leaderboardButton: catalogue.leaderboardButton
        property Item shopButton: hud.coins
        property Item mysteryButton: catalogue.mysteryButton
        property Item energyButton: hud.energy
        property Item profileButton: hud.profileButton

        property Item topScrollObject: catalogue.header
        property Item catalogObject: catalogue
        property Item dailyObject: daily
        property Item myWorkObject: works

        property Item level: hud.level
        property Item levelProgressBar: hud.levelBar
        property Item avatarIcon: hud.avatarIcon
        property Item coinsText: hud.coins.label
        property Item energyText: hud.energy.label
        property var avatars: Icons.avatars
    }

    Catalogue { id: catalogue; objectName: "catalogue" }
    DailyPage { id: daily; objectName: "dailyPage"; tabDayLabel: dailyTab.iconLabel }
    WorksPage { id: works; objectName: "worksPage" }

    Hud { id: hud; objectName: "hud"; width: parent.width }

    Rectangle {
        id: tabs

        // It also covers the strip that tall screens keep free below the UI.
        anchors { left: parent.left; right: parent.right; top: parent.bottom; topMargin: -Theme.lobbyTabsHeight }
        height: Theme.lobbyTabsHeight + Theme.margin
        color: Theme.white

        Rectangle { width: parent.width; height: 4; color: Theme.line }

        Row {
            width: parent.width
            height: Theme.lobbyTabsHeight

            BottomTab { id: catalogTab; objectName: "catalogTab"; text: qsTrId("catalog"); icon: Qt.resolvedUrl("LobbyNewWindow/Art/catalogue.svg") }
            BottomTab { id: dailyTab; objectName: "dailyTab"; text: qsTrId("daily_button"); icon: Qt.resolvedUrl("LobbyNewWindow/Art/daily.svg") }
            BottomTab { id: myWorkTab; objectName: "myWorkTab"; text: qsTrId("my_works"); icon: Qt.resolvedUrl("LobbyNewWindow/Art/works.svg") }
            BottomTab { id: roomTab; objectName: "roomTab"; text: qsTrId("room"); icon: Qt.resolvedUrl("LobbyNewWindow/Art/room.svg") }
        }
    }

    Profile { id: profile; objectName: "profilePanel"; hudAvatar: hud.avatarIcon }
}
