import * as Hue from "Hue.mjs";
import * as Motifs from "Motifs.mjs";
import { door } from "Storage.mjs";

// Kitchen fittings and food. Worktops are 21 high.

function doors(face, span, v, height, hue, knobV) {
    face.both(half => { door(half, span / 4 - 0.2, v, span / 2 - 1.6, height, Hue.light(hue, 0.2), 2.8 - span / 4, knobV); });
}

export function counter(p, { tint, span }) {
    p.shadow(span, 15).box(0, -0.6, 0, span, 14, 2, Hue.dark(tint, 0.4)).box(0, 0, 2, span, 15, 17, tint)
        .box(0, 0.4, 19, span, 16.4, 2, Hue.birch);
    doors(p.front(7.5), span, 8.2, 10.4, tint, 3);
    door(p.front(7.5), 0, 16.2, span - 2.4, 3.4, Hue.light(tint, 0.2));
}

export function tap(p, y, z, hue) {
    p.ball(-3, y, z + 1, 1, Hue.red).side(0).at(y, z).line("M0 0L0 6C0 9.6 5 9.6 5 6", 1.3, hue);
    p.ball(3, y, z + 1, 1, Hue.blue);
}

export function sink(p, piece) {
    counter(p, piece);
    p.top(21).rect(0, 1, 20, 12, Hue.white, 2.4).rect(0, 1, 17.6, 9.6, Hue.steel, 2).rect(0.8, 1.8, 16, 8, Hue.sky, 2)
        .dot(3, 2.6, 1, Hue.slate);
    tap(p, -5.4, 21, Hue.slate);
}

export function fridge(p, { tint }) {
    p.shadow(18, 16).box(0, 0, 0, 18, 16, 45, tint, 2.4);
    const face = p.front(8).rect(0, 30, 16, 0.6, Hue.dark(tint, 0.35))
        .line("M-5.6 33L-5.6 39M-5.6 18L-5.6 27", 1.3, Hue.white);
    face.at(2, 21, 1, -6).rect(0, 0, 6.4, 8, Hue.white).line("M-2 1L2 1M-2 -1L2 -1M-2 -2.6L0 -2.6", 0.4, Hue.slate)
        .dot(0, 3.6, 0.9, Hue.teal);
    Motifs.star(face.at(2.6, 37, 2.2), Hue.yellow);
}

export function stove(p, { tint }) {
    p.shadow(20, 15).box(0, 0, 0, 20, 16, 21, tint, 1).box(0, -7, 21, 20, 2, 3, tint);
    const face = p.front(8).rect(0, 8.4, 16, 11, Hue.slate, 1.6).rect(0, 7.6, 12.6, 6.6, Hue.orange, 1)
        .rect(0, 6, 8, 2.6, Hue.walnut, 1.2).rect(0, 14.6, 14, 1, Hue.gold, 0.5);
    for (const u of [-6, -2, 2, 6])
        face.dot(u, 18, 1.1, Hue.rose);
    for (const [x, y] of [[-5, -2.6], [5, -2.6], [-5, 4], [5, 4]])
        p.top(21).dot(x, y, 3, Hue.ink).ring(x, y, 1.6, 0.5, Hue.coral);
}

export function hood(p, { tint }) {
    p.box(0, 5.5, 0, 20, 11, 2.4, tint)
        .sheet([[-10, 11, 2.4], [10, 11, 2.4], [4.5, 6, 9], [-4.5, 6, 9]], Hue.light(tint, 0.15))
        .sheet([[10, 11, 2.4], [10, 0, 2.4], [4.5, 0, 9], [4.5, 6, 9]], Hue.dark(tint, 0.12))
        .box(0, 3, 9, 9, 6, 10, tint);
    p.front(11).dot(4, 1.2, 0.6, Hue.white).dot(6.4, 1.2, 0.6, Hue.white);
}

