// Where the positions of a circular pattern lie.
#include "CircPatternLayout.h"

#include <cmath>
#include <vector>

#include "PatternLaidInstances.h"
#include "qar/brep.h"
#include "qar/features/pattern.h"
#include "qar/features/prism.h"
#include "qar/knowledge.h"

namespace {

// Turns a circular pattern's parameters into a displacement and a rotation for each instance.
// Frame comes first: it finds the axis, its origin and two directions in the plane of rotation,
// with u pointing at the item. Angles gives each instance's angle in degrees, and Trigonometry
// adds the stagger and tabulates cosines and sines. Grid and Turn both read those tables with the
// same index, so a change to their order must reach both. Results are computed from the object's
// attributes on each call and not kept.
double LayoutValueOf(const QARSpecObject& spec, const char* key, double otherwise) {
  const QARIQvoParm_var parameter(spec.GetObject(key));
  return parameter ? parameter->GetRealValue() : otherwise;
}

QARBody* LaidBodyOf(QARBaseUnknown* object) {
  const QARSpecObject* spec = QARSpecObject::From(object);
  return spec ? dynamic_cast<QARBody*>(spec->GetObject("Body")) : nullptr;
}

// A point the reference passes through: the line's origin, the plane's, an edge's or a face's
// first point; the model's origin without one.
QARMathPoint ReferencePointOf(QARBaseUnknown* reference) {
  if (QARHandle<QARLine> line{reference}) return line->GetMathLine().GetOrigin();
  if (QARHandle<QARPlane> plane{reference}) return plane->GetMathPlane().GetOrigin();
  if (QARPoint_var point{reference}) {
    QARMathPoint where;
    if (SUCCEEDED(point->GetCoordinates(where))) return where;
  }
  if (QARIMfBRep_var brep{reference}) {
    QARListValQARBaseUnknown_var cells;
    brep->GetBRepElements(cells);
    // The first cell that yields a point decides; edges without a curve are passed over.
    for (int i = 1; i <= cells.Size(); ++i) {
      const QARIBRepAccess_var access(cells[i].get());
      QARCell* cell = access ? access->GetCell() : nullptr;
      if (auto* face = dynamic_cast<QARFace*>(cell)) {
        // A cylinder turns about its own axis.
        if (auto* cylinder = dynamic_cast<QARCylinder*>(face->GetSurface())) return cylinder->GetAxis().GetOrigin();
        return face->GetPoint();
      }
      if (auto* edge = dynamic_cast<QAREdge*>(cell); edge && edge->GetCurve()) {
        double low = 0.0, high = 0.0;
        edge->GetCurve()->GetLimits(low, high);
        return edge->GetCurve()->EvalPoint(low);
      }
    }
  }
  return QARMathPoint();
}

// Gives a direction square to the axis, not of unit length. The seed is x unless the axis lies
// within about 26 degrees of it, where the remainder would become too short; then y serves. An
// axis along z gives x.
QARMathVector Perpendicular(const QARMathDirection& axis) {
  const QARMathVector x(1.0, 0.0, 0.0), y(0.0, 1.0, 0.0);
  const QARMathVector seed = std::fabs(axis * x) < 0.9 ? x : y;
  return seed - (seed * axis) * axis;
}

}  // namespace

bool CircPatternLayout::IsCircPattern(const QARSpecObject& spec) {
  return spec.GetLateTypeMeta() && spec.GetLateTypeMeta()->IsAKindOf(QARCircPatternType);
}

int CircPatternLayout::Count(int d) const {
  // Rounding keeps a count held as 2.9999999 at 3, where truncation would give 2. A missing
  // parameter counts as 1, and negative counts become 0.
  const long n = std::lround(LayoutValueOf(spec_, d == 1 ? "Number1" : "Number2", 1.0));
  return n > 0 ? static_cast<int>(n) : 0;
}

int CircPatternLayout::Row(int d) const {
  // Unlike the counts, a row is not limited: zero, negative and too large rows pass through, and
  // the code using them must cope.
  return static_cast<int>(std::lround(LayoutValueOf(spec_, d == 1 ? "Row1" : "Row2", 1.0)));
}

double CircPatternLayout::Spacing(int d) const { return LayoutValueOf(spec_, d == 1 ? "Step1" : "Step2", 0.0); }

