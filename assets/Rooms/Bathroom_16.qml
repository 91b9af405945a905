import QtQuick
import "Kit"
import "Kit/Bathing.mjs" as Bathing
import "Kit/Decor.mjs" as Decor
import "Kit/Hangings.mjs" as Hangings
import "Kit/Hue.mjs" as Hue
import "Kit/Motifs.mjs" as Motifs
import "Kit/Nature.mjs" as Nature
import "Kit/Shell.mjs" as Shell

Room {
    title: qsTrId("room_bathroom")
    wallTint: "#bfeaf2"; dadoTint: "#3fb8c9"; floorTint: "#79bfe6"; rimTint: "#3aa5c4"
    wallpaper: Shell.waves
    dado: Shell.tiles
    flooring: Shell.mosaic
    window { at: [74, 0, 45]; motif: Motifs.sea }

    Piece { id: tub; art: Bathing.bathtub; at: [64, 18, 0]; size: 1.25; tint: Hue.pink }
    Piece { art: Bathing.washstand; at: [10, 52, 0]; turned: true; size: 1.15; tint: Hue.coral }
    Piece { art: Bathing.toilet; at: [13, 86, 0]; turned: true; size: 1.15; tint: Hue.yellow }
    Piece { id: washer; art: Bathing.washer; at: [13, 11, 0]; size: 1.15 }
    Piece { art: Bathing.shower; base: tub; at: [-18, -17.5, 28] }
    Piece { art: Hangings.mirror; at: [0, 52, 48]; tint: Hue.gold }
    Piece { art: Decor.roundRug; at: [58, 60, 0]; flat: true; tint: Hue.violet; accent: Hue.lilac; motif: Motifs.star }
    Piece { art: Bathing.towelRail; at: [0, 26, 54] }
    Piece { art: Bathing.laundryBasket; at: [50, 91, 0]; size: 1.1 }
    Piece { art: Hangings.jarShelf; at: [0, 85, 47]; tint: Hue.white }
    Piece { art: Nature.plant; at: [93, 58, 0]; size: 0.9; tint: Hue.yellow }
    Piece { art: Bathing.towels; base: washer; at: [0, 0, 26.5]; size: 1.1 }
    Piece { art: Decor.slippers; at: [87, 86, 0]; size: 1.2; tint: Hue.rose }
    Piece { art: Bathing.foam; base: tub; at: [-13, 1, 21]; size: 1.25 }
    Piece { art: Bathing.duck; base: tub; at: [11, 2, 21.5]; size: 1.3 }
    Item { scale: 0 }
}