export function wallCupboard(p, { tint, span }) {
    p.front(0).rect(0, -1, span, 4, Hue.shadow, 1);
    p.box(0, 4, 0, span, 8, 16, tint);
    doors(p.front(8), span, 8, 13.6, tint, -5);
    p.front(8)
        .both(half => { half.rect(span / 4, 9.4, span / 2 - 4.4, 8, Hue.light(Hue.sky), 0.8)
        .dot(span / 4, 8.4, 2.6, Hue.white).ring(span / 4, 8.4, 1.7, 0.4, Hue.rose); });
}

export function utensils(p) {
    p.front(1).line("M-10 0L10 0", 0.9, Hue.walnut).line("M-7 0L-7 -6", 1.1, Hue.ink).dot(-7, -9, 4, Hue.coral)
        .dot(-7, -9, 2.9, Hue.slate)
        .line("M0 0L0 -8", 0.8, Hue.teal).dot(0, -9, 1.9, Hue.teal).line("M4.4 0L4.4 -7", 0.8, Hue.rose)
        .rect(4.4, -8.6, 3, 4, Hue.rose, 0.6)
        .line("M8.6 0L8.6 -7", 0.8, Hue.walnut).oval(8.6, -8, 1.3, 2, Hue.walnut);
}

export function stockpot(p, { tint }) {
    p.upright(0, 0, 4).line("M-6 0L6 0", 1.2, Hue.ink);
    p.cylinder(0, 0, 0, 4, 5.4, tint).cylinder(0, 0, 5.4, 4.2, 1, Hue.white, 3).ball(0, 0, 7.2, 1, Hue.ink);
    p.upright().dot(-2.6, 1, 0.6, Hue.white).dot(0, 0.2, 0.6, Hue.white).dot(2.6, 1, 0.6, Hue.white);
}

export function microwave(p, { tint }) {
    p.shadow(15, 10).box(0, 0, 0, 16, 10, 9.4, tint, 1);
    p.front(5).rect(-2, 4.7, 9.6, 6.6, Hue.ink, 1).line("M-5 3.6L-2.6 6.6", 0.7, Hue.shine)
        .rect(5.2, 7, 3, 1.5, Hue.mint, 0.3).dot(5.2, 3.6, 1.3, Hue.white);
}

export function toaster(p, { tint }) {
    p.shadow(10, 7).box(0, 0, 0, 10, 7, 6, tint, 2);
    for (const y of [-1.4, 1.4])
        p.front(y).rect(0, 7.8, 6.4, 4, Hue.walnut, 1.2).rect(0, 7.5, 5, 3, Hue.birch, 1);
    p.front(3.5).dot(0, 2.8, 1.2, Hue.white);
}

export function fruitBowl(p, { tint }) {
    p.shadow(6).cylinder(0, 0, 0, 2.6, 3.4, tint, 5.4).ball(-2, -1.6, 5.4, 2.3, Hue.lime)
        .ball(1.8, -2, 5, 2.3, Hue.orange).ball(-1, 2.2, 4.8, 2.3, Hue.red);
    p.upright(0, 0, 3).shape("M-1 .4Q4 0 5 5Q6 -2.6 -1 -.8Z", Hue.yellow);
}

export function cake(p) {
    p.shadow(9).cylinder(0, 0, 0, 6.6, 0.8, Hue.white).cylinder(0, 0, 0.8, 5, 2, Hue.oak)
        .cylinder(0, 0, 2.8, 5, 1, Hue.white)
        .cylinder(0, 0, 3.8, 5, 1.6, Hue.oak).cylinder(0, 0, 5.4, 5.2, 1.4, Hue.pink);
    for (const [x, y] of [[-2.4, -2.4], [2.4, -2.4], [-2.4, 2.4], [2.4, 2.4]])
        p.ball(x, y, 7.2, 1.4, Hue.white).ball(x, y, 8.4, 1, Hue.red);
}
