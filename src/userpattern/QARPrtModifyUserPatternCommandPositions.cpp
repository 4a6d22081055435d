// The user pattern command's positions: the filter of the position agent, a pick turned into
// position elements and counted, the overlap labels of a geometrical set's coinciding positions,
// the list handed to the pattern, and the removal and replacement of positions.
#include <vector>

#include "framework/agents/RearmAgents.h"
#include "pattern/base/InstanceReading.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/geometricalset.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/profileservices.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/zvnindicators.h"
#include "userpattern/PositionOverlaps.h"
#include "userpattern/QARPrtModifyUserPatternCommand.h"
#include "userpattern/panels/QARPrtCreateUserPatternPanel.h"
#include "userpattern/vid/QARPrtUserPatternPanelVidWidget.h"

namespace {

// Message catalog of this command, read for the refusal text of the filter and for the text of the
// overlap labels.
constexpr const char* kCommandCatalog = "QARPrtModifyUserPatternCommand";

// An element that offers no mechanical properties counts as not active, so callers needn't test
// for that case first.
bool IsActive(QARBaseUnknown* element) {
  const QARIMechanicalProperties_var properties(element);
  return properties && !properties->IsInactive();
}

// The utility answers 0 for a tessellated body, and the comparison turns that into true.
bool IsPolyhedral(QARBaseUnknown* element) { return QARGmoUtilitiesBody::HasACGMPolyhedralTopology(element) == 0; }

// The object a picked path designates: the leaf's father element.
QARISpecObject_var PickedObject(QARPathElement* path) {
  // A null path gives a null object, which the callers test before using it.
  if (!path) return QARISpecObject_var();
  // NextFatherElement steps from where the path currently stands, so the walk is put back to the
  // leaf first.
  path->InitToLeafElement();
  return QARISpecObject_var(path->NextFatherElement());
}

}  // namespace

// Decides whether a selection may become positions. No selected path, or an agent of another
// class, gives false before a message is set.
bool QARPrtModifyUserPatternCommand::_FilterPositionElements(QARDialogAgent* agent, void*) {
  auto* positions = dynamic_cast<QARPathElementAgent*>(agent);
  const std::vector<QARPathElement*> paths = SelectedPaths(positions);
  if (paths.empty()) return false;
  bool accepted = false;
  for (QARPathElement* path : paths) {
    const QARISpecObject_var object = PickedObject(path);
    if (!object) continue;
    // One tessellated element refuses the whole selection.
    if (IsPolyhedral(object.get())) {
      accepted = false;
      break;
    }
    // A plain element has to be active, and among plain elements one active one is enough: an
    // inactive point selected with an active one passes.
    if (!QARIMmiGeometricalSet_var(object)) {
      accepted = accepted || IsActive(object.get());
    } else if (const QARIDescendants_var descendants{object}) {
      // Children are numbered from 1. The loop stops at the first tessellated child, and a set
      // without children that is selected alone stays refused, because accepted is still false.
      for (int k = 1; k <= descendants->GetNumberOfChildren(); ++k) {
        accepted = !IsPolyhedral(descendants->GetChildAtPosition(k).get());
        if (!accepted) break;
      }
    }
  }
  if (accepted) return true;
  if (auto* acquisition = dynamic_cast<QARAcquisitionAgent*>(agent))
    acquisition->SetMessage(QARMsgCatalog::BuildMessage(kCommandCatalog, "Tessellate", nullptr, 0, ""));
  return false;
}

// Writes the pattern's instance count parameter. Callers pass the number of positions plus one, as
// the item itself is an instance too. Without a user pattern or a count parameter nothing happens.
void QARPrtModifyUserPatternCommand::ValuateCount(int count) {
  const QARIUserPatt_var user(pattern_);
  const QARIQvoParm_var parameter(user ? user->GetInstanceCountParameter() : QARIQvoParm_var());
  if (parameter) parameter->Valuate(count);
}

