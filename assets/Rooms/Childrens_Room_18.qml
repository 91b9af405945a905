import QtQuick
import "Kit"
import "Kit/Decor.mjs" as Decor
import "Kit/Hangings.mjs" as Hangings
import "Kit/Hue.mjs" as Hue
import "Kit/Motifs.mjs" as Motifs
import "Kit/Seating.mjs" as Seating
import "Kit/Shell.mjs" as Shell
import "Kit/Storage.mjs" as Storage
import "Kit/Toys.mjs" as Toys

Room {
    title: qsTrId("room_childrens_room")
    wallTint: "#ffcfd8"; dadoTint: "#8fd0f5"; floorTint: "#efc48c"; rimTint: "#f2809a"
    wallpaper: Shell.stars
    window { at: [54, 0, 43]; motif: Motifs.rainbow }

    Piece { id: bed; art: Seating.bed; at: [25, 74, 0]; turned: true; span: 27; tint: Hue.teal }
    Piece { art: Seating.quilt; base: bed; at: [0, 0, 13]; turned: true; span: 27; tint: Hue.blue; accent: Hue.yellow; motif: Motifs.star }
    Piece { art: Seating.pillows; base: bed; at: [-15, 0, 12]; turned: true; span: 27; tint: Hue.pink }
    Piece { art: Decor.roundRug; at: [68, 58, 0]; flat: true; size: 1.15; tint: Hue.green; accent: Hue.lime; motif: Motifs.flower }
    Piece { art: Toys.tent; at: [18, 17, 0]; size: 1.15; tint: Hue.yellow; accent: Hue.rose }
    Piece { id: shelves; art: Storage.bookcase; at: [86, 6, 0]; span: 24; tint: Hue.lilac }
    Piece { art: Toys.toyChest; at: [55, 9, 0]; tint: Hue.coral }
    Piece { art: Hangings.curtains; at: [54, 0, 43]; tint: Hue.violet }
    Piece { art: Toys.rockingHorse; at: [86, 44, 0]; size: 1.1; tint: Hue.rose }
    Piece { art: Hangings.bunting; at: [0, 54, 62]; span: 84 }
    Piece { art: Toys.train; at: [72, 88, 0]; size: 1.15 }
    Piece { art: Hangings.picture; at: [0, 78, 41]; tint: Hue.yellow; motif: Motifs.bloom }
    Piece { art: Toys.blocks; at: [54, 42, 0]; size: 1.2 }
    Piece { art: Toys.rocket; base: shelves; at: [2, 0, 24.4]; size: 1.15 }
    Piece { art: Toys.beachBall; at: [92, 76, 0]; size: 1.1 }
    Piece { art: Toys.balloons; at: [6, 49, 0] }
    Piece { art: Toys.teddy; base: bed; at: [10, 4, 13.5]; size: 1.1 }
    Item { scale: 0 }
}
