import QtQuick
import "Kit"
import "Kit/Decor.mjs" as Decor
import "Kit/Hangings.mjs" as Hangings
import "Kit/Hue.mjs" as Hue
import "Kit/Motifs.mjs" as Motifs
import "Kit/Nature.mjs" as Nature
import "Kit/Seating.mjs" as Seating
import "Kit/Shell.mjs" as Shell
import "Kit/Storage.mjs" as Storage

Room {
    title: qsTrId("room_bedroom")
    wallTint: "#d9c8f7"; dadoTint: "#b49ceb"; floorTint: "#e3a970"; rimTint: "#8f72dd"
    wallpaper: Shell.stripes
    window { at: [0, 54, 43]; motif: Motifs.night }

    Piece { id: bed; art: Seating.bed; at: [56, 25, 0]; span: 36; tint: Hue.oak }
    Piece { id: wardrobe; art: Storage.wardrobe; at: [8, 15, 0]; turned: true; tint: Hue.cream; accent: Hue.pink }
    Piece { art: Seating.quilt; base: bed; at: [0, 0, 13]; span: 36; tint: Hue.rose; accent: Hue.pink; motif: Motifs.heart }
    Piece { art: Seating.pillows; base: bed; at: [0, -15, 12]; span: 36; tint: Hue.lilac }
    Piece { art: Decor.roundRug; at: [56, 74, 0]; flat: true; tint: Hue.teal; accent: Hue.mint; motif: Motifs.flower }
    Piece { id: farTable; art: Storage.drawers; at: [29, 7, 0]; span: 13; tint: Hue.cream; accent: Hue.mint }
    Piece { id: nearTable; art: Storage.drawers; at: [84, 7, 0]; span: 13; tint: Hue.cream; accent: Hue.mint }
    Piece { id: dresser; art: Storage.drawers; at: [7, 52, 0]; turned: true; span: 28; tint: Hue.oak; accent: Hue.birch }
    Piece { art: Hangings.curtains; at: [0, 54, 43]; tint: Hue.rose }
    Piece { id: vanity; art: Storage.desk; at: [9, 85, 0]; turned: true; span: 25; tint: Hue.white; accent: Hue.pink }
    Piece { art: Hangings.mirror; at: [0, 87, 40]; tint: Hue.gold }
    Piece { art: Seating.stool; at: [23, 78, 0]; tint: Hue.rose }
    Piece { id: armchair; art: Seating.sofa; at: [88, 60, 0]; span: 22; tint: Hue.yellow }
    Piece { id: bench; art: Seating.bench; at: [54, 56, 0]; tint: Hue.violet }
    Piece { art: Decor.tableLamp; base: farTable; at: [0, 0, 16]; tint: Hue.teal }
    Piece { art: Hangings.picture; at: [42, 0, 45]; tint: Hue.oak; motif: Motifs.mountains }
    Piece { art: Hangings.hoop; at: [61, 0, 45] }
    Piece { art: Nature.plant; at: [46, 94, 0]; size: 0.65; tint: Hue.coral }
    Piece { art: Decor.alarmClock; base: nearTable; at: [0, 0, 16]; tint: Hue.rose }
    Piece { art: Hangings.bookShelf; at: [87, 0, 40]; tint: Hue.white }
    Piece { art: Storage.hatBoxes; base: wardrobe; at: [0, 0, 47]; turned: true }
    Piece { art: Nature.vase; base: dresser; at: [1, -7, 16]; tint: Hue.blue; accent: Hue.yellow }
    Piece { art: Decor.perfumes; base: vanity; at: [0, 2, 20]; turned: true; size: 1.15 }
    Piece { art: Seating.cushion; base: armchair; at: [-1, -1, 11]; tint: Hue.violet; motif: Motifs.star }
    Piece { art: Decor.books; base: bench; at: [-5, 0, 10] }
    Piece { art: Decor.candles; base: dresser; at: [1, 6, 16]; turned: true }
    Piece { art: Decor.slippers; at: [82, 30, 0]; tint: Hue.rose }
    Piece { art: Decor.yarnBasket; at: [88, 88, 0] }
    Piece { art: Hangings.fairyLights; at: [60, 0, 62]; span: 70 }
    Piece { art: Nature.sleepingCat; base: bed; at: [4, 9, 14]; size: 1.15; tint: Hue.orange }
    Item { scale: 0 }
}
