import QtQuick
import Stitchery.Engine

// A square Picture: Emoji { source: Icons.coin; size: 64 }
Picture {
    property real size: 96

    implicitWidth: size
    implicitHeight: size
}
