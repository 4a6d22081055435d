// The rectangular pattern command: the references and orientations of its two directions, their
// arrows, the rotation, the objects to pattern or the current solid, and the pattern's dimensions.
#include "framework/commands/FeatureJournalEntry.h"
#include "notifications/QARPrtNotifications.h"
#include "pattern/edit/PatternModuleTrace.h"
#include "pattern/handles/QARPrtPatternAxis.h"
#include "pattern/preview/QARPrtPatternPreview.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/dimensions.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "rectpattern/QARPrtModifyRectangularPatternCommand.h"

namespace {

// Whether a featurized edge gives a direction its line: every edge it designates is straight.
bool GivesALine(const QARISpecObject_var& reference) {
  // Runs on the feature just made from a picked edge, before the pattern takes it as a reference.
  // One cell that is no edge, or an edge that gives no straight direction, is enough to answer
  // false. The vector only receives the result of the test and is not used afterwards.
  const QARIMfBRep_var brep(reference);
  if (!brep) return false;
  QARListValQARBaseUnknown_var cells;
  brep->GetBRepElements(cells);
  QARMathVector direction;
  for (int i = 1; i <= cells.Size(); ++i) {
    const QARIREdge_var edge(cells[i].get());
    if (!edge || FAILED(edge->GetStraightDirection(direction))) return false;
  }
  // An empty list passes through the loop untouched, so it is refused here: a feature that
  // designates no cell gives no line.
  return cells.Size() > 0;
}

// A direction taken away is journalled with the part's null reference ("Nothing").
void JournalDirection(const QARISpecObject_var& pattern, const char* method, const QARISpecObject_var& reference) {
  WriteFeatureEntry(ActiveJournalItem().get(), method, OrvekRectPattern::ClassName(),
                    OrvekRectPattern_var(pattern).get(), [&reference, &pattern](QARICallTrac2* item) {
                      if (reference) {
                        item->SetObjectArgument(1, GetReferenceFromSpec(reference.get()), 1, 1);
                        return;
                      }
                      // The null reference belongs to the part, which is reached through the
                      // container that holds the pattern. Without a container or a part, argument
                      // 1 stays unset.
                      const QARIPrtContainer_var container(pattern->GetFeatContainer().get());
                      const OrvekPart_var part(container ? container->GetPart() : QARISpecObject_var());
                      if (part) item->SetObjectArgument(1, part->GetNullReference().get(), 1, 1);
                    });
}

}  // namespace

QARISpecObject_var QARPrtModifyRectangularPatternCommand::_GetSite() {
  const QARIRectPatt_var rect(pattern_);
  return rect ? rect->GetSite() : QARISpecObject_var();
}

// Reads both the direction and its orientation from the pattern, so callers write the reference
// first and place the arrow afterwards. The position is the current itemReferencePoint_.
void QARPrtModifyRectangularPatternCommand::PlaceArrow(int d) {
  QARPrtPatternAxis* arrow = Arrow(d);
  const QARIRectPatt_var rect(pattern_);
  if (!arrow || !rect) return;
  arrow->SetPosition(itemReferencePoint_);
  QARMathVector v = d == 1 ? rect->GetFirstDirection() : rect->GetSecondDirection();
  const bool along = d == 1 ? rect->GetFirstOrientation() : rect->GetSecondOrientation();
  // The pattern keeps the direction and its sense apart, and the arrow shows the two combined:
  // direction (0, 1, 0) with a false orientation gives an arrow along (0, -1, 0).
  if (!along) v = -v;
  // A zero vector cannot be made into a unit direction, so the arrow falls back to the X axis.
  arrow->SetDirection(v.Norm() > 0.0 ? QARMathDirection(v) : QARMathDirection(1.0, 0.0, 0.0));
  arrow->SetVisibility(1, 0);
  arrow->RefreshRep();
}

