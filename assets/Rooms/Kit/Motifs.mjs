import * as Hue from "Hue.mjs";

// Emblems are about 2 across. Each takes a plane and a colour.

export function star(plane, hue) {
    plane.shape("M0 1.1L.33 .4L1.05 .33L.52 -.2L.66 -.95L0 -.57L-.66 -.95L-.52 -.2L-1.05 .33L-.33 .4Z", hue);
}

export function heart(plane, hue) {
    plane.shape("M0 -1C-2 .4 -.6 1.5 0 .5C.6 1.5 2 .4 0 -1Z", hue);
}

export function flower(plane, hue) {
    for (let petal = 0; petal < 5; ++petal)
        plane.at(0, 0, 1, petal * 72).dot(0, 0.6, 0.45, hue);
    plane.dot(0, 0, 0.36, Hue.gold);
}

export function cloud(plane, hue) {
    plane.rect(0, -0.2, 2.4, 0.7, hue, 0.35).dot(-0.35, 0.15, 0.5, hue).dot(0.35, 0.1, 0.4, hue);
}

export function leaf(plane, hue) {
    plane.shape("M0 0C-.8 .5 -.5 1.4 0 2C.5 1.4 .8 .5 0 0Z", hue).line("M0 .1L0 1.5", 0.06, Hue.light(hue));
}

export function fish(plane, hue) {
    plane.shape("M.5 0L1.4 .6L1.4 -.6Z", hue).oval(0, 0, 1, 0.62, hue).rect(0.1, 0, 0.25, 1.15, Hue.white, 0.1)
        .dot(-0.5, 0.1, 0.12, Hue.ink);
}

// Scenes fill a square 20 across, for a frame, a screen or a window.

export function meadow(plane) {
    plane.rect(0, 0, 20, 20, Hue.sky).dot(5, 5, 3.6, Hue.shine).dot(5, 5, 2.6, Hue.yellow)
        .shape("M-10 -3Q-4 3 3 -4L10 -6L10 -10L-10 -10Z", Hue.lime)
        .shape("M-10 -8Q3 -6 10 -1L10 -10L-10 -10Z", Hue.green)
        .rect(-5.5, -3.5, 0.8, 4, Hue.walnut).dot(-5.5, -0.5, 2.3, Hue.pine);
    cloud(plane.at(-4.5, 6, 2.8), Hue.white);
}

export function night(plane) {
    plane.rect(0, 0, 20, 20, Hue.navy).dot(4.6, 4.8, 3.2, Hue.yellow).dot(3.2, 5.8, 2.7, Hue.navy)
        .shape("M-10 -5Q-5 -1 0 -6Q5 -2 10 -4L10 -10L-10 -10Z", Hue.violet);
    for (const [u, v] of [[-6.5, 6.5], [-3, 2.6], [-7, -1.5], [7, -1.6], [2.6, -2]])
        star(plane.at(u, v, 0.95), Hue.cream);
}

export function sea(plane) {
    plane.rect(0, 0, 20, 20, Hue.sky).dot(-6, 6, 2.4, Hue.yellow).rect(0, -6.5, 20, 7, Hue.blue)
        .shape("M1 7L1 -2L7 -2Z", Hue.white).shape("M0 5L0 -2L-4 -2Z", Hue.rose)
        .shape("M-5 -3L7.5 -3L5 -6L-3 -6Z", Hue.walnut)
        .line("M-8 -7.5Q-6.5 -6.5 -5 -7.5M3 -8Q5 -7 7 -8", 0.5, Hue.white);
}

export function mountains(plane) {
    plane.rect(0, 0, 20, 20, "#ffd0b0").dot(5, 4.5, 3, Hue.coral).shape("M-2 -10L5 1L10 -5L10 -10Z", Hue.lilac)
        .shape("M-10 -4L-3 6L7 -10L-10 -10Z", Hue.violet).shape("M-3 6L-5.8 2L-4 2.6L-2.6 1.2L-.8 2.5Z", Hue.white)
        .shape("M-10 -8Q0 -5 10 -8L10 -10L-10 -10Z", Hue.teal);
}

export function city(plane) {
    plane.rect(0, 0, 20, 20, "#ffd9b8").dot(-5, 3, 3, Hue.white);
    [9, 12, 7, 14, 10].forEach((height, i) => {
        plane.rect(4 * i - 8, height / 2 - 10, 4, height, i % 2 ? Hue.violet : Hue.lilac);
        for (let v = -8; v < height - 11; v += 2.6)
            plane.rect(4 * i - 8, v, 1.8, 1, Hue.yellow);
    });
}

export function rainbow(plane) {
    plane.rect(0, 0, 20, 20, Hue.sky);
    [Hue.rose, Hue.orange, Hue.yellow, Hue.green, Hue.violet].forEach((hue, i) =>
        plane.line(`M${i - 7.5} -3C${i - 7.5} ${9 - 1.4 * i} ${7.5 - i} ${9 - 1.4 * i} ${7.5 - i} -3`, 1.15, hue));
    plane.both(half => cloud(half.at(5.5, -3.5, 3.2), Hue.white));
}

export function bloom(plane) {
    plane.rect(0, 0, 20, 20, Hue.cream).line("M0 -8L0 2", 0.9, Hue.pine)
        .both(half => leaf(half.at(0, -7, 3.4, -55), Hue.green));
    flower(plane.at(0, 3, 5), Hue.rose);
}

export function chart(plane) {
    plane.rect(0, 0, 20, 20, Hue.white).line("M-7 0L-2 4L1 2.5L7 8", 0.8, Hue.red);
    [4, 7, 6, 11].forEach((height, i) => { plane.rect(4.2 * i - 6.3, height / 2 - 8, 3, height, Hue.nth(i + 1), 0.4); });
}

export function diploma(plane) {
    plane.rect(0, 0, 20, 20, Hue.cream).line("M-5 6L5 6", 1.4, Hue.navy)
        .line("M-7 2L7 2M-7 -1L7 -1M-7 -5L-2 -5", 0.7, Hue.slate)
        .shape("M4.5 -5L2.5 -9.5L6.5 -9.5Z", Hue.red).dot(4.5, -5, 2.4, Hue.gold);
}
