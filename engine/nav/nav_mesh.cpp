/*
 * Builds a walkable mesh from flat polygons with Recast and answers nearest-point and path queries
 * on it with Detour. The constructor rasterises the areas into cells, clears the cells obstacles
 * touch, shrinks the rest by the agent's radius and traces it into convex polygons for Detour. A
 * point (x, y) becomes (x, height, y) there, so index 2 of a Detour point is our y. Path finding
 * snaps both ends to the mesh and, when the goal is not connected, searches the connected polygons
 * for the closest point. If nothing is walkable, construction ends early and queries find nothing.
 */
#include "engine/nav/nav_mesh.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>

namespace hw {

namespace {

// nearest_reachable passes polygon references as plain unsigned int, which would cut 64-bit ones
// short.
static_assert(std::is_same_v<dtPolyRef, unsigned int>, "Detour built with 64-bit polygon refs");

constexpr unsigned short kWalkFlag = 1;  // Detour's filters pass no polygon without a flag
constexpr float kCellHeight = 0.25f;     // exact in binary, so the floor's height is exact
// The areas are laid at height 0, inside this range of 8 cells; 0 falls exactly on a cell
// boundary.
constexpr float kFloorBottom = -1.0f;
constexpr float kFloorTop = 1.0f;
constexpr int kWalkableHeight = 2;  // cells of clearance; nothing stands above the floor
constexpr int kWalkableClimb = 1;
constexpr float kMaxSimplificationError = 1.0f;  // in cells
constexpr int kMinRegionArea = 8;                // in cells: drop walkable crumbs
constexpr int kMergeRegionArea = 20;
// A path needing more polygons than this, or a search needing more nodes than the next limit, is
// reported as cut short.
constexpr int kMaxPathPolygons = 2048;
constexpr int kMaxSearchNodes = 4096;

// Collects Recast's error messages, joined by "; ", so that fail can add them to its exception.
// Warnings and progress messages are dropped.
class BuildContext : public rcContext {
 public:
  BuildContext() : rcContext(true) {}
  std::string errors;

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category != RC_LOG_ERROR) return;
    if (!errors.empty()) errors += "; ";
    errors.append(msg, static_cast<size_t>(len));
  }
};

// These deleters give Recast's objects back through Recast's own free functions, also when a build
// step throws.
struct HeightfieldFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursFree {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};

[[noreturn]] void fail(const BuildContext& ctx, const char* step) {
  std::string m = std::string("navigation mesh: ") + step + " failed";
  if (!ctx.errors.empty()) m += " (" + ctx.errors + ")";
  throw std::runtime_error(m);
}

// Twice the signed area of the triangle o, a, b: positive when it turns counter-clockwise, 0 when
// the points are in line or repeated. (0,0), (1,0), (0,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The polygon without repeated or collinear corners, so that no fan triangle is flat.
std::vector<Vec2> without_flat_corners(const std::vector<Vec2>& poly) {
  std::vector<Vec2> out = poly;
  // Starts over after each removal, because the neighbours of the removed corner now form new
  // triples. (0,0), (1,0), (2,0), (2,2) loses (1,0). The test is for exactly 0, so nearly straight
  // corners stay. The result may have fewer than three corners, which counter_clockwise checks.
  for (bool changed = true; changed && out.size() >= 3;) {
    changed = false;
    for (size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
      const Vec2 prev = out[(i + out.size() - 1) % out.size()];
      const Vec2 next = out[(i + 1) % out.size()];
      if (cross(prev, out[i], next) == 0.0f) {
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        break;
      }
    }
  }
  return out;
}

// Shoelace sum, positive for a counter-clockwise polygon: the unit square gives 2. For an empty
// polygon j wraps round, but the loop does not run.
float twice_area(const std::vector<Vec2>& poly) {
  float s = 0.0f;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    s += poly[j].x * poly[i].y - poly[i].x * poly[j].y;
  return s;
}

