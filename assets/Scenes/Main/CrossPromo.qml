import QtQuick
import Stitchery.Engine
import "../../Controls"

Item {
    Attach {
        type: "CrossPromoComponent"
        property Item crossPromoObject: overlay
        property Item videoPlayer: video
        property Item videoImage: video
        property Item afterBoject: endCard
        property Item banner: bannerPicture
        property Item icon: iconPicture
        property Item gameName: name
        property Item skipButton: skip
        property Item closeButton: close
        property Item clickButton: store
    }

    Rectangle {
        id: overlay
        objectName: "CrossPromo"
        // Down to the screen's edge, also where the UI keeps clear of it.
        anchors { fill: parent; bottomMargin: -64 }
        color: Theme.ink
        visible: false

        Blocker {}
        Spinner { anchors.centerIn: parent; visible: video.visible }
        VideoSurface { id: video; objectName: "video"; anchors.fill: parent; visible: false }

        Card {
            id: endCard
            objectName: "endCard"
            anchors.centerIn: parent
            width: Math.min(920, parent.width - 2 * Theme.margin)
            height: store.y + store.height + 72
            radius: Theme.dialogRadius
            edge: 16
            color: Theme.cream
            visible: false

            NumberAnimation on scale {
                running: endCard.visible; from: 0.85; to: 1; duration: Theme.openTime; easing.type: Easing.OutBack
            }

            // Each picture lies on an emoji that stands in for it when its download fails.
            Rectangle {
                id: banner
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 40 }
                height: width * 9 / 16
                radius: 16
                color: Theme.lilac

                Emoji { anchors.centerIn: parent; source: "🎈"; size: 200 }
                Picture { id: bannerPicture; objectName: "banner"; anchors.fill: parent; preserveAspect: true }
            }

            Card {
                id: icon
                anchors { horizontalCenter: parent.horizontalCenter; top: banner.bottom; topMargin: -90 }
                width: 240
                height: width

                Emoji { anchors.centerIn: parent; source: "🎮"; size: 150 }
                Picture { id: iconPicture; objectName: "icon"; anchors { fill: parent; margins: 20 } preserveAspect: true }
            }

            Label {
                id: name
                anchors { left: banner.left; right: banner.right; top: icon.bottom; topMargin: 48 }
                size: Theme.titleText
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            PillButton {
                id: store
                objectName: "store"
                anchors { horizontalCenter: parent.horizontalCenter; top: name.bottom; topMargin: 40 }
                width: 640
                text: qsTrId("try_now")
                color: Theme.green
            }
        }

        Label {
            anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: close.verticalCenter }
            text: qsTrId("cross_promo_label")
            size: Theme.smallText
            color: Theme.lilac
        }

        PillButton {
            id: skip
            objectName: "skip"
            anchors { right: parent.right; top: parent.top; margins: Theme.margin }
            width: 320
            height: Theme.touchTarget
            text: qsTrId("cross_promo_skip")
            textSize: Theme.bodyText
            color: Theme.white
            visible: false
        }

        CloseButton { id: close; anchors { right: parent.right; top: parent.top; margins: Theme.margin } visible: false }
    }
}
