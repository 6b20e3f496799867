// Turns a picture to glowing gold: each shade takes its place on a ramp from rose to white.
uniform float _ColorRampBlend = 0.0;
uniform float _ColorRampLuminosity = 0.0;
#pragma plain_when_zero _ColorRampBlend

const vec3 Dark = vec3(1.0, 0.31, 0.6);
const vec3 Middle = vec3(1.0, 0.8, 0.3);
const vec3 Light = vec3(1.0, 1.0, 0.94);

vec4 Shade() {
    vec4 texel = texture(uTexture, vUv) * vColor;
    float luminosity = dot(texel.rgb, vec3(0.3, 0.59, 0.11)) / max(texel.a, 0.001);
    float place = clamp(luminosity + 0.4 * _ColorRampLuminosity, 0.0, 1.0) * 2.0;
    vec3 ramp = mix(mix(Dark, Middle, min(place, 1.0)), Light, max(place - 1.0, 0.0));
    return vec4(mix(texel.rgb, ramp * texel.a, _ColorRampBlend), texel.a);
}
