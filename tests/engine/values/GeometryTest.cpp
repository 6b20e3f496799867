#include "engine/values/Affine.h"

#include <gtest/gtest.h>

using namespace engine;

// The case that the bounding boxes of the two get wrong comes first: a square turned by 45 degrees,
// whose box reaches into the corner of the other but whose sides do not.
TEST(Affine, OverlapsAnUprightRectangleOnlyWhereTheMappedOneReaches) {
    const Rect unit{{-1, -1}, {1, 1}};
    const Affine turned = Affine::From({0, 0}, 45, {1, 1});
    struct Case {
        const char* what;
        Affine mapping;
        Rect upright;
        bool overlaps;
    };
    const Case cases[] = {
        {"in the corner of the turned one's box", turned, {{1.0f, 1.0f}, {2, 2}}, false},
        {"across a side of the turned one", turned, {{0.6f, 0.6f}, {2, 2}}, true},
        {"beyond the turned one's tip", turned, {{1.42f, -0.1f}, {2, 0.1f}}, false},
        {"on the turned one's tip", turned, {{1.40f, -0.1f}, {2, 0.1f}}, true},
        {"inside the turned one", turned, {{-0.1f, -0.1f}, {0.1f, 0.1f}}, true},
        {"around the turned one", turned, {{-5, -5}, {5, 5}}, true},
        {"beside, moved and scaled", Affine::From({10, 0}, 0, {2, 2}), {{0, 0}, {7.9f, 1}}, false},
        {"edge to edge", Affine::From({10, 0}, 0, {2, 2}), {{0, 0}, {8, 1}}, true},
        {"above, mirrored", Affine::From({0, 3}, 0, {1, -1}), {{-1, 0}, {1, 1.9f}}, false},
        {"under, mirrored", Affine::From({0, 3}, 0, {1, -1}), {{-1, 0}, {1, 2.1f}}, true},
        {"over an empty rectangle", Affine{}, {{0, 0}, {0, 1}}, false},
        {"flattened onto a line that crosses it", Affine::From({}, 0, {1, 0}), unit, true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.mapping.MapOverlaps(unit, test.upright), test.overlaps) << test.what;
    }
}
