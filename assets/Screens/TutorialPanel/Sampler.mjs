// The little pattern that all the slides work on.

export const berry = 1
export const leaf = 2
export const seed = 3
export const sky = 4

// By colour number, which counts from 1.
export const threads = ["", "#ee4266", "#35b98a", "#ffd45e", "#bfe6fb"]
// How each colour looks in the grey preview of an unstitched pattern.
export const greys = ["", "#b4aebc", "#cdc8d3", "#e9e6ec", "#f8f6fa"]

const rows = [
    "...............",
    ".......l.......",
    "...ll..l..ll...",
    "....lllllll....",
    "..bblllllllbb..",
    ".bbbblblblbbbb.",
    ".bbsbbbbbbbsbb.",
    ".bbbbbsbbbbbbb.",
    ".bbbbbbbbsbbbb.",
    "..bsbbbbbbbbb..",
    "..bbbbsbbbsbb..",
    "...bbbbbbbbb...",
    ".....bbbsb.....",
    "......bbb......",
    "...............",
]

export const side = rows.length

export function numberAt(column, row) {
    return { b: berry, l: leaf, s: seed, ".": sky }[rows[row][column]]
}
