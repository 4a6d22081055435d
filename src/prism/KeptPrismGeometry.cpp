// The prism geometry the pad and pocket's 3D followers keep between two changes of what it comes
// from.
#include "prism/KeptPrismGeometry.h"

#include "prism/PrismDirectionReading.h"
#include "qar/features/part.h"

KeptPrismGeometry::KeptPrismGeometry(std::function<void()> onChange)
    : onChange_(std::move(onChange)), contours_([this] { OnChange(); }), watch_([this] { OnChange(); }) {}

void KeptPrismGeometry::SetPrism(QARIPrism_var prism) {
  Forget();
  prism_ = prism;
  contours_.SetFeature(prism_.get());
}

void KeptPrismGeometry::Forget() {
  reading_.reset();
  contours_.Forget();
  watch_.Clear();
}

void KeptPrismGeometry::OnChange() {
  Forget();
  if (onChange_) onChange_();
}

const KeptPrismGeometry::Reading& KeptPrismGeometry::Read() {
  if (reading_) return *reading_;
  Reading reading;
  // Its own notifications tell of a new direction, not of an undo; the contours watch the profile.
  std::vector<QARISpecObject_var> edited, undone;
  contours_.GetEdges();
  if (prism_) {
    QARISpecObject_var profileObject = prism_->GetProfile();
    QARIPrtProfile_var profile(profileObject);
    QARISpecObject_var direction = prism_->GetDirection();
    QARIPrtAxis1_var axis(direction);
    undone = {direction};
    edited = {axis ? axis->GetElement() : QARISpecObject_var()};
    // A prism without a profile object is read as one with an unknown profile, not an empty one.
    reading.profileEmpty = profile && ::IsProfileEmpty(profile.get());
    if (!reading.profileEmpty) {
      reading.direction = ReadPrismDirection(prism_.get(), axis.get(), profile.get());
      reading.directionValid = IsValidPrismDirection(prism_.get(), reading.direction);
      reading.referencePoint = GetPrismReferencePoint(prism_.get(), profile.get(), reading.direction);
    }
  }
  auto objects = [](const std::vector<QARISpecObject_var>& sources) {
    std::vector<QARBaseUnknown*> all;
    all.reserve(sources.size());
    for (const auto& source : sources) all.push_back(source.get());
    return all;
  };
  watch_.Watch(objects(edited), objects(undone));
  reading_ = reading;
  return *reading_;
}

bool KeptPrismGeometry::IsProfileEmpty() { return Read().profileEmpty; }
const QARMathVector& KeptPrismGeometry::GetDirection() { return Read().direction; }
bool KeptPrismGeometry::IsDirectionValid() { return Read().directionValid; }
const QARMathPoint& KeptPrismGeometry::GetReferencePoint() { return Read().referencePoint; }
