// Flat drawing on a wall, a floor or the face of a thing. Shapes are placed by their centres, and calls chain.
export class Plane {
    // The matrix takes the plane's u and v to the screen, in the order of a canvas transform.
    constructor(painter, matrix) {
        this.painter = painter;
        this.matrix = matrix;
    }

    // The same plane about another origin, scaled, and rotated by degrees.
    at(u, v, scale = 1, angle = 0) {
        const [a, b, c, d, e, f] = this.matrix;
        const cos = scale * Math.cos(angle * Math.PI / 180), sin = scale * Math.sin(angle * Math.PI / 180);
        return new Plane(this.painter, [a * cos + c * sin, b * cos + d * sin, c * cos - a * sin, d * cos - b * sin,
                                        a * u + c * v + e, b * u + d * v + f]);
    }

    stretched(alongU, alongV) {
        const [a, b, c, d, e, f] = this.matrix;
        return new Plane(this.painter, [a * alongU, b * alongU, c * alongV, d * alongV, e, f]);
    }

    rect(u, v, width, height, fill, radius = 0) {
        const left = u - width / 2, low = v - height / 2, right = left + width, high = low + height;
        const r = Math.min(radius, width / 2, height / 2), arc = `A${r} ${r} 0 0 1`;
        const path = r === 0 ? `M${left} ${low}H${right}V${high}H${left}Z`
            : `M${left + r} ${low}H${right - r}${arc} ${right} ${low + r}V${high - r}${arc} ${right - r} ${high}`
              + `H${left + r}${arc} ${left} ${high - r}V${low + r}${arc} ${left + r} ${low}Z`;
        return this.add({ path, fill }, [left, low, right, low, left, high, right, high]);
    }

    oval(u, v, ru, rv, fill) {
        return this.ellipse(u, v, ru, rv, { fill });
    }

    dot(u, v, radius, fill) {
        return this.oval(u, v, radius, radius, fill);
    }

    ring(u, v, radius, width, stroke) {
        return this.ellipse(u, v, radius, radius, { stroke, width });
    }

    // Paths are SVG path data made of absolute M, L, Q, C and Z, so that their numbers bound them.
    shape(path, fill) {
        return this.add({ path, fill }, coordinates(path));
    }

    line(path, width, stroke) {
        return this.add({ path, stroke, width }, coordinates(path));
    }

    // Draws a shape and its mirror image about u = 0.
    both(draw) {
        draw(this);
        draw(this.stretched(-1, 1));
        return this;
    }

    ellipse(u, v, ru, rv, mark) {
        mark.ellipse = [u - ru, v - rv, 2 * ru, 2 * rv];
        return this.add(mark, [u - ru, v - rv, u + ru, v - rv, u - ru, v + rv, u + ru, v + rv]);
    }

    add(mark, hull) {
        mark.matrix = this.matrix;
        this.painter.record(mark, hull);
        return this;
    }
}

function coordinates(path) {
    return path.split(/[MLQCZ ]+/).filter(word => word !== "").map(Number);
}
