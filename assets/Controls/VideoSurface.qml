import QtQuick

// Shows a video from its beginning while playing is true. The player exists only then, because making one is slow.
Loader {
    id: surface

    property string address
    property bool playing: false
    // The last reason why the video could not be played.
    property string error

    signal ended()
    signal failed()

    active: playing
    source: Qt.resolvedUrl("Video/Playback.qml")

    onLoaded: {
        item.ended.connect(ended)
        item.failed.connect(reason => {
            error = reason
            failed()
        })
        item.start(address)
    }
}
