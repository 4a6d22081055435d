// The extent agent of pads and pockets: the segments joining the two limits and the drawing of the
// profile at each limit given by a length.
#include "prism/QARPrtPrismExtentAgent.h"

#include "framework/sketchbased/ProfileGeometry.h"
#include "prism/PrismDirectionReading.h"
#include "qar/errors.h"
#include "qar/features/part.h"
#include "qar/knowledge.h"

namespace {

// The edges of every element of the profile, in order, with the count of each element's edges
// (elements without edges left out).
struct ProfileEdges : OrientedEdges {
  std::vector<int> counts;
};

ProfileEdges GatherProfileEdges(QARIPrtProfile* profile) {
  ProfileEdges all;
  const int count = profile ? profile->GetElementCount() : 0;
  for (int i = 1; i <= count; ++i) {
    OrientedEdges element = GetElementEdges(profile->GetElement(i));
    if (element.edges.empty()) continue;
    all.counts.push_back(static_cast<int>(element.edges.size()));
    all.edges.insert(all.edges.end(), element.edges.begin(), element.edges.end());
    all.orientations.insert(all.orientations.end(), element.orientations.begin(), element.orientations.end());
  }
  return all;
}

// The points of the profile's contours: each edge's start, and the end of each element's last edge,
// so that an element of m edges gives m + 1 points.
std::vector<QARMathPoint> ProfilePoints(const ProfileEdges& profile) {
  std::vector<QARMathPoint> points;
  points.reserve(profile.edges.size() + profile.counts.size());
  auto pointOf = [](const QARVertex* vertex) { return vertex ? vertex->GetPoint() : QARMathPoint(); };
  size_t element = 0;
  size_t lastOfElement = profile.counts.empty() ? 0 : static_cast<size_t>(profile.counts[0]);
  for (size_t k = 0; k < profile.edges.size(); ++k) {
    const QAREdge* edge = profile.edges[k];
    const QARVertex* start = edge->GetStartVertex();
    const QARVertex* end = edge->GetEndVertex();
    if (k < profile.orientations.size() && profile.orientations[k] < 0) std::swap(start, end);
    points.push_back(pointOf(start));
    if (k + 1 == lastOfElement) {
      points.push_back(pointOf(end));
      if (++element < profile.counts.size()) lastOfElement += static_cast<size_t>(profile.counts[element]);
    }
  }
  return points;
}

// A bag holding the drawing of every edge, moved by translation.
QAR3DBagRep* TranslatedEdges(const std::vector<QAREdge*>& edges, const QARMathVector& translation) {
  QAR3DBagRep* bag = QAR3DBagRep::CreateRep();
  for (QAREdge* edge : edges)
    if (QARI3DGeoVisu_var visu{edge}) bag->AddChild(visu->GiveRep());
  bag->SetMatrix(QAR4x4Matrix(QARMathTransformation(translation)));
  return bag;
}

}  // namespace

QARPrtPrismExtentAgent::QARPrtPrismExtentAgent()
    : QARPrtObjectAgent(QAR3DManipulator::NotManipulable, QAR3DManipulator::NotManipulable, "QARPrtObjectAgent"),
      extentLines_(new QARRawColldouble) {}

QARPrtPrismExtentAgent::~QARPrtPrismExtentAgent() {
  ManageCallbacks(0);
  delete extentLines_;
}

void QARPrtPrismExtentAgent::SetPrism(QARIPrism_var prism) {
  if (!prism) {
    ManageCallbacks(0);
    extentLines_->RemoveAll();
  }
  prism_ = prism;
}

void QARPrtPrismExtentAgent::Initialize() {
  ComputeExtentLines();
  ManageCallbacks(1);
}

void QARPrtPrismExtentAgent::Refresh() {
  ComputeExtentLines();
  OnModify();
}

