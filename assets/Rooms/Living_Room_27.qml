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
    title: qsTrId("room_living_room")
    wallTint: "#b5e6cf"; dadoTint: "#fff0d6"; floorTint: "#cf8f58"; rimTint: "#3fae8c"
    wallpaper: Shell.sprigs
    flooring: Shell.parquet
    window { at: [0, 50, 44]; motif: Motifs.meadow }

    Piece { id: sofa; art: Seating.sofa; at: [13, 52, 0]; turned: true; span: 48; tint: Hue.coral }
    Piece { id: fireplace; art: Decor.fireplace; at: [47, 5, 0]; tint: "#d9705c" }
    Piece { art: Decor.rug; at: [48, 54, 0]; turned: true; flat: true; span: 56; tint: Hue.violet; accent: Hue.yellow }
    Piece { id: bookcase; art: Storage.bookcase; at: [14, 6, 0]; span: 46; tint: Hue.oak }
    Piece { id: table; art: Storage.coffeeTable; at: [46, 54, 0]; turned: true; tint: Hue.oak }
    Piece { id: stand; art: Storage.drawers; at: [83, 7, 0]; span: 30; tint: Hue.white; accent: Hue.teal }
    Piece { art: Decor.television; base: stand; at: [0, 0, 16]; motif: Motifs.sea }
    Piece { id: armchair; art: Seating.sofa; at: [85, 46, 0]; span: 23; tint: Hue.teal }
    Piece { art: Hangings.curtains; at: [0, 50, 44]; tint: Hue.orange }
    Piece { art: Decor.floorLamp; at: [9, 22, 0]; tint: Hue.yellow }
    Piece { art: Hangings.picture; at: [47, 0, 49]; size: 1.2; tint: Hue.gold; motif: Motifs.mountains }
    Piece { id: sideboard; art: Storage.drawers; at: [7, 89, 0]; turned: true; span: 20; tint: Hue.walnut; accent: Hue.oak }
    Piece { art: Decor.aquarium; base: sideboard; at: [0, 0, 16]; turned: true; size: 0.95 }
    Piece { art: Seating.cushion; base: sofa; at: [0, -13, 11]; turned: true; tint: Hue.teal; motif: Motifs.flower }
    Piece { art: Seating.cushion; base: sofa; at: [0, 9, 11]; turned: true; tint: Hue.violet; motif: Motifs.heart }
    Piece { art: Nature.plant; base: bookcase; at: [0, 0, 46.4]; size: 0.55; tint: Hue.rose }
    Piece { art: Hangings.clock; at: [84, 0, 51]; tint: Hue.coral }
    Piece { art: Seating.pouf; at: [40, 89, 0]; tint: Hue.yellow }
    Piece { id: sideTable; art: Storage.roundTable; at: [93, 80, 0]; size: 0.48; tint: Hue.cream; accent: Hue.rose }
    Piece { art: Decor.gramophone; base: sideTable; at: [0, 0, 9.6]; size: 0.9 }
    Piece { art: Decor.teaSet; base: table; at: [0, 0, 10]; turned: true; tint: Hue.rose }
    Piece { art: Decor.candles; base: fireplace; at: [-10, 2, 28]; size: 0.9 }
    Piece { art: Nature.vase; base: fireplace; at: [13, 1, 28]; tint: Hue.blue; accent: Hue.rose }
    Piece { art: Hangings.hoop; at: [0, 85, 49] }
    Piece { id: dogBed; art: Nature.dogBed; at: [68, 88, 0]; tint: Hue.rose }
    Piece { art: Nature.dog; base: dogBed; at: [1, 1, 3] }
    Item { scale: 0 }
}
