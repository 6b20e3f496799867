// Shows a bar from its left end up to _FillAmount, with a bright front and stripes that run along.
uniform float _FillAmount = 0.0;

const float EdgeWidth = 0.004;
const float FrontWidth = 0.06;
const float StripeCount = 14.0;

vec4 Shade() {
    vec4 texel = texture(uTexture, vUv) * vColor;
    float behindFront = _FillAmount * (1.0 + EdgeWidth) - vLocal.x;
    float wave = abs(fract(vLocal.x * StripeCount - vLocal.y * 0.5 - uTime) - 0.5);
    float stripe = 0.16 * smoothstep(0.22, 0.28, wave);
    float front = 0.5 * (1.0 - smoothstep(0.0, FrontWidth, behindFront));
    texel.rgb = mix(texel.rgb, vec3(texel.a), max(stripe, front));
    return texel * smoothstep(0.0, EdgeWidth, behindFront);
}
