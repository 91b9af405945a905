import * as Hue from "Hue.mjs";
import * as Motifs from "Motifs.mjs";

// Things to sit and lie on.

export function bed(p, { tint, span }) {
    p.shadow(span, 48).legs(span - 3, 45, 5, tint, 3);
    for (const [y, hue] of [[-24, Hue.dark(tint)], [-23, Hue.dark(tint)], [-22, tint]])
        p.front(y).rect(0, 17, span + 2, 26, hue, 7);
    p.front(-22).rect(0, 18, span - 3, 19, Hue.light(tint), 5);
    Motifs.heart(p.front(-22).at(0, 24.5, 1.8), tint);
    p.box(0, 1, 4, span, 46, 4, tint, 1).cushion(0, 1, 8, span - 2, 44, 5, Hue.white);
}

// Patchwork for a bed of the same span, placed on its mattress.
export function quilt(p, { tint, accent, span, motif }) {
    const columns = Math.round(span / 9), side = span / columns;
    p.cushion(0, 8, -6, span + 1, 33, 7, tint);
    for (let column = 0; column < columns; ++column) {
        for (let row = 0; row < 3; ++row) {
            const patch = p.top(0.2).at((column + 0.5) * side - span / 2, 2 + row * 8.8, 1, 180);
            if ((column + row) % 2)
                patch.rect(0, 0, side - 0.6, 8.2, accent, 1);
            else
                motif(patch.at(0, 0, 2.6), Hue.white);
        }
    }
    p.cushion(0, -6, -1, span + 1, 5, 2.6, Hue.cream);
}

export function pillows(p, { tint, span }) {
    for (const x of span > 30 ? [-8, 8] : [0]) {
        p.cushion(x, 0, 0, 14, 9, 4, tint);
        p.top(3.1).line(`M${x - 4} -3L${x - 4} 3M${x} -3L${x} 3M${x + 4} -3L${x + 4} 3`, 1, Hue.white);
    }
}

export function cushion(p, { tint, motif }) {
    const outline = "M-5 0Q0 -1 5 0Q6 4.5 5 9Q0 10 -5 9Q-6 4.5 -5 0Z";
    p.front(-1.4).shape(outline, Hue.dark(tint));
    p.front(0).shape(outline, tint);
    motif(p.front(0.2).at(0, 4.5, 2.7), Hue.white);
}

// A short span makes an armchair.
export function sofa(p, { tint, span }) {
    const seats = Math.max(1, Math.round((span - 9) / 14)), width = (span - 9) / seats;
    p.shadow(span, 19).legs(span - 5, 15, 4, Hue.walnut).cushion(0, -7.5, 3, span - 2, 4, 19, Hue.dark(tint, 0.08));
    p.cushion(2.4 - span / 2, 0.5, 3, 4.6, 18, 13, tint).cushion(1.5, 2, 3, span - 8, 15, 5, Hue.dark(tint, 0.1));
    for (let seat = 0; seat < seats; ++seat) {
        const x = (seat + 0.5) * width - (span - 9) / 2;
        p.cushion(x, -5, 10, width - 0.6, 4, 13, Hue.light(tint, 0.12))
            .cushion(x, 3.6, 7, width - 0.6, 13, 4.4, Hue.light(tint, 0.2));
        p.front(-3).dot(x, 17, 0.6, Hue.dark(tint));
    }
    p.cushion(span / 2 - 2.4, 0.5, 3, 4.6, 18, 13, tint);
}

export function chair(p, { tint, accent }) {
    p.shadow(11, 10).legs(9, 9, 10, tint, 1.7).box(0, 0, 9.5, 12, 12, 1.6, tint, 2);
    for (const x of [-4.6, -1.5, 1.5, 4.6])
        p.rod([[x, -5, 11], [x, -5, 22]], 1.1, Hue.dark(tint, 0.12));
    p.box(0, -5, 21, 12, 1.6, 4, tint).cushion(0, 0.8, 11, 9.5, 9, 2.4, accent);
}

// Seen from behind, since it faces a desk.
export function swivelChair(p, { tint }) {
    p.shadow(14);
    for (const [x, y] of [[-6, -3], [2, -7], [-5, 5], [7, 0], [3, 6]])
        p.ball(x, y, 1, 1.1, Hue.ink).rod([[x, y, 2], [0, 0, 3.5]], 1.2, Hue.slate);
    p.cylinder(0, 0, 3, 1, 7, Hue.steel).cushion(0, 0, 9, 13, 12, 3.6, tint);
    for (const x of [-7, 7])
        p.rod([[x, -3, 11], [x, -3, 16], [x, 5, 16]], 1.2, Hue.slate);
    p.front(5).rect(0, 20, 13, 14, Hue.light(tint), 4);
    p.front(6.6).rect(0, 20, 13, 14, tint, 4).rect(0, 14, 2.4, 10, Hue.slate, 1).dot(0, 19, 2, Hue.slate);
}

export function stool(p, { tint }) {
    p.shadow(10).legs(6, 6, 8, Hue.oak, 1.7).cylinder(0, 0, 7.5, 5.4, 3, tint);
    Motifs.flower(p.top(10.5).at(0, 0, 2.6), Hue.white);
}

export function pouf(p, { tint }) {
    p.shadow(14);
    const body = p.upright().rect(0, 4.5, 17, 14, Hue.dark(tint, 0.12), 6.5).oval(0, 7.5, 7.8, 4.4, tint);
    body.both(half => half.line("M0 7.5Q4 6 3 -2M0 7.5Q8.5 8 7 1M0 7.5Q3 11 5 10.6", 0.35, Hue.dark(tint)))
        .oval(0, 7.5, 1.2, 0.8, Hue.cream);
}

export function bench(p, { tint }) {
    p.shadow(28, 10).legs(24, 7, 7, Hue.gold, 1.7).cushion(0, 0, 6, 28, 10, 4.6, tint);
    for (let x = -9; x <= 9; x += 6)
        p.top(9.6).dot(x, 0, 0.7, Hue.dark(tint));
}
