import QtQuick
import Stitchery.Engine

Item {
    id: audio

    // The ids are those of AudioId.
    Attach {
        type: "AudioCatalog"
        property var musicList: [
            { id: 0, clip: "content/sounds/lobby.wav" }
        ]
        property var soundsList: [
            { id: 6, clip: "content/sounds/click.wav" },
            { id: 8, clip: "content/sounds/complete.wav" }
        ]
    }
    Attach {
        type: "AudioManager"
        property Item audioCatalog: audio
    }
}
