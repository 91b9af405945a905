import QtMultimedia
import QtQuick

// The inside of a VideoSurface, in a file of its own so that the multimedia module loads only when it is needed.
VideoOutput {
    id: output

    signal ended()
    signal failed(string reason)

    function start(address) {
        player.source = address
        player.play()
    }

    MediaPlayer {
        id: player
        videoOutput: output
        audioOutput: AudioOutput {}

        // Later, because whoever listens may destroy the player, which is still in the middle of its own work.
        onMediaStatusChanged: if (mediaStatus === MediaPlayer.EndOfMedia) Qt.callLater(output.ended)
        onErrorOccurred: (error, reason) => Qt.callLater(output.failed, reason)
    }
}
