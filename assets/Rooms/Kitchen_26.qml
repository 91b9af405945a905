import QtQuick
import "Kit"
import "Kit/Cooking.mjs" as Cooking
import "Kit/Decor.mjs" as Decor
import "Kit/Hangings.mjs" as Hangings
import "Kit/Hue.mjs" as Hue
import "Kit/Motifs.mjs" as Motifs
import "Kit/Nature.mjs" as Nature
import "Kit/Seating.mjs" as Seating
import "Kit/Shell.mjs" as Shell
import "Kit/Storage.mjs" as Storage

Room {
    title: qsTrId("room_kitchen")
    wallTint: "#ffe39a"; dadoTint: "#ffc9a8"; floorTint: "#f59a86"; rimTint: "#f2994a"
    wallpaper: Shell.dots
    dado: Shell.tiles
    flooring: Shell.chequers
    window { at: [55, 0, 45]; motif: Motifs.meadow }

    Piece { id: fridge; art: Cooking.fridge; at: [11, 9, 0]; tint: Hue.rose }
    Piece { id: stove; art: Cooking.stove; at: [8, 62, 0]; turned: true; tint: Hue.white }
    Piece { art: Cooking.sink; at: [55, 8, 0]; span: 28; tint: Hue.teal }
    Piece { id: shortCounter; art: Cooking.counter; at: [31, 8, 0]; span: 20; tint: Hue.teal }
    Piece { id: longCounter; art: Cooking.counter; at: [84, 8, 0]; span: 30; tint: Hue.teal }
    Piece { id: table; art: Storage.roundTable; at: [70, 68, 0]; tint: Hue.white; accent: Hue.rose }
    Piece { art: Seating.chair; at: [72, 47, 0]; tint: Hue.yellow; accent: Hue.teal }
    Piece { art: Seating.chair; at: [49, 72, 0]; turned: true; tint: Hue.yellow; accent: Hue.teal }
    Piece { id: farCounter; art: Cooking.counter; at: [8, 42, 0]; turned: true; span: 20; tint: Hue.teal }
    Piece { id: nearCounter; art: Cooking.counter; at: [8, 85, 0]; turned: true; span: 26; tint: Hue.teal }
    Piece { art: Cooking.wallCupboard; at: [89, 0, 44]; span: 20; tint: Hue.mint }
    Piece { art: Cooking.hood; at: [0, 62, 44]; tint: Hue.coral }
    Piece { art: Decor.rug; at: [38, 30, 0]; flat: true; size: 0.55; span: 62; tint: Hue.blue; accent: Hue.cream }
    Piece { art: Hangings.valance; at: [55, 0, 45]; tint: Hue.rose }
    Piece { art: Cooking.microwave; base: longCounter; at: [6, 0, 21]; tint: Hue.coral }
    Piece { art: Hangings.jarShelf; at: [0, 87, 46]; tint: Hue.oak }
    Piece { art: Cooking.stockpot; base: stove; at: [2, 3, 21]; tint: Hue.red }
    Piece { art: Cooking.utensils; at: [0, 38, 52] }
    Piece { art: Decor.teapot; base: farCounter; at: [1, 0, 21]; size: 1.1; tint: Hue.violet }
    Piece { art: Cooking.toaster; base: shortCounter; at: [1, 0, 21]; tint: Hue.blue }
    Piece { art: Hangings.clock; at: [30, 0, 51]; tint: Hue.teal }
    Piece { art: Cooking.fruitBowl; base: nearCounter; at: [1, 2, 21]; size: 1.15; tint: Hue.blue }
    Piece { art: Nature.plant; base: fridge; at: [0, 0, 45]; size: 0.55; tint: Hue.white }
    Piece { art: Cooking.cake; base: table; at: [0, 0, 20]; size: 1.25 }
    Piece { art: Nature.sittingCat; at: [52, 93, 0]; tint: Hue.slate }
    Item { scale: 0 }
}
