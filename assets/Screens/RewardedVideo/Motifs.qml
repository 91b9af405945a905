import QtQuick
import "../../Controls"

// What the video stitches. Each letter is a thread, and a dot is bare cloth.
QtObject {
    readonly property var threads: ({
        r: Theme.rose, g: Theme.green, y: Theme.gold, v: Theme.violet, k: Theme.ink,
        o: "#f58a3c", p: Theme.peach, b: "#5bb8ee"
    })

    readonly property var all: [
        ["......g......",
         "...gg.g.gg...",
         "..ggggggggg..",
         "..rrgggggrr..",
         ".rrrrrgrrrrr.",
         ".rryrrrrryrr.",
         ".rrrrryrrrrr.",
         ".rrryrrryrrr.",
         "..rrrrrrrrr..",
         "..rrrryrrrr..",
         "...rrrrrrr...",
         "....rrrrr....",
         ".....rrr....."],

        [".oo.......oo.",
         ".oko.....oko.",
         ".okoo...ooko.",
         ".ooooooooooo.",
         "ooooooooooooo",
         "oookoooookooo",
         "oookoooookooo",
         "pppoooooooppp",
         ".pppoooooppp.",
         "..pppoooppp..",
         "...pppkppp...",
         ".....ppp....."],

        ["....k...k....",
         ".vv..k.k..vv.",
         "vvvv..k..vvvv",
         "vyyvv.k.vvyyv",
         "vyyvvvkvvvyyv",
         ".vvvvvkvvvvv.",
         "..vvvvkvvvv..",
         "...bbbkbbb...",
         "..bbbbkbbbb..",
         ".bbrbbkbbrbb.",
         ".bbbb.k.bbbb.",
         "..bb.....bb.."],

        ["...r..r..r...",
         "...rr.r.rr...",
         "...rrrrrrr...",
         "...rrrrrrr...",
         "...rrrrrrr...",
         "....rrrrr....",
         ".....rrr.....",
         ".gg...g...gg.",
         ".ggg..g..ggg.",
         "..ggg.g.ggg..",
         "...ggggggg...",
         ".....ggg.....",
         "......g......"]
    ]
}
