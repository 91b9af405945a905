import QtQuick

Rectangle {
    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias placeholder: placeholder.text

    implicitWidth: 560
    implicitHeight: 104
    radius: Theme.radius
    color: Theme.white
    border { width: 4; color: input.activeFocus ? Theme.violet : Theme.line }

    // A hidden box must not go on taking keys and blinking its cursor.
    onVisibleChanged: if (!visible) input.focus = false

    Label {
        id: placeholder
        anchors.fill: input
        visible: input.text === ""
        singleLine: true
        color: Theme.muted
    }

    TextInput {
        id: input
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        clip: true
        color: Theme.ink
        font { family: Theme.font; bold: true; pixelSize: Theme.buttonText }
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        selectByMouse: true
        selectionColor: Theme.violet
        onAccepted: focus = false
    }
}
