import * as Hue from "Hue.mjs";
import * as Motifs from "Motifs.mjs";
import { dial } from "Hangings.mjs";

// Rugs, lamps and ornaments.

export function roundRug(p, { tint, accent, motif }) {
    const rug = p.top(0);
    for (let angle = 0; angle < 360; angle += 15)
        rug.at(0, 0, 1, angle).dot(0, 21, 3, accent);
    rug.dot(0, 0, 21, tint).ring(0, 0, 18.6, 0.7, Hue.white).dot(0, 0, 10, accent).dot(0, 0, 8, Hue.light(tint));
    for (let angle = 0; angle < 360; angle += 36)
        motif(rug.at(0, 0, 1, angle).at(0, 14.2, 2.3), Hue.white);
    motif(rug.at(0, 0, 5, 135), Hue.white);
}

export function rug(p, { tint, accent, span }) {
    const rug = p.top(0);
    for (let y = -18; y <= 18; y += 2)
        rug.rect(0, y, span + 5, 0.9, Hue.white);
    rug.rect(0, 0, span, 40, tint, 1).rect(0, 0, span - 4, 36, accent, 1)
        .rect(0, 0, span - 6, 34, Hue.light(tint, 0.15), 1);
    for (let x = 8 - span / 2; x < span / 2 - 6; x += 6)
        rug.at(x, 13.5, 1, 45).rect(0, 0, 2.8, 2.8, accent).at(0, 0, 1, -45).at(0, -27, 1, 45)
            .rect(0, 0, 2.8, 2.8, accent);
    for (const x of [-span / 4, span / 4, 0])
        rug.at(x, 0, 1, 45).rect(0, 0, 13, 13, accent, 1).rect(0, 0, 9, 9, tint, 1).rect(0, 0, 4, 4, Hue.white);
}

function lampshade(p, z, radius, hue) {
    for (const reach of [1.5, 1.9, 2.3])
        p.upright(0, 0, z + 2).dot(0, 0, radius * reach, Hue.glow);
    p.cylinder(0, 0, z - 0.7, radius, 0.7, Hue.white).cylinder(0, 0, z, radius, radius * 1.4, hue, radius * 0.6);
    p.top(z + radius * 1.4).dot(0, 0, radius * 0.48, Hue.cream);
}

export function tableLamp(p, { tint }) {
    p.shadow(4).ball(0, 0, 2.6, 3, tint).cylinder(0, 0, 5, 0.6, 4, Hue.gold);
    lampshade(p, 8.5, 4.6, Hue.yellow);
}

export function floorLamp(p, { tint }) {
    p.shadow(8).cylinder(0, 0, 0, 4, 1.2, Hue.gold).cylinder(0, 0, 1, 0.6, 32, Hue.gold).ball(0, 0, 15, 1.3, Hue.gold);
    lampshade(p, 32, 6.4, tint);
}

export function alarmClock(p, { tint }) {
    const face = p.shadow(5).upright(0, 0, 4.4)
        .both(half => half.line("M1.5 -2L2.8 -4.2", 0.8, Hue.slate).dot(2.5, 3.4, 1.6, Hue.gold));
    dial(face.at(0, 0, 0.6), tint);
}

export function books(p) {
    [[0, 11], [0.6, 10], [-0.4, 8.6]].forEach(([x, width], i) => {
        p.box(x, 0, i * 2, width, 7, 2, Hue.nth(i + 2));
        p.front(3.5).rect(x + 0.3, i * 2 + 1, width - 1.4, 1.1, Hue.white);
    });
    p.top(6).rect(-0.4, 0, 4.6, 3, Hue.cream, 0.5);
}

export function perfumes(p) {
    p.box(0, 0, 0, 13, 7, 0.7, Hue.gold, 3).box(-4, 0, 0.7, 3.4, 3, 5.4, Hue.teal).ball(-4, 0, 7, 1.1, Hue.gold)
        .ball(0.6, 0, 3.2, 2.6, Hue.rose).cylinder(0.6, 0, 5.4, 0.8, 1.8, Hue.gold)
        .cylinder(4.6, 0.6, 0.7, 1, 3, Hue.ink).cylinder(4.6, 0.6, 3.7, 0.7, 2, Hue.red);
}

export function slippers(p, { tint }) {
    for (const x of [-3.4, 3.4]) {
        p.box(x, 0, 0, 5, 13, 0.9, tint, 2.5).top(0.9).rect(x, -2, 3.6, 7.6, Hue.cream, 1.8);
        p.cushion(x, 3.4, 0.4, 4.4, 6, 2.6, tint).ball(x, 4, 2.8, 1, Hue.white);
    }
}

export function basket(p, height) {
    p.shadow(12).cylinder(0, 0, 0, 5.4, height, Hue.oak, 6.4);
    for (let v = 1.5; v < height; v += 2)
        p.upright(0, 0, v).line("M-6.3 0C-5 -4.4 5 -4.4 6.3 0", 0.4, Hue.walnut);
    p.top(height).dot(0, 0, 6.8, Hue.birch).dot(0, 0, 5.6, Hue.walnut);
}