// Adds up what each element of the list stands for. A point, an axis system and a sketch with four
// vertices away from the item give 1 + 1 + 4 = 6; the item is not included.
int QARPrtModifyUserPatternCommand::CountPositions(const QARListValQARISpecObject_var& positions) {
  int count = 0;
  for (int k = 1; k <= positions.Size(); ++k) {
    const QARISpecObject_var& element = positions[k];
    if (QARPoint_var(element) || QARIMf3DAxisSystem_var(element)) {
      ++count;
    } else if (QARIZVNPointsRepetition_var(element) || QARIMmiGeometricalSet_var(element)) {
      // The element is expanded in a list of its own, so that the size of the result is this
      // element's share and nothing else.
      QARListValQARISpecObject_var one, elements;
      one.Append(element);
      int extra = 0;
      QARPrtPatternServices::Compute3DUserPatternEltsFromList(pattern_, one, elements, extra);
      count += elements.Size();
    } else {
      // GetPoints leaves the list empty for a null element or one without a body, so such an
      // element adds 0.
      QARListValQARBaseUnknown_var points;
      GetPoints(element, points);
      count += points.Size();
    }
  }
  return count;
}

// Ends a pick that gave no position. It returns true like the normal end of ActLocationElt, having
// shown the error and rearmed the agents itself.
bool QARPrtModifyUserPatternCommand::RefuseEmptyPosition() {
  const QARIUserPatt_var user(pattern_);
  // Puts back the names of the positions the pattern still has, because TakePick empties the
  // panel's list as soon as a sketch is picked, before its points are known.
  ShowPositions(user ? user->GetPositions() : QARListValQARISpecObject_var(), false);
  ShowInputError("PrtPattInp9");
  RearmAgents({positionAgent_, accPos_});
  return true;
}

// Shows the positions in both the panel and the widget, whichever exist. An empty list clears
// them; replaceSet clears them before the new names go in.
void QARPrtModifyUserPatternCommand::ShowPositions(const QARListValQARISpecObject_var& positions, bool replaceSet) {
  if (positions.Size() == 0) {
    if (panel_) panel_->ClearListPosElt();
    if (widget_) widget_->UnsetPosEltName();
    return;
  }
  if (replaceSet) {
    if (panel_) panel_->ClearListPosElt();
    if (widget_) widget_->UnsetPosEltName();
  }
  // SetPosEltName takes a list it may modify, so it works on a copy and the caller's list stays
  // constant.
  QARListValQARISpecObject_var shown = positions;
  if (panel_) panel_->SetPosEltName(shown);
  if (widget_) widget_->SetPosEltName(shown);
}

// Returns the single element stored in the pattern's position list, whatever its type; callers
// that need a geometrical set test for it. With none or several stored it returns null.
QARISpecObject_var QARPrtModifyUserPatternCommand::StoredSet() const {
  const QARISpecAttrAccess_var access(pattern_);
  const QARSpecAttrKey key = QARKeySetVelmor::GetKeyUserPatternListSpec();
  if (!access || access->GetListSize(key) != 1) return QARISpecObject_var();
  return access->GetSpecObjectFromList(key, 1);
}

// Turns the agent's selection into positions in three steps: TakePick collects elements path by
// path, the labels are renewed, and ModifyLocationEltsList hands the result to the pattern.
// Nothing reaches the pattern's list before all paths have been taken.
bool QARPrtModifyUserPatternCommand::ActLocationElt(void*) {
  if (!QARFrmEditor::GetCurrentEditor()) return false;
  const QARIPrtPart_var part = GetPart();
  const QARISpecObject_var partSpec(part);
  if (!partSpec || !partSpec->GetFeatContainer()) return false;
  return TakePickRearmedOnError({positionAgent_, accPos_}, [this] {
    PickedPositions pick;
    for (QARPathElement* path : SelectedPaths(positionAgent_)) {
      pick.spec = PickedObject(path);
      // An object that is no QARSpecObject is dropped here. TakePick then treats the path as a
      // sub-element, and may rely on From giving an object for the specs that remain.
      if (pick.spec && !QARSpecObject::From(pick.spec.get())) pick.spec = nullptr;
      if (pick.spec && QARIMmiGeometricalSet_var(pick.spec)) pick.setPicked = true;
      // One path without a position ends the whole pick; elements collected from earlier paths are
      // discarded with the local pick.
      if (!TakePick(pick, path)) return RefuseEmptyPosition();
    }
    // Labels of the previous pick go first, so that numbering starts again at 1 with fresh labels.
    RemoveAllLabels();
    const QARISpecObject_var stored = StoredSet();
    // A set that is already the stored one is not checked again. Overlaps are labelled and
    // reported, but the pick still goes on.
    if (pick.setPicked && stored.get() != pick.spec.get() && LabelOverlaps(pick.elements))
      ShowInputError("PrtPattInp39");
    QARISpecObject_var set;
    // The members served for the overlap search; the pattern receives the set itself. A set with
    // four positions thus goes in as a list of one element.
    if (pick.setPicked && pick.recount) {
      pick.elements = QARListValQARISpecObject_var();
      pick.elements.Append(pick.spec);
      set = pick.spec;
    }
    ModifyLocationEltsList(pick.elements, pick.recount, set);
    return true;
  });
}

