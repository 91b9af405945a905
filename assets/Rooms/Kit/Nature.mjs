import * as Hue from "Hue.mjs";
import * as Motifs from "Motifs.mjs";

// Plants and pets.

function pot(p, radius, hue) {
    const height = radius * 1.7;
    p.shadow(radius * 1.7).cylinder(0, 0, 0, radius * 0.72, height, hue, radius)
        .cylinder(0, 0, height - 1.2, radius * 1.08, 1.4, Hue.light(hue));
    p.top(height + 0.2).dot(0, 0, radius * 0.85, Hue.dark(Hue.walnut, 0.35));
    return p.upright(0, 0, height);
}

export function plant(p, { tint }) {
    const soil = pot(p, 5, tint);
    [[2, 14], [-24, 11], [26, 11], [-52, 6], [54, 6], [-10, 5], [20, 2.5]].forEach(([angle, length], i) => {
        const stem = soil.at(0, 0, 1, angle * 0.6).line(`M0 0L0 ${length}`, 0.6, Hue.pine);
        Motifs.leaf(stem.at(0, length - 0.5, 5.4, angle * 0.6), i < 3 ? Hue.pine : i < 5 ? Hue.green : "#5fcb86");
    });
}

export function cactus(p, { tint }) {
    const soil = pot(p, 2.8, tint).line("M0 1L0 8", 3, Hue.green)
        .line("M0 3Q-3.6 2.6 -3.4 6M0 4.4Q3.4 4 3.2 7.4", 1.7, Hue.green)
        .line("M-.5 1.4L-.5 8", 0.3, Hue.mint);
    Motifs.flower(soil.at(0.4, 9.6, 1.4), Hue.rose);
}

export function vase(p, { tint, accent }) {
    const bunch = p.shadow(4).upright(0, 0, 6).both(half => Motifs.leaf(half.at(0, 0, 2.6, 62), Hue.green));
    for (const [u, v, hue] of [[0, 8.6, accent], [-3.4, 6, Hue.white], [3.4, 5.6, accent], [0, 4, Hue.light(accent, 0.5)]])
        Motifs.flower(bunch.line(`M0 0L${u} ${v}`, 0.45, Hue.pine).at(u, v, 2.2), hue);
    p.ball(0, 0, 2.6, 3, tint).cylinder(0, 0, 4.6, 1.2, 2, tint, 1.6);
}

export function sleepingCat(p, { tint }) {
    const stripe = Hue.dark(tint, 0.22), cat = p.upright().oval(0, 0, 8.4, 2.8, Hue.shadow).oval(1, 3, 7, 4.4, tint)
        .line("M1 7L1.4 5M3.6 6.7L3.6 4.8M6 5.6L5.6 4.2", 0.8, stripe).line("M7 2Q7 -1.6 0 -.8", 2.2, stripe)
        .dot(0, -0.8, 1.1, Hue.white);
    cat.at(-4.2, 2.8, 1, 8).oval(0, 0, 4, 3.3, Hue.light(tint, 0.15)).oval(0, -1.5, 2, 1.4, Hue.white)
        .dot(0, -0.8, 0.45, Hue.rose)
        .both(half => half.shape("M.8 2.8L3.5 5.2L3.8 1Z", Hue.light(tint, 0.15)).shape("M2 2.8L3.1 4L3.2 2Z", Hue.pink)
        .line("M1 .3Q1.8 -.5 2.6 .3", 0.35, Hue.ink));
}

export function sittingCat(p, { tint }) {
    const cat = p.shadow(8).upright().line("M3 1Q9 1 7 8", 1.7, tint)
        .shape("M-4.6 0Q-6 6 -2 10L2 10Q6 6 4.6 0Q0 -1.4 -4.6 0Z", tint)
        .oval(0, 5, 2.2, 3.4, Hue.white).rect(0, 8, 5.6, 1.2, Hue.red, 0.6)
        .both(half => { half.oval(1.7, 0, 1.5, 1, Hue.white); });
    cat.at(0, 11.4).oval(0, 0, 4.3, 3.5, tint).oval(0, -1.6, 2, 1.4, Hue.white).dot(0, -0.9, 0.45, Hue.rose)
        .both(half => { half.shape("M.8 3L3.7 5.6L4 1Z", tint).shape("M2 3L3.3 4.3L3.4 2Z", Hue.pink)
        .dot(1.8, 0.4, 0.9, Hue.yellow).oval(1.8, 0.4, 0.4, 0.7, Hue.ink); });
}

export function dogBed(p, { tint }) {
    p.shadow(20).cylinder(0, 0, 0, 10, 3.4, tint, 10.6).top(3.4).dot(0, 0, 8.6, Hue.dark(tint))
        .dot(0.6, 0.6, 7.6, Hue.cream);
}

export function dog(p) {
    const dog = p.upright().line("M4 2Q8.6 3 8 7.4", 1.6, Hue.walnut).oval(0, 4.6, 5, 5.8, Hue.oak)
        .oval(0, 4, 2.6, 3.8, Hue.white)
        .both(half => { half.oval(4.4, 0.8, 2.2, 1.6, Hue.oak).oval(1.8, -0.4, 1.6, 1.2, Hue.white); })
        .rect(0, 8, 7, 1.4, Hue.red, 0.7).dot(0, 6.9, 0.9, Hue.yellow);
    dog.at(0, 12, 1, -8).oval(0, 0, 4.8, 4.2, Hue.oak).oval(0, -3.2, 0.9, 1.3, Hue.rose)
        .oval(0, -1.4, 2.6, 1.8, Hue.white).oval(0, -0.7, 1, 0.7, Hue.ink)
        .both(half => { half.dot(2, 1, 0.6, Hue.ink).at(4.7, 0.4, 1, 16).oval(0, 0, 1.6, 3.4, Hue.walnut); });
}
