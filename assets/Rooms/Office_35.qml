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
import "Kit/Working.mjs" as Working

Room {
    title: qsTrId("room_office")
    wallTint: "#e9a98c"; dadoTint: "#5577b8"; floorTint: "#b97c50"; rimTint: "#4a5fa5"
    wallpaper: Shell.bricks
    window { at: [0, 56, 45]; motif: Motifs.city }

    Piece { id: desk; art: Storage.desk; at: [54, 9, 0]; span: 48; tint: Hue.birch; accent: Hue.white }
    Piece { art: Seating.swivelChair; at: [46, 26, 0]; tint: Hue.rose }
    Piece { id: bookcase; art: Storage.bookcase; at: [14, 6, 0]; span: 46; tint: Hue.walnut }
    Piece { art: Decor.television; base: desk; at: [0, -3, 20]; size: 0.78; motif: Motifs.mountains }
    Piece { id: sofa; art: Seating.sofa; at: [11, 62, 0]; turned: true; span: 38; tint: Hue.green }
    Piece { art: Decor.rug; at: [50, 68, 0]; flat: true; span: 50; tint: Hue.blue; accent: Hue.cream }
    Piece { id: cabinet; art: Storage.filingCabinet; at: [92, 8, 0]; tint: Hue.teal }
    Piece { id: lowShelves; art: Storage.bookcase; at: [6, 29, 0]; turned: true; span: 24; tint: Hue.birch }
    Piece { id: table; art: Storage.coffeeTable; at: [40, 66, 0]; turned: true; tint: Hue.white }
    Piece { id: stand; art: Storage.drawers; at: [7, 91, 0]; turned: true; span: 16; tint: Hue.birch; accent: Hue.orange }
    Piece { art: Working.keyboard; base: desk; at: [2, 4.5, 20] }
    Piece { art: Working.deskLamp; base: desk; at: [-20, -1, 20]; tint: Hue.yellow }
    Piece { art: Hangings.blinds; at: [0, 56, 45]; tint: Hue.cream }
    Piece { art: Working.printer; base: stand; at: [0, 0, 16]; turned: true }
    Piece { art: Hangings.corkboard; at: [70, 0, 51] }
    Piece { art: Working.flipChart; at: [90, 40, 0]; size: 0.85 }
    Piece { id: armchair; art: Seating.sofa; at: [72, 62, 0]; span: 22; tint: Hue.orange }
    Piece { art: Hangings.bookShelf; at: [42, 0, 50]; tint: Hue.white }
    Piece { art: Working.waterCooler; at: [95, 65, 0]; size: 0.8 }
    Piece { art: Hangings.clock; at: [92, 0, 55]; tint: Hue.navy }
    Piece { art: Nature.plant; at: [42, 95, 0]; size: 0.65; tint: Hue.white }
    Piece { art: Working.laptop; base: table; at: [0, -5, 10]; turned: true; motif: Motifs.chart }
    Piece { art: Working.telephone; base: desk; at: [20, 0, 20]; tint: Hue.red }
    Piece { art: Working.globe; base: lowShelves; at: [0, 5, 24.4] }
    Piece { art: Working.wasteBin; at: [30, 31, 0]; tint: Hue.violet }
    Piece { art: Hangings.picture; at: [0, 86, 47]; tint: Hue.navy; motif: Motifs.sea }
    Piece { art: Storage.parcels; at: [92, 92, 0]; size: 0.85 }
    Piece { art: Nature.cactus; base: cabinet; at: [0, 0, 30]; tint: Hue.yellow }
    Piece { art: Seating.cushion; base: sofa; at: [0, -8, 11]; turned: true; tint: Hue.yellow; motif: Motifs.star }
    Piece { art: Working.briefcase; at: [66, 94, 0]; tint: Hue.red }
    Piece { art: Working.mug; base: table; at: [1, 8, 10]; size: 1.4; tint: Hue.rose }
    Piece { art: Hangings.picture; at: [0, 30, 51]; size: 0.8; tint: Hue.gold; motif: Motifs.diploma }
    Piece { art: Working.trophy; base: bookcase; at: [2, 0, 46.4]; size: 1.1 }
    Piece { art: Nature.sleepingCat; base: armchair; at: [-1, 4, 12]; size: 0.85; tint: Hue.steel }
    Item { scale: 0 }
}
