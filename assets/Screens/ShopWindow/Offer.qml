import QtQuick
import Stitchery.Engine
import "../../Controls"

Card {
    id: offer

    required property string productId
    property alias caption: caption.text
    // An emoji, and how many of it lie in the picture: 1 to 3.
    property string goods
    property int heap: 1
    property int amount
    property bool forVideo
    property alias badge: badge.text

    objectName: productId
    width: parent.width
    height: 240

    Attach {
        type: "ShopItemView"
        property string productId: offer.productId
        property Item button: buy
        property Item priceText: offer.forVideo ? null : buy.label
    }

    Rectangle {
        id: picture
        x: 20
        y: 20
        width: 200
        height: width
        radius: Theme.radius - 10
        color: offer.forVideo ? Theme.peach : Theme.violet

        Sunburst { anchors.centerIn: parent; size: parent.width; color: Theme.white; opacity: offer.forVideo ? 1 : 0.4 }
        Emoji { visible: offer.heap > 1; x: 12; y: 78; rotation: -14; source: offer.goods }
        Emoji { visible: offer.heap > 2; x: 92; y: 78; rotation: 14; source: offer.goods }
        Emoji { anchors.centerIn: parent; source: offer.goods; size: 132 }
    }

    Column {
        anchors { left: picture.right; right: buy.left; leftMargin: 28; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 8

        Label { objectName: "amount"; size: 72; singleLine: true; text: "+" + offer.amount }
        Label { id: caption; width: parent.width; horizontalAlignment: Text.AlignLeft; size: 30; color: Theme.muted }
    }

    PillButton {
        id: buy
        objectName: "buy"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 290
        height: 108
        color: offer.forVideo ? Theme.rose : Theme.green
        icon: offer.forVideo ? Icons.video : Icons.coin
        text: !offer.forVideo ? "" : interactable ? qsTrId("shop_watch") : qsTrId("shop_later")
        textSize: offer.forVideo ? 32 : Theme.buttonText
    }

    Rectangle {
        anchors.horizontalCenter: buy.horizontalCenter
        y: -16
        visible: badge.text !== ""
        width: badge.width + 48
        height: 56
        radius: height / 2
        color: Theme.gold

        Label { id: badge; anchors.centerIn: parent; singleLine: true; size: Theme.smallText }
    }
}
