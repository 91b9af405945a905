import QtQuick
import Stitchery.Engine

Item {
    Attach { type: "TextureCach" }
}
