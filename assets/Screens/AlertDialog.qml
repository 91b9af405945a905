import QtQuick
import Stitchery.Engine
import "../Controls"

Item {
    anchors.fill: parent
    // Above the video and the share sheet, whichever came first.
    z: 1

    Attach {
        type: "AlertDialog"
        property Item title: dialog.titleLabel
        property Item message: message
        property Item positiveButton: positive
        property Item negativeButton: negative
    }

    Dialog {
        id: dialog
        icon: Icons.logo
        closable: false
        dims: true
        spacing: 44

        Label { id: message; objectName: "message"; width: dialog.contentWidth; color: Theme.muted }

        Column {
            spacing: 32

            PillButton { id: positive; objectName: "positive"; width: 640; visible: false }
            PillButton { id: negative; objectName: "negative"; width: 640; visible: false; color: Theme.white }
        }
    }
}
