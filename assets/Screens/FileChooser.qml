import QtQuick
import QtQuick.Dialogs
import QtQuick.Window
import Stitchery.Engine
import "../Controls"

Rectangle {
    id: chooser

    // The file's URL, or empty when the player cancelled.
    property string chosen

    signal finished()

    function askToOpen(title, folder, patterns) {
        dialog.acceptLabel = qsTrId("open")
        dialog.nameFilters = [`${qsTrId("gallery_pick_filter")} (${patterns})`]
        ask(title, folder)
    }

    function askToSave(title, folder, file) {
        dialog.acceptLabel = qsTrId("save")
        dialog.fileMode = FileDialog.SaveFile
        dialog.selectedFile = file
        ask(title, folder)
    }

    function ask(title, folder) {
        // Qt's own dialog would name the selected file in white on pale blue.
        Window.window.palette.highlightedText = Theme.ink
        dialog.title = title
        dialog.currentFolder = folder
        dialog.open()
    }

    anchors.fill: parent
    color: Theme.shade

    Attach { type: "FileChooser" }
    Blocker {}

    FileDialog {
        id: dialog

        // No file is ever replaced: a name that is taken gets a number.
        options: FileDialog.DontConfirmOverwrite | FileDialog.HideNameFilterDetails
        rejectLabel: qsTrId("file_dialog_cancel")
        onRejected: chooser.finished()
        onAccepted: {
            chooser.chosen = selectedFile
            chooser.finished()
        }
    }
}