// The polygon wound counter-clockwise in x-y, or empty when it has no area.
std::vector<Vec2> counter_clockwise(const std::vector<Vec2>& poly) {
  std::vector<Vec2> out = without_flat_corners(poly);
  if (out.size() < 3) return {};
  const float a = twice_area(out);
  // Written as a negated comparison so that a NaN area is rejected as well as a zero one.
  if (!(std::abs(a) > 0.0f) || !std::isfinite(a)) return {};
  if (a < 0.0f) std::reverse(out.begin(), out.end());
  return out;
}

// Marks every span of every cell that the convex polygon (counter-clockwise) overlaps as
// unwalkable. Overlap, not cell centres: an obstacle thinner than a cell still cuts.
void cut_obstacle(const std::vector<Vec2>& poly, rcCompactHeightfield& chf) {
  const float cs = chf.cs;
  float lo_x = poly[0].x, hi_x = poly[0].x, lo_y = poly[0].y, hi_y = poly[0].y;
  for (const Vec2& p : poly) {
    lo_x = std::min(lo_x, p.x);
    hi_x = std::max(hi_x, p.x);
    lo_y = std::min(lo_y, p.y);
    hi_y = std::max(hi_y, p.y);
  }
  // The bounding box in cells, clamped to the grid; an obstacle wholly outside it gives an empty
  // range. Our y runs along the grid's z, hence bmin[2].
  const int x0 = std::max(0, static_cast<int>(std::floor((lo_x - chf.bmin[0]) / cs)));
  const int x1 = std::min(chf.width - 1, static_cast<int>(std::floor((hi_x - chf.bmin[0]) / cs)));
  const int z0 = std::max(0, static_cast<int>(std::floor((lo_y - chf.bmin[2]) / cs)));
  const int z1 = std::min(chf.height - 1, static_cast<int>(std::floor((hi_y - chf.bmin[2]) / cs)));
  if (x0 > x1 || z0 > z1) return;

  // Separating axes: the cell's two and the polygon's edge normals.
  struct Axis {
    Vec2 n;
    float lo, hi;
  };
  std::vector<Axis> axes;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vec2 a = poly[i];
    const Vec2 b = poly[(i + 1) % poly.size()];
    // The edge's normal, left at its natural length: the polygon and the cell are projected on the
    // same axis and only compared with each other, so scale does not matter.
    Axis ax{{b.y - a.y, a.x - b.x}, 0.0f, 0.0f};
    // A zero-length edge has no direction and would separate everything.
    if (ax.n.x == 0.0f && ax.n.y == 0.0f) continue;
    ax.lo = ax.hi = ax.n.x * poly[0].x + ax.n.y * poly[0].y;
    for (const Vec2& p : poly) {
      const float d = ax.n.x * p.x + ax.n.y * p.y;
      ax.lo = std::min(ax.lo, d);
      ax.hi = std::max(ax.hi, d);
    }
    axes.push_back(ax);
  }
  for (int z = z0; z <= z1; ++z) {
    const float cy0 = chf.bmin[2] + static_cast<float>(z) * cs;
    const float cy1 = cy0 + cs;
    // Strict comparisons, so a cell that merely touches the obstacle stays walkable. With cells of
    // size 1 from 0, an obstacle from 2 to 3 puts cell 3 in the range above, but that cell starts
    // at 3 and is skipped.
    if (!(cy1 > lo_y && cy0 < hi_y)) continue;
    for (int x = x0; x <= x1; ++x) {
      const float cx0 = chf.bmin[0] + static_cast<float>(x) * cs;
      const float cx1 = cx0 + cs;
      if (!(cx1 > lo_x && cx0 < hi_x)) continue;
      bool overlap = true;
      for (const Axis& ax : axes) {
        const float d[4] = {ax.n.x * cx0 + ax.n.y * cy0, ax.n.x * cx1 + ax.n.y * cy0,
                            ax.n.x * cx0 + ax.n.y * cy1, ax.n.x * cx1 + ax.n.y * cy1};
        const float lo = std::min(std::min(d[0], d[1]), std::min(d[2], d[3]));
        const float hi = std::max(std::max(d[0], d[1]), std::max(d[2], d[3]));
        // One axis on which the two ranges do not overlap proves them apart. The reverse, that no
        // such axis means overlap, holds only for convex shapes.
        if (!(hi > ax.lo && lo < ax.hi)) {
          overlap = false;
          break;
        }
      }
      if (!overlap) continue;
      // A compact cell refers to its spans by a first index and a count.
      const rcCompactCell& cell = chf.cells[x + z * chf.width];
      for (unsigned i = cell.index, n = cell.index + cell.count; i < n; ++i)
        chf.areas[i] = RC_NULL_AREA;
    }
  }
}

}  // namespace

