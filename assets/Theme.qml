pragma Singleton
import QtQuick

// The game's look. Sizes are in UI units: the reference screen is 1080 x 1920.
QtObject {
    readonly property color cream: "#fff8ef"
    readonly property color white: "#ffffff"
    readonly property color ink: "#3b2f4d"
    readonly property color muted: "#7d718c"
    readonly property color line: "#eadfd2"
    readonly property color rose: "#f2607d"
    readonly property color violet: "#7c5cdb"
    readonly property color green: "#35b98a"
    readonly property color gold: "#f7b731"
    readonly property color silver: "#c3cad9"
    readonly property color bronze: "#dc9560"
    readonly property color peach: "#ffe3c4"
    readonly property color lilac: "#ece5fb"
    readonly property color wood: "#e0a96d"
    readonly property color lightWood: "#f3cd9c"
    readonly property color disabled: "#c9c0d2"
    // White on the disabled grey is barely there; this stays readable on it.
    readonly property color disabledText: "#5c516b"
    readonly property color shade: "#993b2f4d"

    readonly property string font: "Comfortaa"
    readonly property string numberFont: "Inter"
    readonly property int smallText: 28
    readonly property int bodyText: 36
    readonly property int buttonText: 42
    readonly property int titleText: 60

    readonly property int radius: 36
    readonly property int dialogRadius: 56
    readonly property int edge: 10
    readonly property int margin: 48
    readonly property int gap: 24
    readonly property int touchTarget: 96

    // What the lobby keeps above and below its pages and the room.
    readonly property int lobbyHudHeight: 164
    readonly property int lobbyTabsHeight: 170
    // What the room window takes between the room and the tabs.
    readonly property int roomControlsHeight: 336

    // In milliseconds.
    readonly property int pressTime: 90
    readonly property int openTime: 250

    // The solid lower edge that a card of this colour stands on.
    function edgeOf(face: color): color {
        return face.hslLightness > 0.95 ? line : Qt.darker(face, 1.22)
    }
}