std::vector<QARPathElement*> QARPrtModifyUserPatternCommand::SelectedPaths(QARPathElementAgent* agent) {
  std::vector<QARPathElement*> paths;
  if (!agent) return paths;
  // A single pick is its one path; several elements selected at once are the agent's list.
  if (QARPathElement* path = agent->GetValue(); path && agent->GetElementValue()) {
    paths.push_back(path);
  } else if (QARSO* values = agent->GetListOfValues()) {
    // The agent's list counts from 1, and entries that are not paths are left out.
    for (int k = 1; k <= values->GetSize(); ++k)
      if (auto* listed = dynamic_cast<QARPathElement*>(values->GetElement(k))) paths.push_back(listed);
  }
  return paths;
}

// Adds what one path designates to pick.elements and sets pick.recount, which tells whether the
// count is worked out again from the final positions. Returns false when the path yields no
// position.
bool QARPrtModifyUserPatternCommand::TakePick(PickedPositions& pick, QARPathElement* path) {
  QARISpecObject_var& spec = pick.spec;
  const bool set = spec && QARIMmiGeometricalSet_var(spec);
  const bool repetition = prt_userpatt_axisrepeat && QARIZVNPointsRepetition_var(spec);
  // A set is not added here, since its expanded members are added further down.
  if (spec && !set && IsActive(spec.get())) pick.elements.Append(spec);
  if (spec && set && repetition) pick.elements.Append(spec);
  if (!spec) return TakeSubElement(pick, path);
  QARListValQARBaseUnknown_var points;
  // For a sketch the count comes from its vertices away from the item, and recount is false so
  // that ModifyLocationEltsList keeps it.
  if (QARISketch_var(spec)) {
    if (panel_) panel_->ClearListPosElt();
    GetPoints(spec, points);
    pick.recount = false;
  } else if (!set || repetition) {
    GetPointsGeomElem(spec, points);
    pick.recount = true;
  } else {
    QARListValQARISpecObject_var descendants, elements;
    // The set is expanded from its direct children. Compute3DUserPatternEltsFromList turns them
    // into position elements, and an empty result refuses the set.
    for (const QARHandle<QARSpecObject>& child : QARSpecObject::From(spec.get())->GetChildren())
      descendants.Append(QARISpecObject_var(child.get()));
    int extra = 0;
    if (descendants.Size() != 0)
      QARPrtPatternServices::Compute3DUserPatternEltsFromList(pattern_, descendants, elements, extra);
    if (elements.Size() == 0) return false;
    for (int k = 1; k <= elements.Size(); ++k)
      if (IsActive(elements[k].get())) pick.elements.Append(elements[k]);
    JournalReference("AddFeatureToLocatePositions", spec);
    // The set branch leaves without giving a count; recount makes ModifyLocationEltsList do so
    // from the stored positions.
    pick.recount = true;
    return true;
  }
  if (points.Size() == 0) return false;
  // Five vertices with one at the item's place leave four points, so the count becomes 5.
  ValuateCount(points.Size() + 1);
  JournalReference("AddFeatureToLocatePositions", spec);
  return true;
}

// Takes a path without a usable object, such as a vertex of a body, by making a feature of it. If
// no feature can be made, the pick is refused.
bool QARPrtModifyUserPatternCommand::TakeSubElement(PickedPositions& pick, QARPathElement* path) {
  // The agent's element for its single pick, the path's own for one of several selected at once.
  QARBaseUnknown* element =
      positionAgent_ && positionAgent_->GetValue() == path ? positionAgent_->GetElementValue() : path->GetLeafElement();
  // Refused when it lies on the pattern's own result, else made a feature.
  RefusePickOnOwnResult(element, path);
  const QARIFeaturize_var featurize(element);
  pick.spec = featurize ? featurize->Featurize() : QARISpecObject_var();
  if (!pick.spec) return false;
  const QARIUserPatt_var user(pattern_);
  // One position more than now: a count of 4 becomes 5. Recount stays false below, so this value
  // is kept.
  ValuateCount((user ? user->GetCurrentCount() : 1) + 1);
  JournalReference("AddFeatureToLocatePositions", pick.spec);
  // The feature made of the sub-element is the position the journal names.
  pick.elements.Append(pick.spec);
  pick.recount = false;
  return true;
}

