import * as Hue from "Hue.mjs";

// Cupboards, shelves and tables. Unless told otherwise their tops are 20 high.

// A door or a drawer, with its knob that far from its centre.
export function door(face, u, v, width, height, hue, knobU = 0, knobV = 0) {
    face.rect(u, v - 0.3, width + 0.4, height + 0.4, Hue.shadow, 1).rect(u, v, width, height, hue, 0.8)
        .dot(u + knobU, v + knobV - 0.3, 0.9, Hue.shadow).dot(u + knobU, v + knobV, 0.8, Hue.gold);
}

export function wardrobe(p, { tint, accent }) {
    p.shadow(27, 14).legs(23, 10, 3, tint, 3).box(0, 0, 3, 27, 14, 42, tint).box(0, 0, 45, 29, 16, 2, tint);
    door(p.front(7), 0, 7.5, 23, 6, accent);
    p.front(7).both(half => {
        door(half, 6, 27.5, 11, 31, accent, -3.8, -3);
        half.rect(6.6, 34, 6, 13, Hue.sky, 3).line("M5.2 33L8 37", 0.7, Hue.white).rect(6.6, 18.5, 6, 8, Hue.shine, 1);
    });
}

// A chest of drawers, 16 high, which a short span turns into a bedside table.
export function drawers(p, { tint, accent, span }) {
    const columns = Math.round(span / 13), width = (span - 2) / columns;
    p.shadow(span, 12, 2).legs(span - 3, 9, 4, Hue.walnut).box(0, 0, 3, span, 12, 12, tint)
        .box(0, 0, 14.6, span + 1.4, 13.4, 1.4, tint);
    for (let column = 0; column < columns; ++column) {
        for (const v of [6.2, 11.4])
            door(p.front(6), (column + 0.5) * width - span / 2 + 1, v, width - 1.2, 4.2, accent);
    }
}

export function spines(face, from, to, v, seed) {
    for (let u = from, i = seed; u + 2.4 <= to; u += 2.6, ++i) {
        const height = 6 + i * 5 % 3 * 0.9;
        face.rect(u + 1.2, v + height / 2, 2.3, height, Hue.nth(i), 0.3)
            .rect(u + 1.2, v + height - 1.6, 1.4, 0.7, Hue.cream);
    }
}

// The span is its height: a shelf for every 11.
export function bookcase(p, { tint, span }) {
    p.shadow(24, 10).box(0, 0, 0, 24, 10, span, tint).box(0, 0, span - 1, 25.4, 11.4, 1.4, tint);
    for (let shelf = 0; shelf < Math.floor(span / 11); ++shelf) {
        const v = 2 + shelf * 10.8, face = p.front(5), gap = shelf % 2 ? -7.5 : 7.5;
        face.rect(0, v + 4.6, 21, 9.2, Hue.dark(tint, 0.55), 0.5);
        spines(face, gap > 0 ? -10 : -3, gap > 0 ? 4 : 10.5, v, shelf * 3 + span);
        face.rect(gap, v + 2.2, 4.4, 4.4, shelf % 2 ? Hue.cream : Hue.pink, 1.6)
            .rect(gap, v + 4.8, 2.2, 1.6, Hue.gold, 0.4);
    }
}

export function desk(p, { tint, accent, span }) {
    const x = span / 2 - 6.5;
    p.shadow(span, 15).legs(span - 3, 12, 18.5, tint).box(x, 0, 3, 12, 14, 15.5, tint)
        .box(0, 0, 18.2, span + 1, 16, 1.8, tint, 1);
    for (const v of [6, 10.6, 15.2])
        door(p.front(7), x, v, 10, 3.8, accent);
}

// It is 10 high.
export function coffeeTable(p, { tint }) {
    p.shadow(26, 15, 6).legs(20, 10, 9, Hue.walnut).box(0, 0, 8.2, 28, 17, 1.8, tint, 6);
    p.top(10).rect(0, 0, 23, 12, Hue.light(tint, 0.4), 4);
}

export function roundTable(p, { tint, accent }) {
    p.shadow(24).legs(15, 15, 17, Hue.oak, 2.6).cylinder(0, 0, 17, 15.4, 3, tint, 15);
    const cloth = p.top(20).ring(0, 0, 13, 0.6, accent);
    for (let angle = 0; angle < 360; angle += 22.5)
        cloth.at(0, 0, 1, angle).dot(0, 10.8, 0.9, accent);
}

// It is 30 high.
export function filingCabinet(p, { tint }) {
    p.shadow(13, 13, 1).box(0, 0, 0, 13, 13, 30, tint);
    for (const v of [5.6, 15, 24.4])
        p.front(6.5).rect(0, v, 11, 8.4, Hue.light(tint), 0.8).rect(0, v + 1.6, 4.4, 2, Hue.white)
            .rect(0, v - 1.5, 6, 1, Hue.slate, 0.5);
}

export function hatBoxes(p) {
    p.cylinder(-5, 0, 0, 5, 5, Hue.rose).cylinder(-5, 0, 4, 5.4, 1.6, Hue.pink).cylinder(-5, 0, 5.6, 3.2, 4, Hue.yellow)
        .cylinder(-5, 0, 8.6, 3.6, 1.2, Hue.cream).box(6, 0, 0, 10, 9, 5, Hue.teal)
        .box(6, 0, 4, 10.8, 9.8, 1.6, Hue.mint);
    p.front(4.5).rect(6, 2, 4, 1.6, Hue.white, 0.4);
}

export function parcels(p) {
    p.shadow(14, 13);
    for (const [z, side] of [[0, 13], [9, 9]]) {
        p.box(0, 0, z, side, side, side * 0.7, Hue.oak);
        p.top(z + side * 0.7).rect(0, 0, side, 2.4, Hue.cream);
        p.front(side / 2).rect(-1, z + side * 0.35, 5, 3, Hue.white).rect(-1, z + side * 0.35, 3.4, 0.6, Hue.rose);
    }
}
