#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // One pixel of the window, as a share of the picture's side.
    float pixelSize;
    float saturation;
    vec4 _Tint;
};

layout(binding = 1) uniform sampler2D _Picture;

const float kContrast = 0.42;

vec4 at(float x, float y)
{
    return texture(_Picture, qt_TexCoord0 + vec2(x, y) * pixelSize);
}

// The picture, so pale that a painted cell stands out against it. Four samples keep its edges from crawling.
void main()
{
    vec4 color = 0.25 * (at(-0.375, -0.125) + at(0.125, -0.375) + at(0.375, 0.125) + at(-0.125, 0.375)) * _Tint;
    vec3 muted = mix(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.rgb, saturation);
    fragColor = vec4(mix(vec3(color.a), muted, kContrast), color.a) * qt_Opacity;
}
