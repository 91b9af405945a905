import * as Hue from "Hue.mjs";
import { Plane } from "Plane.mjs";

// Screen units to one room unit.
const across = 5, down = 2.7, up = 6;

export function project(x, y, z) {
    return [(x - y) * across, (x + y) * down - z * up];
}

function polyline(points) {
    return "M" + points.map(point => point[0].toFixed(2) + " " + point[1].toFixed(2)).join("L");
}

// Records isometric solids, back to front, and then knows how large a canvas they need.
// Solids are placed by the centre of their underside: x is to the right, y forward and z up.
//
// No function of the kit may return the result of a call that has four arguments more than it has parameters itself.
// Qt 6.4 makes that a tail call whose arguments overlap as it copies them, and the address sanitizer stops the game.
export class Painter {
    constructor(turned, size) {
        this.turned = turned;
        this.marks = [];
        this.left = this.upper = Infinity;
        this.right = this.lower = -Infinity;
        this.flip = turned ? -size : size;
        this.size = size;
        this.screen = this.plane([1, 0, 0, 1], [0, 0]);
    }

    plane([a, b, c, d], origin) {
        const flip = this.flip, size = this.size;
        return new Plane(this, [a * flip, b * size, c * flip, d * size, origin[0] * flip, origin[1] * size]);
    }

    front(y) { return this.plane([across, down, 0, -up], project(0, y, 0)); }
    side(x) { return this.plane([-across, down, 0, -up], project(x, 0, 0)); }
    top(z) { return this.plane([across, down, -across, down], project(0, 0, z)); }
    // A plane that faces the viewer, for round and living things.
    upright(x = 0, y = 0, z = 0) { return this.plane([up, 0, 0, -up], project(x, y, z)); }

    // The light comes from the viewer's left whichever way the thing is turned.
    shading(hue, from, to) {
        const stops = [Hue.dark(hue, 0.05), Hue.dark(hue, 0.24)];
        return { from, to, stops: this.turned ? stops.reverse() : stops };
    }

    // The radius rounds the upright edges, and the padding swells the whole box.
    box(x, y, z, width, depth, height, hue, radius = 0.5, padding = 0) {
        const r = Math.min(radius, width / 2, depth / 2), dx = width / 2 - r, dy = depth / 2 - r;
        const steps = r > 1 ? 8 : 2, rim = [];
        [[1, -1], [1, 1], [-1, 1], [-1, -1]].forEach((sign, corner) => {
            for (let step = 0; step <= steps; ++step) {
                const angle = (corner - 1 + step / steps) * Math.PI / 2;
                rim.push(project(x + sign[0] * dx + r * Math.cos(angle), y + sign[1] * dy + r * Math.sin(angle), z));
            }
        });
        const raise = point => [point[0], point[1] - height * up];
        const foot = rim.slice(steps / 2, 2.5 * steps + 3), lid = rim.map(raise);
        const edge = project(x + dx, y + dy, 0)[0], blend = (r + padding) * across * 0.8;
        this.patch(foot.concat(foot.map(raise).reverse()), this.shading(hue, edge - blend, edge + blend), padding);
        this.patch(lid, Hue.light(hue, 0.16), padding);
        if (padding === 0)
            this.screen.add({ path: polyline(foot.map(raise)), stroke: Hue.light(hue, 0.4), width: 1.6 }, []);
        return this;
    }

    cushion(x, y, z, width, depth, height, hue) {
        return this.box(x, y, z + 1, width - 2, depth - 2, height - 2, hue, 1.5, 2.2);
    }

    cylinder(x, y, z, radius, height, hue, topRadius = radius) {
        const [u, v] = project(x, y, z), lid = v - height * up, wide = across * Math.SQRT2, tall = down * Math.SQRT2;
        const reach = Math.max(radius, topRadius) * wide, fill = this.shading(hue, u - reach / 2, u + reach);
        this.screen.oval(u, v, radius * wide, radius * tall, fill);
        this.patch([[u - radius * wide, v], [u + radius * wide, v], [u + topRadius * wide, lid], [u - topRadius * wide, lid]], fill, 0);
        this.screen.oval(u, lid, topRadius * wide, topRadius * tall, Hue.light(hue, 0.2));
        return this;
    }

    // Unlike the other solids a ball is placed by its centre.
    ball(x, y, z, radius, hue) {
        this.upright(x, y, z).at(0, 0, radius).dot(0, 0, 1, Hue.dark(hue, 0.15)).dot(-0.08, 0.1, 0.86, hue)
            .oval(-0.35, 0.42, 0.24, 0.18, Hue.shine);
        return this;
    }

    // Rods and sheets run through a list of [x, y, z].
    rod(points, width, hue) {
        this.screen.line(polyline(points.map(point => project(...point))), width * up, hue);
        return this;
    }

    sheet(points, hue) {
        this.patch(points.map(point => project(...point)), hue, 0);
        return this;
    }

    legs(width, depth, height, hue, thickness = 2) {
        for (const [x, y] of [[-1, -1], [1, -1], [-1, 1], [1, 1]])
            this.cylinder(x * width / 2, y * depth / 2, 0, thickness * 0.36, height, hue, thickness * 0.55);
        return this;
    }

    // A few faint layers stand in for a blur, which a canvas does slowly.
    shadow(width, depth = width, radius = width === depth ? width : 2) {
        for (let grow = 0; grow < 4; ++grow)
            this.top(0).rect(0.4, 0.4, width + grow * 1.2, depth + grow * 1.2, "rgba(70, 35, 80, 0.06)", radius + grow);
        return this;
    }

    patch(points, fill, padding) {
        const mark = { path: polyline(points) + "Z", fill, stroke: padding > 0 ? fill : undefined, width: padding * up };
        this.screen.add(mark, [].concat(...points));
    }

    record(mark, hull) {
        const [a, b, c, d, e, f] = mark.matrix;
        const margin = 2 + (mark.width || 0) * Math.max(Math.hypot(a, c), Math.hypot(b, d)) / 2;
        for (let i = 0; i < hull.length; i += 2) {
            const x = a * hull[i] + c * hull[i + 1] + e, y = b * hull[i] + d * hull[i + 1] + f;
            this.left = Math.min(this.left, x - margin);
            this.right = Math.max(this.right, x + margin);
            this.upper = Math.min(this.upper, y - margin);
            this.lower = Math.max(this.lower, y + margin);
        }
        this.marks.push(mark);
    }

    bounds() {
        return Qt.rect(this.left, this.upper, Math.ceil(this.right - this.left), Math.ceil(this.lower - this.upper));
    }

    replay(context) {
        context.reset();
        context.lineCap = "round";
        context.lineJoin = "round";
        for (const mark of this.marks) {
            const [a, b, c, d, e, f] = mark.matrix;
            context.beginPath();
            context.setTransform(a, b, c, d, e - this.left, f - this.upper);
            if (mark.ellipse)
                context.ellipse(...mark.ellipse);
            else
                context.path = mark.path;
            if (mark.fill) {
                context.fillStyle = style(context, mark.fill);
                context.fill();
            }
            if (mark.stroke) {
                context.strokeStyle = style(context, mark.stroke);
                context.lineWidth = mark.width;
                context.stroke();
            }
        }
    }
}

function style(context, paint) {
    if (!paint.stops)
        return paint;
    const gradient = context.createLinearGradient(paint.from, 0, paint.to, 0);
    paint.stops.forEach((hue, index) => gradient.addColorStop(index, hue));
    return gradient;
}
