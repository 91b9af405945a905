import QtQuick
import QtQuick.Layouts
import Stitchery.Engine
import "../Controls"
import "Quantize"

// The window of `stitchery-tools quantize`. It is for content makers, so its texts are not translated.
Rectangle {
    anchors.fill: parent
    color: Theme.cream

    Attach {
        type: "QuantizeController"
        property string source: "🦊"
        property Item sizeSlider: size
        property Item colorsSlider: colors
        property Item brightnessSlider: brightness
        property Item contrastSlider: contrast
        property Item sizeText: size.label
        property Item colorsText: colors.label
        property Item brightnessText: brightness.label
        property Item contrastText: contrast.label
        property Item pixelsText: pixels
        property Item statusText: outcome
        property Item restartButton: restart
        property Item findEdgesButton: findEdges
        property Item saveButton: save
        property Item smallScaleToggle: smallScale
        property Item resultImage: result
        property Item paletteContainer: swatches
        property Component paletteTemplate: Item {
            objectName: "swatch"
            width: swatches.width / swatches.columns
            height: 76

            Attach { type: "PaletteView"; property Item image: patch; property Item text: code }

            Rectangle {
                id: patch
                x: 4
                width: parent.width - 8
                height: 40
                radius: 14
                border { width: 2; color: Theme.line }
            }

            Label {
                id: code
                anchors { top: patch.bottom; topMargin: 3; horizontalCenter: parent.horizontalCenter }
                font.family: Theme.numberFont
                size: 20
                color: Theme.muted
            }
        }
    }

    UiCanvas {
        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin; bottomMargin: Theme.gap }
            spacing: Theme.gap

            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Item {
                    anchors { fill: parent; margins: Theme.gap; bottomMargin: 76 }

                    // It has the size of the source picture, and is scaled to fit.
                    Picture {
                        id: result
                        anchors.centerIn: parent
                        scale: Math.min(parent.width / Math.max(1, width), parent.height / Math.max(1, height))
                    }
                }

                Label {
                    id: pixels
                    anchors { bottom: parent.bottom; bottomMargin: 16; horizontalCenter: parent.horizontalCenter }
                    size: Theme.smallText
                    color: Theme.muted
                }
            }

            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: 304
                Layout.topMargin: Theme.edge

                Grid { id: swatches; width: parent.width; columns: 8 }
            }

            GridLayout {
                Layout.fillHeight: false
                columns: 2
                columnSpacing: Theme.margin
                rowSpacing: Theme.gap + Theme.edge

                SettingSlider {
                    id: size
                    objectName: "size"
                    Layout.fillWidth: true
                    from: 10
                    to: 300
                    value: 140
                }

                SettingSlider {
                    id: brightness
                    objectName: "brightness"
                    Layout.fillWidth: true
                    from: -100
                    to: 100
                    color: Theme.rose
                }

                SettingSlider {
                    id: colors
                    objectName: "colors"
                    Layout.fillWidth: true
                    from: 2
                    to: 64
                    value: 32
                }

                SettingSlider {
                    id: contrast
                    objectName: "contrast"
                    Layout.fillWidth: true
                    from: -100
                    to: 100
                    color: Theme.rose
                }

                PillButton {
                    id: restart
                    objectName: "restart"
                    Layout.fillWidth: true
                    implicitWidth: 0
                    text: "Start again"
                    color: Theme.violet
                }

                PillButton {
                    id: findEdges
                    objectName: "findEdges"
                    Layout.fillWidth: true
                    implicitWidth: 0
                    text: "Find edges"
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Label { x: 8; anchors.verticalCenter: parent.verticalCenter; text: "Small scale" }
                    ToggleSwitch {
                        id: smallScale
                        objectName: "smallScale"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    }
                }

                PillButton {
                    id: save
                    objectName: "save"
                    Layout.fillWidth: true
                    implicitWidth: 0
                    text: "Save"
                    color: Theme.green
                }
            }

            Label {
                id: outcome
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                size: 24
                color: Theme.muted
                elide: Text.ElideRight
                text: "A new size or colour count applies when you start again."
            }
        }
    }
}
