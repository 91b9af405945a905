import * as Hue from "Hue.mjs";
import * as Motifs from "Motifs.mjs";

// Toys.

export function tent(p, { tint, accent }) {
    const apex = [0, 0, 38];
    p.shadow(26, 26, 2);
    for (const [x, y] of [[-3, 2], [3, -2], [-1, -1]])
        p.rod([[-x, -y, 30], [x, y, 45]], 1, Hue.walnut);
    for (const [base, hue] of [[1, tint], [0.86, Hue.white], [0.78, tint], [0.4, accent], [0.28, tint]]) {
        const r = 13 * base, z = 38 * (1 - base);
        p.sheet([[-r, r, z], [r, r, z], apex], hue).sheet([[r, r, z], [r, -r, z], apex], Hue.dark(hue, 0.16));
    }
    p.sheet([[-7, 13, 0], [7, 13, 0], [0, 5.4, 22]], Hue.dark(tint, 0.65));
    for (const way of [-1, 1])
        p.sheet([[7 * way, 13, 0], [9 * way, 11.4, 7], [0, 5.4, 22]], Hue.cream);
    Motifs.star(p.side(8.4).at(0, 14, 2.8), Hue.white);
}

export function toyChest(p, { tint }) {
    p.shadow(22, 13).box(0, -6.4, 11, 22, 1.4, 11, Hue.dark(tint, 0.1)).box(0, 0, 0, 22, 13, 11, tint).top(11)
        .rect(0, 0, 19.6, 10.6, Hue.dark(tint, 0.55));
    p.ball(-5, 0, 12.4, 3.4, Hue.green).box(1, 0, 10, 5, 5, 5, Hue.yellow)
        .rod([[6, 1, 11], [9, 0, 19]], 0.7, Hue.white);
    Motifs.star(p.upright(9, 0, 20).at(0, 0, 2.6), Hue.yellow);
    for (const u of [-6.6, 0, 6.6])
        Motifs.star(p.front(6.5).at(u, 5.4, u ? 1.8 : 3), Hue.white);
}

export function rockingHorse(p, { tint }) {
    p.shadow(22, 8);
    for (const y of [-3, 3])
        p.front(y).line("M-4 11L-7.4 2M4 11L7.4 2", 2, Hue.dark(Hue.white, y < 0 ? 0.25 : 0.08))
            .line("M-12 4.4Q0 -3 12 4.4", 1.7, Hue.dark(tint, y < 0 ? 0.2 : 0));
    for (const [y, hue] of [[-1, Hue.dark(Hue.white)], [1.4, Hue.white]])
        p.front(y).line("M-4.6 12.4L4.6 12.4", 7, hue).line("M5 13L7.4 20", 4.6, hue).line("M7.6 21L12 18.6", 4.2, hue)
            .shape("M6 22L6.6 26L8.8 22.6Z", hue);
    p.front(1.6).line("M6 23Q3 21 2.8 16.6M-8 14Q-12 14 -11.4 8.6", 2.2, Hue.orange).rect(-1.4, 13.8, 6, 5.4, tint, 2)
        .dot(8.8, 21, 0.6, Hue.ink).line("M11 21L9.8 17.6L3 14.6", 0.5, tint);
}

export function teddy(p) {
    const bear = p.shadow(9).upright().oval(0, 4.4, 4.2, 4.8, Hue.oak).oval(0, 4, 2.6, 3, Hue.cream);
    bear.both(half => half.line("M3.4 7L5.6 4.6", 2.6, Hue.oak).dot(3.8, 1, 2.2, Hue.dark(Hue.oak, 0.08))
        .dot(3.9, 1, 1.2, Hue.cream).dot(3.4, 14.6, 1.8, Hue.oak).dot(3.4, 14.6, 0.9, Hue.pink))
        .oval(0, 11.6, 4.3, 3.8, Hue.oak).oval(0, 10.5, 1.9, 1.5, Hue.cream).oval(0, 11, 0.75, 0.5, Hue.ink)
        .both(half => half.dot(1.8, 12.5, 0.5, Hue.ink).shape("M0 7.8L2.6 9L2.6 6.6Z", Hue.red));
}

export function blocks(p) {
    p.shadow(13, 7);
    [[-3.4, 0, Motifs.heart], [3.4, 0, Motifs.flower], [0, 5.4, Motifs.star]].forEach(([x, z, motif], i) => {
        p.box(x, 0, z, 6, 6, 5.4, Hue.nth(i + 2));
        motif(p.front(3).at(x, z + 2.7, 1.8), Hue.white);
        p.side(x + 3).ring(0, z + 2.7, 1.4, 0.6, Hue.white);
    });
}

export function train(p) {
    p.shadow(32, 6).rod([[-12, 0, 2], [8, 0, 2]], 0.7, Hue.ink);
    p.box(-12, 0, 1.4, 8, 6, 4, Hue.green).ball(-12, 0, 6.6, 2.2, Hue.rose).box(-2, 0, 1.4, 8, 6, 4, Hue.yellow)
        .box(-2, 0, 5.4, 4, 4, 3, Hue.violet)
        .box(7, 0, 1.4, 6, 6, 8.4, Hue.blue).box(7, 0, 9.8, 7.4, 7.4, 1.2, Hue.red)
        .box(13, 0, 1.4, 7, 5.4, 5, Hue.red, 1.6).cylinder(14, 0, 6.4, 1, 3.4, Hue.ink, 1.6);
    const face = p.front(3.1).rect(7, 7.2, 3.4, 3, Hue.cream, 0.6);
    for (const u of [-14.2, -9.8, -4.2, 0.2, 7, 13.4])
        face.dot(u, 1.7, 1.7, Hue.ink).dot(u, 1.7, 0.7, Hue.white);
}

export function balloons(p) {
    const air = p.shadow(4).box(0, 0, 0, 4, 4, 3, Hue.gold).upright(0, 0, 3);
    for (const [u, v, hue] of [[0, 36, Hue.yellow], [-4.6, 29, Hue.rose], [4.2, 27, Hue.violet]]) {
        air.line(`M0 0Q0 12 ${u} ${v - 5}`, 0.3, Hue.slate).at(u, v, 1, -2 * u).shape("M0 -4.6L-1 -6.2L1 -6.2Z", hue)
            .oval(0, 0, 4.3, 5.2, hue).oval(-1.6, 2, 0.9, 1.5, Hue.shine);
    }
}

export function beachBall(p) {
    p.shadow(8).ball(0, 0, 4.6, 5.2, Hue.white).upright(0, 0, 4.6)
        .shape("M0 5.2C-7 5 -7 -5 0 -5.2C-3.4 -3 -3.4 3 0 5.2Z", Hue.rose)
        .shape("M0 5.2C7 5 7 -5 0 -5.2C3.4 -3 3.4 3 0 5.2Z", Hue.blue)
        .shape("M0 5.2C1.5 3 1.5 -3 0 -5.2C-1.5 -3 -1.5 3 0 5.2Z", Hue.yellow);
}

export function rocket(p) {
    p.shadow(7).upright().both(half => half.shape("M2 7Q6 4 5 -.6L2 2.4Z", Hue.red))
        .shape("M-2.4 1.6Q-5.6 10 0 17Q5.6 10 2.4 1.6Z", Hue.white)
        .shape("M-2.5 12.6Q-1.6 15 0 17Q1.6 15 2.5 12.6Z", Hue.red).dot(0, 8.8, 2.1, Hue.slate)
        .dot(0, 8.8, 1.4, Hue.sky).rect(0, 2, 1, 5, Hue.red, 0.5);
}
