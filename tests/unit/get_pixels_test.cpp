#include "editor/get_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "scenes/box_mesh.h"
#include "tests/printers.h"
#include "tests/unit/generated_meshes.h"
#include "tests/unit/get_pixels_reference.h"

namespace {

using engine::MeshPtr;
using engine::Vec2;
using engine::Vec2Int;
using Program::Editor::GetPixels;
using Points = std::vector<Vec2Int>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(SameSideTest, ZeroCountsAsInsideAndNaNAsOutsideOfAnEdge) {
  // (0, 0) → (0, 2) → (2, 0) runs clockwise (x right, y up); the reverse runs counter-clockwise.
  const Vec2 a{0, 0}, b{0, 2}, c{2, 0};
  struct Case {
    const char* what;
    Vec2 p, a, b, c;
    bool inside;
  };
  const Case cases[] = {
      {"clockwise, interior", {0.5f, 0.5f}, a, b, c, true},
      {"clockwise, on an edge", {1, 0}, a, b, c, true},
      {"clockwise, on a corner", {0, 2}, a, b, c, true},
      {"clockwise, outside", {2, 2}, a, b, c, false},
      {"counter-clockwise, interior", {0.5f, 0.5f}, a, c, b, true},
      {"counter-clockwise, on an edge (its value is -0)", {1, 0}, a, c, b, false},
      {"counter-clockwise, on a corner", {0, 0}, a, c, b, false},
      {"counter-clockwise, outside", {2, 2}, a, c, b, false},
      {"three coincident corners contain every point", {-7, 3}, {1, 1}, {1, 1}, {1, 1}, true},
      {"a NaN point makes every value NaN: all below 0", {kNaN, 1}, a, b, c, true},
      // A NaN corner makes the values of its two edges NaN; the third edge then decides.
      {"a NaN corner, the third edge ≥ 0", {0.5f, 0.5f}, {kNaN, 0}, b, c, false},
      {"a NaN corner, the third edge < 0", {0.5f, 0.5f}, {kNaN, 0}, c, b, true},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(GetPixels::IsInside(k.p, k.a, k.b, k.c), k.inside) << k.what;
    EXPECT_EQ(get_pixels_reference::IsInside(k.p, k.a, k.b, k.c), k.inside)
        << k.what << " (reference)";
  }
}

// The face with pixel corners (8, 48) to (16, 56) of a 64 × 64 texture, split along the diagonal
// from its top-left to its bottom-right corner.
MeshPtr squareFace(bool clockwise) {
  std::vector<Vec2> uv{{0.125f, 0.875f}, {0.25f, 0.875f}, {0.25f, 0.75f}, {0.125f, 0.75f}};
  std::vector<int> triangles =
      clockwise ? std::vector<int>{0, 1, 2, 0, 2, 3} : std::vector<int>{0, 2, 1, 0, 3, 2};
  return generated_meshes::meshOf(std::move(uv), std::move(triangles));
}

// The corners (x, y) of the square whose x + y has the given relation to the diagonal's 64, by x
// and then by y, as a triangle's raster gives them.
template <class Keep>
Points squareCorners(int from, int to, Keep keep) {
  Points out;
  for (int x = 8 + from; x <= 16 - to; ++x) {
    for (int y = 48 + from; y <= 56 - to; ++y) {
      if (keep(x + y)) out.push_back({x, y});
    }
  }
  return out;
}

TEST(GetPixelsTest, AClockwiseSquareCoversItsClosedSquareWithTheDiagonalTwice) {
  // The upper-right triangle first (the touched one), then its neighbour; edges count.
  Points want = squareCorners(0, 0, [](int sum) { return sum >= 64; });
  Points lower = squareCorners(0, 0, [](int sum) { return sum <= 64; });
  want.insert(want.end(), lower.begin(), lower.end());

  Points got = GetPixels::GetPixelsOfRegion(0, 1, 2, squareFace(true), 64, 64);
  EXPECT_EQ(got, want);
  EXPECT_EQ(got.size(), 90u);
  std::sort(got.begin(), got.end(),
            [](Vec2Int p, Vec2Int q) { return p.x != q.x ? p.x < q.x : p.y < q.y; });
  got.erase(std::unique(got.begin(), got.end()), got.end());
  EXPECT_EQ(got.size(), 81u);
  // The UV view touching the texel (12, 50), inside the lower triangle, starts the walk there.
  Points fromLower = squareCorners(0, 0, [](int sum) { return sum <= 64; });
  Points upper = squareCorners(0, 0, [](int sum) { return sum >= 64; });
  fromLower.insert(fromLower.end(), upper.begin(), upper.end());
  EXPECT_EQ(GetPixels::GetPixelsFill(Vec2{12, 50}, 64, 64, {squareFace(true)}), fromLower);
}

TEST(GetPixelsTest, ACounterClockwiseSquareCoversOnlyTheCornersOffItsEdges) {
  Points want = squareCorners(1, 1, [](int sum) { return sum > 64; });
  Points lower = squareCorners(1, 1, [](int sum) { return sum < 64; });
  want.insert(want.end(), lower.begin(), lower.end());
  Points got = GetPixels::GetPixelsOfRegion(0, 2, 1, squareFace(false), 64, 64);
  EXPECT_EQ(got, want);
  EXPECT_EQ(got.size(), 42u);
  // Texels whose corner lies on an edge are in no triangle: the UV view finds nothing.
  for (Vec2 edge : {Vec2{8, 50}, Vec2{12, 52}, Vec2{16, 56}, Vec2{10, 48}}) {
    EXPECT_EQ(GetPixels::GetPixelsFill(edge, 64, 64, {squareFace(false)}), std::nullopt) << edge;
  }
}

// The index triples to start from: a spread of the mesh's own, and some it does not have.
std::vector<std::array<int, 3>> startsOf(const engine::Mesh& mesh) {
  const std::vector<int>& list = mesh.triangles();
  int n = mesh.triangleCount();
  int step = std::max(1, n / 40);
  std::vector<std::array<int, 3>> starts;
  for (int t = 0; t < n; t += step)
    starts.push_back({list[3 * t], list[3 * t + 1], list[3 * t + 2]});
  starts.push_back({list[3 * n - 3], list[3 * n - 2], list[3 * n - 1]});
  int vertices = static_cast<int>(mesh.vertices().size());
  // Some of these may happen to be triples of the mesh; most are not.
  starts.insert(starts.end(),
                {{0, 0, 0}, {list[1], list[0], list[2]}, {-1, 0, 0}, {vertices, 1, 2}});
  return starts;
}

struct MeshCase {
  std::string name;
  MeshPtr mesh;
  int width, height;
};

std::vector<MeshCase> generatedCases() {
  using namespace generated_meshes;
  return {
      {"grid on whole pixels", grid(8, 8), 64, 64},
      {"grid between pixels, wide texture", grid(13, 7, {0.03f, 0.11f}, {0.97f, 0.83f}), 64, 32},
      {"grid of separate cells", grid(6, 5, {0, 0}, {1, 1}, false), 48, 40},
      {"strip", strip(600), 64, 64},
      {"scattered, mostly one region", scattered(1, 60, 150), 64, 64},
      {"scattered, many regions", scattered(2, 400, 120), 32, 64},
      {"scattered, tall texture", scattered(3, 120, 200), 16, 64},
      {"the skin's head",
       scenes::makeBox({-4, 24, -4}, {4, 32, 4}, scenes::boxUnwrap(0, 0, 8, 8, 8), {64, 64}), 64,
       64},
  };
}

TEST(GetPixelsTest, TheFastRegionGivesTheReferencePointsOnGeneratedMeshes) {
  for (const MeshCase& k : generatedCases()) {
    for (auto [a, b, c] : startsOf(*k.mesh)) {
      Points want = get_pixels_reference::RegionPixels(a, b, c, *k.mesh, k.width, k.height);
      ASSERT_EQ(GetPixels::GetPixelsOfRegion(a, b, c, k.mesh, k.width, k.height), want)
          << k.name << ", starting from (" << a << ", " << b << ", " << c << ")";
    }
  }
}

TEST(GetPixelsTest, TheFastUVSearchGivesTheReferencePointsOverOverlappingMeshes) {
  using namespace generated_meshes;
  // Overlapping in texture space, so the search order decides; the null mesh is skipped.
  const std::vector<MeshPtr> meshes{grid(3, 3, {0.2f, 0.2f}, {0.7f, 0.6f}), nullptr,
                                    grid(4, 4, {0, 0}, {1, 1}, false), scattered(4, 80, 60)};
  std::vector<MeshPtr> present;
  std::copy_if(meshes.begin(), meshes.end(), std::back_inserter(present),
               [](const MeshPtr& m) { return m != nullptr; });
  std::vector<Vec2> positions{{-1, -1}, {16.5f, 3.25f}, {kNaN, 4}, {100, 100}};
  for (int y = 0; y <= 16; ++y) {
    for (int x = 0; x <= 16; ++x)
      positions.push_back({static_cast<float>(x), static_cast<float>(y)});
  }
  for (Vec2 pos : positions) {
    ASSERT_EQ(GetPixels::GetPixelsFill(pos, 16, 16, meshes),
              get_pixels_reference::GetPixelsFill(pos, 16, 16, present))
        << "at " << pos;
  }
}

// A collider that is not made of a mesh.
class BallCollider : public engine::Collider {
 public:
  using Collider::Collider;
  using Collider::raycast;
  std::optional<engine::RaycastHit> raycast(const engine::Ray&, float,
                                            const engine::HitFilter&) override {
    return std::nullopt;
  }
};

class GetPixelsHitTest : public ::testing::Test {
 protected:
  GetPixelsHitTest() {
    runtime.registerScene(0, [](engine::Scene&) {});
    runtime.loadSceneNow(0);
  }
  template <class C>
  C& collider() {
    return runtime.scene()->createObject("part").addComponent<C>();
  }
  engine::Runtime runtime;
};

TEST_F(GetPixelsHitTest, AHitFillsTheRegionOfItsTriangleOnlyOnAMeshCollider) {
  auto& meshCollider = collider<engine::MeshCollider>();
  engine::RaycastHit hit{{}, 1, {0.3f, 0.3f}, 5, &meshCollider};
  EXPECT_EQ(GetPixels::GetPixelsFill(hit, 64, 64), std::nullopt) << "no mesh yet";

  meshCollider.sharedMesh = generated_meshes::scattered(5, 200, 80);
  const std::vector<int>& list = meshCollider.sharedMesh->triangles();
  EXPECT_EQ(GetPixels::GetPixelsFill(hit, 64, 32),
            get_pixels_reference::RegionPixels(list[15], list[16], list[17],
                                               *meshCollider.sharedMesh, 64, 32));
  for (int stale : {-1, 80}) {
    hit.triangleIndex = stale;
    EXPECT_EQ(GetPixels::GetPixelsFill(hit, 64, 64), std::nullopt) << "triangle " << stale;
  }

  hit.collider = &collider<BallCollider>();
  hit.triangleIndex = 0;
  EXPECT_EQ(GetPixels::GetPixelsFill(hit, 64, 64), std::nullopt);
  // The single pixel under a hit: each product truncated toward zero.
  EXPECT_EQ(GetPixels::GetPixel(hit, 64, 16), (Vec2Int{19, 4}));
}

TEST(GetPixelsTest, TheKeptGraphFollowsEditsAndKeepsNoMeshAlive) {
  MeshPtr mesh = generated_meshes::grid(4, 4, {0, 0}, {1, 1}, false);
  auto firstRegion = [&] {
    const std::vector<int>& list = mesh->triangles();
    Points got = GetPixels::GetPixelsOfRegion(list[0], list[1], list[2], mesh, 16, 16);
    EXPECT_EQ(got, get_pixels_reference::RegionPixels(list[0], list[1], list[2], *mesh, 16, 16));
    return got.size();
  };
  std::size_t oneCell = firstRegion();
  // Joining the cells' vertices makes the whole grid one region.
  MeshPtr joined = generated_meshes::grid(4, 4);
  mesh->set(joined->vertices(), joined->uv(), joined->triangles());
  EXPECT_GT(firstRegion(), oneCell);

  std::weak_ptr<engine::Mesh> watch = mesh;
  mesh.reset();
  EXPECT_TRUE(watch.expired());
  // A new mesh, perhaps at the same address, gets a graph of its own.
  MeshPtr other = generated_meshes::strip(9);
  EXPECT_EQ(GetPixels::GetPixelsOfRegion(0, 1, 2, other, 16, 16),
            get_pixels_reference::RegionPixels(0, 1, 2, *other, 16, 16));
}

TEST(GetPixelsTest, ALongRegionIsWalkedWithoutDeepRecursion) {
  // 200000 triangles in a row: a recursive walk would go as deep.
  MeshPtr mesh = generated_meshes::strip(200000);
  int last = mesh->triangleCount() - 1;
  Points fromFirst = GetPixels::GetPixelsOfRegion(0, 1, 2, mesh, 64, 64);
  Points fromLast = GetPixels::GetPixelsOfRegion(last, last + 1, last + 2, mesh, 64, 64);
  ASSERT_FALSE(fromFirst.empty());
  auto byXY = [](Vec2Int p, Vec2Int q) { return p.x != q.x ? p.x < q.x : p.y < q.y; };
  // The same region from either end, walked in opposite orders.
  EXPECT_NE(fromFirst, fromLast);
  std::sort(fromFirst.begin(), fromFirst.end(), byXY);
  std::sort(fromLast.begin(), fromLast.end(), byXY);
  EXPECT_EQ(fromFirst, fromLast);
}

TEST(GetPixelsTest, BrokenTextureCoordinatesStopTheFillWithAClearError) {
  MeshPtr mesh = generated_meshes::meshOf({{0, 0}, {kInf, 0}, {0, 1}}, {0, 1, 2});
  EXPECT_THROW(GetPixels::GetPixelsOfRegion(0, 1, 2, mesh, 16, 16), std::out_of_range);
  // A mesh without vertices has nothing to fill, whatever the start.
  EXPECT_TRUE(
      GetPixels::GetPixelsOfRegion(0, 0, 0, std::make_shared<engine::Mesh>(), 16, 16).empty());
}

}  // namespace
