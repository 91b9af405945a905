import QtQuick
import Stitchery.Engine
import "../../Controls"

Dialog {
    id: profile

    // The avatar in the lobby's HUD.
    property Item hudAvatar

    visible: false
    dims: true
    closable: false
    spacing: 32

    Attach {
        type: "ProfileView"
        property Item avatarImage: avatar
        property Item avatarList: avatars
        property Item inputField: name
        property Item levelText: level
        property Item xpText: experience
        property Item userIdText: userId
        property Item patternsCompleteValueText: completed
        property Item levelProgressBar: bar
        property Item okButton: ok
        property Item hudAvatarIcon: profile.hudAvatar
        property var levelUpRewardViews: rewards.cells
        property var levelUpRewardIcons: Icons.rewards
    }

    Item {
        width: parent.width
        height: 84

        // It stands out over the card's top edge.
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 272
            height: width
            radius: width / 2
            color: Theme.peach
            border { width: 14; color: Theme.cream }

            Emoji { id: avatar; objectName: "chosenAvatar"; anchors.centerIn: parent; size: 184 }
        }
    }

    TextBox {
        id: name
        objectName: "name"

        width: parent.width
        maximumLength: 25
        placeholder: qsTrId("enter_name")

        Emoji { x: parent.width - 56; y: -24; size: 68; source: "✏️" }
    }

    // As wide as the card, so that a cell cut off by its edge shows that there are more.
    RecyclingList {
        id: avatars
        objectName: "avatars"

        width: profile.cardWidth
        height: 136
        horizontal: true
        spacing: 20
        leadingPadding: 64
        trailingPadding: 64
        templates: ({ "AvatarItem": avatarCell })

        Component { id: avatarCell; AvatarCell {} }
    }

    Card {
        width: parent.width
        height: 268

        Row {
            x: 40
            y: 36
            spacing: 12

            Label { text: qsTrId("lobby_level"); size: Theme.buttonText; lineHeight: 1 }
            Label { id: level; objectName: "level"; size: Theme.buttonText; lineHeight: 1 }
        }
        Label { id: experience; anchors.right: bar.right; y: 42; color: Theme.muted; lineHeight: 1 }
        ProgressBar { id: bar; objectName: "levelBar"; x: 40; y: 102; width: parent.width - 80; fillColor: Theme.violet }

        Rectangle { x: 40; y: 164; width: bar.width; height: 4; color: Theme.line }
        Label { x: 40; y: 196; text: qsTrId("сompleted_patterns"); color: Theme.muted; lineHeight: 1 }
        Label { id: completed; objectName: "completed"; anchors.right: bar.right; y: 190; size: 48; lineHeight: 1 }
    }

    // The last level has nothing ahead of it.
    Label {
        width: parent.width
        height: 56
        verticalAlignment: Text.AlignBottom
        visible: rewards.cells[0].visible
        singleLine: true
        text: qsTrId("level_up_profile_description")
    }
    RewardRow { id: rewards; cellSize: 170; height: cells[0].visible ? cells[0].height + Theme.gap : 0 }

    PillButton { id: ok; objectName: "ok"; color: Theme.green; text: qsTrId("profile_ok") }
    Label { id: userId; width: parent.width; singleLine: true; size: Theme.smallText; color: Theme.muted }
}
