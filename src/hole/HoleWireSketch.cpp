// The hole's wire sketch: the values read from the hole and the circles and segments drawn.
#include "hole/HoleWireSketch.h"

#include <cmath>
#include <numbers>

#include "threading/SquareDirection.h"

namespace {

// Turns a hole into circles and paired side lines in two steps: the values are first copied out,
// with angles in radians, then drawn without touching the hole again. Drawing fixes a unit axis
// and a side direction, derives a frame of radii and depths, and hands it to the drawing for the
// hole's type. Parts set by the hole's own dimensions get the fixed attributes; the bottom circle
// and the last walls get the limit ones unless the limit kind is 0.
constexpr double kDegree = std::numbers::pi / 180.0;
constexpr float kFullTurn = 6.2831855f;

double ValueOf(const QARIQvoParm_var& parameter) { return parameter ? parameter->GetRealValue() : 0.0; }

// The height of a cone that widens by radialStep at the given full angle. A zero angle has no
// cone: the height is then 0 rather than a division by zero.
double ConeHeight(double radialStep, double angle) {
  // The angle is the full one, hence the half: a radial step of 3 at 90 degrees gives 3 / tan(45)
  // = 3.
  const double slope = std::tan(angle / 2.0);
  return std::abs(slope) > 1e-12 ? radialStep / slope : 0.0;
}

QARMathPointf Pointf(const QARMathPoint& p) { return QARMathPointf(p); }
QARMathPointf Vectorf(const QARMathVector& v) {
  return QARMathPointf(static_cast<float>(v.GetX()), static_cast<float>(v.GetY()), static_cast<float>(v.GetZ()));
}

// Adds primitives to a representation it does not own, all sharing one axis and one side
// direction, so circles and side lines meet on the same silhouette.
class WireDrawer {
 public:
  WireDrawer(QAR3DCustomRep* rep, const QARMathVector& axis, const QARMathVector& side)
      : rep_(rep), axis_(axis), side_(side) {}

  void Circle(const QARMathPoint& center, double radius, const QARGraphicAttributeSet& set) {
    rep_->AddGP(new QAR3DArcCircleGP(Pointf(center), Vectorf(axis_), static_cast<float>(radius), Vectorf(side_), 0.0f,
                                     kFullTurn, 0),
                set);
  }
  // from + s U to to + t U, and from - s U to to - t U.
  void Sides(const QARMathPoint& from, double s, const QARMathPoint& to, double t, const QARGraphicAttributeSet& set) {
    // The ends come in pairs, one segment on each side of the axis; t = 0 brings both to one
    // point, as at a V-bottom's apex.
    const QARMathPoint ends[4] = {from + s * side_, to + t * side_, from - s * side_, to - t * side_};
    float coordinates[12];
    for (int i = 0; i < 4; ++i) {
      coordinates[3L * i] = static_cast<float>(ends[i].GetX());
      coordinates[3L * i + 1] = static_cast<float>(ends[i].GetY());
      coordinates[3L * i + 2] = static_cast<float>(ends[i].GetZ());
    }
    rep_->AddGP(new QAR3DLineGP(coordinates, 4, 1, 0), set);
  }

 private:
  QAR3DCustomRep* rep_;
  QARMathVector axis_, side_;
};

QARGraphicAttributeSet Colored(uint32_t cleared, uint32_t set) {
  constexpr uint32_t kDefaultFirst = 0xfd040400u;
  constexpr uint32_t kColor = 251u;
  QARGraphicAttributeSet attributes{(kDefaultFirst & 0x00ffffffu) | (kColor << 24), 255u};
  // Clearing precedes setting, so a bit named in both ends up set. For the fixed set, 0xfb040400
  // has no bit of 0x3d000 and becomes 0xfb042400.
  attributes.first = (attributes.first & ~cleared) | set;
  return attributes;
}

}  // namespace

QARGraphicAttributeSet HoleWireFixedSet() { return Colored(0x3d000u, 0x2000u); }
QARGraphicAttributeSet HoleWireLimitSet() { return Colored(0xf7c000u, 0x83000u); }

