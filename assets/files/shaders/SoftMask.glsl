// Cuts a graphic to the opacity of another graphic's nine-sliced sprite.
uniform sampler2D _SoftMaskTex;
uniform mat3 _SoftMaskWorldToLocal;
// Rectangles are x, y, width and height; borders are left, bottom, right and top. The rectangle
// and the target border are in the mask's own space, the rest in pixels of its texture.
uniform vec4 _SoftMaskRect;
uniform vec4 _SoftMaskSpriteRect;
uniform vec4 _SoftMaskTextureSize;
uniform vec4 _SoftMaskSourceBorder;
uniform vec4 _SoftMaskTargetBorder;

// How much of a span a point has passed, from 0 to 1.
vec2 Passed(vec2 point, vec2 start, vec2 extent) {
    return clamp((point - start) / max(extent, 0.0001), 0.0, 1.0);
}

vec4 Shade() {
    vec2 point = (_SoftMaskWorldToLocal * vec3(vWorld, 1.0)).xy - _SoftMaskRect.xy;
    vec2 size = _SoftMaskRect.zw;
    vec4 target = _SoftMaskTargetBorder;
    vec4 source = _SoftMaskSourceBorder;

    vec2 sourceMiddle = _SoftMaskSpriteRect.zw - source.xy - source.zw;
    vec2 pixel = _SoftMaskSpriteRect.xy
        + source.xy * Passed(point, vec2(0.0), target.xy)
        + sourceMiddle * Passed(point, target.xy, size - target.xy - target.zw)
        + source.zw * Passed(point, size - target.zw, target.zw);

    vec2 inside = step(0.0, point) * step(point, size);
    float opacity = texture(_SoftMaskTex, pixel * _SoftMaskTextureSize.zw).a;
    return texture(uTexture, vUv) * vColor * (opacity * inside.x * inside.y);
}
