// The angle agent of shafts and grooves: the arcs the profile's vertices sweep about the axis and
// the profile copies at the angular limits, rebuilt on every change of the revolution.
#include "revol/QARPrtRevolAngleAgent.h"

#include <cmath>
#include <vector>

#include "framework/sketchbased/ProfileGeometry.h"
#include "framework/sketchbased/UnitDirection.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/settings.h"
#include "qar/visualization.h"

namespace {

// Draws the angular extent of a revolution in two stages. ComputeArcs turns the profile's vertices
// about the axis and stores the sweeps as plain numbers in arcs_, and BuildSpec3DRep later reads
// those records back and adds the turned copies of the profile. Model events lead to Refresh,
// which must recompute the records before it calls OnModify. SetRevol has to come before
// Initialize, because without a revolution neither arcs nor callbacks are set up.
constexpr double kTwoPi = 2.0 * 3.14159265358979323846;

// The revolution's turn about its axis by an angle in degrees, as the revolution stores its angles:
// the math rotation takes radians, so the conversion is made here, once for every caller.
QARMathTransformation TurnAbout(const QARMathLine& axis, double degrees) {
  return QARMathTransformation::Rotation(axis, degrees * QARDegreeToRadian);
}

double FeatureTolerance(QARBaseUnknown* feature) {
  QARToleranceServices tolerance;
  tolerance.SetContext(feature);
  return tolerance.GetTolerance();
}

// The records stay in double precision; values are narrowed only here, on their way into the arc
// representation.
QARMathPointf Single(const QARMathVector& v) {
  return {static_cast<float>(v.GetX()), static_cast<float>(v.GetY()), static_cast<float>(v.GetZ())};
}

// A bag of the edges' own representations, placed by placement.
QARHandle<QAR3DBagRep> ProfileCopy(const OrientedEdges& edges, const QARMathTransformation& placement) {
  auto copy = QARHandle<QAR3DBagRep>::Adopt(QAR3DBagRep::CreateRep());
  // Edges without a visualization or a representation yet are passed over, so the bag can come out
  // empty.
  for (QAREdge* edge : edges.edges)
    if (QARI3DGeoVisu_var visu{edge}; visu && visu->GiveRep()) copy->AddChild(visu->GiveRep());
  // The placement goes on the bag and not on its children: these are the edges' own
  // representations, and a matrix set on them would move the profile itself.
  copy->SetMatrix(QAR4x4Matrix(placement));
  return copy;
}

}  // namespace

QARPrtRevolAngleAgent::QARPrtRevolAngleAgent()
    : QARPrtObjectAgent(QAR3DManipulator::NotManipulable, QAR3DManipulator::NotManipulable,
                        QARString("QARPrtObjectAgent")) {}

// The callbacks capture this and use contours_, which is destroyed before modelCallbacks_, so they
// are removed while the members still exist.
QARPrtRevolAngleAgent::~QARPrtRevolAngleAgent() { ManageCallbacks(0); }

void QARPrtRevolAngleAgent::SetRevol(QARIRevol_var revolution) {
  if (!revolution) {
    ManageCallbacks(0);
    arcs_.RemoveAll();
  }
  // Once this is null, ComputeArcs, BuildSpec3DRep and ManageCallbacks(1) return early.
  revolution_ = revolution;
  contours_.SetFeature(revolution_.get());
}

void QARPrtRevolAngleAgent::Initialize() {
  ComputeArcs();
  ManageCallbacks(1);
}

void QARPrtRevolAngleAgent::Refresh() {
  ComputeArcs();
  OnModify();
}

// When this is false the limit types are not consulted at all: both limits are drawn as angles. A
// null revolution gives a null modeled and so false.
bool QARPrtRevolAngleAgent::IsUpTo() const {
  QARIPrtRevol_var modeled(revolution_);
  return prt_revol_upto != 0 && modeled && modeled->IsUpToCapable(2) == 1;
}

void QARPrtRevolAngleAgent::ComputeArcs() {
  // Clearing first means that each early return below leaves no arcs of an earlier state to draw.
  arcs_.RemoveAll();
  if (!revolution_) return;
  QARIPrtProfile_var profile(revolution_->GetProfile());
  QARIPrtRevol_var modeled(revolution_);
  QARMathLine axis;
  if (IsProfileEmpty(profile) || !modeled || !modeled->HasValidAxis() || FAILED(modeled->GetAxisLine(axis))) {
    // A later Refresh shows the agent again as soon as the profile and the axis are usable,
    // through the call at the end.
    SetVisibility(0);
    return;
  }
  // A limit that is not an angle has no sweep to draw.
  if (!IsUpTo() ||
      (revolution_->GetLimitType(1) == PrtLimitDimension && revolution_->GetLimitType(2) == PrtLimitDimension)) {
    // With a first angle of 90 and a second of 30, the start copy lies at -30 degrees and total is
    // 120 degrees, about 2.094 radians, which ends the arc at +90.
    const double second = revolution_->GetAngle(2);
    const double total = (revolution_->GetAngle(1) + second) * QARDegreeToRadian;
    const double tolerance = FeatureTolerance(revolution_);
    // The arcs start at the second limit's copy of the profile and run to the first's.
    const QARMathTransformation toStart = TurnAbout(axis, -second);
    for (const QARMathPoint& vertex : contours_.GetPoints()) {
      const QARMathPoint start = toStart * vertex;
      // Each vertex has its own centre, the foot of its perpendicular on the axis, so vertices at
      // different heights give arcs in parallel planes.
      const QARMathPoint centre = axis.Project(start);
      const QARMathVector radial = start - centre;
      const double radius = radial.Norm();
      // A vertex on the axis has no radial direction to normalise and sweeps nothing. A zero total
      // also gives no arc, as with angles of 45 and -45.
      if (radius <= tolerance || std::fabs(total) <= 0.0) continue;
      const QARMathDirection u = UnitDirection(radial);
      // Both directions are unit and perpendicular to the axis, so the arc's point at angle t is
      // centre + radius * (cos t * u + sin t * w). For an axis along Z and u along X, w is Y.
      const QARMathDirection w = UnitDirection(axis.GetDirection() ^ u);
      // The order of these twelve values is a contract with BuildSpec3DRep, which reads them by
      // offset; a change here needs the same change there and in kRecordSize.
      for (double value : {centre.GetX(), centre.GetY(), centre.GetZ(), u.GetX(), u.GetY(), u.GetZ(), w.GetX(),
                           w.GetY(), w.GetZ(), radius, 0.0, total})
        arcs_.Append(value);
    }
  }
  // This is reached without arcs too, when one limit is not an angle: the copy of the profile at
  // the other limit can still be shown.
  SetVisibility(1);
}