HoleWireValues ReadHoleWireValues(QARINewHole* hole) {
  HoleWireValues values;
  if (!hole) return values;
  values.type = hole->GetType();
  values.bottomType = hole->GetBottomType();
  values.anchorMode = hole->GetAnchorMode();
  values.diameter = hole->GetDiameter();
  hole->GetOrigin(values.origin, values.direction);
  if (QARIHoleLimit_var limit{hole->GetLimit()}) {
    values.limitKind = limit->GetLimitType();
    values.depth = limit->GetLengthValue();
    values.bottomAngle = ValueOf(limit->GetBottomAngle()) * kDegree;
  }
  if (QARITaperedHole_var tapered{hole}) values.angle = ValueOf(tapered->GetAngle()) * kDegree;
  if (QARICounterBoredHole_var bored{hole}) {
    values.secondDiameter = ValueOf(bored->GetDiameter());
    values.counterDepth = ValueOf(bored->GetDepth());
  }
  if (QARICounterSunkHole_var sunk{hole}) {
    values.secondDiameter = ValueOf(sunk->GetDiameter());
    values.counterDepth = ValueOf(sunk->GetDepth());
    values.angle = ValueOf(sunk->GetAngle()) * kDegree;
    values.sinkMode = sunk->GetMode();
  }
  if (QARICounterDrilledHole_var drilled{hole}) {
    values.secondDiameter = ValueOf(drilled->GetDiameter());
    values.counterDepth = ValueOf(drilled->GetDepth());
    values.angle = ValueOf(drilled->GetAngle()) * kDegree;
  }
  if (QARIPrtCDSHoleManagement_var cds{hole}) {
    values.sunkMode = cds->GetMode();
    values.sunkDiameter = ValueOf(cds->GetSunkDiameter());
  }
  return values;
}

QARMathVector HoleWireSide(const QARMathVector& d) { return SquareDirection(d); }