// Throws std::runtime_error when a step fails. Having no usable area, or nothing walkable left
// after cutting and eroding, is not an error: the constructor then returns before it creates a
// Detour mesh.
NavMesh::NavMesh(const NavBuildInput& input) : filter_(std::make_unique<dtQueryFilter>()) {
  filter_->setIncludeFlags(kWalkFlag);
  filter_->setExcludeFlags(0);

  std::vector<std::vector<Vec2>> areas;
  for (const auto& a : input.areas)
    if (auto ccw = counter_clockwise(a); !ccw.empty()) areas.push_back(std::move(ccw));
  // Comes before the check of cell_size, so a bad cell size is reported only when there is
  // something to build.
  if (areas.empty()) return;
  if (!(input.cell_size > 0.0f) || !std::isfinite(input.cell_size))
    throw std::runtime_error("navigation mesh: the cell size must be above 0");

  // The bounds of the areas as given, not of what stays walkable; nearest derives its search limit
  // from them.
  min_ = max_ = areas[0][0];
  for (const auto& a : areas)
    for (const Vec2& p : a) {
      min_ = {std::min(min_.x, p.x), std::min(min_.y, p.y)};
      max_ = {std::max(max_.x, p.x), std::max(max_.y, p.y)};
    }
  const float cs = input.cell_size;
  // Two spare cells on every side keep the areas' borders inside the grid. An area 10 wide with
  // cells of 0.5 spans 12 units, or 24 cells.
  const float pad = 2.0f * cs;
  const float bmin[3] = {min_.x - pad, kFloorBottom, min_.y - pad};
  const float bmax[3] = {max_.x + pad, kFloorTop, max_.y + pad};
  // Counted in floating point before the grid is allocated, so an oversized area ends in a message
  // instead of a huge allocation.
  const double cells = (static_cast<double>(bmax[0] - bmin[0]) / cs) * ((bmax[2] - bmin[2]) / cs);
  if (cells > kNavMaxCells)
    throw std::runtime_error("navigation mesh: the areas span " + std::to_string(cells) +
                             " cells, more than " + std::to_string(kNavMaxCells) +
                             "; use a larger cell_size");

  BuildContext ctx;
  int width = 0, height = 0;
  rcCalcGridSize(bmin, bmax, cs, &width, &height);
  std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, width, height, bmin, bmax, cs, kCellHeight))
    fail(ctx, "making the heightfield");

  // (x, y) becomes (x, 0, y). A counter-clockwise polygon in x-y faces down in Recast's
  // y-up space, so each fan triangle is emitted in reverse: clockwise in x-z, facing up.
  // Its facing is checked with Recast's own normal formula, so that rounding in a sliver
  // cannot turn it over.
  std::vector<float> verts;
  std::vector<int> tris;
  for (const auto& a : areas) {
    const int base = static_cast<int>(verts.size() / 3);
    for (const Vec2& p : a) verts.insert(verts.end(), {p.x, 0.0f, p.y});
    // A fan from the first corner covers exactly the polygon only if it is convex. A square gives
    // the triangles 0,2,1 and 0,3,2.
    for (int i = 1; i + 1 < static_cast<int>(a.size()); ++i) {
      int t[3] = {base, base + i + 1, base + i};
      const float* v0 = &verts[static_cast<size_t>(t[0]) * 3];
      const float* v1 = &verts[static_cast<size_t>(t[1]) * 3];
      const float* v2 = &verts[static_cast<size_t>(t[2]) * 3];
      const float e0x = v1[0] - v0[0], e0z = v1[2] - v0[2];
      const float e1x = v2[0] - v0[0], e1z = v2[2] - v0[2];
      const float up = e0z * e1x - e0x * e1z;
      if (up == 0.0f) continue;
      if (up < 0.0f) std::swap(t[1], t[2]);
      tris.insert(tris.end(), {t[0], t[1], t[2]});
    }
  }
  const int nv = static_cast<int>(verts.size() / 3);
  const int nt = static_cast<int>(tris.size() / 3);
  std::vector<unsigned char> tri_areas(static_cast<size_t>(nt), RC_NULL_AREA);
  // Recast marks triangles that face up within 45 degrees. These are all level, so their winding
  // decides: one facing down would stay RC_NULL_AREA.
  rcMarkWalkableTriangles(&ctx, 45.0f, verts.data(), nv, tris.data(), nt, tri_areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), tri_areas.data(), nt, *solid,
                            kWalkableClimb))
    fail(ctx, "rasterising the areas");

  std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, kWalkableHeight, kWalkableClimb, *solid, *chf))
    fail(ctx, "compacting the heightfield");
  // The compact form replaces it, so its memory is released before the remaining steps.
  solid.reset();

  // Obstacles must be cut before the erosion below, so that the agent's radius is kept from them
  // as well as from the outer borders.
  for (const auto& o : input.obstacles)
    if (auto ccw = counter_clockwise(o); !ccw.empty()) cut_obstacle(ccw, *chf);

  // Rounded up so that the margin is not smaller than the radius: 0.5 with cells of 0.2 gives 3
  // cells. A negative radius counts as 0.
  const int radius_cells = static_cast<int>(std::ceil(std::max(0.0f, input.agent_radius) / cs));
  if (radius_cells > 0 && !rcErodeWalkableArea(&ctx, radius_cells, *chf)) fail(ctx, "eroding");
  // Monotone partitioning needs no distance field, so none is built first. The border size is 0
  // because the whole mesh is a single tile.
  if (!rcBuildRegionsMonotone(&ctx, *chf, 0, kMinRegionArea, kMergeRegionArea))
    fail(ctx, "the regions");

  std::unique_ptr<rcContourSet, ContoursFree> contours(rcAllocContourSet());
  // A maximum edge length of 0 leaves long wall edges unsplit.
  if (!contours || !rcBuildContours(&ctx, *chf, kMaxSimplificationError, 0, *contours,
                                    RC_CONTOUR_TESS_WALL_EDGES))
    fail(ctx, "tracing the contours");
  std::unique_ptr<rcPolyMesh, PolyMeshFree> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, DT_VERTS_PER_POLYGON, *pmesh))
    fail(ctx, "building the polygons");
  if (pmesh->npolys == 0) return;  // nothing walkable is left: an empty mesh
  // Detour stores vertex indexes in 16 bits and would refuse this too, but without saying why.
  if (pmesh->nverts >= 0xffff) throw std::runtime_error("navigation mesh: too many vertices");
  for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = kWalkFlag;

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  // Detour wants world units where Recast took cells: 2 cells of 0.25 become 0.5.
  params.walkableHeight = kWalkableHeight * kCellHeight;
  params.walkableRadius = input.agent_radius;
  params.walkableClimb = kWalkableClimb * kCellHeight;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cs;
  params.ch = kCellHeight;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size))
    throw std::runtime_error("navigation mesh: no Detour data");

  mesh_ = dtAllocNavMesh();
  // DT_TILE_FREE_DATA makes the mesh the owner of `data` once init succeeds; it must not be freed
  // here after that.
  if (!mesh_ || dtStatusFailed(mesh_->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    throw std::runtime_error("navigation mesh: Detour refused the data");
  }
  query_ = dtAllocNavMeshQuery();
  if (!query_ || dtStatusFailed(query_->init(mesh_, kMaxSearchNodes)))
    throw std::runtime_error("navigation mesh: no Detour query");
  polygon_count_ = pmesh->npolys;
  // Vertices are stored in whole cells above bmin: 5 would mean -1 + 5 * 0.25 = 0.25. The floor is
  // level, so the first vertex serves for all, and queries use this height for their points.
  floor_y_ = pmesh->bmin[1] + static_cast<float>(pmesh->verts[1]) * pmesh->ch;
}

