import * as Hue from "Hue.mjs";
import * as Motifs from "Motifs.mjs";
import { tap } from "Cooking.mjs";
import { basket } from "Decor.mjs";
import { door } from "Storage.mjs";

// Bathroom fittings.

// Its water is 17 high.
export function bathtub(p, { tint }) {
    p.shadow(46, 22, 10).legs(32, 15, 5, Hue.gold, 3.6);
    for (let layer = 0; layer < 4; ++layer)
        p.box(0, 0, 3 + layer, 40 + layer * 2, 17 + layer * 1.8, 1, Hue.dark(tint, 0.12), 10, 1);
    p.box(0, 0, 7, 47, 23.4, 9, tint, 11).box(0, 0, 15.4, 50, 26, 2, Hue.white, 12);
    p.top(17.4).rect(0, 0, 44, 20, Hue.steel, 10).rect(0.9, 1.2, 42, 17.6, "#74d3f0", 9)
        .line("M-6 3Q-3 1 0 3Q3 5 6 3", 0.6, Hue.white);
}

export function shower(p) {
    p.front(1).line("M-4 0L4 0", 1.6, Hue.gold).dot(-4.6, 0, 1.6, Hue.red).dot(4.6, 0, 1.6, Hue.blue);
    p.side(0).line("M1 0L1 26C1 34 12 34 12 28", 1.3, Hue.gold);
    for (const u of [-3, -1, 1, 3])
        p.upright(0, 12, 22)
            .line(`M${u} 0L${u * 1.2} -3M${u * 1.35} -6L${u * 1.55} -9M${u * 1.7} -12L${u * 1.85} -15`, 0.5, Hue.blue);
    p.cylinder(0, 12, 25, 4.4, 3, Hue.gold, 1.2);
}

export function foam(p) {
    for (const [x, y, z, radius] of [[-4, -3, 2, 3.6], [1, -4, 2, 3], [-2, -1, 5, 3], [-5, 3, 1.4, 3.2], [0, 2, 1.6, 3.6], [5, -1, 1, 2.6], [4, 5, 0.6, 2]])
        p.ball(x, y, z, radius, Hue.white);
    for (const [u, v, radius] of [[-4, 13, 1.8], [2, 16, 1.3], [5, 10, 1.5]])
        p.upright().dot(u, v, radius, Hue.shine).ring(u, v, radius, 0.3, Hue.white);
}

export function duck(p) {
    p.upright().oval(0, 0, 5.6, 1.9, Hue.shine).shape("M-4 3C-5 -2 6 -2.4 5.4 5Q3 3 0 4Z", Hue.yellow)
        .oval(-5, 5.4, 1.6, 0.8, Hue.coral)
        .dot(-2, 6, 2.7, Hue.yellow).dot(-2.9, 6.6, 0.45, Hue.ink).shape("M-1 2.4Q1 -.6 3.4 2.8Z", Hue.gold);
}

export function washstand(p, { tint }) {
    p.shadow(24, 15).legs(20, 11, 4, Hue.gold).box(0, 0, 3, 24, 15, 16, tint).box(0, 0, 19, 26, 16.6, 1.6, Hue.white);
    p.front(7.5).both(half => { door(half, 5.6, 11, 10, 13, Hue.light(tint), -3, 2); });
    p.cylinder(0, 1.4, 20.6, 4, 3.4, Hue.white, 6.2).top(24).dot(0, 1.4, 5.2, Hue.steel).dot(0.5, 1.9, 4.4, Hue.sky);
    tap(p, -6, 20.6, Hue.gold);
    p.cylinder(10, -2, 20.6, 1.6, 4, Hue.rose).rod([[10, -2, 24.6], [9, -2, 28.6]], 0.7, Hue.violet)
        .rod([[10, -2, 24.6], [11.4, -2, 28.6]], 0.7, Hue.green);
}

export function toilet(p, { tint }) {
    p.shadow(12, 19, 5).box(0, -5, 0, 8, 8, 9, Hue.white, 2).box(0, -7, 9, 14, 6, 15, Hue.white, 1.6)
        .box(0, -7, 24, 15, 7, 1.6, Hue.white, 1.6).cylinder(0, -7, 25.6, 1.3, 0.6, Hue.gold)
        .box(0, 0, 0, 8, 14, 5, Hue.white, 4).cylinder(0, 3, 4, 4.4, 6, Hue.white, 6.6)
        .box(0, 2.6, 10, 13, 15, 1.4, tint, 6.5);
    p.top(11.4).oval(0, 3.2, 4, 4.8, Hue.steel).oval(0.5, 3.9, 3, 3.6, Hue.sky);
}

// It is 23 high.
export function washer(p) {
    p.shadow(19, 17).box(0, 0, 0, 19, 17, 23, Hue.white, 1.4);
    p.front(8.5).rect(0, 20, 17, 3.6, Hue.lilac, 0.8).dot(5.6, 20, 1.2, Hue.white).rect(-4, 20, 6, 1.6, Hue.ink, 0.4)
        .dot(0, 9.4, 7, Hue.steel).dot(0, 9.4, 5.4, Hue.navy)
        .shape("M-5.2 9Q-2 11 0 9Q3 7.6 5.2 9C4.4 2.6 -4.4 2.6 -5.2 9Z", Hue.blue).oval(-1, 7, 2, 1.2, Hue.rose)
        .line("M-3.4 11.4Q-2.4 13.2 -.6 13.4", 0.7, Hue.white);
}

export function towelRail(p) {
    p.rod([[-11, 0, 0], [-11, 2, 0], [11, 2, 0], [11, 0, 0]], 1, Hue.gold);
    for (const [u, length, hue] of [[-5, 18, Hue.rose], [5, 14, Hue.yellow]]) {
        p.front(1.4).rect(u, -length / 2 - 1, 8.4, length, Hue.dark(hue), 1);
        p.front(2.6).rect(u, 1 - length / 2, 8.4, length, hue, 1).rect(u, 4 - length, 8.4, 1.2, Hue.white)
            .rect(u, 6 - length, 8.4, 0.6, Hue.white);
    }
}

export function towels(p) {
    [Hue.violet, Hue.pink, Hue.teal].forEach((hue, i) =>
        { p.cushion(0, 0, i * 3, 12, 9, 3.2, hue).top(i * 3 + 2.4).rect(3, 0, 1.2, 9, Hue.white); });
}

export function laundryBasket(p) {
    basket(p, 13);
    p.cushion(-1, -1, 12.6, 7, 6, 4, Hue.lilac).ball(-1, 3, 14, 2.4, Hue.yellow);
    p.upright(0, 0, 12).line("M2.6 1L3.6 -5L1.4 -6.4", 2.3, Hue.rose).dot(1.2, -6.5, 1.15, Hue.white);
}