// Keeps the overlapping elements in overlapElements_ and numbers their labels from 1 in that
// order. The result tells whether there was at least one.
bool QARPrtModifyUserPatternCommand::LabelOverlaps(QARListValQARISpecObject_var& elements) {
  overlapElements_ = PositionOverlaps::Find(elements);
  for (int n = 1; n <= overlapElements_.Size(); ++n) Set3DLabel(QARISpecObject_var(overlapElements_[n].get()), n);
  return overlapElements_.Size() != 0;
}

// Collects the vertices of the element's first body as new points. CountPositions also calls it
// for elements that are no sketch. A null element fails; one without a body succeeds with no
// points.
HRESULT QARPrtModifyUserPatternCommand::GetPoints(const QARISpecObject_var& sketch,
                                                  QARListValQARBaseUnknown_var& points) {
  if (!sketch) return E_FAIL;
  const QARBody_var body = QARGmoUtilitiesBody::GetFirstBody(sketch.get());
  if (!body) return S_OK;
  const QARISketch_var plane(sketch);
  QARMathPlane axis;
  if (!plane || FAILED(plane->GetPlane(axis))) {
    // Without a sketch plane there is nothing to project on, so every vertex is taken, even one at
    // the item's place.
    for (const QARHandle<QARVertex>& vertex : body->GetVertices())
      points.Append(QARBaseUnknown_var::Adopt(new QARCartesianPoint(vertex->GetPoint())));
    return S_OK;
  }
  const double tolerance = LengthTolerance(pattern_.get());
  const QARMathVector h = axis.GetFirstDirection(), v = axis.GetSecondDirection();
  for (const QARHandle<QARVertex>& vertex : body->GetVertices()) {
    const QARMathVector d = vertex->GetPoint() - itemReferencePoint_;
    // Only the distance within the sketch plane counts. With the plane's directions along x and y,
    // a reference point (10,0,50) and a vertex (10,0,0) differ by 50 along z, yet the projection
    // is zero and the vertex is dropped.
    const QARMathVector projected = (d * h) * h + (d * v) * v;
    // A vertex at the item's own place is the item, not a position.
    if (AwayFrom(projected, tolerance))
      points.Append(QARBaseUnknown_var::Adopt(new QARCartesianPoint(vertex->GetPoint())));
  }
  return S_OK;
}

// Like GetPoints, but measures the full distance in space: a vertex straight above or below the
// item's reference point is kept. Success says nothing about the number of points, so callers test
// the list's size.
HRESULT QARPrtModifyUserPatternCommand::GetPointsGeomElem(const QARISpecObject_var& element,
                                                          QARListValQARBaseUnknown_var& points) {
  QARListValQARBaseUnknown_var vertices;
  QARPrtPatternServices::GetListOfVerticesFromSpecBody(element, vertices);
  const double tolerance = LengthTolerance(pattern_.get());
  for (int k = 1; k <= vertices.Size(); ++k) {
    const QARPoint_var point(vertices[k].get());
    QARMathPoint at;
    if (point && SUCCEEDED(point->GetCoordinates(at)) && AwayFrom(at - itemReferencePoint_, tolerance))
      points.Append(vertices[k]);
  }
  return S_OK;
}

// Hands the elements to the pattern, then refreshes the fields, the count and the agents.
// ModifyPositionsList takes out a position that is already there, and both replacement and removal
// rest on this.
HRESULT QARPrtModifyUserPatternCommand::ModifyLocationEltsList(QARListValQARISpecObject_var& elements, bool updateCount,
                                                               const QARISpecObject_var& set) {
  const QARIUserPatt_var user(pattern_);
  if (!user) return E_FAIL;
  int done = 0;
  if (prt_pattern_3d) {
    // The position to replace is passed alone first, which takes it out, and is then forgotten so
    // that the next pick replaces nothing.
    if (positionToReplace_) {
      QARListValQARISpecObject_var replaced;
      replaced.Append(positionToReplace_);
      user->ModifyPositionsList(replaced);
      positionToReplace_ = nullptr;
    }
    if (set) {
      // Picking the stored set again must not empty the list, or the call below would add the set
      // instead of taking it out. Another set, or three single points stored so far, is cleared to
      // make room for the new set.
      const QARISpecObject_var stored = StoredSet();
      bool among = false;
      for (int k = 1; k <= elements.Size(); ++k) among = among || elements[k].get() == stored.get();
      if (!among)
        if (const QARISpecAttrAccess_var access{pattern_})
          access->ResetList(QARKeySetVelmor::GetKeyUserPatternListSpec());
    }
    done = user->ModifyPositionsList(elements);
  } else if (elements.Size() != 0) {
    // Without a first element (every candidate refused) the position element stays as it was.
    done = user->SetPositionElement(elements[1]);
  }
  const QARListValQARISpecObject_var positions = done ? user->GetPositions() : QARListValQARISpecObject_var();
  ShowPositions(positions, set != nullptr);
  // The count follows the positions by the rule the pattern is read with, whatever they are.
  if (updateCount) ValuateCount(CountPositions(positions) + 1);
  PushButtonOK(nullptr);
  RearmAgents({positionAgent_, accPos_});
  PanelsFocusPositions();
  return S_OK;
}

