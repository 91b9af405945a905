import * as Hue from "Hue.mjs";
import * as Motifs from "Motifs.mjs";

const wallHeight = 66, dadoHeight = 24;

export function shell(p, room) {
    p.box(48.5, 48.5, -5, 103, 103, 5, room.rimTint, 0.8);
    p.box(48.5, -1.5, 0, 103, 3, wallHeight, room.rimTint).box(-1.5, 50, 0, 3, 100, wallHeight, room.rimTint);
    p.top(wallHeight).rect(48.5, -1.5, 102.6, 3, Hue.light(room.rimTint, 0.3))
        .rect(-1.5, 48.5, 3, 102.6, Hue.light(room.rimTint, 0.3));

    const floor = p.top(0).rect(50, 50, 100, 100, room.floorTint);
    room.flooring(floor, room.floorTint);
    for (const reach of [2, 4, 7])
        floor.shape(`M0 0L100 0L100 ${reach}L${reach} ${reach}L${reach} 100L0 100Z`, Qt.alpha(Hue.ink, 0.045));

    for (const wall of [p.front(0), p.side(0)]) {
        wall.rect(50, wallHeight / 2, 100, wallHeight, room.wallTint);
        room.wallpaper(wall, room.wallTint);
        wall.rect(50, dadoHeight / 2, 100, dadoHeight, room.dadoTint);
        room.dado(wall, room.dadoTint);
        wall.rect(50, dadoHeight - 1, 100, 1, Hue.shadow).rect(50, dadoHeight, 100, 1.6, Hue.white)
            .rect(50, 1.4, 100, 2.8, Hue.white).rect(50, wallHeight - 1, 100, 2, Hue.white);
    }
    p.side(0).rect(50, wallHeight / 2, 100, wallHeight, Qt.alpha(Hue.dark(room.rimTint), 0.17));
}

export function window(p, piece) {
    const floor = p.top(-piece.at[2]), wall = p.front(0);
    for (const [x, y] of [[-11, 12], [1, 12], [-9, 25], [3, 25]])
        floor.shape(`M${x} ${y}L${x + 10.5} ${y}L${x + 12.3} ${y + 11.5}L${x + 1.8} ${y + 11.5}Z`, Qt.alpha(Hue.cream, 0.35));
    wall.rect(0, -0.6, 29.5, 29.5, Hue.shadow, 1.5).rect(0, 0, 28, 28, Hue.white, 1);
    piece.motif(wall.at(0, 0, 1.2));
    wall.rect(0, 11.5, 24, 1, Hue.shadow).rect(0, 0, 1.1, 25, Hue.white).rect(0, 0, 25, 1, Hue.white);
    p.box(0, 1.5, -15, 31, 3, 1.5, Hue.white);
}

// Wallpapers.

export function stripes(wall, hue) {
    for (let u = 5; u < 100; u += 10)
        wall.rect(u, wallHeight / 2, 4.5, wallHeight, Hue.light(hue, 0.3));
}

function scatter(wall, draw) {
    for (let row = 0; row < 4; ++row) {
        for (let u = row % 2 ? 12 : 5; u < 98; u += 14)
            draw(wall.at(u, 30 + row * 9.6));
    }
}

export function dots(wall, hue) {
    scatter(wall, spot => spot.dot(0, 0, 1.2, Hue.light(hue, 0.65)));
}

export function sprigs(wall, hue) {
    scatter(wall, spot => spot.both(half => half.shape("M0 -2Q0 2 2.8 1.6Q3 -1 0 -2Z", Hue.light(hue, 0.45))));
}

export function stars(wall) {
    scatter(wall, spot => Motifs.star(spot.at(0, 0, 1.8), Hue.white));
}

export function waves(wall, hue) {
    scatter(wall, spot => spot.line("M-3 0Q-1.5 1.6 0 0Q1.5 -1.6 3 0", 0.7, Hue.light(hue, 0.7)));
}

export function bricks(wall, hue) {
    for (let row = 0; row < 10; ++row) {
        for (let u = row % 2 ? -5 : 0; u < 100; u += 10) {
            const from = Math.max(u, 0), to = Math.min(u + 10, 100);
            wall.rect((from + to) / 2, 26 + row * 4, to - from - 0.6, 3.4, Hue.light(hue, 0.15 + (u + 5 + row * row) % 7 * 0.04));
        }
    }
}

// Dados.

export function panels(wall, hue) {
    for (let u = 6.25; u < 100; u += 12.5)
        wall.rect(u, 12.8, 9.5, 15, Hue.dark(hue, 0.1), 0.8).rect(u, 12.4, 8.5, 14, Hue.light(hue, 0.14));
}

export function tiles(wall, hue) {
    for (let column = 0; column < 16; ++column) {
        for (let row = 0; row < 4; ++row)
            wall.rect(3.125 + column * 6.25, 5.3 + row * 5.2, 5.7, 4.7, Hue.light(hue, (column + row) % 2 ? 0.25 : 0.45));
    }
}

// Floorings.

export function planks(floor, hue) {
    for (let row = 0; row < 12; ++row) {
        for (let x = -(row * 13 % 34); x < 100; x += 34) {
            const from = Math.max(x, 0), to = Math.min(x + 34, 100);
            floor.rect((from + to) / 2, (row + 0.5) * 100 / 12, to - from - 0.4, 7.9, Hue.light(hue, 0.14 + (x + 34 + row) % 4 * 0.05));
        }
    }
}

function squares(floor, count, draw) {
    const side = 100 / count;
    for (let column = 0; column < count; ++column) {
        for (let row = 0; row < count; ++row)
            draw(floor.at((column + 0.5) * side, (row + 0.5) * side, side), (column + row) % 2 === 1);
    }
}

export function parquet(floor, hue) {
    squares(floor, 6, (square, odd) => {
        for (let slat = -1; slat <= 1; ++slat)
            square.at(0, 0, 1, odd ? 90 : 0)
                .rect(slat / 3, 0, 0.31, 0.975, Hue.light(hue, (odd ? 0.16 : 0.27) + slat * 0.03));
    });
}

export function chequers(floor, hue) {
    squares(floor, 8, (square, odd) => { square.rect(0, 0, 0.98, 0.98, Hue.light(hue, odd ? 0.08 : 0.88)); });
}

export function mosaic(floor, hue) {
    squares(floor, 7, square => square.shape("M-.3 -.48L.3 -.48L.48 -.3L.48 .3L.3 .48L-.3 .48L-.48 .3L-.48 -.3Z", Hue.light(hue, 0.85)));
}
