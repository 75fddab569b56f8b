/*
 * Checks meshes, lines and trails by the pixels they leave on the offscreen screen. Each test sets
 * up an object, lets frame() or driver.step() draw it, and counts red pixels in boxes inside and
 * outside the expected shape. The screen shows 10 pixels a unit with the world's origin at (100,
 * 50), so a point (x, y) lands at (100 + 10x, 50 + 10y). Boxes stay a pixel or more away from
 * edges, where rounding could tip a count.
 */
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/trail_renderer.h"
#include "render_test_support.h"

namespace {

using render_test::PictureTest;

class ShapePicture : public PictureTest {};

TEST_F(ShapePicture, AMeshFillsItsTrianglesAndNothingElse) {
  // Two triangles making a 4 x 4 square with its top right corner cut off diagonally.
  auto* o = engine.createObject("Mesh");
  o->transform().setPosition({1, 0});  // the mesh is in its object's frame
  auto* filter = o->addComponent<eng::MeshFilter>();
  filter->mesh.vertices = {{-2, -2}, {2, -2}, {-2, 2}, {0, 2}};
  // The triangles share the edge from vertex 1 to vertex 2. A gap along it would show in the count
  // of the inner box, which that edge crosses.
  filter->mesh.triangles = {0, 1, 2, 2, 1, 3};
  filter->mesh.colors = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
  o->addComponent<eng::MeshRenderer>();
  auto picture = frame();
  // Screen: x 90..130, y 30..70; the right edge runs from (130, 30) to (110, 70).
  EXPECT_EQ(count(*picture, isRed, 92, 32, 108, 68), 16 * 36);  // well inside
  // At y = 60 the slanted edge is at x = 115 and moves left from there, so this box lies wholly
  // outside.
  EXPECT_EQ(count(*picture, isRed, 121, 60, 130, 70), 0);       // the cut-off corner
  EXPECT_EQ(count(*picture, isRed, 0, 0, 88, 100), 0);          // left of it
  int area = count(*picture, isRed);
  EXPECT_NEAR(area, 40 * 40 - 20 * 40 / 2, 40);  // 1200 pixels, give or take the edge
}

TEST_F(ShapePicture, AMeshNamingAMissingVertexDrawsNothingAndSaysSoOnce) {
  auto* o = engine.createObject("Broken");
  auto* filter = o->addComponent<eng::MeshFilter>();
  filter->mesh.vertices = {{-2, -2}, {2, -2}, {0, 2}};
  // Index 3 is one past the last of the three vertices.
  filter->mesh.triangles = {0, 1, 3};
  o->addComponent<eng::MeshRenderer>()->material.color = {1, 0, 0, 1};
  // Two frames are drawn, so a message repeated on each frame would be counted twice below.
  frame();
  EXPECT_EQ(count(*frame(), isRed), 0);
  const auto& lines = engine.log().lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("\"Broken\"") != std::string::npos; }),
            1);
}

TEST_F(ShapePicture, ALineIsABandOfItsWidthAlongItsPointsInWorldOrLocalSpace) {
  for (bool world : {true, false}) {
    auto* o = engine.createObject("Line");
    o->transform().setPosition({0, 1});
    auto* line = o->addComponent<eng::LineRenderer>();
    line->useWorldSpace = world;
    line->positions = {{-5, 0}, {5, 0}};
    line->startWidth = line->endWidth = 2;
    line->startColor = line->endColor = {1, 0, 0, 1};
    auto picture = frame();
    // The object stands one unit up. World points ignore that and stay at y = 50, while local
    // points move with it to y = 60.
    int centerY = world ? 50 : 60;
    SCOPED_TRACE(world ? "world" : "local");
    // The band is 20 pixels high and runs from x = 50 to 150. This box lies just inside it, and
    // the three after it just outside.
    EXPECT_EQ(count(*picture, isRed, 52, centerY - 9, 148, centerY + 9), 96 * 18);
    EXPECT_EQ(count(*picture, isRed, 0, 0, 200, centerY - 11), 0);
    EXPECT_EQ(count(*picture, isRed, 0, centerY + 11, 200, 100), 0);
    EXPECT_EQ(count(*picture, isRed, 152, 0, 200, 100), 0);
    // Otherwise the world line would still be on the screen when the local one is counted.
    engine.destroy(o);
  }
}

TEST_F(ShapePicture, TheWidthCurveShapesTheLine) {
  auto* line = engine.createObject("Line")->addComponent<eng::LineRenderer>();
  line->positions = {{-8, 0}, {8, 0}};
  // The line covers x 20 to 180. On a straight blend the width is about 0.44 units at x = 30 and
  // 3.76 at x = 170, or 4 and 38 pixels; the limits below leave room for an eased curve.
  line->widthCurve = eng::AnimationCurve({{0, 0.2f}, {1, 4}});
  line->startColor = line->endColor = {1, 0, 0, 1};
  auto picture = frame();
  int nearStart = count(*picture, isRed, 30, 0, 31, 100);
  int nearEnd = count(*picture, isRed, 170, 0, 171, 100);
  EXPECT_LT(nearStart, 10);
  EXPECT_GT(nearEnd, 30);
}

TEST_F(ShapePicture, ATrailFollowsItsObjectAndForgetsOldPoints) {
  auto* o = engine.createObject("Mover");
  auto* trail = o->addComponent<eng::TrailRenderer>();
  trail->time = 0.5f;
  trail->startWidth = trail->endWidth = 1;
  trail->startColor = trail->endColor = {1, 0, 0, 1};
  // Placed before the first step, so that the trail starts here and not at the origin.
  o->transform().setPosition({-8, 0});
  driver.step();
  for (int i = 0; i < 10; ++i) {  // 0.5 units a frame to the right
    o->transform().translate({0.5f, 0});
    driver.step();
  }
  // Reads what the last step drew; frame() would take another step and age the trail.
  auto picture = device->readPixels();
  // From x = -8 to -3 (screen 20 to 70) lies the ribbon; ahead of the object nothing.
  EXPECT_GT(count(*picture, isRed, 22, 45, 68, 55), 40 * 10);
  EXPECT_EQ(count(*picture, isRed, 75, 0, 200, 100), 0);
  // After standing still longer than `time` only the point under the object remains.
  driver.stepSeconds(0.6);
  EXPECT_LE(trail->positionCount(), 1);
  // The box stops at x = 60 because the object rests at x = 70 and may still have a point there.
  EXPECT_EQ(count(*device->readPixels(), isRed, 22, 45, 60, 55), 0);
}

TEST_F(ShapePicture, ATrailThatStopsEmittingLaysNoPointsAndDisablingClearsIt) {
  auto* o = engine.createObject("Mover");
  auto* trail = o->addComponent<eng::TrailRenderer>();
  for (int i = 0; i < 5; ++i) {
    o->transform().translate({0.5f, 0});
    driver.step();
  }
  int laid = trail->positionCount();
  EXPECT_GE(laid, 4);
  trail->emitting = false;
  for (int i = 0; i < 5; ++i) {
    o->transform().translate({0.5f, 0});
    driver.step();
  }
  // At most, not equal: old points may run out meanwhile, but none may be added.
  EXPECT_LE(trail->positionCount(), laid);
  trail->setEnabled(false);
  // No step comes between, so disabling must clear the points at once.
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
