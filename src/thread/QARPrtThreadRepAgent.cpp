// The thread's symbol.
#include "thread/QARPrtThreadRepAgent.h"

#include <cmath>

#include "qar/features/thread.h"
#include "qar/visualization.h"
#include "thread/ThreadSupportSurface.h"
#include "threading/SquareDirection.h"

namespace {

// Upper bound of both circles' sweep in radians; with the start at 0 it closes them.
constexpr float kFullTurn = 6.2831855f;

QARMathPointf Pointf(const QARMathPoint& p) { return QARMathPointf(p); }
QARMathPointf Vectorf(const QARMathVector& v) {
  return QARMathPointf(static_cast<float>(v.GetX()), static_cast<float>(v.GetY()), static_cast<float>(v.GetZ()));
}

// The host's default set with the symbol's colour, its line field and no pattern.
QARGraphicAttributeSet SymbolAttributes() {
  QARGraphicAttributeSet set{0xFD040400u, 0x000000FFu};
  // Bit by bit: the first word goes from 0xFD040400 to 0xFB040400 here, then to 0xFB042400 on the
  // next line. The last mask clears bits 14 to 17, which are zero already with this default.
  set.first = (set.first & 0x00FFFFFFu) | (251u << 24);
  set.first = (set.first & ~(0x3u << 12)) | (2u << 12);
  set.first &= ~(0xFu << 14);
  return set;
}

}  // namespace

QARPrtThreadRepAgent::QARPrtThreadRepAgent()
    : QARPrtObjectAgent(QAR3DManipulator::ManipulationStyle(0), QAR3DManipulator::ManipulationStyle(0),
                        "QARPrtObjectAgent") {}

QARPrtThreadRepAgent::~QARPrtThreadRepAgent() { ManageModelCB(0); }

void QARPrtThreadRepAgent::SetFeature(const QARISpecObject_var& feature) {
  if (!feature) {
    ManageModelCB(0);
    return;
  }
  // Set before the callbacks are managed, because ManageModelCB reads feature_ to reach the thread
  // and its two parameters.
  feature_ = feature;
  ManageModelCB(1);
}

void QARPrtThreadRepAgent::ManageModelCB(int on) {
  QARIThread_var thread(feature_);
  if (!thread || !QARIPrtThread_var(feature_)) return;
  if (!on) {
    callbacks_.RemoveAll();
    return;
  }
  // The callable holds a bare this, so the callbacks must be gone before the agent is; the
  // destructor asks for that.
  auto refresh = [this] { Refresh(); };
  callbacks_.Add(kModifiedCB, feature_.get(), QARPrtModifyAfterNotification::ClassName(), refresh);
  callbacks_.Add(kDepthCB, thread->GetDepthParm().get(), nullptr, refresh);
  callbacks_.Add(kDiameterCB, thread->GetDiameterParm().get(), nullptr, refresh);
  callbacks_.Add(kReverseCB, feature_.get(), QARPrtModifyRevNotification::ClassName(), refresh);
}

void QARPrtThreadRepAgent::Refresh() {
  if (QARIThread_var thread{feature_}) SetVisibility(thread->GetLateralFace() && thread->GetLimitFace() ? 1 : 0);
  OnModify();
}

// Without both interfaces and both faces the result is an empty bag, not null, so the caller gets
// a rep in either case.
QAR3DRep* QARPrtThreadRepAgent::BuildSpec3DRep() {
  QAR3DBagRep* bag = QAR3DBagRep::CreateRep();
  QARIThread_var thread(feature_);
  QARIPrtThread_var prt(feature_);
  if (!thread || !prt || !thread->GetLateralFace() || !thread->GetLimitFace()) return bag;
  QARMathVector c(0, 0, 0);
  QARMathVector a(1, 0, 0);
  prt->GetThreadDirection(c);
  prt->GetAxisDirection(a);
  prt->GetOrigin(origin_);
  const double length = thread->GetDepth();
  const double r = thread->GetDiameter() / 2;
  const auto* cone = dynamic_cast<QARCone*>(FirstSurfaceOf(thread->GetLateralFace().get()));
  const double k = c * a;
  // Off a cone the axis itself is turned to follow the thread. On a cone it keeps its sense and s
  // carries the sign instead, because the radius change below depends on it.
  if (k < 0 && !cone) a = -a;
  // A zero axis would make the division by the norm below meaningless.
  if (a.SquareNorm() == 0.0) a = QARMathVector(1, 0, 0);
  // k dates from before the turn, so s is -1 for a turned axis too; it is used in the cone branch
  // alone.
  const double s = k < 0 ? -1.0 : 1.0;
  const QARMathVector axis = (1.0 / a.Norm()) * a;
  // Square to the axis, for every axis: the same side direction the hole's drawing takes.
  const QARMathVector u = SquareDirection(axis);
  QARMathVector farNormal = axis;
  QARMathPoint far = origin_ + length * axis;
  double farRadius = r;
  QARMathPoint generatorEnd = far;
  if (cone && c.SquareNorm() > 0.0) {
    farNormal = (1.0 / c.Norm()) * c;
    far = origin_ + length * farNormal;
    // The radius changes by the length times the tangent of the cone's angle. With r 5, length 10
    // and a tangent of 0.1, the far circle has radius 6 when the thread goes along the axis and 4
    // when it goes against it.
    farRadius = r + s * length * std::tan(cone->GetAngle());
    generatorEnd = origin_ + s * length * axis;
  }
  const QARGraphicAttributeSet set = SymbolAttributes();
  auto* rep = new QAR3DCustomRep;
  rep->AddGP(new QAR3DArcCircleGP(Pointf(far), Vectorf(farNormal), static_cast<float>(farRadius), Vectorf(u), 0.0f,
                                  kFullTurn, 0),
             set);
  rep->AddGP(
      new QAR3DArcCircleGP(Pointf(origin_), Vectorf(axis), static_cast<float>(r), Vectorf(u), 0.0f, kFullTurn, 0), set);
  // The points go in pairs, near end then far end, first on the +u side and then on the opposite
  // one. For r 5 and length 10 along x with u along y: (0,5,0), (10,5,0), (0,-5,0), (10,-5,0).
  const QARMathPoint ends[4] = {origin_ + r * u, generatorEnd + farRadius * u, origin_ - r * u,
                                generatorEnd - farRadius * u};
  float coordinates[12];
  for (int i = 0; i < 4; ++i) {
    coordinates[3L * i] = static_cast<float>(ends[i].GetX());
    coordinates[3L * i + 1] = static_cast<float>(ends[i].GetY());
    coordinates[3L * i + 2] = static_cast<float>(ends[i].GetZ());
  }
  rep->AddGP(new QAR3DLineGP(coordinates, 4, 1, 0), set);
  rep->AddGP(new QAR3DAnnotationTextGP(Pointf(origin_), QARUnicodeString("o"), QARAnchorPoint(4), 0.0f, 0, 0), set);
  rep->SetHighlightMode(1, 0);
  bag->AddChild(rep);
  // Drops the reference held since new, after the bag has taken the child.
  rep->Release();
  return bag;
}
