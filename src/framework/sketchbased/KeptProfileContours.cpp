// The profile contours the 3D followers of sketch-based features keep between two changes of the
// profile.
#include "framework/sketchbased/KeptProfileContours.h"

// Both watches call back through this, so the object must stay at one address while they are
// armed.
KeptProfileContours::KeptProfileContours(std::function<void()> onChange)
    : onChange_(std::move(onChange)), watch_([this] { OnChange(); }), profileWatch_([this] { OnChange(); }) {}

// What was kept is dropped before the callback, so a follower that reads again from inside it gets
// the changed profile.
void KeptProfileContours::OnChange() {
  Forget();
  if (onChange_) onChange_();
}

// Unlike Forget, this also drops the profile watch and the profile it was set on, so that the next
// reading arms it again for the new feature's profile.
void KeptProfileContours::SetFeature(QARISketchBasedFeature* feature) {
  Forget();
  profileWatch_.Clear();
  watchedProfile_ = QARBaseUnknown_var();
  feature_ = feature;
}

// The profile watch stays armed here, so an undo still reaches the follower while nothing is kept.
// References returned by the getters are invalid after this.
void KeptProfileContours::Forget() {
  contours_.reset();
  watch_.Clear();
}

// Fills a local Contours and stores it only at the end, so contours_ is either empty or complete.
// Without a feature or profile the result is kept too, with empty lists.
KeptProfileContours::Contours& KeptProfileContours::Read() {
  if (contours_) return *contours_;
  Contours contours;
  QARISpecObject_var profileObject = feature_ ? feature_->GetProfile() : QARISpecObject_var();
  QARIPrtProfile_var profile(profileObject);
  std::vector<QARISpecObject_var>& elements = contours.elements;
  const int count = profile ? profile->GetElementCount() : 0;
  elements.reserve(static_cast<size_t>(count));
  contours.elementSketches.reserve(static_cast<size_t>(count));
  contours.elementWires.reserve(static_cast<size_t>(count));
  // Profile elements are numbered from 1, while the lists filled here start at 0.
  for (int i = 1; i <= count; ++i) {
    QARISpecObject_var element = profile->GetElement(i);
    elements.push_back(element);
    // The sketch interface asked once: each ask makes it anew.
    QARISketch_var sketch(element);
    QARBody* wire = sketch ? GetSketchWire(element) : nullptr;
    contours.elementSketches.push_back(std::move(sketch));
    contours.elementWires.push_back(wire);
    // The three element lists have already grown by one entry, so they stay parallel even for an
    // element without a wire.
    if (!wire) continue;
    contours.wires.emplace_back(wire);
    OrientedEdges edges = GetWireEdges(*wire);
    if (edges.edges.empty()) continue;
    contours.edges.counts.push_back(static_cast<int>(edges.edges.size()));
    // The first element's edges are taken as they are: a profile is mostly one sketch.
    if (contours.edges.edges.empty()) {
      // Only the base part is assigned: assigning the whole would lose the count pushed just
      // above.
      static_cast<OrientedEdges&>(contours.edges) = std::move(edges);
      continue;
    }
    contours.edges.edges.insert(contours.edges.edges.end(), edges.edges.begin(), edges.edges.end());
    contours.edges.orientations.insert(contours.edges.orientations.end(), edges.orientations.begin(),
                                       edges.orientations.end());
  }
  const ProfileEdges& all = contours.edges;
  contours.points.reserve(all.edges.size() + all.counts.size());
  size_t index = 0;
  // Walks the flat edge list element by element. With counts 3 and 1, the first element gives
  // three starts and an end, the second a start and an end: six points, the capacity reserved
  // above.
  for (int edgeCount : all.counts)
    for (int i = 0; i < edgeCount; ++i, ++index) {
      const QAREdge* edge = all.edges[index];
      const QARVertex* start = edge->GetStartVertex();
      const QARVertex* end = edge->GetEndVertex();
      // A negative orientation means the edge is run backwards in its wire, so its ends trade
      // places.
      if (all.orientations[index] < 0) std::swap(start, end);
      if (start) contours.points.push_back(start->GetPoint());
      if (i == edgeCount - 1 && end) contours.points.push_back(end->GetPoint());
    }
  std::vector<QARBaseUnknown*> edited;
  edited.reserve(elements.size());
  for (const auto& element : elements) edited.push_back(element.get());
  // Forget cleared this watch, so each new reading arms it again on the elements just read.
  watch_.Watch(edited, {});
  // Its own notification tells of a new profile, not of an undo.
  QARSpecObject* profileSpec = QARSpecObject::From(profileObject.get());
  // Compared as spec objects, since two interface pointers may differ for one object.
  if (!watchedProfile_ || watchedProfile_.get() != profileSpec) {
    profileWatch_.Watch({}, {profileObject.get()});
    watchedProfile_ = QARBaseUnknown_var(profileSpec);
  }
  contours.profile = std::move(profile);
  contours_ = std::move(contours);
  return *contours_;
}

// Never calls Read: it compares what is already kept, so asking does not replace it.
bool KeptProfileContours::IsOfTheProfileElements() const {
  if (!contours_ || !feature_) return false;
  // Asked through the profile interface they were read with, while the feature has that profile.
  const QARIPrtProfile_var& profile = contours_->profile;
  QARISpecObject_var profileObject = feature_->GetProfile();
  const std::vector<QARISpecObject_var>& kept = contours_->elements;
  if (!profile || QARSpecObject::From(profileObject.get()) != QARSpecObject::From(profile.get()) ||
      profile->GetElementCount() != static_cast<int>(kept.size()))
    return false;
  for (size_t i = 0; i < kept.size(); ++i) {
    QARISpecObject_var element = profile->GetElement(static_cast<int>(i) + 1);
    // A null on either side counts as a difference, even when both are null.
    if (!element || !kept[i] || QARSpecObject::From(element.get()) != QARSpecObject::From(kept[i].get())) return false;
  }
  return true;
}

const std::vector<QARHandle<QARRep>>& KeptProfileContours::GetEdgeDrawings() {
  Contours& contours = Read();
  // An optional tells drawings not yet asked for from an empty list. An edge without a
  // representation is skipped, so positions here can fall behind those of the edges.
  if (!contours.drawings) {
    std::vector<QARHandle<QARRep>> drawings;
    drawings.reserve(contours.edges.edges.size());
    for (QAREdge* edge : contours.edges.edges)
      if (QARI3DGeoVisu_var visu{edge})
        if (QARRep* rep = visu->GiveRep()) drawings.emplace_back(rep);
    contours.drawings = std::move(drawings);
  }
  return *contours.drawings;
}
