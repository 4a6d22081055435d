// The extent of a multi-prism's domain: the segments between its two limits and the drawing of
// its profile at each limit given by a length.
#include "multiprism/QARPrtMultiPrismExtentAgent.h"

#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/knowledge.h"

namespace {

constexpr int kSelectedColor = 245;
constexpr int kUnselectedColor = 246;

// The direction as the feature gives it: null when it cannot be read.
QARMathVector DirectionOf(const QARIMultiPrism_var& feature) {
  QARIPrtAxis1_var axis(feature->GetDirection());
  QARMathVector d(0.0, 0.0, 0.0);
  if (QARError* error = axis ? QARXHContext::Catch([&] { d = axis->GetDirection(); }) : nullptr) error->Flush();
  return d;
}

// The profile's edges, contour after contour, each with its orientation, and the edge count of
// every contour that has edges.
struct ProfileEdges {
  std::vector<QAREdge*> edges;
  std::vector<int> orientations;
  std::vector<size_t> counts;
};

ProfileEdges GatherProfileEdges(const QARBody& profile) {
  ProfileEdges gathered;
  const int contours = QARProfileContours::GetContourCount(profile);
  for (int c = 1; c <= contours; ++c) {
    const size_t before = gathered.edges.size();
    if (FAILED(QARProfileContours::GetContourEdges(profile, c, gathered.edges, gathered.orientations))) continue;
    if (gathered.edges.size() > before) gathered.counts.push_back(gathered.edges.size() - before);
  }
  return gathered;
}

// The points the extent runs through: the start of every edge as the contour walks it and, at the
// end of each contour, its closing vertex.
std::vector<QARMathPoint> ProfilePoints(const ProfileEdges& profile) {
  std::vector<QARMathPoint> points;
  size_t contour = 0;
  size_t lastOfContour = profile.counts.empty() ? 0 : profile.counts[0];
  for (size_t i = 0; i < profile.edges.size(); ++i) {
    const QAREdge* edge = profile.edges[i];
    const QARVertex* start = profile.orientations[i] < 0 ? edge->GetEndVertex() : edge->GetStartVertex();
    const QARVertex* end = profile.orientations[i] < 0 ? edge->GetStartVertex() : edge->GetEndVertex();
    const bool closesContour = i + 1 == lastOfContour;
    if (start && end) {
      points.push_back(start->GetPoint());
      if (closesContour) points.push_back(end->GetPoint());
    }
    // A contour whose edges have no ends (a circle) still hands over to the next one.
    if (closesContour && i + 1 < profile.edges.size() && ++contour < profile.counts.size())
      lastOfContour += profile.counts[contour];
  }
  return points;
}

// A bag holding the drawing of every edge, moved by translation.
QARHandle<QAR3DBagRep> TranslatedEdges(const ProfileEdges& profile, const QARMathVector& translation) {
  auto bag = QARHandle<QAR3DBagRep>::Adopt(QAR3DBagRep::CreateRep());
  for (QAREdge* edge : profile.edges)
    if (QARI3DGeoVisu_var visu{edge}) bag->AddChild(visu->GiveRep());
  bag->SetMatrix(QAR4x4Matrix(QARMathTransformation(translation)));
  return bag;
}

}  // namespace

QARPrtMultiPrismExtentAgent::QARPrtMultiPrismExtentAgent()
    : QARPrtObjectAgent(QAR3DManipulator::NotManipulable, QAR3DManipulator::NotManipulable, "QARPrtObjectAgent") {
  SetColor(kUnselectedColor);
}

QARPrtMultiPrismExtentAgent::~QARPrtMultiPrismExtentAgent() {
  SetVisibility(0);
  ManageCallbacks(0);
}

void QARPrtMultiPrismExtentAgent::SetMultiPrism(const QARIMultiPrism_var& feature) {
  if (!feature) {
    ManageCallbacks(0);
    segments_.clear();
  }
  feature_ = feature;
}

void QARPrtMultiPrismExtentAgent::Initialize() {
  ComputeExtent();
  ManageCallbacks(1);
  SetVisibility(1);
}

void QARPrtMultiPrismExtentAgent::ExtentChangedCB() {
  ComputeExtent();
  OnModify();
}

