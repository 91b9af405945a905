import QtQuick

// A grid sized for PatternCards: two columns on a phone, three on a tablet. Attach a LobbyPageItem, or a page derived
// from it, and give it `property Item grid` and `property int topOffset`.
RecyclingGrid {
    cellWidth: width > 1200 ? 420 : 472
    cellHeight: cellWidth + 2 * Theme.edge
}