// Takes positions out by handing them to ModifyLocationEltsList once more. The list comes by value
// because that method needs one it may modify.
void QARPrtModifyUserPatternCommand::RemovePosElems(QARListValQARISpecObject_var elements) {
  // The labels mark members of the stored set, so they go when something is removed from it.
  if (QARIPrtPattern_var(pattern_) && QARIMmiGeometricalSet_var(StoredSet())) RemoveAllLabels();
  // Each position taken out is journaled as a pick of it again, which takes it out too: a recorded
  // macro then removes it and recounts the instances as the panel did.
  const QARIUserPatt_var user(pattern_);
  // The positions are read before the change, while the removed ones can still be found among
  // them.
  const QARListValQARISpecObject_var positions = user ? user->GetPositions() : QARListValQARISpecObject_var();
  for (int k = 1; k <= elements.Size(); ++k)
    for (int n = 1; n <= positions.Size(); ++n)
      if (elements[k] && positions[n].get() == elements[k].get()) {
        JournalReference("AddFeatureToLocatePositions", elements[k]);
        // An element is journaled once even if it occurs twice among the positions; a second pick
        // in a replay would put it back.
        break;
      }
  ModifyLocationEltsList(elements, true, QARISpecObject_var());
}

// Only remembers the position. It is taken out at the next ModifyLocationEltsList call when
// prt_pattern_3d is on.
void QARPrtModifyUserPatternCommand::ReplacePosElem(QARISpecObject_var element) { positionToReplace_ = element; }

// Label n is kept at index n - 1. A new label is appended at the end, so numbers have to be given
// upwards from 1 without a gap, as LabelOverlaps does.
void QARPrtModifyUserPatternCommand::Set3DLabel(const QARISpecObject_var& element, int n) {
  if (!element || n == 0) return;
  QARUnicodeString text;
  QARZVNUIRep* label =
      n <= static_cast<int>(overlapLabels_.size()) ? overlapLabels_[static_cast<size_t>(n - 1)] : nullptr;
  if (!label) {
    label = new QARZVNUIRep(this);
    text = QARMsgCatalog::BuildMessage(kCommandCatalog, "OverlappingElement", nullptr, 0, "");
    QARFeatureIndicatorRecord record;
    MakeFeatureIndicatorStyle(record, kQARFeatureIndicatorInformation);
    // The indicator has to exist before its text and element are set through index 1 below.
    label->AppendFeatureIndicator(element, text, record, nullptr, 0, 0);
    overlapLabels_.push_back(label);
  }
  text.Append(QARUnicodeString(std::to_string(n).c_str()));
  label->SetFirstText(1, text);
  label->SetReferenceSpec(1, element);
}

// Drops one label from the list; a command that is not in it is ignored. Labels behind it move
// down one index but keep the number they show.
void QARPrtModifyUserPatternCommand::RemoveLabel(QARCommand* label, QARNotification*, void*) {
  const auto found = std::find(overlapLabels_.begin(), overlapLabels_.end(), label);
  if (found == overlapLabels_.end()) return;
  (*found)->RequestDelayedDestruction();
  // Once its destruction is requested the pointer must leave the list, or RemoveAllLabels would
  // ask again.
  overlapLabels_.erase(found);
}

// Leaves the list empty, so the next Set3DLabel call builds a new label.
void QARPrtModifyUserPatternCommand::RemoveAllLabels() {
  while (!overlapLabels_.empty()) {
    overlapLabels_.back()->RequestDelayedDestruction();
    overlapLabels_.pop_back();
  }
}