// ---------------------------------------------------------------------------------------------
// References
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRectangularPatternCommand::RemoveLostDirections() {
  // Works from the flags that SetPattern raises for references whose cells are no longer
  // available. SetPattern calls it directly only when the command is already running.
  const QARIRectPatt_var rect(pattern_);
  for (int d : {1, 2}) {
    if (!rect || !lostDirections_[d - 1]) continue;
    d == 1 ? rect->SetFirstDirection(nullptr) : rect->SetSecondDirection(nullptr);
    JournalDirection(pattern_, d == 1 ? "SetFirstDirection" : "SetSecondDirection", nullptr);
  }
  // Clearing both flags makes a second call do nothing, so a lost direction is taken out and
  // journaled once.
  lostDirections_[0] = lostDirections_[1] = false;
}

void QARPrtModifyRectangularPatternCommand::SetDirectionFromPick(int d, QARPathElement* path, QARBaseUnknown* found) {
  // Works in a fixed order: highlight the pick, derive a reference from it, write and journal that
  // reference, then settle the other direction, and last compare the two. A pick can therefore
  // change both directions, and the direction just written can be taken away again at the end.
  const QARIRectPatt_var rect(pattern_);
  TracePatternLine(d == 1 ? "Changing Direction1" : "Changing Direction2");
  // The check against the pattern's own result comes before the highlight and the pattern are
  // touched.
  if (QARIBRepAccess_var(found)) RefusePickOnOwnResult(found, path, &highlightedReference_);
  // A reference to the member pointer, so that the assignment below updates the field of the
  // chosen direction. The former highlight has to be removed before the field is overwritten,
  // since the field holds a single path.
  QARPathElement*& highlighted = d == 1 ? highlightedDirection1_ : highlightedDirection2_;
  Unhighlight(highlighted);
  highlighted = AddInHSO(path);
  TracePatternLine(d == 1 ? "Storing Direction1" : "Storing Direction2");
  QARISpecObject_var reference;
  if (QARIBRepAccess_var access{found}) {
    TracePatternLine("Storing Type Edge");
    TracePatternLine(d == 1 ? "Creating feature Fedge1" : "Creating feature Fedge2");
    if (QARIFeaturize_var featurize{found}) {
      reference = featurize->Featurize(MfMonoFond);
      // An edge that is not straight leaves the reference null. The direction is then written and
      // journaled as empty, and does not keep its previous reference.
      if (!GivesALine(reference)) reference = nullptr;
    }
  } else {
    TracePatternLine("Storing Type Line");
    // The line's feature: the object of the path that answers the line found.
    reference = QARISpecObject_var(lineDirectionAgent_->GetElementValue());
    if (!reference) reference = QARISpecObject_var(found);
  }
  d == 1 ? rect->SetFirstDirection(reference) : rect->SetSecondDirection(reference);
  JournalDirection(pattern_, d == 1 ? "SetFirstDirection" : "SetSecondDirection", reference);
  ShowDirectionName(d, reference);
  PlaceArrow(d);
  // Gives 2 for 1 and 1 for 2.
  const int other = 3 - d;
  QARISpecObject_var otherReference =
      other == 1 ? rect->GetFirstDirectionReference() : rect->GetSecondDirectionReference();
  // A plane serves both directions at once, as ActPlane sets it. Picking a line or an edge for one
  // of them ends that arrangement, so the plane is also removed from the other. A direction that
  // has its own line or edge is kept.
  if (!otherReference || QARHandle<QARPlane>(otherReference)) {
    if (QARPrtPatternAxis* arrow = Arrow(other)) arrow->SetVisibility(0, 1);
    // The other direction the pick leaves without a line is taken away, as the user would.
    if (otherReference) JournalDirection(pattern_, other == 1 ? "SetFirstDirection" : "SetSecondDirection", nullptr);
    other == 1 ? rect->SetFirstDirection(nullptr) : rect->SetSecondDirection(nullptr);
    ShowDirectionName(other, nullptr);
    // Emptied to match the pattern, so that the comparison of the two directions below is skipped.
    otherReference = nullptr;
  }
  if (!reference || !otherReference) return;
  const QARMathVector mine = d == 1 ? rect->GetFirstDirection() : rect->GetSecondDirection();
  const QARMathVector theirs = other == 1 ? rect->GetFirstDirection() : rect->GetSecondDirection();
  // Two parallel directions span no grid. The direction just picked gives way and the earlier one
  // stays: with direction 1 along X, picking another edge along X for direction 2 empties
  // direction 2 only.
  if (!mine.IsParallel(theirs)) return;
  ShowInputError("PrtPattInp18", false);
  if (QARPrtPatternAxis* arrow = Arrow(d)) arrow->SetVisibility(0, 1);
  // The journal already holds the entry that set this direction, so a second entry with the null
  // reference follows it and a replay ends in the same state as the pattern.
  JournalDirection(pattern_, d == 1 ? "SetFirstDirection" : "SetSecondDirection", nullptr);
  d == 1 ? rect->SetFirstDirection(nullptr) : rect->SetSecondDirection(nullptr);
  ShowDirectionName(d, nullptr);
}

