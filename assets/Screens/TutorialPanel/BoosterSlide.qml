import QtQuick
import "../../Controls"
import "Sampler.mjs" as Sampler

// Each booster is chosen first, and then goes off at the next cell that is tapped.
Slide {
    id: slide

    readonly property real blast: 1.2
    readonly property point blastCell: Qt.point(5, 6)
    readonly property real spell: 2.9
    readonly property point spellCell: Qt.point(9, 7)

    duration: 5.4

    MiniField {
        id: field
        height: tools.y
        time: slide.time
        zoom: 96
        centre: Qt.point(7, 6)
        selected: Sampler.berry
        stitchedAt: (column, row, number) => {
            const fromBlast = Math.hypot(column - slide.blastCell.x, row - slide.blastCell.y)
            const fromSpell = Math.hypot(column - slide.spellCell.x, row - slide.spellCell.y)
            return fromBlast <= 2.5 ? slide.blast + 0.08 * fromBlast
                                    : number === Sampler.berry ? slide.spell + 0.08 * fromSpell : Infinity
        }
    }

    component Burst: Emoji {
        property point place
        property real progress

        x: place.x - size / 2
        y: place.y - size / 2
        size: 420
        scale: progress
        opacity: Math.min(1, 3 * (1 - progress))
    }

    Burst { source: "💥"; place: field.at(slide.blastCell.x, slide.blastCell.y); progress: slide.ramp(slide.blast, slide.blast + 0.6) }
    Burst { source: "✨"; place: field.at(slide.spellCell.x, slide.spellCell.y); progress: slide.ramp(slide.spell, slide.spell + 0.8) }

    MiniTools { id: tools; armed: slide.during(0.5, slide.blast) ? Icons.bomb : slide.during(2.2, slide.spell) ? Icons.wand : "" }

    Pointer {
        readonly property point bombed: field.at(slide.blastCell.x, slide.blastCell.y)
        readonly property point charmed: field.at(slide.spellCell.x, slide.spellCell.y)

        down: slide.tapping([0.5, slide.blast, 2.2, slide.spell])
        place: slide.along([[0, Qt.point(420, 520)], [0.5, tools.toolAt(Icons.bomb)], [0.75, tools.toolAt(Icons.bomb)],
                            [slide.blast, bombed], [1.6, bombed],
                            [2.2, tools.toolAt(Icons.wand)], [2.45, tools.toolAt(Icons.wand)],
                            [slide.spell, charmed], [3.3, charmed], [3.9, Qt.point(760, 900)]])
    }
}