// The query refers to the mesh, so it goes first. Both functions accept null, which an empty mesh
// relies on.
NavMesh::~NavMesh() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

std::vector<std::vector<Vec2>> NavMesh::polygons() const {
  std::vector<std::vector<Vec2>> out;
  if (empty()) return out;
  const dtNavMesh& m = *mesh_;
  for (int t = 0; t < m.getMaxTiles(); ++t) {
    const dtMeshTile* tile = m.getTile(t);
    // A tile slot without a header is unused.
    if (!tile || !tile->header) continue;
    for (int i = 0; i < tile->header->polyCount; ++i) {
      const dtPoly& p = tile->polys[i];
      std::vector<Vec2> poly;
      for (int k = 0; k < p.vertCount; ++k) {
        const float* v = &tile->verts[p.verts[k] * 3];
        poly.push_back({v[0], v[2]});
      }
      out.push_back(std::move(poly));
    }
  }
  return out;
}

// Searches a box around p whose half width doubles from 0.5 until it meets a polygon, so a point
// near the mesh costs little and a distant one is still found.
std::optional<NavMesh::Hit> NavMesh::nearest(Vec2 p) const {
  if (empty()) return std::nullopt;
  const float center[3] = {p.x, floor_y_, p.y};
  // No box needs to reach further than the mesh's farthest corner.
  const float far_x = std::max(std::abs(p.x - min_.x), std::abs(p.x - max_.x));
  const float far_y = std::max(std::abs(p.y - min_.y), std::abs(p.y - max_.y));
  const float limit = 2.0f * std::hypot(far_x, far_y) + 1.0f;
  float reach = 0.5f;
  Hit hit;
  for (;;) {
    const float extents[3] = {reach, 1.0f, reach};
    if (dtStatusFailed(
            query_->findNearestPoly(center, extents, filter_.get(), &hit.ref, hit.point)))
      return std::nullopt;
    // Detour reports success with reference 0 when the box holds no polygon, so the status alone
    // does not tell.
    if (hit.ref != 0) break;
    if (reach > limit) return std::nullopt;
    reach *= 2.0f;
  }
  // Detour measured only the polygons in the box; one just outside it may be nearer than
  // the hit when the hit lies beyond the box's half width. A box that wide holds them all.
  const float d = std::hypot(hit.point[0] - p.x, hit.point[2] - p.y);
  // For example, with a half width of 0.5 a hit at offset (0.45, 0.45) is 0.64 away, while a
  // polygon 0.55 straight to the right lies outside the box.
  if (d > reach) {
    // Slightly wider than the distance, so that rounding does not exclude a polygon right at the
    // edge. If this second search fails, the first hit stands.
    const float wide = d * 1.001f + 1e-4f;
    const float extents[3] = {wide, 1.0f, wide};
    Hit again;
    if (dtStatusSucceed(
            query_->findNearestPoly(center, extents, filter_.get(), &again.ref, again.point)) &&
        again.ref != 0)
      hit = again;
  }
  return hit;
}

