// Draws its graphic's colour everywhere but in a box with rounded corners.
// From 0 to 1 across the graphic: the middle of the box, and half its size.
uniform vec4 _HoleCenter;
uniform vec4 _HoleSize;
// The width of the blend at its edge, as a share of the graphic's width.
uniform float _HoleSoftness = 0.02;

const float CornerRadius = 0.055;

vec4 Shade() {
    // Measuring both directions in widths keeps the corners round.
    vec2 pixel = fwidth(vLocal);
    vec2 toWidths = vec2(1.0, pixel.x / pixel.y);
    vec2 beyond = (abs(vLocal - _HoleCenter.xy) - _HoleSize.xy) * toWidths + CornerRadius;
    float gap = min(max(beyond.x, beyond.y), 0.0) + length(max(beyond, 0.0)) - CornerRadius;
    return vColor * smoothstep(0.0, max(_HoleSoftness, 0.0001), gap);
}
