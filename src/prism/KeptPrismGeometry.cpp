// The prism geometry the pad and pocket's 3D followers share between two changes of what it comes
// from.
#include "prism/KeptPrismGeometry.h"

#include <map>
#include <optional>

#include "framework/agents/ModelCallbackSet.h"
#include "framework/agents/ModelChangeWatch.h"
#include "prism/PrismDirectionReading.h"
#include "qar/features/part.h"

// The reading of one prism and the followers it calls back after an edit or an undo.
class SharedPrismReading {
 public:
  explicit SharedPrismReading(QARIPrism_var prism);
  ~SharedPrismReading();

  // The reading of prism, made for the first of its followers.
  static std::shared_ptr<SharedPrismReading> Of(const QARIPrism_var& prism);

  void Follow(const KeptPrismGeometry* follower, const std::function<void()>* onChange) {
    followers_[follower] = onChange;
  }
  void Leave(const KeptPrismGeometry* follower) { followers_.erase(follower); }

  struct Reading {
    bool hasProfile = false;
    bool profileEmpty = true;
    bool hasAxis = false;
    QARMathVector direction;
    bool directionValid = false;
    QARMathPoint referencePoint;
  };
  const Reading& Read();
  bool IsNonPlanarProfile();
  const KeptPrismGeometry::ProfileSummary& Summary();
  const KeptPrismGeometry::ProfileSupport& Support();
  KeptProfileContours& Contours() { return contours_; }
  unsigned GetDrops() const { return drops_; }

 private:
  enum OwnCallback { kDirectionCB, kReverseCB, kProfileCB, kProfileEditCB, kOwnCallbacks };

  void Forget();
  void OnChange();
  void OnProfileGiven();
  void ForgetUnlessOfTheProfileElements();
  // What kept holds, made by make on the first ask after a change.
  template <class Value, class Make>
  const Value& KeptOfTheProfile(std::optional<Value>& kept, Make make);
  // The support read from the contours' elements, which Support() keeps.
  KeptPrismGeometry::ProfileSupport ReadSupport();

  QARIPrism_var prism_;
  std::optional<Reading> reading_;
  std::optional<bool> nonPlanar_;
  std::optional<KeptPrismGeometry::ProfileSummary> summary_;
  std::optional<KeptPrismGeometry::ProfileSupport> support_;
  unsigned drops_ = 0;
  // False from a change of the profile object (its elements changed, or were set again) to the
  // next check that what is kept was read from the elements it has.
  bool elementsChecked_ = true;
  std::map<const KeptPrismGeometry*, const std::function<void()>*> followers_;
  // The profile's elements and its undo are watched there, the direction and its element here.
  // What watch_ watches, held so that they stand while watched: a profile given anew leaves them
  // as they were, and they are watched again only when they changed.
  QARBaseUnknown_var watchedElement_;
  QARBaseUnknown_var watchedDirection_;
  KeptProfileContours contours_;
  ModelChangeWatch watch_;
  // Registered before any follower's callbacks on the same events, so that the reading is
  // dropped before the first follower reads again.
  ModelCallbackSet ownCallbacks_{kOwnCallbacks};
};

namespace {

// Never destroyed: a reading may outlive the program's statics.
std::map<const QARIPrism*, std::weak_ptr<SharedPrismReading>>& readings() {
  static auto* all = new std::map<const QARIPrism*, std::weak_ptr<SharedPrismReading>>;
  return *all;
}

}  // namespace

SharedPrismReading::SharedPrismReading(QARIPrism_var prism)
    : prism_(std::move(prism)), contours_([this] { OnChange(); }), watch_([this] { OnChange(); }) {
  contours_.SetFeature(prism_.get());
  QARISpecObject_var direction = prism_->GetDirection();
  auto forget = [this] { Forget(); };
  ownCallbacks_.Add(kDirectionCB, direction.get(), "QARPrtModifyDirectionNotification", forget);
  ownCallbacks_.Add(kReverseCB, direction.get(), "QARPrtModifyRevNotification", forget);
  QARISpecObject_var profile = prism_->GetProfile();
  ownCallbacks_.Add(kProfileCB, profile.get(), "QARPrtModifyProfileNotification", [this] { OnProfileGiven(); });
  ownCallbacks_.Add(kProfileEditCB, profile.get(), QARModify::ClassName(), [this] { elementsChecked_ = false; });
}

SharedPrismReading::~SharedPrismReading() { readings().erase(prism_.get()); }

