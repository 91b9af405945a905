import QtQuick
import Stitchery.Engine
import "../Controls"
import "ShopWindow"

// The amounts on the offers are what the backend grants: see Backend/Service/Amounts.h.
Dialog {
    id: dialog

    icon: "🛍️"
    title: qsTrId("shop_title")
    cardWidth: 980

    Attach { type: "WindowView"; property bool isPopUp: true; property real animationIn: dialog.animationIn }
    Attach {
        type: "ShopWindowView"
        property Item closeButton: dialog.closeButton
        property Item coinsText: coins.label
        property Item energyText: energy.label
        property list<Item> itemViews: [video, smallPack, largePack]
    }

    Row {
        spacing: Theme.gap

        Counter { id: coins; width: 280; icon: Icons.coin; label.objectName: "coins" }
        Counter { id: energy; width: 280; icon: Icons.energy; label.objectName: "energy" }
    }

    Offer { id: video; productId: "zor_coins_ads"; caption: qsTrId("shop_free_coins"); goods: Icons.coin; amount: 100; heap: 3; forVideo: true }
    Offer { id: smallPack; productId: "energy_pack_1"; caption: qsTrId("shop_small_pack"); goods: Icons.energy; amount: 5 }
    Offer { id: largePack; productId: "energy_pack_2"; caption: qsTrId("shop_large_pack"); goods: Icons.energy; amount: 25; heap: 3; badge: qsTrId("shop_best_value") }

    Label { width: dialog.contentWidth; size: 32; color: Theme.muted; text: qsTrId("shop_energy_use") }
}