export function yarnBasket(p) {
    basket(p, 6);
    p.upright().line("M1 9L5 17M2 9L8 15", 0.5, Hue.slate).line("M3 7Q9 5 8 -1Q8 -5 13 -3", 0.45, Hue.rose);
    for (const [x, y, hue] of [[-2, -2, Hue.violet], [-1.5, 2.8, Hue.teal], [3, -0.5, Hue.rose]])
        p.ball(x, y, 8, 3, hue).upright(x, y, 8)
            .line("M-2.4 -.6Q0 0 1 2.4M-1.6 -2Q1.4 -1 2.2 1.4", 0.35, Hue.light(hue, 0.5));
}

export function candles(p) {
    [5, 8, 6].forEach((height, i) => {
        const x = i * 3.6 - 3.6;
        p.cylinder(x, 0, 0, 1.7, 0.8, Hue.gold).cylinder(x, 0, 0.8, 1.1, height, i === 1 ? Hue.rose : Hue.cream);
        p.upright(x, 0, height + 1).dot(0, 1.5, 2.6, Hue.glow).shape("M0 0Q-1.8 1 0 3.4Q1.8 1 0 0Z", Hue.orange);
    });
}

export function cup(p, x, y, hue) {
    p.upright(x, y, 1.8).ring(2.4, 0, 1.1, 0.6, hue);
    p.cylinder(x, y, 0, 1.6, 3.4, hue, 2).top(3.4).dot(x, y, 1.5, Hue.walnut);
    p.upright(x, y, 4.6).line("M0 0Q-1.2 1 0 2Q1.2 3 0 4", 0.5, Hue.shine);
}

export function teapot(p, { tint }) {
    p.upright().line("M-3 3Q-5.4 3.4 -6 6.4", 1.4, tint).ring(4, 4, 2, 0.9, Hue.dark(tint));
    p.ball(0, 0, 3.5, 4, tint).cylinder(0, 0, 6.6, 2, 0.6, Hue.white).ball(0, 0, 8, 0.9, Hue.gold);
    Motifs.flower(p.upright(0, 0, 3).at(0, 0, 1.7), Hue.white);
}

export function teaSet(p, piece) {
    p.top(0).rect(0, 0, 22, 10, Hue.cream, 4);
    cup(p, -8, 1, Hue.white);
    teapot(p, piece);
    cup(p, 8, 2, Hue.white);
}

export function fireplace(p, { tint }) {
    p.shadow(32, 12).box(0, 2, 0, 34, 15, 1.6, Hue.steel).box(0, 0, 1.6, 30, 10, 25, tint);
    const face = p.front(5);
    for (let row = 0; row < 7; ++row) {
        for (let u = row % 2 ? -9 : -12; u <= 12; u += 6)
            face.rect(u, 3.6 + row * 3.4, 5.3, 2.7, Hue.light(tint, 0.25), 0.4);
    }
    face.shape("M-11 1.6L-11 13C-11 24 11 24 11 13L11 1.6Z", Hue.cream)
        .shape("M-9 1.6L-9 13C-9 21.4 9 21.4 9 13L9 1.6Z", Hue.ink).dot(0, 9, 7.4, Hue.glow);
    for (const [scale, hue] of [[1, Hue.red], [0.78, Hue.orange], [0.48, Hue.yellow]])
        face.at(0, 3.4, scale).shape("M-4 0Q-9 4 -5 10Q-4 7 -2.6 7Q-3 11 1 14.5Q1 10 3.4 8Q5 8 5.4 10.4Q9 4 4 0Z", hue);
    face.line("M-6 2.8L5 4.2M6 2.8L-3 3.8", 1.9, Hue.walnut);
    p.box(0, 0.6, 26, 34, 12, 2, Hue.white);
}

export function television(p, { motif }) {
    p.box(0, 0, 0, 11, 6, 0.8, Hue.slate, 2).box(0, 0, 0.8, 3, 1.4, 3, Hue.slate).box(0, 0, 3, 26, 1.6, 17, Hue.ink);
    motif(p.front(0.8).at(0, 11.6).stretched(1.2, 0.74));
}

export function gramophone(p) {
    p.box(0, 0, 0, 10, 10, 4, Hue.walnut).top(4).dot(0, 0, 4.2, Hue.ink).dot(0, 0, 1.4, Hue.rose);
    const horn = p.upright(0, 0, 4).line("M4 1Q6 5 3 8", 1.3, Hue.gold)
        .shape("M4 6.4Q0 7 -4 6L1 15.6Q2 10 4.4 8Z", Hue.gold);
    horn.at(-1.8, 11, 1, -28).oval(0, 0, 3.8, 5.8, Hue.yellow).oval(0.5, 0, 2.4, 4, Hue.gold)
        .oval(1, 0, 1, 1.7, Hue.walnut);
}

export function aquarium(p) {
    p.box(0, 0, 0, 21, 9, 1.4, Hue.slate).box(0, 0, 1.4, 20, 8, 2, Hue.birch).box(0, 0, 3.4, 20, 8, 10, "#74d3f0")
        .box(0, 0, 13.4, 20, 8, 1.2, Hue.sky);
    const glass = p.front(4).line("M-8 3.4Q-6 6 -8 9M-6 3.4Q-4.6 5 -6 7M8 3.4Q6 7 8 11", 1, Hue.pine)
        .dot(-4.6, 11, 0.5, Hue.white).dot(-5.4, 12.4, 0.4, Hue.white);
    Motifs.fish(glass.at(-1.4, 9.6, 2.3), Hue.coral);
    Motifs.fish(glass.at(3, 5.8, 1.8), Hue.yellow);
}