// Returns null without a revolution; otherwise Detach hands the bag to the caller, complete or as
// far as it was built before an error.
QAR3DRep* QARPrtRevolAngleAgent::BuildSpec3DRep() {
  if (!revolution_) return nullptr;
  QARToleranceServices toleranceServices;
  toleranceServices.SetContext(revolution_);
  const double tolerance = toleranceServices.GetTolerance();
  QARHandle<QAR3DBagRep> bag;
  try {
    bag = QARHandle<QAR3DBagRep>::Adopt(QAR3DBagRep::CreateRep());
    bag->SetHighlightMode(1, 0);
    bag->SetInheritanceMode(0x50);
    const bool upTo = IsUpTo();
    const int firstKind = upTo ? revolution_->GetLimitType(1) : PrtLimitDimension;
    const int secondKind = upTo ? revolution_->GetLimitType(2) : PrtLimitDimension;
    QARIPrtProfile_var profile(revolution_->GetProfile());
    QARIPrtRevol_var modeled(revolution_);
    QARMathLine axis;
    if ((firstKind == PrtLimitDimension || secondKind == PrtLimitDimension) && profile && modeled &&
        SUCCEEDED(modeled->GetAxisLine(axis))) {
      const ProfileEdges& edges = contours_.GetEdges();
      if (firstKind == PrtLimitDimension) bag->AddChild(ProfileCopy(edges, TurnAbout(axis, revolution_->GetAngle(1))));
      if (secondKind == PrtLimitDimension)
        bag->AddChild(ProfileCopy(edges, TurnAbout(axis, -revolution_->GetAngle(2))));
      // The list counts from 1: two records fill places 1 to 24 and start at 1 and 13. The
      // condition also stops before an incomplete last record.
      for (int first = 1; first + kRecordSize - 1 <= arcs_.Size(); first += kRecordSize) {
        const auto at = [&](int offset) { return arcs_[first + offset]; };
        const QARMathVector u(at(3), at(4), at(5));
        const QARMathVector w(at(6), at(7), at(8));
        double end = at(11);
        if (std::fabs(at(10) + end) <= tolerance / 10.0) continue;
        double start = at(10);
        // More than a full turn is drawn as one whole circle: 300 and 100 degrees make 400, about
        // 6.98 radians, and the arc becomes 0 to 2 pi. A total of -400 gives the same circle.
        if (std::fabs(end) > kTwoPi) {
          start = 0.0;
          end = kTwoPi;
        }
        // The record holds no axis direction: u ^ w gives it back, because w was made as axis ^ u.
        auto arc = QARHandle<QAR3DArcCircleRep>::Adopt(QAR3DArcCircleRep::CreateRep(
            Single(QARMathVector(at(0), at(1), at(2))), Single(u ^ w), static_cast<float>(at(9)), Single(u),
            static_cast<float>(start), static_cast<float>(end), 0));
        bag->AddChild(arc);
      }
    }
    bag->SetThickness(2);
    bag->SetLineType(2);
  } catch (QARError* error) {
    // What was built before the host's error is still worth showing.
    error->Flush();
  }
  return bag.Detach();
}

void QARPrtRevolAngleAgent::ManageCallbacks(int add) {
  if (!add) {
    modelCallbacks_.RemoveAll();
    return;
  }
  if (!revolution_) return;
  const auto refresh = [this] { Refresh(); };
  // The limits' type events matter only in up-to mode, since otherwise ComputeArcs does not look
  // at the types.
  if (IsUpTo()) {
    if (QARISpecObject_var limit = revolution_->GetFirstLimit())
      modelCallbacks_.Add(kFirstLimitCB, limit->GetImpl(), QARPrtModifyTypeNotification::ClassName(), refresh);
    if (QARISpecObject_var limit = revolution_->GetSecondLimit())
      modelCallbacks_.Add(kSecondLimitCB, limit->GetImpl(), QARPrtModifyTypeNotification::ClassName(), refresh);
  }
  modelCallbacks_.Add(kFirstAngleCB, revolution_->GetAngleParameter(1), nullptr, refresh);
  modelCallbacks_.Add(kSecondAngleCB, revolution_->GetAngleParameter(2), nullptr, refresh);
  if (QARISpecObject_var profile = revolution_->GetProfile())
    modelCallbacks_.Add(kProfileCB, profile->GetImpl(), QARPrtModifyProfileNotification::ClassName(), [this] {
      // The kept contours belong to the profile before the change, so they must go before Refresh
      // reads points from them. The angle and axis events keep them.
      contours_.Forget();
      Refresh();
    });
  modelCallbacks_.Add(kAxisCB, revolution_->GetImpl(), QARPrtModifyAxisNotification::ClassName(), refresh);
}
