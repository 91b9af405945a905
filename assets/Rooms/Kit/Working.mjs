import * as Hue from "Hue.mjs";
import * as Motifs from "Motifs.mjs";
import { cup } from "Decor.mjs";

// Office equipment.

export function keyboard(p) {
    p.box(0, 0, 0, 14, 5, 0.9, Hue.white).box(10, 0, 0, 2.8, 4, 1.3, Hue.rose, 1.4);
    for (let x = -5.4; x < 6; x += 1.8)
        p.top(0.9).rect(x, -1, 1.2, 1.2, Hue.slate).rect(x, 0.9, 1.2, 1.2, Hue.slate);
}

export function laptop(p, { motif }) {
    p.box(0, 0, 0, 12, 8, 0.8, Hue.steel).box(0, -4, 0.8, 12, 0.8, 8.4, Hue.slate).top(0.8)
        .rect(0, -0.6, 10, 3.6, Hue.slate, 0.5).rect(0, 2.6, 3.4, 1.6, Hue.white);
    motif(p.front(-3.6).at(0, 5).stretched(0.52, 0.34));
}

export function deskLamp(p, { tint }) {
    p.cylinder(0, 0, 0, 2.8, 1, tint).upright().shape("M1 12L-1 -1L10 1L6 13Z", Hue.glow)
        .line("M0 1L-3 8L2 15", 0.9, Hue.slate).dot(-3, 8, 0.9, tint)
        .at(2.6, 14.6, 1, 25).dot(0, -3, 1.5, Hue.cream).shape("M-3.8 -3C-3.4 2.6 3.4 2.6 3.8 -3Z", tint);
}

export function mug(p, { tint }) {
    cup(p, 0, 0, tint);
}

export function printer(p) {
    p.shadow(14, 10).box(0, -4, 5, 9, 0.5, 6.4, Hue.white).box(0, 0, 0, 15, 9, 5, Hue.steel, 1.2)
        .box(0, 0.4, 5, 15, 8, 1.4, Hue.slate, 1.2);
    p.front(4.5).rect(0, 2.4, 10.6, 1.8, Hue.ink, 0.5).dot(6.2, 3.8, 0.6, Hue.green);
    Motifs.chart(p.top(2).at(0, 7.6, 0.36, 180));
}

export function telephone(p, { tint }) {
    p.shadow(7).upright().shape("M-4.4 0Q0 -1.4 4.4 0L2.8 5L-2.8 5Z", tint).dot(0, 2.2, 2, Hue.white)
        .dot(0, 2.2, 0.8, tint)
        .line("M-4 6Q0 8 4 6", 1.7, Hue.dark(tint, 0.12)).both(half => { half.oval(4.2, 5.2, 1.7, 1.3, tint); });
}

export function flipChart(p) {
    p.shadow(18, 9).rod([[0, -6, 0], [0, 0, 32]], 1.2, Hue.walnut).rod([[-8, 3, 0], [-5, 0, 33]], 1.3, Hue.oak)
        .rod([[8, 3, 0], [5, 0, 33]], 1.3, Hue.oak)
        .box(0, 1.6, 13, 19, 1, 19, Hue.steel);
    Motifs.chart(p.front(2.2).at(0, 22.6, 0.85));
    p.box(0, 3, 12, 20, 3, 1.2, Hue.oak);
}

export function globe(p) {
    p.cylinder(0, 0, 0, 3, 1, Hue.gold).cylinder(0, 0, 1, 0.7, 2.4, Hue.gold).ball(0, 0, 8.4, 4.8, Hue.blue);
    p.upright(0, 0, 8.4).shape("M-3.6 2.4Q-1 5 0 2.4Q-2 1 -.6 -.6Q-.4 -3 -2 -3.6Q-2.4 -1 -4 0Z", Hue.lime)
        .shape("M1.6 3Q4.6 2 4.2 -.6Q3 -3.6 2 -1.6Q.4 0 1.6 3Z", Hue.lime)
        .line("M2 5.4C9 2 6 -7 -2 -5.4", 0.7, Hue.gold);
}

export function trophy(p) {
    p.box(0, 0, 0, 5, 5, 2.2, Hue.ink);
    const cup = p.upright(0, 0, 2.2).both(half => { half.ring(3.4, 6.4, 1.7, 0.7, Hue.gold); })
        .shape("M-2 0L2 0L0 4Z", Hue.gold)
        .shape("M-3.6 9C-4 .6 4 .6 3.6 9Z", Hue.yellow).oval(0, 9, 3.6, 1.1, Hue.gold);
    Motifs.star(cup.at(0, 5.8, 1.4), Hue.white);
}

export function waterCooler(p) {
    p.shadow(10, 10, 2).box(0, 0, 0, 10, 10, 20, Hue.white, 1.4).cylinder(0, 0, 20, 1.6, 2, Hue.blue)
        .cylinder(0, 0, 22, 4, 6, "#74c6f5").cylinder(0, 0, 28, 4, 3, Hue.sky, 3.6);
    p.front(5).rect(0, 13.6, 7, 8, Hue.steel, 1).dot(-1.6, 15.6, 0.9, Hue.red).dot(1.6, 15.6, 0.9, Hue.blue)
        .rect(1.6, 11.4, 2, 2.8, Hue.white, 0.4);
    p.upright(0, 0, 22).line("M-2.8 0L-2.8 5.4", 0.7, Hue.shine);
}

export function wasteBin(p, { tint }) {
    p.shadow(8).cylinder(0, 0, 0, 3.2, 9, tint, 4.4).top(9).dot(0, 0, 3.7, Hue.dark(tint, 0.5));
    p.ball(-1.4, 0.4, 9.6, 1.9, Hue.white).ball(1.4, -0.4, 9.8, 1.8, Hue.cream).ball(2, 7, 1.4, 1.6, Hue.white);
}

export function briefcase(p, { tint }) {
    p.shadow(14, 5).box(0, 0, 0, 14, 4.4, 10, tint, 1).front(0).line("M-2.6 10L-2.6 12.6L2.6 12.6L2.6 10", 1, Hue.ink);
    p.front(2.2).rect(0, 7.4, 13, 4.4, Hue.dark(tint), 1).both(half => { half.rect(3.6, 5.4, 1.7, 2.4, Hue.yellow, 0.4); });
}