void QARPrtMultiPrismExtentAgent::DomainSelectionChanged(const std::vector<int>& changes) {
  const int code = domain_ >= 1 && domain_ <= static_cast<int>(changes.size()) ? changes[domain_ - 1] : 0;
  selected_ = code + selected_ > 0 ? 1 : 0;
  OnModify();
}

QARIPrtLimit_var QARPrtMultiPrismExtentAgent::Limit(int limit) const {
  QARIPrtExtrusionDomain_var domain = feature_ ? feature_->GetDomain(domain_) : nullptr;
  return domain ? QARIPrtLimit_var(domain->GetLimit(limit)) : nullptr;
}

void QARPrtMultiPrismExtentAgent::ComputeExtent() {
  segments_.clear();
  QARIPrtLimit_var first = Limit(1);
  QARIPrtLimit_var second = Limit(2);
  if (!first || !second || first->GetLimitType() != PrtLimitDimension || second->GetLimitType() != PrtLimitDimension)
    return;
  const QARBody_var& profile = profile_;
  if (!profile) return;
  const QARMathVector d = DirectionOf(feature_);
  QARToleranceServices tolerances;
  tolerances.SetContext(feature_.get());
  const double tolerance = tolerances.GetTolerance();
  for (const QARMathPoint& p : ProfilePoints(GatherProfileEdges(*profile))) {
    const QARMathPoint a = p + first->GetLengthValue() * d;
    const QARMathPoint b = p - second->GetLengthValue() * d;
    if ((a - b).Norm() <= tolerance) continue;
    for (double value : {b.GetX(), b.GetY(), b.GetZ(), a.GetX(), a.GetY(), a.GetZ()}) segments_.push_back(value);
  }
}

QAR3DRep* QARPrtMultiPrismExtentAgent::BuildSpec3DRep() {
  SetColor(selected_ ? kSelectedColor : kUnselectedColor);
  QAR3DBagRep* bag = QAR3DBagRep::CreateRep();
  bag->SetInheritanceMode(0x1054);
  bag->SetColor(GetColor());
  QARError* error = QARXHContext::Catch([&] {
    QARIPrtLimit_var first = Limit(1);
    QARIPrtLimit_var second = Limit(2);
    const bool firstByLength = first && first->GetLimitType() == PrtLimitDimension;
    const bool secondByLength = second && second->GetLimitType() == PrtLimitDimension;
    const QARBody_var& profile = profile_;
    if ((!firstByLength && !secondByLength) || !profile) return;
    const QARMathVector d = DirectionOf(feature_);
    const ProfileEdges edges = GatherProfileEdges(*profile);
    if (firstByLength) bag->AddChild(TranslatedEdges(edges, first->GetLengthValue() * d));
    if (secondByLength) bag->AddChild(TranslatedEdges(edges, -second->GetLengthValue() * d));
    auto f = [this](size_t i) { return static_cast<float>(segments_[i]); };
    for (size_t i = 0; i + 5 < segments_.size(); i += 6)
      bag->AddChild(QARHandle<QAR3DLineRep>::Adopt(
          new QAR3DLineRep(QARMathPointf(f(i), f(i + 1), f(i + 2)), QARMathPointf(f(i + 3), f(i + 4), f(i + 5)))));
  });
  // What could be drawn is shown.
  if (error) error->Flush();
  bag->SetLineType(2);
  bag->SetThickness(2);
  return bag;
}

void QARPrtMultiPrismExtentAgent::ManageCallbacks(int on) {
  if (!on) {
    modelCallbacks_.RemoveAll();
    return;
  }
  QARIPrtLimit_var first = Limit(1);
  QARIPrtLimit_var second = Limit(2);
  if (!feature_ || !first || !second) return;
  QARISpecObject_var axis = feature_->GetDirection();
  auto changed = [this] { ExtentChangedCB(); };
  modelCallbacks_.Add(kDirectionCB, axis.get(), "QARPrtModifyDirectionNotification", changed);
  modelCallbacks_.Add(kReverseCB, axis.get(), "QARPrtModifyRevNotification", changed);
  modelCallbacks_.Add(kFirstLengthCB, first->GetLength().get(), nullptr, changed);
  modelCallbacks_.Add(kSecondLengthCB, second->GetLength().get(), nullptr, changed);
}