std::shared_ptr<SharedPrismReading> SharedPrismReading::Of(const QARIPrism_var& prism) {
  std::weak_ptr<SharedPrismReading>& entry = readings()[prism.get()];
  std::shared_ptr<SharedPrismReading> reading = entry.lock();
  if (!reading) {
    reading = std::make_shared<SharedPrismReading>(prism);
    entry = reading;
  }
  return reading;
}

void SharedPrismReading::Forget() {
  ++drops_;
  reading_.reset();
  nonPlanar_.reset();
  summary_.reset();
  support_.reset();
  contours_.Forget();
}

// The profile given again with the elements it had leaves the reading as it was (the profile's
// support, and so a direction normal to it, are theirs): an edit of one of them is watched.
void SharedPrismReading::OnProfileGiven() { ForgetUnlessOfTheProfileElements(); }

void SharedPrismReading::OnChange() {
  Forget();
  // A follower called back may leave, or make another leave.
  std::vector<const KeptPrismGeometry*> called;
  called.reserve(followers_.size());
  for (const auto& follower : followers_) called.push_back(follower.first);
  for (const KeptPrismGeometry* follower : called) {
    auto it = followers_.find(follower);
    if (it != followers_.end() && *it->second) (*it->second)();
  }
}

const SharedPrismReading::Reading& SharedPrismReading::Read() {
  if (reading_) return *reading_;
  Reading reading;
  // Its own notifications tell of a new direction, not of an undo; the contours watch the profile.
  contours_.GetEdges();
  QARISpecObject_var profileObject = prism_->GetProfile();
  QARIPrtProfile_var profile(profileObject);
  QARISpecObject_var direction = prism_->GetDirection();
  QARIPrtAxis1_var axis(direction);
  QARISpecObject_var element = axis ? axis->GetElement() : QARISpecObject_var();
  reading.hasProfile = profile != nullptr;
  reading.hasAxis = axis != nullptr;
  // A prism without a profile object is read as one with an unknown profile, not an empty one.
  reading.profileEmpty = profile && ::IsProfileEmpty(profile.get());
  if (!reading.profileEmpty) {
    reading.direction = ReadPrismDirection(prism_.get(), axis.get(), profile.get());
    reading.directionValid = IsValidPrismDirection(prism_.get(), reading.direction);
    // The first element and its wire as the contours read them (none without a profile).
    const std::vector<QARISpecObject_var>& elements = contours_.GetElements();
    const QARMathPoint profilePoint =
        elements.empty() ? QARMathPoint()
                         : GetFirstElementReferencePoint(elements.front(), contours_.GetElementWires().front());
    reading.referencePoint =
        GetPrismReferencePoint(profile.get(), profilePoint, reading.direction, IsNonPlanarProfile());
  }
  QARSpecObject* elementObject = QARSpecObject::From(element.get());
  QARSpecObject* directionObject = QARSpecObject::From(direction.get());
  if (!watchedDirection_ || watchedElement_.get() != elementObject || watchedDirection_.get() != directionObject) {
    watch_.Watch({element.get()}, {direction.get()});
    watchedElement_ = QARBaseUnknown_var(elementObject);
    watchedDirection_ = QARBaseUnknown_var(directionObject);
  }
  reading_ = reading;
  return *reading_;
}

bool SharedPrismReading::IsNonPlanarProfile() {
  // The profile's elements and its undo are watched by the contours.
  contours_.GetEdges();
  if (!nonPlanar_) {
    // A profile that starts with a sketch lies on the sketch's plane, which the side arrow's
    // support reads once: the modeler is asked of other profiles only.
    const std::vector<QARISketch_var>& sketches = contours_.GetElementSketches();
    if (!sketches.empty() && sketches.front()) {
      if (!support_) support_ = ReadSupport();
      nonPlanar_ = !support_->found;
    } else {
      QARIPrtPrism_var modeled(prism_);
      nonPlanar_ = modeled && modeled->IsNonPlanarProfile();
    }
  }
  return *nonPlanar_;
}

void SharedPrismReading::ForgetUnlessOfTheProfileElements() {
  if (elementsChecked_) return;
  if (!contours_.IsOfTheProfileElements()) Forget();
  elementsChecked_ = true;
}

template <class Value, class Make>
const Value& SharedPrismReading::KeptOfTheProfile(std::optional<Value>& kept, Make make) {
  // A command stacked over the panel may have changed the profile's elements without a word.
  ForgetUnlessOfTheProfileElements();
  // Kept while the contours are: they watch the profile's elements and its undo.
  contours_.GetEdges();
  if (!kept) kept = make();
  return *kept;
}