bool QARPrtModifyRectangularPatternCommand::ActDir(void*) {
  TracePatternLine("QARPrtModifyRectangularPatternCommand::ActDir");
  return TakePick({lineDirectionAgent_, accRef1_, accRef2_}, [this] {
    EmptyISO();
    QARPathElement* path = lineDirectionAgent_->GetValue();
    DoAddInHSO(highlightedReference_, lineDirectionAgent_);
    if (!path || (!panel_ && !(vidPanel_ && widget_)) || !QARFrmEditor::GetCurrentEditor() ||
        !QARIRectPatt_var(pattern_))
      return false;
    TracePatternLine("un QARPathElement");
    const QARBaseUnknown_var found = DirectionOnPath(path);
    // A path on which no direction is found changes nothing in the pattern, yet the action still
    // answers true.
    if (found) {
      const int page = PanelSelectedPage();
      // The selected page of the panel decides which direction gets the pick: page 0 is direction
      // 1 and page 1 is direction 2. On another page the directions stay as they are, and only the
      // recomputation below runs.
      if (page == 0 || page == 1) SetDirectionFromPick(page + 1, path, found.get());
      PushButtonOK(nullptr);
    }
    return true;
  });
}

bool QARPrtModifyRectangularPatternCommand::ActPlane(void*) {
  TracePatternLine("QARPrtModifyRectangularPatternCommand::ActPlane");
  return TakePick({planeDirectionAgent_, accRef1_, accRef2_}, [this] {
    EmptyISO();
    if (!QARFrmEditor::GetCurrentEditor() || !GetPart()) return false;
    DoAddInHSO(highlightedReference_, planeDirectionAgent_);
    // The picked element may already be a plane feature. If it is no feature at all, one is made
    // from the picked geometry, after the check against the pattern's own result.
    QARISpecObject_var candidate(planeDirectionAgent_->GetElementValue());
    if (!candidate) {
      TracePatternLine("Looking for the plane from the Rsur");
      RefusePickOnOwnResult(planeDirectionAgent_->GetElementValue(), planeDirectionAgent_->GetValue(),
                            &highlightedReference_);
      if (QARIFeaturize_var featurize{planeDirectionAgent_->GetElementValue()}) candidate = featurize->Featurize();
    }
    // Both fields show the reference the pattern gets: a candidate that is no plane leaves them
    // empty, as it leaves the directions.
    const QARISpecObject_var plane = QARHandle<QARPlane>(candidate) ? candidate : QARISpecObject_var();
    const QARIRectPatt_var rect(pattern_);
    if (!rect || (!panel_ && !(vidPanel_ && widget_))) return false;
    // Both directions get the same plane as their reference. SetDirectionFromPick later recognizes
    // this case by the type of the reference.
    rect->SetFirstDirection(plane);
    rect->SetSecondDirection(plane);
    ShowDirectionName(1, plane);
    ShowDirectionName(2, plane);
    // Arrows come after both writes because PlaceArrow reads the directions back from the pattern.
    PlaceArrow(1);
    PlaceArrow(2);
    JournalDirection(pattern_, "SetFirstDirection", plane);
    JournalDirection(pattern_, "SetSecondDirection", plane);
    PushButtonOK(nullptr);
    return true;
  });
}