namespace {

// What each hole type's drawing works from: the values, the axis d, the two attribute sets, the
// top o (raised by the counter depth when anchored at its bottom), and the radii and depths.
struct WireFrame {
  // A reference, so a frame must not outlive the values it was made from.
  const HoleWireValues& v;
  QARMathVector d;
  QARGraphicAttributeSet fixed, limited;
  QARMathPoint o, bottom;
  double r, r2, h, c, lowered, taper;
};

WireFrame FrameOf(const HoleWireValues& v, const QARMathVector& d) {
  const QARGraphicAttributeSet fixed = HoleWireFixedSet();
  const double c = v.counterDepth;
  const bool raised = (v.type == 2 || v.type == 4) && v.anchorMode == 1;
  const QARMathPoint o = raised ? v.origin - c * d : v.origin;
  const double h = v.depth;
  // For an origin at 0, counter depth 8 and length 30, a raised top stands at -8. With limit kind
  // 0 the bottom lies at 22; with another kind the length counts from the origin, so the bottom
  // lies at 30 and lowered is 38.
  return WireFrame{v,
                   d,
                   fixed,
                   v.limitKind == 0 ? fixed : HoleWireLimitSet(),
                   o,
                   o + (h + (raised && v.limitKind != 0 ? c : 0.0)) * d,
                   v.diameter * 0.5,
                   v.secondDiameter * 0.5,
                   h,
                   c,
                   raised && v.limitKind != 0 ? h + c : h,
                   std::tan(v.angle / 2.0) * h};
}

void DrawVBottom(WireDrawer& draw, const WireFrame& w) {
  double rb = w.r;
  // A taper anchored in mode 1 narrows downwards, so the V starts from the reduced radius; a taper
  // that would use up the whole radius keeps the full one.
  if (w.v.anchorMode == 1 && w.v.type == 1 && w.r - w.taper > 0.0) rb = w.r - w.taper;
  const QARMathPoint rim = w.o + w.h * w.d;
  const QARMathPoint apex = w.o + (ConeHeight(rb, w.v.bottomAngle) + w.h) * w.d;
  draw.Sides(rim, rb, apex, 0.0, w.fixed);
}

void DrawSimple(WireDrawer& draw, const WireFrame& w) {
  draw.Circle(w.o, w.r, w.fixed);
  draw.Sides(w.o, w.r, w.o + w.h * w.d, w.r, w.limited);
}

void DrawTapered(WireDrawer& draw, const WireFrame& w) {
  // The hole's diameter is the lower one unless the anchor mode is 1. Radius 5 and taper 1 give 6
  // above and 5 below, but in mode 1 they give 5 above and 4 below.
  double top = w.r + w.taper, low = w.r;
  if (w.v.anchorMode == 1) {
    top = w.r;
    low = w.r - w.taper > 0.0 ? w.r - w.taper : w.r;
  }
  draw.Circle(w.bottom, low, w.limited);
  draw.Circle(w.o, top, w.fixed);
  draw.Sides(w.o, top, w.o + w.h * w.d, low, w.limited);
}

void DrawCounterbored(WireDrawer& draw, const WireFrame& w) {
  const QARMathPoint e = w.o + w.c * w.d;
  draw.Circle(w.o, w.r2, w.fixed);
  draw.Circle(e, w.r2, w.fixed);
  draw.Circle(e, w.r, w.fixed);
  draw.Sides(w.o, w.r2, e, w.r2, w.fixed);
  draw.Sides(e, w.r2, e, w.r, w.fixed);
  draw.Sides(e, w.r, w.o + w.lowered * w.d, w.r, w.limited);
}

void DrawCountersunk(WireDrawer& draw, const WireFrame& w) {
  double c = w.c;
  double rc = w.r2;
  // Mode 0 derives the top radius from depth and angle: depth 3 at 90 degrees on a radius of 5
  // gives 8. Mode 2 goes the other way and derives the depth, 3, from radii 8 and 5.
  if (w.v.sinkMode == 0) rc = std::tan(w.v.angle / 2.0) * c + w.r;
  if (w.v.sinkMode == 1 || w.v.sinkMode == 2) rc = w.r2;
  if (w.v.sinkMode == 2) c = ConeHeight(rc - w.r, w.v.angle);
  const QARMathPoint e = w.o + c * w.d;
  draw.Circle(w.o, rc, w.fixed);
  draw.Circle(e, w.r, w.fixed);
  draw.Sides(w.o, rc, e, w.r, w.fixed);
  draw.Sides(e, w.r, w.o + w.h * w.d, w.r, w.limited);
}

void DrawCounterdrilled(WireDrawer& draw, const WireFrame& w) {
  const double rs = w.v.sunkDiameter * 0.5;
  // In mode 1 the cone starts from the sunk radius at e; otherwise it starts from the counterdrill
  // radius.
  const double rt = w.v.sunkMode == 1 ? rs : w.r2;
  const QARMathPoint e = w.o + w.c * w.d;
  const QARMathPoint f = w.o + (ConeHeight(rt - w.r, w.v.angle) + w.c) * w.d;
  draw.Circle(w.o, w.r2, w.fixed);
  draw.Circle(e, w.r2, w.fixed);
  if (w.v.sunkMode == 1) draw.Circle(e, rs, w.fixed);
  draw.Circle(f, w.r, w.fixed);
  draw.Sides(w.o, w.r2, e, w.r2, w.fixed);
  draw.Sides(e, rt, f, w.r, w.fixed);
  draw.Sides(f, w.r, w.o + w.lowered * w.d, w.r, w.limited);
}

}  // namespace

QAR3DCustomRep* DrawHoleWire(const HoleWireValues& v) {
  auto* rep = new QAR3DCustomRep;
  const double norm = v.direction.Norm();
  // A zero direction cannot be normalized, so the sketch falls back to the X axis.
  const QARMathVector d = norm > 0.0 ? (1.0 / norm) * v.direction : QARMathVector(1, 0, 0);
  WireDrawer draw(rep, d, HoleWireSide(d));
  const WireFrame w = FrameOf(v, d);
  // A tapered hole draws its own bottom circle, whose radius may differ from w.r.
  if (v.type != 1) draw.Circle(w.bottom, w.r, w.limited);
  if (v.bottomType == 1 && (v.limitKind == 0 || v.limitKind == 3 || v.limitKind == 4)) DrawVBottom(draw, w);
  using Drawing = void (*)(WireDrawer&, const WireFrame&);
  constexpr Drawing kByType[] = {&DrawSimple, &DrawTapered, &DrawCounterbored, &DrawCountersunk, &DrawCounterdrilled};
  // The table is indexed by type, so its order must follow the type numbers; a type outside 0 to 4
  // gets no body, only the bottom parts above.
  if (v.type >= 0 && v.type < 5) kByType[v.type](draw, w);
  rep->SetHighlightMode(1, 0);
  return rep;
}
