import QtQuick

RoundButton {
    objectName: "close"
    shape: "close"
}