void QARPrtPrismExtentAgent::ComputeExtentLines() {
  extentLines_->RemoveAll();
  if (!prism_) return;
  QARIPrtProfile_var profile(prism_->GetProfile());
  if (profile && IsProfileEmpty(profile.get())) {
    SetVisibility(0);
    return;
  }
  const QARMathVector d =
      ReadPrismDirection(prism_.get(), QARIPrtAxis1_var(prism_->GetDirection()).get(), profile.get());
  int visible = 0;
  if (IsValidPrismDirection(prism_.get(), d)) {
    if (prism_->GetLimitType(1) == PrtLimitDimension && prism_->GetLimitType(2) == PrtLimitDimension) {
      const QARMathVector toFirst = prism_->GetLength(1) * d;
      const QARMathVector toSecond = -prism_->GetLength(2) * d;
      // The modeler's shortest extent is the shortest segment worth drawing.
      const double minimum = prism_->GetMinimumLength();
      for (const QARMathPoint& p : ProfilePoints(GatherProfileEdges(profile.get()))) {
        const QARMathPoint a = p + toSecond;
        const QARMathPoint b = p + toFirst;
        if ((b - a).Norm() <= minimum) continue;
        for (double value : {a.GetX(), a.GetY(), a.GetZ(), b.GetX(), b.GetY(), b.GetZ()}) extentLines_->Append(value);
      }
    }
    visible = 1;
  }
  SetVisibility(visible);
}

QAR3DRep* QARPrtPrismExtentAgent::BuildSpec3DRep() {
  if (!prism_) return nullptr;
  QAR3DBagRep* root = QAR3DBagRep::CreateRep();
  root->SetHighlightMode(1, 0);
  root->SetInheritanceMode(0x50);
  try {
    const bool firstByLength = prism_->GetLimitType(1) == PrtLimitDimension;
    const bool secondByLength = prism_->GetLimitType(2) == PrtLimitDimension;
    if (firstByLength || secondByLength) {
      QARIPrtProfile_var profile(prism_->GetProfile());
      const ProfileEdges edges = GatherProfileEdges(profile.get());
      const QARMathVector direction = prism_->GetDirectionVector();
      if (firstByLength)
        root->AddChild(QARHandle<QAR3DBagRep>::Adopt(TranslatedEdges(edges.edges, prism_->GetLength(1) * direction)));
      if (secondByLength)
        root->AddChild(QARHandle<QAR3DBagRep>::Adopt(TranslatedEdges(edges.edges, -prism_->GetLength(2) * direction)));
      const QARRawColldouble& lines = *extentLines_;
      for (int i = 1; i + 5 <= lines.Size(); i += 6) {
        auto f = [&lines](int position) { return static_cast<float>(lines[position]); };
        root->AddChild(QARHandle<QAR3DLineRep>::Adopt(
            new QAR3DLineRep(QARMathPointf(f(i), f(i + 1), f(i + 2)), QARMathPointf(f(i + 3), f(i + 4), f(i + 5)))));
      }
    }
  } catch (QARError* error) {
    // What could be drawn is shown.
    error->Flush();
  }
  root->SetLineType(2);
  root->SetThickness(2);
  return root;
}

void QARPrtPrismExtentAgent::ManageCallbacks(int add) {
  if (!add) {
    modelCallbacks_.RemoveAll();
    return;
  }
  if (!prism_) return;
  QARISpecObject_var direction = prism_->GetDirection();
  QARIPrtLimit_var first(prism_->GetFirstLimit());
  QARIPrtLimit_var second(prism_->GetSecondLimit());
  auto refresh = [this] { Refresh(); };
  modelCallbacks_.Add(kSymCB, prism_.get(), "QARPrtModifySymNotification", refresh);
  modelCallbacks_.Add(kDirectionCB, direction.get(), "QARPrtModifyDirectionNotification", refresh);
  modelCallbacks_.Add(kReverseCB, direction.get(), "QARPrtModifyRevNotification", refresh);
  modelCallbacks_.Add(kFirstTypeCB, first.get(), "QARPrtModifyTypeNotification", refresh);
  modelCallbacks_.Add(kFirstLengthCB, first ? first->GetLength().get() : nullptr, nullptr, refresh);
  modelCallbacks_.Add(kSecondTypeCB, second.get(), "QARPrtModifyTypeNotification", refresh);
  modelCallbacks_.Add(kSecondLengthCB, second ? second->GetLength().get() : nullptr, nullptr, refresh);
  modelCallbacks_.Add(kProfileCB, prism_->GetProfile().get(), "QARPrtModifyProfileNotification", refresh);
}
