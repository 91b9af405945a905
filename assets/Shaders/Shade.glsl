// A style's picture is a map of light: mid-grey is the cell's own colour, lighter is a highlight, darker a shadow.
// Light colours get softer shadows and black is lifted a little, so that every colour shows the shape.
vec3 shade(vec3 color, float light)
{
    float luma = dot(color, vec3(0.299, 0.587, 0.114));
    float darkness = (1.0 - luma) * (1.0 - luma);
    vec3 body = color + 0.09 * darkness * darkness;
    float amount = light * 2.0 - 1.0;
    float shadow = min(amount, 0.0) * (1.15 - 0.6 * luma * luma);
    return mix(body * max(1.0 + shadow, 0.0), vec3(1.0), max(amount, 0.0) * 0.85);
}
