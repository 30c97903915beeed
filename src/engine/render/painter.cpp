#include "engine/render/painter.h"

#include <utility>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/picture.h"

namespace fb {
namespace {

using Kind = DrawList::Command::Kind;

constexpr Color kClear{0, 0, 0, 0};
constexpr Rect kWholePicture{0, 0, 1, 1};
constexpr int kMaxTiles = 4096;

/// Lines are built from a disc: whole for the joints, and its middle column stretched for the segments.
const Sprite& Disc() {
  static const Sprite disc{
      Picture::FromSvg(
          R"(<svg viewBox="0 0 2 2" width="2" height="2"><circle cx="1" cy="1" r="1" fill="#fff"/></svg>)"),
      {1, 1}};
  return disc;
}

/// From fractions of the picture, y up, to its bordered texture.
Vec2 TextureCoordinates(Vec2 fraction, Vec2 rasterSize) {
  const Vec2 texel = Vec2(fraction.x, 1 - fraction.y) * rasterSize + 1.f;
  return glm::clamp(texel / (rasterSize + 2.f), 0.f, 1.f);
}

Rect OnWholePixels(const Rect& rect) {
  return Rect::FromCorners(glm::floor(rect.min()), glm::ceil(rect.max()));
}

/// The directions along a quarter turn, both ends included, close enough for an arc of that radius.
const std::vector<Vec2>& QuarterTurn(float radiusInPixels) {
  static std::array<std::vector<Vec2>, 33> bySegments;
  const int segments = radiusInPixels > 0 ? std::min(std::ceil(1.3f * std::sqrt(radiusInPixels)), 32.f) : 1;
  std::vector<Vec2>& arc = bySegments[segments];
  for (int i = arc.size(); i <= segments; ++i) arc.push_back(Direction(90.f * i / segments));
  return arc;
}

Polygon WithRoundCorners(const Rect& rect, Vec2 radii, float pixelsPerUnit) {
  const std::vector<Vec2>& arc = QuarterTurn(std::max(radii.x, radii.y) * pixelsPerUnit);
  const Rect centers = rect.Grown(-radii);
  Polygon outline;
  outline.reserve(4 * arc.size());
  Vec2 axis{1, 0};
  for (Vec2 corner : {Vec2(1, 1), Vec2(0, 1), Vec2(0, 0), Vec2(1, 0)}) {
    for (Vec2 d : arc)
      outline.push_back(centers.At(corner) + (axis * d.x + Perpendicular(axis) * d.y) * radii);
    axis = Perpendicular(axis);
  }
  return outline;
}

}  // namespace

Polygon RoundedRect(const Rect& rect, float radius, float pixelsPerUnit) {
  if (radius <= 0) return CornersOf(rect);
  return WithRoundCorners(rect, Vec2(std::min({radius, rect.width / 2, rect.height / 2})), pixelsPerUnit);
}

Polygon Ellipse(const Rect& rect, float pixelsPerUnit) {
  return WithRoundCorners(rect, rect.size() / 2.f, pixelsPerUnit);
}

Painter::Painter(DrawList& list, Vec2i pixels, float pixelsPerCanvasUnit)
    : matrix(Compose(Vec2(pixels) / 2.f, 0, Vec2(1, -1) * pixelsPerCanvasUnit)),
      canvasMatrix(matrix),
      list_(list),
      pixelsPerCanvasUnit_(pixelsPerCanvasUnit),
      clips_{Rect::FromCorners({0, 0}, pixels)} {
  list.size = pixels;
  list.vertices.clear();
  list.indexes.clear();
  list.commands.clear();
}

float Painter::PixelsPerUnit() const {
  const Vec2 stretch = StretchOf(matrix);
  return std::max(stretch.x, stretch.y);
}

float Painter::SteppedPixelsPerUnit(float extraScale) const {
  const float scale = PixelsPerUnit() * extraScale / pixelsPerCanvasUnit_;
  for (float step : {0.15f, 0.3f, 0.55f, 0.75f, 1.f, 1.3f, 1.7f, 2.3f, 3.f, 4.5f, 7.f, 10.f}) {
    if (scale <= step * 1.02f) return step * pixelsPerCanvasUnit_;
  }
  return std::exp2(std::ceil(std::log2(std::min(scale, 1e4f)))) * pixelsPerCanvasUnit_;
}

void Painter::FillPolygon(std::span<const Vec2> outline, Fill fill) {
  Project(outline);
  if (points_.size() > 1 && distance(points_.front(), points_.back()) < 0.01f) points_.pop_back();
  if (points_.size() < 3 || !Prepare(BoundsOf(points_), {})) return;

  std::function<Color(Vec2)> colorAt = [&fill](Vec2) { return fill.top; };
  if (fill.top != fill.bottom) {
    colorAt = [&fill, bounds = BoundsOf(outline), back = glm::affineInverse(matrix)](Vec2 pixel) {
      return mix(fill.bottom, fill.top, Clamp01((Apply(back, pixel).y - bounds.y) / bounds.height));
    };
  }
  // The edge fades out over one pixel.
  const int inner = AddRing(-0.5f, colorAt);
  JoinRings(inner, AddRing(0.5f, [](Vec2) { return kClear; }));
  for (const auto [a, b, c] : Triangulate(points_)) AddTriangle(inner + a, inner + b, inner + c);
}

void Painter::StrokePolygon(std::span<const Vec2> outline, float width, Color color) {
  Project(outline);
  if (points_.size() > 1 && distance(points_.front(), points_.back()) < 0.01f) points_.pop_back();
  if (points_.size() < 3 || !Prepare(BoundsOf(points_), {})) return;

  const float depth = std::max(width * PixelsPerUnit(), 1.f);
  int previous = AddRing(0.5f, [](Vec2) { return kClear; });
  for (const auto& ring : {std::pair(-0.5f, color), {0.5f - depth, color}, {-0.5f - depth, kClear}}) {
    const int next = AddRing(ring.first, [&ring](Vec2) { return ring.second; });
    JoinRings(next, std::exchange(previous, next));
  }
}

void Painter::DrawLine(std::span<const Vec2> points, float width, Color start, Color end) {
  const float pixels = width * PixelsPerUnit();
  Project(points, std::max(1.f, pixels / 16));
  if (points_.empty() || !(pixels > 0)) return;
  if (const Vec2 last = Apply(matrix, points.back()); distance(last, points_.back()) > 0.01f)
    points_.push_back(last);

  const float opacity = std::max(start.a, end.a) * alpha;
  if (opacity <= 0) return;
  if (opacity < 1) {  // the pieces overlap, which would show
    const float kept = std::exchange(alpha, 1);
    const float peak = std::max(start.a, end.a);
    BeginLayer();
    DrawLine(points, width, start.WithAlpha(start.a / peak), end.WithAlpha(end.a / peak));
    EndLayer(Blend::Over, opacity);
    alpha = kept;
    return;
  }

  const Raster raster{Disc().picture.get(), Disc().picture->RasterSize(std::ceil(pixels / 2) * 2)};
  const float reach = pixels / 2 * (raster.size.x + 2) / raster.size.x;  // the border included
  if (!Prepare(BoundsOf(points_).Grown(Vec2(reach)), raster)) return;
  const auto colorOf = [&](size_t i) { return mix(start, end, i / std::max(1.f, points_.size() - 1.f)); };
  for (size_t i = 0; i < points_.size(); ++i) {
    const Vec2 p = points_[i];
    const Color color = colorOf(i);
    const auto corner = [&](Vec2 uv) { return AddVertex(p + (uv * 2.f - 1.f) * reach, color, uv); };
    AddQuad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
    if (i == 0) continue;
    const Vec2 q = points_[i - 1], side = Perpendicular(Normalized(p - q)) * reach;
    AddQuad(AddVertex(q - side, colorOf(i - 1), {0.5f, 0}), AddVertex(p - side, color, {0.5f, 0}),
            AddVertex(p + side, color, {0.5f, 1}), AddVertex(q + side, colorOf(i - 1), {0.5f, 1}));
  }
}

void Painter::DrawMesh(std::span<const Vec2> points, std::span<const int> triangles, Color color) {
  Project(points, 0);
  if (!Prepare(BoundsOf(points_), {})) return;
  const int first = list_.commands.back().vertexCount;
  for (Vec2 point : points_) AddVertex(point, color);
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    AddTriangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
  }
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& place, Color color, bool silhouette) {
  if (!sprite || place.empty()) return;
  const Vec2 scale = place.size() / sprite.size;
  const Raster raster = RasterFor(sprite, std::max(scale.x, scale.y), silhouette);
  const Rect r = place.Grown(place.size() / Vec2(raster.size));
  AddTextured(std::array{r.min(), r.At({1, 0}), r.max(), r.At({0, 1})}, place, kWholePicture, raster, color);
}

void Painter::DrawSpritePart(const Sprite& sprite, const Rect& place, std::span<const Vec2> part, Color color,
                             bool silhouette) {
  if (!sprite || place.empty()) return;
  const Vec2 scale = place.size() / sprite.size;
  AddTextured(part, place, kWholePicture, RasterFor(sprite, std::max(scale.x, scale.y), silhouette), color);
}

void Painter::DrawSpritePiece(const Sprite& sprite, const Rect& source, const Rect& place, Color color,
                              float scale) {
  if (!sprite || place.empty()) return;
  const Raster raster = RasterFor(sprite, scale, false);
  const Rect clearOfBorder = Intersection(source, kWholePicture.Grown(-0.5f / Vec2(raster.size)));
  AddTextured(std::array{place.min(), place.At({1, 0}), place.max(), place.At({0, 1})}, place, clearOfBorder,
              raster, color);
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& source, const Rect& place, Color color) {
  if (!sprite || source.empty() || (source.width + 1) * (source.height + 1) > kMaxTiles) return;
  const Vec2 tileSize = place.size() / source.size(), scale = tileSize / sprite.size;
  const Rect wanted = Rect::FromCorners(glm::fract(source.min()), glm::fract(source.min()) + source.size());
  const auto toPlace = [&](Vec2 p) { return place.min() + (p - wanted.min()) * tileSize; };
  for (float y = 0; y < wanted.max().y; ++y) {
    for (float x = 0; x < wanted.max().x; ++x) {
      const Rect piece = Intersection(wanted, {x, y, 1, 1});
      DrawSpritePiece(sprite, {piece.x - x, piece.y - y, piece.width, piece.height},
                      Rect::FromCorners(toPlace(piece.min()), toPlace(piece.max())), color,
                      std::max(scale.x, scale.y));
    }
  }
}

Vec2 Painter::Snapped(Vec2 point) const {
  if (matrix[0].y != 0 || matrix[1].x != 0 || matrix[0].x <= 0 || matrix[1].y >= 0) return point;
  const Vec2 pixel = Apply(matrix, point);
  return point + (glm::round(pixel) - pixel) / Vec2(matrix[0].x, matrix[1].y);
}

void Painter::PushClip(const Rect& rect) {
  Project(CornersOf(rect));
  const Rect box = BoundsOf(points_);
  clips_.push_back(
      Intersection(clips_.back(), Rect::FromCorners(glm::round(box.min()), glm::round(box.max()))));
}

void Painter::BeginLayer() {
  layers_.push_back({list_.commands.size(), {}});
  list_.commands.push_back({Kind::BeginLayer, {}});
}

void Painter::EndLayer(Blend blend, float layerAlpha) {
  const Layer layer = layers_.back();
  layers_.pop_back();
  // A mask has to cover all that it masks, and nothing more.
  const bool masks = blend != Blend::Over && !layers_.empty();
  const Rect area = OnWholePixels(masks ? layers_.back().drawn : layer.drawn);
  list_.commands[layer.beginCommand].area = area;
  list_.commands.push_back({.kind = Kind::EndLayer, .area = area, .blend = blend, .alpha = layerAlpha});
  if (!masks && !layers_.empty()) layers_.back().drawn = Union(layers_.back().drawn, area);
}

void Painter::Project(std::span<const Vec2> points, float minimumGap) {
  points_.clear();
  for (Vec2 point : points) {
    const Vec2 pixel = Apply(matrix, point);
    if (points_.empty() || !(distance(pixel, points_.back()) < minimumGap)) points_.push_back(pixel);
  }
}

bool Painter::Prepare(const Rect& bounds, const Raster& raster) {
  const Rect& clip = clips_.back();
  const Rect seen = Intersection(bounds.Grown({2, 2}), clip);
  if (alpha <= 0 || bounds.empty() || seen.empty()) return false;
  if (!layers_.empty()) layers_.back().drawn = Union(layers_.back().drawn, seen);

  const DrawList::Command* last = list_.commands.empty() ? nullptr : &list_.commands.back();
  if (!last || last->kind != Kind::Triangles || last->raster != raster || last->area != clip) {
    list_.commands.push_back({.area = clip,
                              .raster = raster,
                              .firstVertex = static_cast<int>(list_.vertices.size()),
                              .firstIndex = static_cast<int>(list_.indexes.size())});
  }
  return true;
}

int Painter::AddVertex(Vec2 position, Color color, Vec2 uv) {
  const float opacity = Clamp01(color.a * alpha) * 255;
  const auto byte = [opacity](float channel) {
    return static_cast<uint8_t>(Clamp01(channel) * opacity + 0.5f);
  };
  list_.vertices.push_back({position, {byte(color.r), byte(color.g), byte(color.b), byte(1)}, uv});
  return list_.commands.back().vertexCount++;
}

void Painter::AddTriangle(int a, int b, int c) {
  for (int index : {a, b, c}) list_.indexes.push_back(index);
  list_.commands.back().indexCount += 3;
}

void Painter::AddQuad(int a, int b, int c, int d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

int Painter::AddRing(float outwards, const std::function<Color(Vec2)>& colorAt) {
  const int first = list_.commands.back().vertexCount;
  const float reach = SignedArea(points_) > 0 ? -outwards : outwards;
  Vec2 before = Normalized(points_.front() - points_.back());
  for (size_t i = 0; i < points_.size(); ++i) {
    const Vec2 after = Normalized(points_[i + 1 < points_.size() ? i + 1 : 0] - points_[i]);
    const Vec2 mitre = Perpendicular(before + after) / std::max(1 + dot(before, after), 0.25f);
    AddVertex(points_[i] + mitre * reach, colorAt(points_[i]));
    before = after;
  }
  return first;
}

void Painter::JoinRings(int inner, int outer) {
  for (int i = 0, previous = points_.size() - 1; i < std::ssize(points_); previous = i++) {
    AddQuad(inner + previous, inner + i, outer + i, outer + previous);
  }
}

Raster Painter::RasterFor(const Sprite& sprite, float scale, bool silhouette) const {
  // A sprite that is squeezed out of its picture's shape needs the pixels of its more stretched side.
  const Vec2 own = sprite.picture->size();
  const float width = std::max(sprite.size.x, sprite.size.y * own.x / own.y);
  return {sprite.picture.get(), sprite.picture->RasterSize(width * SteppedPixelsPerUnit(scale)), silhouette};
}

void Painter::AddTextured(std::span<const Vec2> outline, const Rect& place, const Rect& source,
                          const Raster& raster, Color color) {
  Project(outline, 0);
  if (color.a <= 0 || outline.size() < 3 || !Prepare(BoundsOf(points_), raster)) return;
  const int first = list_.commands.back().vertexCount;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 fraction = source.At((outline[i] - place.min()) / place.size());
    AddVertex(points_[i], color, TextureCoordinates(fraction, raster.size));
  }
  if (outline.size() == 4 && IsConvex(outline)) return AddQuad(first, first + 1, first + 2, first + 3);
  for (const auto [a, b, c] : Triangulate(outline)) AddTriangle(first + a, first + b, first + c);
}

}  // namespace fb