const KeptPrismGeometry::ProfileSummary& SharedPrismReading::Summary() {
  // From the elements the contours were read from: the profile is not asked again.
  return KeptOfTheProfile(summary_, [this] {
    KeptPrismGeometry::ProfileSummary summary;
    const std::vector<QARISpecObject_var>& elements = contours_.GetElements();
    const std::vector<QARBody*>& wires = contours_.GetElementWires();
    const bool firstIsSketch = !elements.empty() && contours_.GetElementSketches().front();
    summary.contours = ProfileContours::Of(elements, wires);
    const QARISpecObject_var element = elements.empty() ? QARISpecObject_var() : elements.front();
    summary.count = static_cast<int>(elements.size());
    summary.first = element;
    // A wire edge stands for the sketch it was taken from; an element with a wire is a sketch.
    QARIMfBRep_var reference(element);
    summary.firstIsReference = reference != nullptr;
    summary.firstIsSketch = firstIsSketch;
    if (reference)
      summary.fromSketch = QARISketch_var(reference->GetSupport().get()) != nullptr;
    else
      summary.fromSketch = !element || wires.front() || firstIsSketch;
    return summary;
  });
}

const KeptPrismGeometry::ProfileSupport& SharedPrismReading::Support() {
  return KeptOfTheProfile(support_, [this] { return ReadSupport(); });
}

// From the elements and wires the contours were read from, as the summary.
KeptPrismGeometry::ProfileSupport SharedPrismReading::ReadSupport() {
  const std::vector<QARISpecObject_var>& elements = contours_.GetElements();
  KeptPrismGeometry::ProfileSupport support;
  if (!elements.empty() &&
      GetFirstElementSupport(elements.front(), contours_.GetElementSketches().front(), support.plane)) {
    support.found = true;
    support.first = elements.front();
    const QARBody* wire = contours_.GetElementWires().front();
    support.singleOpen = elements.size() == 1 && wire && !wire->IsAClosedWire();
  }
  return support;
}

KeptPrismGeometry::KeptPrismGeometry(std::function<void()> onChange) : onChange_(std::move(onChange)) {}

KeptPrismGeometry::~KeptPrismGeometry() { SetPrism(QARIPrism_var()); }

void KeptPrismGeometry::SetPrism(QARIPrism_var prism) {
  if (reading_) reading_->Leave(this);
  reading_ = prism ? SharedPrismReading::Of(prism) : nullptr;
  if (reading_) reading_->Follow(this, &onChange_);
}

namespace {

// What a follower of no prism reads: an unknown profile, and no contours.
const SharedPrismReading::Reading& readingOf(SharedPrismReading* reading) {
  static const SharedPrismReading::Reading nothing;
  return reading ? reading->Read() : nothing;
}

KeptProfileContours& contoursOf(SharedPrismReading* reading) {
  static KeptProfileContours nothing{nullptr};
  return reading ? reading->Contours() : nothing;
}

}  // namespace

bool KeptPrismGeometry::IsNonPlanarProfile() { return reading_ && reading_->IsNonPlanarProfile(); }
bool KeptPrismGeometry::HasProfile() { return readingOf(reading_.get()).hasProfile; }
bool KeptPrismGeometry::HasDirectionAxis() { return readingOf(reading_.get()).hasAxis; }
bool KeptPrismGeometry::IsProfileEmpty() { return readingOf(reading_.get()).profileEmpty; }
const QARMathVector& KeptPrismGeometry::GetDirection() { return readingOf(reading_.get()).direction; }
bool KeptPrismGeometry::IsDirectionValid() { return readingOf(reading_.get()).directionValid; }
const QARMathPoint& KeptPrismGeometry::GetReferencePoint() { return readingOf(reading_.get()).referencePoint; }
const std::vector<QARMathPoint>& KeptPrismGeometry::GetPoints() { return contoursOf(reading_.get()).GetPoints(); }
const KeptPrismGeometry::ProfileSummary& KeptPrismGeometry::GetProfileSummary() {
  static const ProfileSummary none;
  return reading_ ? reading_->Summary() : none;
}
const KeptPrismGeometry::ProfileSupport& KeptPrismGeometry::GetProfileSupport() {
  static const ProfileSupport none;
  return reading_ ? reading_->Support() : none;
}
unsigned KeptPrismGeometry::GetReadingStamp() const { return reading_ ? reading_->GetDrops() : 0; }
const std::vector<QARHandle<QARRep>>& KeptPrismGeometry::GetEdgeDrawings() {
  return contoursOf(reading_.get()).GetEdgeDrawings();
}
