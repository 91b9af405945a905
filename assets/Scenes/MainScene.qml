import QtQuick
import Stitchery.Engine
import "../Controls"
import "../Field"
import "Main"

Rectangle {
    anchors.fill: parent
    color: Theme.cream

    Attach {
        type: "ServiceLocator"
        property Item contentRoot: canvas
        property Item devConsole: devConsole
        property Item audioManager: audio
        property Item contentComponent: patterns
        property Item progressComponent: patterns
        property Item textureCach: patterns
        property Item roomComponent: room
        property Item crossPromoComponent: crossPromo
    }

    Attach { type: "InternetConnectionComponent" }

    GameAudio { id: audio }

    Item {
        id: patterns

        Attach { type: "ContentComponent" }
        Attach { type: "ProgressComponent" }
        Attach { type: "TextureCach" }
    }

    // The pattern being coloured lies here, in screen pixels, under all of the UI.
    Item {
        id: world
        objectName: "world"
        anchors.fill: parent

        FieldCamera {
            id: camera
            anchors.fill: parent
        }
    }

    UiCanvas {
        id: canvas

        Attach {
            type: "ContentRoot"
            property Item mainCamera: camera
            property Item uiRaycaster: canvas
            property Item uiScaler: canvas
            property Item rootRect: uiRoot
            property Item windowsLayer: windows
            property Item panelsLayer: panels
            property Item appReviewComponent: canvas
        }
        Attach { type: "AppReviewComponent" }

        // Carries the start scene's picture on until the first window arrives.
        Splash {
            id: backdrop
            objectName: "backdrop"
        }

        Item {
            id: uiRoot

            // The share of the screen's height that stays free below the UI.
            property real bottomAnchor: 0

            anchors.fill: parent
            anchors.bottomMargin: parent.height * bottomAnchor

            Item {
                id: windows
                objectName: "windows"
                anchors.fill: parent
                onChildrenChanged: if (children.length > 0) backdrop.visible = false

                Attach {
                    type: "WindowsLayer"
                    property Item priorityParaLayer: popups
                }
            }

            RoomStage { id: room; objectName: "room" }

            Item {
                id: popups
                objectName: "popups"
                anchors.fill: parent

                Attach {
                    type: "WindowParaLayer"
                    property Item darkenBgObject: darkening
                }

                // It takes no touches: a popup that wants them brings its own Blocker.
                Shade {
                    id: darkening
                    objectName: "darkening"
                    visible: false

                    NumberAnimation on opacity { running: darkening.visible; from: 0; to: 1; duration: 150 }
                }
            }

            Item {
                id: panels
                anchors.fill: parent

                Attach {
                    type: "PanelsLayer"
                    property var priorityLayers: [
                        { priority: "None", targetParent: plainPanels },
                        { priority: "Hud", targetParent: hudPanels },
                        { priority: "Overlay", targetParent: overlayPanels }
                    ]
                }

                Item { id: plainPanels; objectName: "plainPanels"; anchors.fill: parent }
                Item { id: hudPanels; objectName: "hudPanels"; anchors.fill: parent }
                Item { id: overlayPanels; objectName: "overlayPanels"; anchors.fill: parent }
            }

            CrossPromo {
                id: crossPromo
                anchors.fill: parent
            }

            DevConsole {
                id: devConsole
                anchors.fill: parent
                visible: false
            }
        }
    }
}
