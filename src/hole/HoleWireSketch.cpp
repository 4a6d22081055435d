// The hole's wire sketch: the values read from the hole and the circles and segments drawn.
#include "hole/HoleWireSketch.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr float kFullTurn = 6.2831855f;

double ValueOf(const QARIQvoParm_var& parameter) { return parameter ? parameter->GetRealValue() : 0.0; }

// The height of a cone that widens by radialStep at the given full angle. A zero angle has no
// cone: the height is then 0 rather than a division by zero.
double ConeHeight(double radialStep, double angle) {
  const double slope = std::tan(angle / 2.0);
  return std::abs(slope) > 1e-12 ? radialStep / slope : 0.0;
}

QARMathPointf Pointf(const QARMathPoint& p) { return QARMathPointf(p); }
QARMathPointf Vectorf(const QARMathVector& v) {
  return QARMathPointf(static_cast<float>(v.GetX()), static_cast<float>(v.GetY()), static_cast<float>(v.GetZ()));
}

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
    const QARMathPoint ends[4] = {from + s * side_, to + t * side_, from - s * side_, to - t * side_};
    float coordinates[12];
    for (int i = 0; i < 4; ++i) {
      coordinates[3 * i] = static_cast<float>(ends[i].GetX());
      coordinates[3 * i + 1] = static_cast<float>(ends[i].GetY());
      coordinates[3 * i + 2] = static_cast<float>(ends[i].GetZ());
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

// (Dy - Dz, Dz - Dx, Dx - Dy) is square to D but vanishes when its three components are equal;
// the cross product with the axis D leans least on serves then.
QARMathVector HoleWireSide(const QARMathVector& d) {
  QARMathVector side(d.GetY() - d.GetZ(), d.GetZ() - d.GetX(), d.GetX() - d.GetY());
  if (side.Norm() < 1e-9) {
    const QARMathVector axis =
        std::abs(d.GetX()) <= std::abs(d.GetY()) && std::abs(d.GetX()) <= std::abs(d.GetZ())
            ? QARMathVector(1, 0, 0)
            : (std::abs(d.GetY()) <= std::abs(d.GetZ()) ? QARMathVector(0, 1, 0) : QARMathVector(0, 0, 1));
    side = d ^ axis;
  }
  return (1.0 / side.Norm()) * side;
}

QAR3DCustomRep* DrawHoleWire(const HoleWireValues& v) {
  auto* rep = new QAR3DCustomRep;
  const double norm = v.direction.Norm();
  const QARMathVector d = norm > 0.0 ? (1.0 / norm) * v.direction : QARMathVector(1, 0, 0);
  WireDrawer draw(rep, d, HoleWireSide(d));
  const QARGraphicAttributeSet fixed = HoleWireFixedSet();
  const QARGraphicAttributeSet limited = v.limitKind == 0 ? fixed : HoleWireLimitSet();
  const double r = v.diameter * 0.5;
  const double r2 = v.secondDiameter * 0.5;
  const double h = v.depth;
  double c = v.counterDepth;
  const bool raised = (v.type == 2 || v.type == 4) && v.anchorMode == 1;
  const QARMathPoint o = raised ? v.origin - c * d : v.origin;
  const QARMathPoint bottom = o + (h + (raised && v.limitKind != 0 ? c : 0.0)) * d;
  const double lowered = raised && v.limitKind != 0 ? h + c : h;
  const double taper = std::tan(v.angle / 2.0) * h;

  if (v.type != 1) draw.Circle(bottom, r, limited);
  if (v.bottomType == 1 && (v.limitKind == 0 || v.limitKind == 3 || v.limitKind == 4)) {
    double rb = r;
    if (v.anchorMode == 1 && v.type == 1 && r - taper > 0.0) rb = r - taper;
    const QARMathPoint rim = o + h * d;
    const QARMathPoint apex = o + (ConeHeight(rb, v.bottomAngle) + h) * d;
    draw.Sides(rim, rb, apex, 0.0, fixed);
  }
  switch (v.type) {
    case 0:
      draw.Circle(o, r, fixed);
      draw.Sides(o, r, o + h * d, r, limited);
      break;
    case 1: {
      double top = r + taper, low = r;
      if (v.anchorMode == 1) {
        top = r;
        low = r - taper > 0.0 ? r - taper : r;
      }
      draw.Circle(bottom, low, limited);
      draw.Circle(o, top, fixed);
      draw.Sides(o, top, o + h * d, low, limited);
      break;
    }
    case 2: {
      const QARMathPoint e = o + c * d;
      draw.Circle(o, r2, fixed);
      draw.Circle(e, r2, fixed);
      draw.Circle(e, r, fixed);
      draw.Sides(o, r2, e, r2, fixed);
      draw.Sides(e, r2, e, r, fixed);
      draw.Sides(e, r, o + lowered * d, r, limited);
      break;
    }
    case 3: {
      double rc = r2;
      if (v.sinkMode == 0) rc = std::tan(v.angle / 2.0) * c + r;
      if (v.sinkMode == 1 || v.sinkMode == 2) rc = r2;
      if (v.sinkMode == 2) c = ConeHeight(rc - r, v.angle);
      const QARMathPoint e = o + c * d;
      draw.Circle(o, rc, fixed);
      draw.Circle(e, r, fixed);
      draw.Sides(o, rc, e, r, fixed);
      draw.Sides(e, r, o + h * d, r, limited);
      break;
    }
    case 4: {
      const double rs = v.sunkDiameter * 0.5;
      const double rt = v.sunkMode == 1 ? rs : r2;
      const QARMathPoint e = o + c * d;
      const QARMathPoint f = o + (ConeHeight(rt - r, v.angle) + c) * d;
      draw.Circle(o, r2, fixed);
      draw.Circle(e, r2, fixed);
      if (v.sunkMode == 1) draw.Circle(e, rs, fixed);
      draw.Circle(f, r, fixed);
      draw.Sides(o, r2, e, r2, fixed);
      draw.Sides(e, rt, f, r, fixed);
      draw.Sides(f, r, o + lowered * d, r, limited);
      break;
    }
    default:
      break;
  }
  rep->SetHighlightMode(1, 0);
  return rep;
}
