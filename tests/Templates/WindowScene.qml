import QtQuick
import Stitchery.Engine
import "../../assets/Controls"

// The layers of the main scene without the game on them. Overlay panels have no container here.
Item {
    anchors.fill: parent

    Attach { type: "WindowContainer"; property Item contentRoot: canvas }

    WorldCamera { id: camera; anchors.fill: parent }

    UiCanvas {
        id: canvas

        Attach { type: "AppReviewComponent" }
        Attach {
            type: "ContentRoot"
            property Item mainCamera: camera
            property Item uiRaycaster: canvas
            property Item uiScaler: canvas
            property Item rootRect: windows
            property Item windowsLayer: windows
            property Item panelsLayer: panels
            property Item appReviewComponent: canvas
        }

        Item {
            id: windows
            objectName: "windows"
            anchors.fill: parent
            Attach { type: "WindowsLayer"; property Item priorityParaLayer: popups }
        }
        Item {
            id: popups
            objectName: "popups"
            anchors.fill: parent
            Attach { type: "WindowParaLayer"; property Item darkenBgObject: darkening }
            Item { id: darkening; objectName: "darkening"; visible: false }
        }
        Item {
            id: panels
            objectName: "panels"
            anchors.fill: parent
            Attach { type: "PanelsLayer"; property var priorityLayers: [{ priority: "Hud", targetParent: hud }] }
            Item { id: hud; objectName: "hud"; anchors.fill: parent }
        }
    }
}
