/*
 * Checks the shortcut that recognises a water-like mesh as a row of columns on one base, the
 * thinning of its top line, and the picture drawn from such a mesh. The helpers build vertices and
 * triangles in one fixed layout, which both the detection tests and the picture tests use.
 * Detection is tried on a good mesh and on copies spoiled in one way each, thinning is measured
 * against its tolerance, and the drawn result is compared with pixel counts worked out from the
 * mesh's size.
 */
#include "platform/render/column_mesh.h"

#include <cmath>

#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/strip.h"
#include "render_test_support.h"

namespace {

using render_test::PictureTest;

// A row of `n` columns from x0 to x1 on the base y = bottom, tops given by height(x), laid out
// as the water builds its mesh: tops 0..n, bottoms n+1..2n+1.
std::vector<eng::Vec3> columnVertices(int n, float x0, float x1, float bottom,
                                      const std::function<float(float)>& height) {
  // With n = 50 this is 102 vertices: tops 0 to 50 and bottoms 51 to 101, the bottom of top i
  // being n + 1 + i. n must be above zero, as it divides below.
  std::vector<eng::Vec3> v(static_cast<std::size_t>(2 * (n + 1)));
  for (int i = 0; i <= n; ++i) {
    float x = x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(n);
    v[static_cast<std::size_t>(i)] = {x, height(x), 0};
    v[static_cast<std::size_t>(n + 1 + i)] = {x, bottom, 0};
  }
  return v;
}

std::vector<int> columnTriangles(int n) {
  std::vector<int> t;
  const int q = n + 1;
  // Column k is two triangles, bottom left, top left, bottom right and then top left, top right,
  // bottom right, wound the same way. For n = 50 the first column is 51, 0, 52 and 0, 1, 52. The
  // spoiled cases below count on six indices per column.
  for (int k = 0; k < n; ++k) t.insert(t.end(), {q + k, k, q + k + 1, k, k + 1, q + k + 1});
  return t;
}

std::vector<eng::ScreenVertex> onScreen(const std::vector<eng::Vec3>& v) {
  std::vector<eng::ScreenVertex> out;
  // World x and y are taken directly as screen positions, and one colour is shared by all
  // vertices, since a mesh of mixed colours must not be accepted.
  for (const eng::Vec3& p : v) out.push_back({p.xy(), {1, 0, 0, 1}, {0, 0}});
  return out;
}

TEST(ColumnMesh, ARowOfColumnsOnOneBaseIsFoundAndOtherMeshesAreNot) {
  auto flat = [](float) { return 40.0f; };
  auto columns = eng::findColumns(onScreen(columnVertices(50, 10, 110, 5, flat)), columnTriangles(50));
  ASSERT_TRUE(columns);
  EXPECT_EQ(columns->base, 5);
  EXPECT_EQ(columns->tops.size(), 51u);

  struct Case {
    const char* what;
    std::function<void(std::vector<eng::ScreenVertex>&, std::vector<int>&)> spoil;
  };
  // Columns are 2 wide here, so moving top 3 puts it at 16.5 over a bottom at 16. Vertex 60 is the
  // bottom of column edge 9, since bottoms start at 51. The swap exchanges the six indices of
  // column 0 with those of column 2, and the resize leaves the last column with half its area.
  const Case cases[] = {
      {"a slanted side", [](auto& v, auto&) { v[3].position.x += 0.5f; }},
      {"a step in the base", [](auto& v, auto&) { v[60].position.y -= 1; }},
      {"two colours",
       [](auto& v, auto&) {
         v[7].color = {0, 1, 0, 1};
       }},
      {"a column out of order", [](auto&, auto& t) { std::swap_ranges(t.begin(), t.begin() + 6, t.begin() + 12); }},
      {"a lone triangle", [](auto&, auto& t) { t.resize(t.size() - 3); }},
  };
  for (const Case& c : cases) {
    auto vertices = onScreen(columnVertices(50, 10, 110, 5, flat));
    auto triangles = columnTriangles(50);
    c.spoil(vertices, triangles);
    EXPECT_FALSE(eng::findColumns(vertices, triangles)) << c.what;
  }
}

TEST(ColumnMesh, ThinningKeepsEveryLeftOutPointWithinTheToleranceOfItsSegment) {
  std::vector<eng::Vec2> wave;
  for (int i = 0; i <= 1000; ++i) {
    float x = static_cast<float>(i) * 1.2f;
    // A ripple under a bell curve centred on x = 600: it fades to nearly flat well before the ends
    // at 0 and 1200, so one line has both parts that thin out and parts that must stay.
    wave.push_back({x, 300 + 20 * std::exp(-std::pow((x - 600) / 60, 2.0f)) * std::sin(x / 9)});
  }
  std::vector<std::size_t> kept;
  // The callback tells whether a point may be left out; here any may.
  eng::keepBends(
      wave, 0.25f, [](std::size_t) { return true; }, kept);
  ASSERT_GE(kept.size(), 2u);
  EXPECT_EQ(kept.front(), 0u);
  EXPECT_EQ(kept.back(), wave.size() - 1);
  EXPECT_LT(kept.size(), 200u) << "the flat water either side of the wave needs few points";
  EXPECT_GT(kept.size(), 20u) << "the wave itself keeps its bends";
  for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
    eng::Vec2 a = wave[kept[k]], b = wave[kept[k + 1]];
    eng::Vec2 along = b - a;
    for (std::size_t i = kept[k] + 1; i < kept[k + 1]; ++i) {
      eng::Vec2 d = wave[i] - a;
      // The cross product over the segment's length is the point's perpendicular distance from it.
      // The extra 0.01 above the tolerance of 0.25 allows for float rounding.
      EXPECT_LE(std::abs(d.x * along.y - d.y * along.x) / along.length(), 0.26f) << "point " << i;
    }
  }
  // A straight line is its two ends; a point that may not go stays.
  std::vector<eng::Vec2> line{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
  // The list still holds the wave's indices here, so keepBends must replace its contents, not
  // append to them.
  eng::keepBends(
      line, 0.25f, [](std::size_t) { return true; }, kept);
  EXPECT_EQ(kept, (std::vector<std::size_t>{0, 4}));
  eng::keepBends(
      line, 0.25f, [](std::size_t i) { return i != 2; }, kept);
  EXPECT_EQ(kept, (std::vector<std::size_t>{0, 2, 4}));
}

class ColumnPicture : public PictureTest {
 protected:
  // A water-like mesh 16 units wide, 4 high, of 200 columns, red.
  eng::MeshFilter* columns(const std::function<float(float)>& height) {
    auto* o = engine.createObject("Water");
    auto* filter = o->addComponent<eng::MeshFilter>();
    // 200 columns over 16 units are 0.08 units each, or 0.8 of a pixel at the 10 pixels per unit
    // used below, so columns are narrower than a pixel.
    filter->mesh.vertices = columnVertices(200, -8, 8, -3, height);
    filter->mesh.triangles = columnTriangles(200);
    o->addComponent<eng::MeshRenderer>()->material.color = {1, 0, 0, 1};
    return filter;
  }
};

TEST_F(ColumnPicture, FlatAndWavyColumnsFillWhatTheirTrianglesCover) {
  auto* filter = columns([](float) { return 1.0f; });
  // Screen: x 20..180, y 20..60.
  auto picture = frame();
  EXPECT_EQ(count(*picture, isRed), 160 * 40);
  // The same count inside the rectangle as in the whole picture proves that no red falls outside
  // it.
  EXPECT_EQ(count(*picture, isRed, 20, 20, 180, 60), 160 * 40);
  // A wave: one unit up at the middle, falling off to flat; the top edge follows it.
  filter->mesh.vertices =
      columnVertices(200, -8, 8, -3, [](float x) { return 1.0f + std::max(0.0f, 1 - std::abs(x)); });
  picture = frame();
  for (int x : {25, 60, 95, 100, 105, 140, 175}) {
    // The pixel's centre is turned back into world x, with the origin at pixel 100. For x = 60
    // that is -3.95, where the water is flat, so the top is 60: row 58 must be red and row 61 not.
    // The gaps of two rows below and one above absorb rounding on the slopes.
    float wx = (static_cast<float>(x) + 0.5f - 100) / 10;
    int top = static_cast<int>(std::lround(10 * (1.0f + std::max(0.0f, 1 - std::abs(wx))) + 50));
    EXPECT_TRUE(isRed(eng::pixelAt(*picture, x, top - 2))) << "x " << x;
    EXPECT_FALSE(isRed(eng::pixelAt(*picture, x, top + 1))) << "x " << x;
    EXPECT_TRUE(isRed(eng::pixelAt(*picture, x, 21))) << "x " << x;
  }
  EXPECT_NEAR(count(*picture, isRed), 160 * 40 + 100, 40);  // the wave adds a triangle of 20 x 10 pixels
}

}  // namespace
