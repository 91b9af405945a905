#version 440
#extension GL_GOOGLE_include_directive : require

#include "Shade.glsl"

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color;
};

layout(binding = 1) uniform sampler2D picture;

// One picture of a cell style in one colour. Both arrive premultiplied.
void main()
{
    vec4 light = texture(picture, qt_TexCoord0);
    vec3 shaded = shade(color.rgb / max(color.a, 0.001), light.r / max(light.a, 0.001));
    fragColor = vec4(shaded, 1.0) * (light.a * color.a * qt_Opacity);
}
