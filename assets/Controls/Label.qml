import QtQuick

// Given a width it wraps; with singleLine it shrinks to fit instead, down to a size that can still be read.
Text {
    property int size: Theme.bodyText
    property bool singleLine: false

    // Left to guess, a Text reads markup in a player's name and fetches the pictures it mentions.
    textFormat: Text.PlainText
    color: Theme.ink
    font { family: Theme.font; bold: true; pixelSize: size; hintingPreference: Font.PreferNoHinting }
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    lineHeight: singleLine ? 1 : 1.15
    wrapMode: singleLine ? Text.NoWrap : Text.Wrap
    fontSizeMode: singleLine ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Math.min(size, Math.max(22, size * 0.6))
    elide: singleLine ? Text.ElideRight : Text.ElideNone
}