// An unset mode reads as -1, which Angles treats as even spacing like every mode but 4.
int CircPatternLayout::AngularMode() const { return spec_.GetInteger("AxialMode", -1); }

bool CircPatternLayout::Along() const { return spec_.GetInteger("RotationOrientation", 1) != 0; }

QARMathPoint CircPatternLayout::ItemPosition() const {
  // Without an item to copy, the body the pattern receives as ResultIN is the item.
  QARBody* body =
      LaidBodyOf(spec_.GetObject("ItemToCopy") ? spec_.GetObject("ItemToCopy") : spec_.GetObject("ResultIN"));
  return body ? body->GetBoundingBoxCentre() : QARMathPoint();
}

bool CircPatternLayout::Frame(QARMathPoint& origin, QARMathDirection& axis, QARMathDirection& u,
                              QARMathDirection& v) const {
  QARBaseUnknown* reference = Reference();
  if (!reference) return false;
  // A stored direction wins over the reference's own, and the model's z serves when neither is
  // available.
  const std::vector<double> stored = spec_.GetDoubleList("RotationDirection");
  QARMathVector direction;
  if (stored.size() == 3)
    direction = QARMathVector(stored[0], stored[1], stored[2]);
  else if (FAILED(QARGetElementDirection(reference, direction)))
    direction = QARMathVector(0.0, 0.0, 1.0);
  // A zero vector has no direction to normalise.
  if (direction.Norm() == 0.0) direction = QARMathVector(0.0, 0.0, 1.0);
  axis = QARMathDirection(direction);
  // The centre moves only the origin; the direction still comes from the steps above.
  QARBaseUnknown* center = spec_.GetObject("RotationCenter");
  origin = ReferencePointOf(center ? center : reference);
  const QARMathVector toItem = ItemPosition() - origin;
  // Removing the part along the axis leaves u in the plane of rotation. With the axis along z and
  // the item at (30, 40, 5) from the origin, the remainder is (30, 40, 0), so u is (0.6, 0.8, 0)
  // and v is (-0.8, 0.6, 0).
  QARMathVector radial = toItem - (toItem * axis) * axis;
  // An item on the axis has no radial direction, so any perpendicular will do.
  if (radial.Norm() < 1.0e-9) radial = Perpendicular(axis);
  u = QARMathDirection(radial);
  QARMathVector turn = QARMathVector(axis) ^ QARMathVector(u);
  // Reversing v reverses the sense of rotation for all positions, so the angles need no sign
  // change of their own.
  if (!Along()) turn = -turn;
  v = QARMathDirection(turn);
  return true;
}

double CircPatternLayout::StaggerStep() const {
  if (spec_.GetInteger("Staggered") == 0) return 0.0;
  // The half step replaces the typed step: with instances 90 degrees apart it is 45.
  if (spec_.GetInteger("HalfStep") != 0) return 0.5 * Spacing(2);
  return LayoutValueOf(spec_, "StaggerStep", 0.0);
}

std::vector<double> CircPatternLayout::Angles(int instances) const {
  std::vector<double> angles(static_cast<size_t>(instances));
  if (AngularMode() != 4) {
    // Counted in reals: a row typed far out of the counts must not overflow the integers.
    const int row = Row(2);
    const double spacing = Spacing(2);
    // The item's row falls at angle 0: row 2 with a spacing of 45 gives -45, 0, 45 and so on.
    for (int j = 0; j < instances; ++j) angles[static_cast<size_t>(j)] = (static_cast<double>(j) - row + 1.0) * spacing;
    return angles;
  }
  // Entry 1 puts the item's instance at angle 0: the angle of instance j sums entries 1 to j + 1,
  // each summed on from the angle before, so that a long list is read once.
  const QARSpecObjectList& spacings = spec_.ViewObjectList("Spacings2");
  double angle = 0.0;
  for (int j = 0; j < instances; ++j) {
    // Instances beyond the end of the list repeat the last angle: entries 10 and 20 with 4
    // instances give 10, 30, 30, 30.
    if (j + 1 <= static_cast<int>(spacings.size()))
      angle += QARIQvoParm_var(spacings[static_cast<size_t>(j)].get())->GetRealValue();
    angles[static_cast<size_t>(j)] = angle;
  }
  return angles;
}

