// Representations and graphic primitives as plain data: what a viewer would draw, kept as given.
#include <algorithm>

#include "qar/visualization.h"

// Defines the representation and primitive classes, most of whose methods just store or return
// values. The bag needs more care: it holds handles to its children while each child lists its
// bags as raw pointers in parents_, and AddChild, RemoveChild and the bag's destructor change both
// sides together. A child added twice is listed twice on both sides.
QAR_IMPLEMENT_CLASS(QARRep, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QAR3DRep, QARRep, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QAR3DBagRep, QAR3DRep, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QAR3DCustomRep, QAR3DRep, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QAR3DLineRep, QAR3DRep, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QAR3DArcCircleRep, QAR3DRep, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QARGraphicPrimitive, QARBaseUnknown, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QAR3DArcCircleGP, QARGraphicPrimitive, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QAR3DLineGP, QARGraphicPrimitive, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QAR3DFixedArrowGP, QARGraphicPrimitive, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QAR3DFixedPlaneGP, QARGraphicPrimitive, TypeOfClass_Implementation, "QARNull", "QARHost")
QAR_IMPLEMENT_CLASS(QAR3DAnnotationTextGP, QARGraphicPrimitive, TypeOfClass_Implementation, "QARNull", "QARHost")

QARRep::~QARRep() = default;

void QARRep::SetColorRGBA(int red, int green, int blue, int alpha) {
  rgba_[0] = red;
  rgba_[1] = green;
  rgba_[2] = blue;
  rgba_[3] = alpha;
}

void QARRep::GetColorRGBA(int& red, int& green, int& blue, int& alpha) const {
  red = rgba_[0];
  green = rgba_[1];
  blue = rgba_[2];
  alpha = rgba_[3];
}

void QARRep::SetHighlightMode(int mode, int option) {
  highlightMode_ = mode;
  highlightOption_ = option;
}

QAR3DBagRep* QAR3DBagRep::CreateRep() { return new QAR3DBagRep; }

QAR3DArcCircleRep* QAR3DArcCircleRep::CreateRep(const QARMathPointf& center, const QARMathPointf& normal, float radius,
                                                const QARMathPointf& startAxis, float startAngle, float endAngle,
                                                int style) {
  auto* arc = new QAR3DArcCircleRep;
  arc->center_ = center;
  arc->normal_ = normal;
  arc->radius_ = radius;
  arc->startAxis_ = startAxis;
  arc->startAngle_ = startAngle;
  arc->endAngle_ = endAngle;
  arc->style_ = style;
  return arc;
}

QAR3DBagRep::~QAR3DBagRep() {
  // Children go last first, and each finds this bag from the end of its parents: a child shared by
  // many bags (the item of a pattern's instances) loses them at the same cost each.
  while (!children_.empty()) {
    // This refers to a member of the child, so the bag is taken out of it before pop_back, which
    // may destroy the child.
    std::vector<QARRep*>& parents = children_.back()->parents_;
    // The base of a reverse iterator lies one past its element, hence the std::next in the erase:
    // with parents A, this, B it removes the middle one and not B.
    if (const auto it = std::find(parents.rbegin(), parents.rend(), this); it != parents.rend())
      parents.erase(std::next(it).base());
    children_.pop_back();
  }
}

void QAR3DBagRep::AddChild(QARRep* child) {
  if (!child) return;
  children_.emplace_back(child);
  child->parents_.push_back(this);
}

void QAR3DBagRep::RemoveChild(QARRep* child) {
  // Finds the first occurrence; a child added twice stays in the bag once after one call.
  const auto held = std::find_if(children_.begin(), children_.end(),
                                 [child](const QARHandle<QARRep>& each) { return each.get() == child; });
  if (held == children_.end()) return;
  // The back pointer goes before the handle, because erasing the handle may release the last
  // reference to the child.
  std::vector<QARRep*>& parents = child->parents_;
  if (const auto it = std::find(parents.begin(), parents.end(), this); it != parents.end()) parents.erase(it);
  children_.erase(held);
}

void QAR3DCustomRep::AddGP(QARGraphicPrimitive* primitive, const QARGraphicAttributeSet& attributes) {
  if (!primitive) return;
  // Adopt takes over the caller's reference instead of adding one, so the caller must not release
  // the primitive afterwards.
  items_.push_back({QARHandle<QARGraphicPrimitive>::Adopt(primitive), attributes});
}

QAR3DLineGP::QAR3DLineGP(const float* coordinates, int count, int mode, int option) : mode_(mode), option_(option) {
  // The coordinates are x, y, z triples, so the array must hold three floats for each point: point
  // 2 is read from indices 6, 7 and 8. A null array or a count of zero or less gives a line
  // without points.
  for (int i = 0; coordinates && i < count; ++i)
    points_.emplace_back(coordinates[3L * i], coordinates[3L * i + 1], coordinates[3L * i + 2]);
}
