// Darkens its graphic but for a hole in the shape of a sprite.
uniform vec4 _Color = vec4(0.0, 0.0, 0.0, 0.87);
uniform float _HoleEnabled = 0.0;
// From 0 to 1 across the graphic.
uniform vec4 _HoleCenter;
uniform vec4 _HoleSize;
uniform sampler2D _HoleTexture;
// Both are left, bottom, right and top: where the sprite is in its texture (swapped to mirror it),
// and which part of the hole it fills.
uniform vec4 _HoleTextureUvRect = vec4(0.0, 0.0, 1.0, 1.0);
uniform vec4 _HoleContentRect = vec4(0.0, 0.0, 1.0, 1.0);
// From 0, a hard edge, to 16, the sprite's own.
uniform float _HoleEdgeSoftness = 16.0;

vec4 Shade() {
    vec2 inHole = (vLocal - _HoleCenter.xy) / max(_HoleSize.xy, 0.0001) + 0.5;
    vec2 isMirrored = step(_HoleTextureUvRect.zw, _HoleTextureUvRect.xy);
    vec2 contentStart = mix(_HoleContentRect.xy, 1.0 - _HoleContentRect.zw, isMirrored);
    vec2 inContent = (inHole - contentStart) / (_HoleContentRect.zw - _HoleContentRect.xy);
    vec2 inside = step(0.0, inContent) * step(inContent, vec2(1.0));

    vec2 uv = mix(_HoleTextureUvRect.xy, _HoleTextureUvRect.zw, inContent);
    float blend = clamp(_HoleEdgeSoftness / 32.0, 0.01, 0.5);
    float shape = smoothstep(0.5 - blend, 0.5 + blend, texture(_HoleTexture, uv).a);
    float hole = _HoleEnabled * shape * inside.x * inside.y;
    return vec4(_Color.rgb, 1.0) * (_Color.a * vColor.a * (1.0 - hole));
}
