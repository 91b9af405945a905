import * as Hue from "Hue.mjs";
import * as Motifs from "Motifs.mjs";
import { spines } from "Storage.mjs";

// Things that hang on a wall, placed by their centres.

function frame(p, width, height, hue) {
    p.front(0).rect(0.3, -0.6, width + 1, height + 1, Hue.shadow, 1);
    return p.box(0, 0.5, -height / 2, width, 1, height, hue).front(1);
}

export function picture(p, { tint, motif }) {
    motif(frame(p, 17, 17, tint).rect(0, 0, 14.6, 14.6, Hue.white).at(0, 0, 0.65));
}

export function curtains(p, { tint }) {
    p.rod([[-20, 2, 16], [20, 2, 16]], 1, Hue.walnut).ball(-20, 2, 16, 1.3, Hue.gold).ball(20, 2, 16, 1.3, Hue.gold);
    p.front(2.5).both(half => { half.shape("M5 17L18 17L18 -19Q15 -20.5 11 -19Q12 -11 14 -6Q6 2 5 17Z", tint)
        .line("M9 16Q10 3 15 -5M13.5 16Q14 4 16.3 -5M15.5 -8L14.3 -18", 0.7, Hue.dark(tint, 0.16))
        .rect(15.8, -6, 5, 1.7, Hue.yellow, 0.8); });
}

export function valance(p, { tint }) {
    for (let i = 0; i < 8; ++i) {
        const hue = i % 2 ? Hue.white : tint, u = i * 4 - 14;
        p.front(2).dot(u, 9.5, 2, hue).rect(u, 12.7, 4, 6.4, hue);
    }
    p.box(0, 1.2, 15.5, 33, 2.6, 1.2, tint);
}

export function blinds(p, { tint }) {
    for (let v = 4; v < 14; v += 2)
        p.box(0, 1.4, v, 28, 2, 0.9, tint);
    p.box(0, 1.4, 13.6, 30, 2.8, 2, Hue.walnut).rod([[12, 3, 14], [12, 3, -4]], 0.3, Hue.walnut)
        .ball(12, 3, -4, 0.9, Hue.gold);
}

export function dial(face, hue) {
    face.dot(0, 0, 6.5, hue).dot(0, 0, 5.2, Hue.white).line("M0 3.5L0 0L2.3 -1.2", 0.7, Hue.ink)
        .dot(0, 0, 0.7, Hue.rose);
    for (let hour = 0; hour < 12; ++hour)
        face.at(0, 0, 1, hour * 30).dot(0, 4.4, 0.3, Hue.slate);
}

export function clock(p, { tint }) {
    p.front(0).dot(0, 0, 6.6, Hue.dark(tint, 0.3));
    dial(p.front(1.2), tint);
}

export function mirror(p, { tint }) {
    p.front(0).oval(0, 0, 9.5, 11.5, Hue.dark(tint, 0.3));
    p.front(1).dot(0, 11.6, 2, tint).oval(0, 0, 9.5, 11.5, tint).oval(0, 0, 7.8, 9.8, Hue.light(Hue.sky, 0.35))
        .line("M-4.5 0L1 6M-3.5 -4L4 4.2", 1.1, Hue.white);
}

export function hoop(p) {
    const linen = p.front(0.6).dot(0.4, -0.6, 8, Hue.shadow).rect(0, 8.2, 3, 2, Hue.gold, 0.5).dot(0, 0, 7.6, Hue.oak)
        .dot(0, 0, 6.5, Hue.white);
    [" x x ", "xxxxx", "xxxxx", " xxx ", "  x  "].forEach((row, v) => row.split("").forEach((cell, u) => {
        if (cell === "x")
            linen.at(1.8 * (u - 2), 3.2 - 1.8 * v).line("M-.6 -.6L.6 .6M-.6 .6L.6 -.6", 0.6, Hue.rose);
    }));
}

// Hangs ornaments along a string that sags twice.
function garland(p, span, spacing, hang) {
    const sag = u => -4 * Math.abs(Math.sin(2 * Math.PI * u / span)), string = [];
    for (let u = -span / 2; u <= span / 2; ++u)
        string.push([u, 0.5, sag(u)]);
    p.rod(string, 0.35, Hue.slate);
    for (let u = (spacing - span) / 2, i = 0; u < span / 2; u += spacing, ++i)
        hang(p.front(0.6).at(u, sag(u), 1, 40 * (sag(u + 0.5) - sag(u - 0.5))), i);
}

export function fairyLights(p, { span }) {
    garland(p, span, 5, (spot, i) => { spot.dot(0, -1.4, 3, Hue.glow).dot(0, -1.4, 2.1, Hue.shine)
        .oval(0, -1.4, 1.1, 1.4, i % 2 ? Hue.yellow : Hue.coral); });
}

export function bunting(p, { span }) {
    garland(p, span, 7, (spot, i) => spot.shape("M-2.9 0L2.9 0L0 -6.5Z", Hue.nth(i)).dot(0, -2, 0.8, Hue.white));
}

function shelf(p, hue) {
    p.front(0).rect(0, -2.6, 23, 3, Hue.shadow, 1);
    for (const x of [-8, 8])
        p.rod([[x, 0, -5], [x, 4, -1]], 0.9, Hue.dark(hue));
    p.box(0, 3, -1.4, 24, 6, 1.4, hue);
}

export function bookShelf(p, { tint }) {
    shelf(p, tint);
    p.box(-3, 2.5, 0, 15.6, 4, 5.8, Hue.cream);
    spines(p.front(4.6), -11, 5, 0, 2);
    Motifs.star(p.upright(9, 3, 2.8).at(0, 0, 2.8), Hue.yellow);
}

export function jarShelf(p, { tint }) {
    shelf(p, tint);
    [Hue.rose, Hue.orange, Hue.violet, Hue.green].forEach((hue, i) => {
        const x = i * 5.8 - 8.7, height = 5 + i % 2 * 2;
        p.cylinder(x, 3, 0, 2, height, hue).cylinder(x, 3, height, 1.4, 1.4, Hue.white).upright(x, 3, 1.6)
            .rect(0, 0, 2.6, 2, Hue.cream, 0.5);
    });
}

export function corkboard(p) {
    const cork = frame(p, 27, 18, Hue.walnut).rect(0, 0, 24.6, 15.6, Hue.oak);
    [[-8, 3, 8], [0, 3.6, -6], [8, 2.6, 5], [-5, -4, -5], [4, -4, 9]].forEach(([u, v, angle], i) =>
        cork.at(u, v, 1, angle).rect(0, 0, 5.8, 5.8, Hue.light(Hue.nth(i), 0.55))
            .line("M-1.8 0L1.8 0M-1.8 -1.4L.6 -1.4", 0.35, Hue.slate).dot(0, 2.2, 0.65, Hue.red));
}
