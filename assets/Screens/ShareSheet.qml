import QtQuick
import Stitchery.Engine
import "../Controls"

Item {
    id: sheet

    property bool hasPicture: true
    // Whether the status tells of a failure.
    property bool failed: false

    anchors.fill: parent

    Attach {
        type: "ShareSheetScreen"
        property Item picture: preview
        property Item text: message
        property Item link: address
        property Item status: outcome
        property Item copyButton: copy
        property Item saveButton: save
        property Item closeButton: dialog.closeButton
    }

    Dialog {
        id: dialog
        title: qsTrId("share")
        dims: true
        cardWidth: 960

        Card {
            width: dialog.contentWidth
            height: post.height + 72

            Column {
                id: post
                x: 36
                y: 36
                width: parent.width - 72
                spacing: 16

                Picture {
                    id: preview
                    objectName: "preview"
                    visible: sheet.hasPicture
                    width: parent.width
                    height: width
                    preserveAspect: true
                }

                Label { id: message; width: parent.width; topPadding: sheet.hasPicture ? 16 : 0 }

                Label {
                    id: address
                    visible: text !== ""
                    width: parent.width
                    singleLine: true
                    size: Theme.smallText
                    color: Theme.violet
                }
            }
        }

        Item {
            width: dialog.contentWidth
            height: 56

            Label {
                anchors.fill: parent
                visible: outcome.text === "" && sheet.hasPicture
                text: qsTrId("share_sheet_hint")
                singleLine: true
                size: 32
                color: Theme.muted
            }

            Label {
                id: outcome
                objectName: "status"
                anchors.fill: parent
                singleLine: true
                color: sheet.failed ? Theme.rose : Theme.green
            }
        }

        Row {
            spacing: Theme.gap

            PillButton {
                id: copy
                objectName: "copy"
                width: (dialog.contentWidth - Theme.gap) / 2
                text: qsTrId("share_sheet_copy")
            }

            PillButton {
                id: save
                objectName: "save"
                visible: sheet.hasPicture
                width: copy.width
                text: qsTrId("share_sheet_save")
                color: Theme.violet
            }
        }
    }
}
