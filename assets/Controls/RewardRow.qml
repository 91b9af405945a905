import QtQuick
import Stitchery.Engine

// Three reward cells that start hidden. Hand cells and Icons.rewards to a view, which fills them with ShowRewards.
Row {
    id: row

    property real cellSize: 220
    property color cellColor: Theme.white
    // Whether the cells pop in one after another.
    property bool pops: false
    readonly property list<Item> cells: [first, second, third]

    component Cell: RewardCard {
        id: cell

        property int place

        objectName: "reward"
        visible: false
        size: row.cellSize
        color: row.cellColor
        popDelay: row.pops ? Theme.openTime + place * 140 : -1

        Attach { type: "LevelUpRewardView"; property Item icon: cell.picture; property Item amountText: cell.label }
    }

    spacing: cellSize * 0.12

    Cell { id: first; place: 0 }
    Cell { id: second; place: 1 }
    Cell { id: third; place: 2 }
}
