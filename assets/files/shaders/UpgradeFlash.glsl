// Floods a picture with light, and sweeps a gleam up across it as _Shine goes from 0 to 1.
uniform float _Flash = 0.0;
uniform vec4 _FlashColor = vec4(1.0, 0.97, 0.85, 1.0);
uniform float _Shine = 0.0;

const float GleamWidth = 0.14;

vec4 Shade() {
    vec4 texel = texture(uTexture, vUv) * vColor;
    float place = dot(vLocal, vec2(0.25, 0.75));
    float centre = mix(-GleamWidth, 1.0 + GleamWidth, _Shine);
    float gleam = 0.8 * (1.0 - smoothstep(0.0, GleamWidth, abs(place - centre)));
    float light = clamp(max(_Flash, gleam), 0.0, 1.0) * _FlashColor.a;
    return vec4(mix(texel.rgb, _FlashColor.rgb * texel.a, light), texel.a);
}