std::optional<Vec2> NavMesh::nearest_point(Vec2 p) const {
  const auto hit = nearest(p);
  if (!hit) return std::nullopt;
  return Vec2{hit->point[0], hit->point[2]};
}

// Visits each polygon connected to `from` once and keeps the point closest to the target, measured
// horizontally. 0 is not a valid reference, so it marks that nothing has been found; `point` is
// written only together with `best`.
bool NavMesh::nearest_reachable(unsigned int from, const float* target, unsigned int& best,
                                float* point) const {
  const dtNavMesh& m = *mesh_;
  std::vector<dtPolyRef> open{from};
  std::vector<dtPolyRef> seen{from};
  float best_d = 0.0f;
  best = 0;
  while (!open.empty()) {
    const dtPolyRef ref = open.back();
    open.pop_back();
    float p[3];
    if (dtStatusSucceed(query_->closestPointOnPoly(ref, target, p, nullptr))) {
      const float d = dtVdist2DSqr(p, target);
      if (best == 0 || d < best_d) {
        best = ref;
        best_d = d;
        dtVcopy(point, p);
      }
    }
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // The unchecked lookup suffices because the references come from this mesh, through nearest or
    // its own links.
    m.getTileAndPolyByRefUnsafe(ref, &tile, &poly);
    for (unsigned int l = poly->firstLink; l != DT_NULL_LINK; l = tile->links[l].next) {
      const dtPolyRef next = tile->links[l].ref;
      if (next == 0 || std::find(seen.begin(), seen.end(), next) != seen.end()) continue;
      const dtMeshTile* next_tile = nullptr;
      const dtPoly* next_poly = nullptr;
      m.getTileAndPolyByRefUnsafe(next, &next_tile, &next_poly);
      // Applies the query filter's flag test by hand, so that the search stays on polygons
      // findPath may also enter.
      if ((next_poly->flags & filter_->getIncludeFlags()) == 0 ||
          (next_poly->flags & filter_->getExcludeFlags()) != 0)
        continue;
      seen.push_back(next);
      open.push_back(next);
    }
  }
  return best != 0;
}

