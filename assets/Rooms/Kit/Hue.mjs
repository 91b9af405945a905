// The paints that all rooms share.
export const white = "#fffdf9", cream = "#fff0d6", ink = "#3b2f4d", slate = "#625a7c", steel = "#c3c9dc";
export const rose = "#f2607d", pink = "#ffb0c0", red = "#e8504f", coral = "#ff8a6b", orange = "#ffa347";
export const yellow = "#ffd45e", gold = "#f0b13c", lime = "#8fd673", green = "#35b98a", pine = "#23906f";
export const mint = "#9be3c8", teal = "#35b3bd", sky = "#a8e0fa", blue = "#569ae8", navy = "#3c4590";
export const violet = "#7c5cdb", lilac = "#bda8f2", birch = "#f5d3a1", oak = "#dda066", walnut = "#a5673f";
export const shadow = "rgba(70, 40, 90, 0.14)", shine = "rgba(255, 255, 255, 0.45)", glow = "rgba(255, 238, 160, 0.16)";

const assorted = [rose, yellow, teal, violet, orange, blue, green];

// Colours for a row of things, no two neighbours alike.
export function nth(index) {
    return assorted[index % assorted.length];
}

function mix(from, to, amount) {
    const channel = at => Math.round(parseInt(from.substr(at, 2), 16) * (1 - amount) + parseInt(to.substr(at, 2), 16) * amount);
    return "#" + (1 << 24 | channel(1) << 16 | channel(3) << 8 | channel(5)).toString(16).slice(1);
}

export function light(hue, amount = 0.3) {
    return mix(hue, "#fffdf4", amount);
}

// Shade leans to plum, since black would make the paints muddy.
export function dark(hue, amount = 0.2) {
    return mix(hue, "#4d2560", amount);
}