std::vector<double> CircPatternLayout::Trigonometry(int instances, bool cosine) const {
  // The item's circle stays where the item is; the circles of the other parity turn by the step.
  const double step = StaggerStep();
  // Widened so that subtracting 1 cannot overflow. Comparing with 0 also handles negative
  // remainders: row 0 gives -1, which is odd.
  const int itemParity = (static_cast<long long>(Row(1)) - 1) % 2 == 0 ? 0 : 1;
  const std::vector<double> angles = Angles(instances);
  std::vector<double> values;
  values.reserve(2 * static_cast<size_t>(instances));
  for (int parity = 0; parity < 2; ++parity)
    for (int j = 0; j < instances; ++j) {
      // The turn is relative to the item's circle. With the item on the second circle, circles of
      // its parity turn by 0 and the others by minus the step.
      const double turn = (parity == 1 ? step : 0.0) - (itemParity == 1 ? step : 0.0);
      const double angle = (angles[static_cast<size_t>(j)] + turn) * QARDegreeToRadian;
      values.push_back(cosine ? std::cos(angle) : std::sin(angle));
    }
  return values;
}

QARMathGridOfVectors* CircPatternLayout::Grid() const {
  QARMathPoint origin;
  QARMathDirection axis, u, v;
  if (!Frame(origin, axis, u, v)) return nullptr;
  const int circles = Count(1), instances = Count(2);
  // Tested before allocating, so counts that cannot be laid out cost no grid.
  if (!qar_pattern_laid_instances::LaysOut(circles, instances)) return nullptr;
  auto* grid = new QARMathGridOfVectors(circles, instances);
  const QARMathPoint item = ItemPosition();
  const QARMathVector toItem = item - origin;
  // The item's height along the axis is kept for all instances; only the distance from the axis
  // and the angle vary.
  const QARMathVector height = (toItem * axis) * axis;
  const double radius = (toItem - height).Norm();
  const double spacing = Spacing(1);
  const int rowU = Row(1);
  // The cosines and sines of the instances' angles on the circles of each parity: a staggered
  // pattern turns every other circle.
  const std::vector<double> cosines = Trigonometry(instances, true), sines = Trigonometry(instances, false);
  for (int j = 0; j < instances; ++j)
    for (int i = 0; i < circles; ++i) {
      // The item's circle keeps the item's radius: radius 50, spacing 20 and row 2 give 30, 50,
      // 70.
      const double r = radius + (static_cast<double>(i) - rowU + 1.0) * spacing;
      // The tables hold all instances of the even circles first, then those of the odd ones. With
      // 4 instances, circle 1 and instance 2 read entry 6.
      const size_t k = static_cast<size_t>(i % 2) * static_cast<size_t>(instances) + static_cast<size_t>(j);
      const QARMathPoint at = origin + height + r * cosines[k] * QARMathVector(u) + r * sines[k] * QARMathVector(v);
      // The grid holds displacements from the item, not positions.
      grid->SetVector(i, j, at - item);
    }
  return grid;
}

bool CircPatternLayout::Turn(int i, int j, QARMathTransformation& turn) const {
  QARMathPoint origin;
  QARMathDirection axis, u, v;
  const int circles = Count(1), instances = Count(2);
  // False means that no rotation applies, whether alignment is off, there is no frame, the indices
  // are out of range or the counts cannot be laid out.
  if (spec_.GetInteger("RadialAlignment", 1) == 0 || !Frame(origin, axis, u, v) || i < 0 || j < 0 || i >= circles ||
      j >= instances || !qar_pattern_laid_instances::LaysOut(circles, instances))
    return false;
  const std::vector<double> cosines = Trigonometry(instances, true), sines = Trigonometry(instances, false);
  const size_t k = static_cast<size_t>(i % 2) * static_cast<size_t>(instances) + static_cast<size_t>(j);
  // The instance's angle runs from u towards v, which turns against the axis when the rotation
  // goes the other way.
  const double angle = std::atan2(sines[k], cosines[k]);
  // Because atan2 folds the angle into one turn, a full 360 degrees also counts as no rotation.
  if (std::fabs(angle) < 1.0e-12) return false;
  // The rotation is about the item's own position, since the grid's displacement already carries
  // the instance to its place. Turning about the pattern's origin would move it twice.
  turn = QARMathTransformation::Rotation(QARMathLine(ItemPosition(), axis), Along() ? angle : -angle);
  return true;
}
