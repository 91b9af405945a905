import QtQuick
import Stitchery.Engine
import "../Controls"

UiCanvas {
    Attach {
        type: "RateUsView"
        property Item rateButton: rate
        property Item closeButton: dialog.closeButton
    }

    Dialog {
        id: dialog
        icon: "💖"
        title: qsTrId("rate_us_title")
        dims: true

        Row {
            spacing: 16

            Repeater { model: 5; Emoji { source: "⭐"; size: 104 } }
        }

        Label { width: dialog.contentWidth; text: qsTrId("rate_us_description"); color: Theme.muted }
        PillButton { id: rate; objectName: "rate"; text: qsTrId("rate_us_button") }
    }
}