// ---------------------------------------------------------------------------------------------
// Orientations and rotation
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyRectangularPatternCommand::InvertDirection(int d, bool fromArrow) {
  // Shared by the buttons and the arrows; fromArrow tells which of them asked. The orientation is
  // flipped in the pattern and only the display differs between the two.
  const QARIRectPatt_var rect(pattern_);
  if (!rect) return true;
  const bool along = d == 1 ? rect->GetFirstOrientation() : rect->GetSecondOrientation();
  d == 1 ? rect->SetFirstOrientation(!along) : rect->SetSecondOrientation(!along);
  // Read back after the change, so that the journal records the orientation the pattern really
  // holds.
  const bool now = d == 1 ? rect->GetFirstOrientation() : rect->GetSecondOrientation();
  WriteFeatureEntry(ActiveJournalItem().get(), d == 1 ? "put_FirstOrientation" : "put_SecondOrientation",
                    OrvekRectPattern::ClassName(), OrvekRectPattern_var(pattern_).get(),
                    [now](QARICallTrac2* item) { item->SetBooleanArgument(1, now); });
  // Without a reference the direction lays out no copies, so the new orientation is kept but
  // nothing is recomputed.
  if (d == 1 ? rect->GetFirstDirectionReference() : rect->GetSecondDirectionReference()) PushButtonOK(nullptr);
  // Only a reversal by the button turns the arrow here. One that comes from the arrow leaves its
  // display alone.
  if (!fromArrow)
    if (QARPrtPatternAxis* arrow = Arrow(d)) {
      arrow->ReverseDirection();
      arrow->RefreshRep();
    }
  return true;
}

bool QARPrtModifyRectangularPatternCommand::ActInvert1(void*) {
  TracePatternLine("QARPrtModifyRectangularPatternCommand::ActInvert1");
  // The agent is reset before the inversion, so that the next press of the button starts a new
  // acquisition.
  invert1_->InitializeAcquisition();
  return InvertDirection(1, false);
}

bool QARPrtModifyRectangularPatternCommand::ActInvert2(void*) {
  TracePatternLine("QARPrtModifyRectangularPatternCommand::ActInvert2");
  invert2_->InitializeAcquisition();
  return InvertDirection(2, false);
}

bool QARPrtModifyRectangularPatternCommand::ActAxisRev1(void*) {
  TracePatternLine("QARPrtModifyRectangularPatternCommand::ActAxisRev1");
  axisRev1_->InitializeAcquisition();
  return InvertDirection(1, true);
}

bool QARPrtModifyRectangularPatternCommand::ActAxisRev2(void*) {
  TracePatternLine("QARPrtModifyRectangularPatternCommand::ActAxisRev2");
  axisRev2_->InitializeAcquisition();
  return InvertDirection(2, true);
}