// Returns nullopt when either end finds no polygon or Detour fails. An unreachable goal is not a
// failure: the path then leads to the closest reachable point, with reaches_destination false. The
// corners begin with the start's nearest mesh point.
std::optional<NavPath> NavMesh::find_path(Vec2 from, Vec2 to) const {
  const auto start = nearest(from);
  const auto goal = nearest(to);
  if (!start || !goal) return std::nullopt;

  std::vector<dtPolyRef> polys(kMaxPathPolygons);
  int count = 0;
  const dtStatus found = query_->findPath(start->ref, goal->ref, start->point, goal->point,
                                          filter_.get(), polys.data(), &count, kMaxPathPolygons);
  if (dtStatusFailed(found) || count == 0) return std::nullopt;

  NavPath path;
  // Running into a search limit still yields a path, flagged so that the caller can tell it from a
  // complete one.
  path.cut_short =
      dtStatusDetail(found, DT_OUT_OF_NODES) || dtStatusDetail(found, DT_BUFFER_TOO_SMALL);
  float end[3] = {goal->point[0], goal->point[1], goal->point[2]};
  if (polys[count - 1] != goal->ref) {
    // Unreachable: Detour's partial path ends on the polygon whose entry was nearest the
    // goal, which need not hold the nearest reachable point (a large floor polygon entered
    // far away). Search the polygons connected to the start for that point, and go there.
    path.reaches_destination = false;
    // Measured from the destination as asked for, not from its nearest mesh point, which may lie
    // on an island.
    const float target[3] = {to.x, floor_y_, to.y};
    dtPolyRef best = 0;
    if (!nearest_reachable(start->ref, target, best, end)) return std::nullopt;
    // When the partial path already ends on the best polygon, its corridor is kept and only the
    // end point changes.
    if (best != polys[count - 1] &&
        dtStatusFailed(query_->findPath(start->ref, best, start->point, end, filter_.get(),
                                        polys.data(), &count, kMaxPathPolygons)))
      return std::nullopt;
    if (count == 0) return std::nullopt;
  }
  // A straight path turns at most once per portal between two polygons.
  const int max_points = count + 2;
  std::vector<float> points(static_cast<size_t>(max_points) * 3);
  int n = 0;
  if (dtStatusFailed(query_->findStraightPath(start->point, end, polys.data(), count, points.data(),
                                              nullptr, nullptr, &n, max_points, 0)) ||
      n == 0)
    return std::nullopt;
  path.corners.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) path.corners.push_back({points[i * 3], points[i * 3 + 2]});
  return path;
}

}  // namespace hw
