#version 440
#extension GL_GOOGLE_include_directive : require

#include "Shade.glsl"

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float _SizeX;
    float _SizeY;
    float _HighLightX;
    float _HighLightY;
    vec2 _CellTextureTiling;

    // One cell in the window's pixels: exactly, and rounded as the two pictures were rendered.
    vec2 cellPixels;
    vec2 tilePixels;
    float numberPixels;
    float linePixels;

    // From 0 to 1, as the camera comes closer.
    float markStrength;
    float styleStrength;
    float detail;

    vec4 paperColor;
    vec4 markColor;
    vec4 lineColor;
    vec4 numberColor;
    vec4 markedNumberColor;
};

layout(binding = 1) uniform sampler2D _Pattern;
layout(binding = 2) uniform sampler2D _Progress;
layout(binding = 3) uniform sampler2D _CellTexture;
layout(binding = 4) uniform sampler2D numbers;

const float kNumbersInRow = 6.0;

// 1 for a cell of the current colour. The texel has only 8 bits, hence the tolerance.
float isMarked(vec4 pattern)
{
    vec2 offset = abs(pattern.rg - vec2(_HighLightX, _HighLightY));
    return step(max(offset.x, offset.y), 0.04) * pattern.a;
}

// An unpainted cell is clear while the camera is far, and the preview shows through it.
vec4 blank(float marked)
{
    return mix(paperColor * detail, markColor, marked * markStrength);
}

// A palette colour may be translucent, but a painted cell must hide what was there.
vec3 onPaper(vec4 paint)
{
    return paint.rgb + paperColor.rgb * (1.0 - paint.a);
}

#ifdef OVERVIEW

vec4 flatCell(vec2 pixelOffset)
{
    vec2 uv = qt_TexCoord0 + pixelOffset * vec2(_SizeX, _SizeY) / cellPixels;
    vec4 paint = texture(_Progress, uv);
    return paint.a > 0.0 ? vec4(onPaper(paint), 1.0) : blank(isMarked(texture(_Pattern, uv)));
}

// Cells of a few pixels would crawl as the camera moves, so each pixel is the mean of four samples.
vec4 field()
{
    return 0.25 * (flatCell(vec2(-0.375, -0.125)) + flatCell(vec2(0.125, -0.375))
                 + flatCell(vec2(0.375, 0.125)) + flatCell(vec2(-0.125, 0.375)));
}

#else

// Every cell is drawn on whole pixels from pictures of its own size, so all cells look alike and stay sharp.
vec4 field()
{
    vec2 position = qt_TexCoord0 * _CellTextureTiling;
    vec2 cell = floor(position);
    vec2 pixel = floor((position - cell) * cellPixels) + 0.5;
    vec2 uv = (cell + 0.5) * vec2(_SizeX, _SizeY);
    vec4 paint = texture(_Progress, uv);
    vec4 pattern = texture(_Pattern, uv);

    vec3 color = onPaper(paint);
    color = mix(color, shade(color, texture(_CellTexture, pixel / tilePixels).r), styleStrength);

    vec2 place = floor(pattern.rg * kNumbersInRow + 0.5);
    place.y = kNumbersInRow - 1.0 - place.y;
    vec2 inNumber = clamp((pixel - floor((tilePixels - numberPixels) * 0.5)) / numberPixels, 0.0, 1.0);
    float ink = texture(numbers, (place + inNumber) / kNumbersInRow).a;

    float marked = isMarked(pattern);
    float shown = detail * pattern.a;
    vec4 unpainted = mix(blank(marked), mix(numberColor, markedNumberColor, marked), ink * shown);
    unpainted = mix(unpainted, vec4(lineColor.rgb / lineColor.a, 1.0),
                    step(min(pixel.x, pixel.y), linePixels) * lineColor.a * shown);

    return paint.a > 0.0 ? vec4(color, 1.0) : unpainted;
}

#endif

void main()
{
    fragColor = field() * qt_Opacity;
}