bool QARPrtModifyRectangularPatternCommand::ActRotateXY(void*) {
  TracePatternLine("QARPrtModifyRectangularPatternCommand::ActRotateXY");
  // No rotation value is read or written here: the action resets its agent and runs the common
  // recomputation.
  rotateXY_->InitializeAcquisition();
  PushButtonOK(nullptr);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Objects to pattern
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyRectangularPatternCommand::ActCurrentSolid(void*) {
  TracePatternLine("QARPrtModifyRectangularPatternCommand::ActCurrentSolid");
  const QARIPrtPattern_var pattern(pattern_);
  if (!pattern) return false;
  return TakeCurrentSolid(accCurr_, false, [this] {
    PanelsSetItemName(nullptr);
    if (const QARIRectPatt_var rect{pattern_}) {
      // A null item stands for the current solid. The position is asked for only after the item is
      // cleared, because the arrows below must move to the point that goes with the new choice.
      rect->SetItem(nullptr);
      rect->GetItemPosition(itemReferencePoint_);
      JournalItemToCopy(nullptr);
    }
    PanelsUpdateItemLabel();
    const QARIRectPatt_var rect(pattern_);
    for (int d : {1, 2}) {
      QARPrtPatternAxis* arrow = Arrow(d);
      // An arrow is shown only for a direction that has a reference; the other one keeps its
      // state.
      if (!arrow || !rect || !(d == 1 ? rect->GetFirstDirectionReference() : rect->GetSecondDirectionReference()))
        continue;
      arrow->SetPosition(itemReferencePoint_);
      arrow->SetVisibility(1, 1);
      arrow->RefreshRep();
    }
    PushButtonOK(nullptr);
  });
}

bool QARPrtModifyRectangularPatternCommand::ActItem(void* data) {
  TracePatternLine("QARPrtModifyRectangularPatternCommand::ActItem");
  // The base handles the picked objects first; the arrows are then moved to itemReferencePoint_.
  // Their visibility is not changed, so a hidden arrow stays hidden.
  const bool answer = QARPrtModifyPatternCommand::ActItem(data);
  accItem_->InitializeAcquisition();
  for (QARPrtPatternAxis* arrow : {arrow1_, arrow2_}) {
    if (!arrow) continue;
    arrow->SetPosition(itemReferencePoint_);
    arrow->RefreshRep();
  }
  return answer;
}

// ---------------------------------------------------------------------------------------------
// Dimensions
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyRectangularPatternCommand::ActDim(void*) {
  const QARIRectPatt_var rect(pattern_);
  const QARIPrtPattSpacing_var spacing(pattern_);
  if (!rect || !spacing) return false;
  // Single dimensions can be picked only when at least one direction is in mode 3, the unequal
  // spacing. Otherwise the pick is dropped and the agent reset.
  if (rect->GetSpacingMode(1) != 3 && rect->GetSpacingMode(2) != 3) {
    dimensionAgent_->InitializeAcquisition();
    return false;
  }
  return TakePickedDimension(dimensionAgent_, [this, &spacing](const QARIQvoParm_var& parameter, QARPathElement* path) {
    int index1 = 0, index2 = 0;
    spacing->GetSpacingIndex(parameter.get(), index1, 1);
    // Direction 2 is searched only when direction 1 does not know the parameter. An index of 0 in
    // both means that the dimension is no spacing of this pattern, and the pick is left without
    // effect.
    if (index1 == 0) spacing->GetSpacingIndex(parameter.get(), index2, 2);
    if (index1 <= 0 && index2 <= 0) return;
    // Entry 1 is derived from the others by CorrectFirstEntry, so it is not offered for editing:
    // picking it only highlights the dimension. Picking entry 3 of direction 1 binds the panels'
    // spacing field of that direction to it.
    if (index1 >= 2)
      PanelsRebindSpacing(1, parameter);
    else if (index2 >= 2)
      PanelsRebindSpacing(2, parameter);
    highlightedDimension_ = AddInHSO(path);
    PushButtonOK(nullptr);
  });
}

bool QARPrtModifyRectangularPatternCommand::ActCreateDimensions(void*) {
  TracePatternLine("Dimensions if possible ");
  const QARIPrtPart_var part = GetPart();
  // PushButtonOK also calls this after a change, once a direction has a reference, and ignores the
  // answer, so a missing editor or part only means that no dimensions are given.
  return QARFrmEditor::GetCurrentEditor() && part && GiveDimensionsOfPart(part);
}

void QARPrtModifyRectangularPatternCommand::UnhighlightDirectionsAndDimension() {
  // The loop goes over the addresses of the fields, so that Unhighlight works on the members
  // themselves and not on copies of the pointers.
  for (QARPathElement** path : {&highlightedDirection1_, &highlightedDirection2_, &highlightedDimension_})
    Unhighlight(*path);
}

// ---------------------------------------------------------------------------------------------
// Display of the references and arrows
// ---------------------------------------------------------------------------------------------
void QARPrtModifyRectangularPatternCommand::ManageManipulatorDisplayIfStackCmd(bool& show) {
  const QARIRectPatt_var rect(pattern_);
  // Each arrow is passed with whether its direction has a reference, so the display can tell which
  // of the two is in use.
  ShowHandlesIfStackCmd(show, arrow1_, rect && rect->GetFirstDirectionReference(), arrow2_,
                        rect && rect->GetSecondDirectionReference());
}

void QARPrtModifyRectangularPatternCommand::SetVisibilityOfInputs(const int& show) {
  const QARIRectPatt_var rect(pattern_);
  if (!rect) return;
  // A plane that serves both directions comes up twice in this list and gets the same setting both
  // times.
  for (QARISpecObject_var reference : {rect->GetFirstDirectionReference(), rect->GetSecondDirectionReference()})
    if (reference) SetGraphicProperties(reference, show);
}
