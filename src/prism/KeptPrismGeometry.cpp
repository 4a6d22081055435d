// The prism geometry the pad and pocket's 3D followers keep between two changes of what it comes
// from.
#include "prism/KeptPrismGeometry.h"

#include "prism/PrismDirectionReading.h"
#include "qar/features/part.h"

KeptPrismGeometry::KeptPrismGeometry(std::function<void()> onChange)
    : onChange_(std::move(onChange)), watch_([this] { OnChange(); }) {}

void KeptPrismGeometry::SetPrism(QARIPrism_var prism) {
  Forget();
  prism_ = prism;
}

void KeptPrismGeometry::Forget() {
  reading_.reset();
  contours_.reset();
  watch_.Clear();
}

void KeptPrismGeometry::OnChange() {
  Forget();
  if (onChange_) onChange_();
}

const KeptPrismGeometry::Reading& KeptPrismGeometry::Read() {
  if (reading_) return *reading_;
  Reading reading;
  // Its own notifications tell of a change of the profile or the direction, not of an undo.
  std::vector<QARISpecObject_var> edited, undone;
  if (prism_) {
    QARISpecObject_var profileObject = prism_->GetProfile();
    QARIPrtProfile_var profile(profileObject);
    QARISpecObject_var direction = prism_->GetDirection();
    QARIPrtAxis1_var axis(direction);
    undone = {profileObject, direction};
    edited.push_back(axis ? axis->GetElement() : QARISpecObject_var());
    const int count = profile ? profile->GetElementCount() : 0;
    for (int i = 1; i <= count; ++i) edited.push_back(profile->GetElement(i));
    // A prism without a profile object is read as one with an unknown profile, not an empty one.
    reading.profileEmpty = profile && ::IsProfileEmpty(profile.get());
    if (!reading.profileEmpty) {
      reading.direction = ReadPrismDirection(prism_.get(), axis.get(), profile.get());
      reading.directionValid = IsValidPrismDirection(prism_.get(), reading.direction);
      reading.referencePoint = GetProfileReferencePoint(profile.get());
    }
  }
  auto objects = [](const std::vector<QARISpecObject_var>& sources) {
    std::vector<QARBaseUnknown*> all;
    for (const auto& source : sources) all.push_back(source.get());
    return all;
  };
  watch_.Watch(objects(edited), objects(undone));
  reading_ = reading;
  return *reading_;
}

const KeptPrismGeometry::Contours& KeptPrismGeometry::ReadContours() {
  Read();
  if (contours_) return *contours_;
  Contours contours;
  QARIPrtProfile_var profile(prism_ ? prism_->GetProfile() : QARISpecObject_var());
  const int count = profile ? profile->GetElementCount() : 0;
  for (int i = 1; i <= count; ++i) {
    QARISpecObject_var element = profile->GetElement(i);
    OrientedEdges edges = GetElementEdges(element);
    if (edges.edges.empty()) continue;
    contours.wires.emplace_back(GetElementWire(element));
    contours.edges.counts.push_back(static_cast<int>(edges.edges.size()));
    contours.edges.edges.insert(contours.edges.edges.end(), edges.edges.begin(), edges.edges.end());
    contours.edges.orientations.insert(contours.edges.orientations.end(), edges.orientations.begin(),
                                       edges.orientations.end());
  }
  const ProfileEdges& all = contours.edges;
  contours.points.reserve(all.edges.size() + all.counts.size());
  auto pointOf = [](const QARVertex* vertex) { return vertex ? vertex->GetPoint() : QARMathPoint(); };
  size_t element = 0;
  size_t lastOfElement = all.counts.empty() ? 0 : static_cast<size_t>(all.counts[0]);
  for (size_t k = 0; k < all.edges.size(); ++k) {
    const QAREdge* edge = all.edges[k];
    const QARVertex* start = edge->GetStartVertex();
    const QARVertex* end = edge->GetEndVertex();
    if (k < all.orientations.size() && all.orientations[k] < 0) std::swap(start, end);
    contours.points.push_back(pointOf(start));
    if (k + 1 == lastOfElement) {
      contours.points.push_back(pointOf(end));
      if (++element < all.counts.size()) lastOfElement += static_cast<size_t>(all.counts[element]);
    }
  }
  contours_ = std::move(contours);
  return *contours_;
}

bool KeptPrismGeometry::IsProfileEmpty() { return Read().profileEmpty; }
const QARMathVector& KeptPrismGeometry::GetDirection() { return Read().direction; }
bool KeptPrismGeometry::IsDirectionValid() { return Read().directionValid; }
const QARMathPoint& KeptPrismGeometry::GetReferencePoint() { return Read().referencePoint; }
const ProfileEdges& KeptPrismGeometry::GetEdges() { return ReadContours().edges; }
const std::vector<QARMathPoint>& KeptPrismGeometry::GetPoints() { return ReadContours().points; }
