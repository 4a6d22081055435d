// The circular pattern command: what the pattern turns about (an axis picked as a line, an edge
// or a support, a centre point), its orientations and arrows, the rotation of the item, and the
// objects to pattern or the current solid.
#include <cmath>

#include "circpattern/QARPrtModifyCircularPatternCommand.h"
#include "circpattern/panels/QARPrtCreateCircularPatternPanel.h"
#include "circpattern/vid/QARPrtCircPatternPanelVidWidget.h"
#include "framework/agents/RearmAgents.h"
#include "framework/commands/FeatureJournalEntry.h"
#include "pattern/edit/PatternModuleTrace.h"
#include "pattern/handles/QARPrtPatternAxis.h"
#include "pattern/preview/QARPrtPatternPreview.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/part.h"
#include "qar/features/prism.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/trace.h"

namespace {

// Whether a reference gives the pattern a straight axis: a line, a straight edge.
bool GivesALine(const QARISpecObject_var& reference) {
  // A plane is turned away before its direction is asked for, so a planar reference never counts
  // as a line even if a direction could be had from it. For the rest, the test is whether a
  // direction can be computed at all; its value is not used. A null reference gives false.
  if (!reference || QARHandle<QARPlane>(reference)) return false;
  QARMathVector direction;
  return SUCCEEDED(QARGetElementDirection(reference.get(), direction));
}

// Writes one entry for this pattern on the active journal item, the callback filling in its
// arguments. Several callers capture their locals by reference, so the callback must run before
// this call returns.
void JournalCircEntry(const QARISpecObject_var& pattern, const char* method,
                      const std::function<void(QARICallTrac2*)>& arguments) {
  WriteFeatureEntry(ActiveJournalItem().get(), method, OrvekCircPattern::ClassName(),
                    OrvekCircPattern_var(pattern).get(), arguments);
}

// The first planar face of a feature's result, featurized; null when it has none.
QARISpecObject_var FirstPlanarFaceOf(QARBaseUnknown* feature) {
  // Cells without geometry access, cells that are not faces and faces on a curved surface are
  // passed over. The list counts from 1, and its order decides which planar face wins.
  const QARIMfGeometryAccess_var geometry(feature);
  QARListValQARBaseUnknown_var faces;
  if (!geometry || FAILED(geometry->GetCellsFromKey("", 3, faces))) return nullptr;
  for (int k = 1; k <= faces.Size(); ++k) {
    const QARIBRepAccess_var access(faces[k].get());
    auto* face = access ? dynamic_cast<QARFace*>(access->GetCell()) : nullptr;
    // A planar face that cannot be featurized does not end the search: the next one is tried.
    if (face && dynamic_cast<QARPlane*>(face->GetSurface()))
      if (const QARIFeaturize_var featurize{faces[k].get()}) return featurize->Featurize();
  }
  return nullptr;
}

// The first face of a picked surface.
QARFace* FaceOf(QARBaseUnknown* surface) {
  // Null when the picked object is no surface or has no faces. When it has several, the first
  // alone decides what axis the support gives.
  const QARIRSur_var rsur(surface);
  if (!rsur) return nullptr;
  QARListPtrQARFace faces;
  rsur->GetFaces(faces);
  QARFace* first = faces.Size() > 0 ? faces[1] : nullptr;
  for (int k = 1; k <= faces.Size(); ++k)
    if (faces[k]) faces[k]->Release();
  return first;
}

}  // namespace

QARISpecObject_var QARPrtModifyCircularPatternCommand::_GetSite() {
  const QARICircPatt_var circ(pattern_);
  return circ ? circ->GetSite() : QARISpecObject_var();
}

void QARPrtModifyCircularPatternCommand::SetArrowsVisible(bool visible) {
  // The two arguments go in opposition: 1, 0 shows an arrow and 0, 1 hides it. An arrow that does
  // not exist is skipped.
  for (QARPrtPatternAxis* arrow : {arrow1_, arrow2_})
    if (arrow) visible ? arrow->SetVisibility(1, 0) : arrow->SetVisibility(0, 1);
}

// Uses itemReferencePoint_ as last read, so a change of item must refresh that point first.
// UpdateManipulator, which callers run next, moves the arrows on to the origin of the axis frame;
// the place given here lasts only while the pattern yields no such frame.
void QARPrtModifyCircularPatternCommand::MoveArrowsToItem() {
  for (QARPrtPatternAxis* arrow : {arrow1_, arrow2_})
    if (arrow) arrow->SetPosition(itemReferencePoint_);
}

void QARPrtModifyCircularPatternCommand::PanelsShowAxis(const QARISpecObject_var& reference) {
  if (panel_) panel_->SetAxialText(reference);
  if (widget_) widget_->SetAxialText(reference);
}

void QARPrtModifyCircularPatternCommand::RemoveRotationCenter() {
  // The handle is not tested here: callers must already know that the pattern is a circular one.
  const QARICircPatt_var circ(pattern_);
  circ->SetRotationCenter(nullptr);
  const QARIPrtPart_var part(GetPart());
  JournalCircEntry(pattern_, "SetRotationCenter", [&part](QARICallTrac2* item) {
    // The journaled call takes an object even when there is no centre, so the part's null
    // reference stands for none.
    item->SetObjectArgument(1, OrvekPart_var(part)->GetNullReference().get(), 1, 1);
  });
}

void QARPrtModifyCircularPatternCommand::TakeAxialReference(const QARISpecObject_var& reference) {
  // The new axis is stored and journaled before the centre is removed, and the journal keeps that
  // order. A centre therefore belongs to the axis in force when it was picked: pick axis A, centre
  // P, then axis B, and P is gone. The caller still has to run PushButtonOK to recompute the
  // pattern.
  const QARICircPatt_var circ(pattern_);
  circ->SetAxialReference(reference);
  JournalCircEntry(pattern_, "SetRotationAxis", [&reference](QARICallTrac2* item) {
    item->SetObjectArgument(1, GetReferenceFromSpec(reference.get()), 1, 1);
  });
  PanelsShowAxis(reference);
  RemoveRotationCenter();
}

// ---------------------------------------------------------------------------------------------
// The axis and the centre
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyCircularPatternCommand::ActDir(void*) {
  TracePatternLine("QARPrtModifyCircularPatternCommand::ActDir");
  return TakePick({directionAgent_, accRef_}, [this] {
    EmptyISO();
    QARPathElement* path = directionAgent_ ? directionAgent_->GetValue() : nullptr;
    if (!path || !QARICircPatt_var(pattern_)) return false;
    DoAddInHSO(highlightedReference_, directionAgent_);
    if (!QARFrmEditor::GetCurrentEditor()) return false;
    const QARBaseUnknown_var found = DirectionOnPath(path);
    // A pick with BRep access is a cell and must be featurized before the pattern can refer to it;
    // any other pick is taken as a feature already.
    const bool edge = static_cast<bool>(QARIBRepAccess_var(found));
    // Only a cell is checked against the pattern's own result: an axis taken from there would make
    // the pattern depend on itself.
    if (edge) RefusePickOnOwnResult(found.get(), path, &highlightedReference_);
    // The member holds one reference, so the previous highlight is given up before the new one is
    // stored.
    Unhighlight(highlightedDirection_);
    highlightedDirection_ = AddInHSO(path);
    QARISpecObject_var reference;
    if (!edge) {
      reference = QARISpecObject_var(directionAgent_->GetElementValue());
      if (!reference) reference = QARISpecObject_var(found.get());
    } else if (QARIFeaturize_var featurize{found}) {
      reference = featurize->Featurize(MfMonoFond);
    }
    // A curved edge gives no axis: the pattern keeps the one it had, and says why.
    if (!GivesALine(reference)) {
      // A cell that could not be featurized leaves the reference null and ends here too.
      Unhighlight(highlightedDirection_);
      ShowInputError("PrtPattInp37", false);
    } else {
      // The axis must be stored before PushButtonOK, which reads it to choose between the complete
      // and the incomplete display, and before UpdateManipulator, which reads the frame it
      // defines.
      TakeAxialReference(reference);
      PushButtonOK(nullptr);
      SetArrowsVisible(true);
      UpdateManipulator();
    }
    return true;
  });
}

bool QARPrtModifyCircularPatternCommand::ActSupport(void*) {
  TracePatternLine("QARPrtModifyCircularPatternCommand::ActSupport");
  return TakePickRearmedOnError({supportAgent_, accRef_}, [this] {
    if (!QARFrmEditor::GetCurrentEditor() || !QARICircPatt_var(pattern_)) return false;
    DoAddInHSO(highlightedReference_, supportAgent_);
    QARBaseUnknown* value = supportAgent_->GetElementValue();
    const QARISpecObject_var candidate(value);
    QARISpecObject_var reference;
    bool refused = false;
    // An object that is both a feature and a surface is treated as a face; the other branch gets
    // only features without surface access.
    if (!candidate || QARIRSur_var(value)) {
      // A face: a plane turns about its normal, a cylinder about its axis.
      RefusePickOnOwnResult(value, supportAgent_->GetValue(), &highlightedReference_);
      QARFace* face = FaceOf(value);
      auto* cylinder = face ? dynamic_cast<QARCylinder*>(face->GetSurface()) : nullptr;
      if (face && (cylinder || dynamic_cast<QARPlane*>(face->GetSurface())))
        if (QARIFeaturize_var featurize{value}) reference = featurize->Featurize();
      // The direction is written only once the face has become a reference, so a failed
      // featurization leaves the old direction with the old axis.
      if (reference && cylinder) QARICircPatt_var(pattern_)->SetRotationDirection(cylinder->GetAxis().GetDirection());
      // A face that gives no axis leaves the pattern's as it was.
      if (!reference) {
        ShowInputError("PrtPattInp3");
        // This early way out skips the re-arming at the end of the body, so it does its own.
        RearmAgents({supportAgent_, accRef_});
        return true;
      }
    } else {
      // A feature picked whole turns about its first planar face; a plane feature, or a feature
      // without a planar face, is told and taken as it is, its arrows hidden.
      if (!QARHandle<QARPlane>(value)) reference = FirstPlanarFaceOf(value);
      if (!reference) {
        // Remembered so that the arrows hidden just below are not shown again once the axis has
        // been taken.
        refused = true;
        ShowInputError("PrtPattInp3");
        SetArrowsVisible(false);
        reference = candidate;
      }
    }
    TakeAxialReference(reference);
    PushButtonOK(nullptr);
    RearmAgents({supportAgent_, accRef_});
    if (!refused) {
      SetArrowsVisible(true);
      UpdateManipulator();
    }
    return true;
  });
}

bool QARPrtModifyCircularPatternCommand::ActPt(void*) {
  TracePatternLine("QARPrtModifyCircularPatternCommand::ActPt");
  return TakePick({anchorAgent_, accRef_}, [this] {
    if (!QARFrmEditor::GetCurrentEditor()) return false;
    QARPathElement* path = anchorAgent_ ? anchorAgent_->GetValue() : nullptr;
    if (!path) return false;
    TracePatternLine("A QARPathElement");
    // A point feature on the path serves as it is. Adopt takes over the reference that the search
    // hands out, so the handle releases it.
    QARBaseUnknown_var found = QARBaseUnknown_var::Adopt(path->SearchObject("QARPoint"));
    QARISpecObject_var center(found.get());
    // A vertex is turned into a point feature first.
    if (!center) {
      const QARBaseUnknown_var vertex = QARBaseUnknown_var::Adopt(path->SearchObject(QARIBRepAccess::ClassName()));
      if (const QARIFeaturize_var featurize{vertex.get()}) center = featurize->Featurize();
    }
    // With neither a point nor a usable vertex the pattern keeps the centre it had. A centre found
    // replaces only the centre, not the axis, which is why it has to be picked after the axis.
    if (center) {
      TracePatternLine("Origin point found");
      QARICircPatt_var(pattern_)->SetRotationCenter(center);
      JournalCircEntry(pattern_, "SetRotationCenter", [&center](QARICallTrac2* item) {
        item->SetObjectArgument(1, GetReferenceFromSpec(center.get()), 1, 1);
      });
      PushButtonOK(nullptr);
      UpdateManipulator();
    }
    return true;
  });
}

bool QARPrtModifyCircularPatternCommand::ActErrorSelectionPt(void*) {
  // Only the fields and the agent are reset; the pattern's stored centre is not touched.
  RearmAgents({anchorAgent_});
  if (panel_) panel_->ClearReferenceDirectionField();
  if (widget_) widget_->ClearReferenceDirectionField();
  ShowInputError("PrtPattInp14", false);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Orientations, rotation and arrows
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyCircularPatternCommand::TurnChoiceOver(bool (QARICircPatt::*get)(), HRESULT (QARICircPatt::*set)(bool),
                                                        const char* method) {
  // The two member pointers let one routine serve both the radial alignment and the rotation
  // orientation; they must name the getter and setter of the same choice.
  const QARICircPatt_var circ(pattern_);
  if (!circ) return false;
  const bool turned = !(circ.get()->*get)();
  (circ.get()->*set)(turned);
  // The journal receives the new value, not the fact of a change: an alignment going from true to
  // false is recorded as false, so a replay ends there whatever it started from.
  JournalCircEntry(pattern_, method, [turned](QARICallTrac2* item) { item->SetBooleanArgument(1, turned); });
  PushButtonOK(nullptr);
  return true;
}

bool QARPrtModifyCircularPatternCommand::ActInvert1(void*) {
  TracePatternLine("QARPrtModifyCircularPatternCommand::ActInvert1");
  // Re-armed before the work, so that the button answers again even when there is no circular
  // pattern to change.
  RearmAgents({invert1_});
  TurnChoiceOver(&QARICircPatt::GetRadialAlignment, &QARICircPatt::SetRadialAlignment, "put_RadialAlignment");
  return true;
}

bool QARPrtModifyCircularPatternCommand::ActInvert2(void*) {
  TracePatternLine("QARPrtModifyCircularPatternCommand::ActInvert2");
  RearmAgents({invert2_});
  if (TurnChoiceOver(&QARICircPatt::GetRotationOrientation, &QARICircPatt::SetRotationOrientation,
                     "put_RotationOrientation"))
    UpdateManipulator();
  return true;
}

bool QARPrtModifyCircularPatternCommand::ActAxisRev2(void* data) {
  TracePatternLine("QARPrtModifyCircularPatternCommand::ActAxisRev2");
  // ActInvert2 re-arms only its own agent, so this one must be re-armed here for the arrow to
  // answer a second time.
  RearmAgents({axisRev2_});
  return ActInvert2(data);
}

bool QARPrtModifyCircularPatternCommand::ActRotateXY(void*) {
  TracePatternLine("QARPrtModifyCircularPatternCommand::ActRotateXY");
  RearmAgents({rotateXY_});
  // Nothing is written to the pattern here; the display and the arrows are only brought up to date
  // with the values it now holds.
  PushButtonOK(nullptr);
  UpdateManipulator();
  return true;
}

void QARPrtModifyCircularPatternCommand::UpdateManipulator() {
  const QARICircPatt_var circ(pattern_);
  if (!circ) {
    QARSysLogAbend("error in QARPrtModifyCircularPatternCommand::UpdateManipulator: NULL_var==hCircPattern");
    return;
  }
  QARMathAxis axis;
  QARMathPoint origin;
  QARMathDirection u, v;
  // Without a frame, the arrows stay where they were. Visibility is not changed here either: that
  // is left to SetArrowsVisible.
  if (FAILED(circ->GetAxisFrame(axis, origin, u, v))) return;
  // Angles are stored in degrees: the arrow's direction is where the rotation is computed.
  const double a = circ->GetAngularSpacing() * QARDegreeToRadian;
  // Turns u by the angular spacing towards v, which gives the direction of the next instance. With
  // perpendicular unit vectors, a spacing of 90 gives v itself, and 30 gives about 0.866 u + 0.5
  // v; a negative spacing turns the other way.
  QARMathVector w = std::cos(a) * QARMathVector(u) + std::sin(a) * QARMathVector(v);
  const double square = w.SquareNorm();
  // A null vector has no direction to normalize, so the x axis takes its place.
  if (square == 0.0) w = QARMathVector(1.0, 0.0, 0.0);
  const QARMathDirection first(u), second(w);
  // Position and direction are both set before RefreshRep, so that the arrow is redrawn once, with
  // the two in agreement.
  if (arrow1_) {
    arrow1_->SetPosition(origin);
    arrow1_->SetDirection(first);
    arrow1_->RefreshRep();
  }
  if (arrow2_) {
    arrow2_->SetPosition(origin);
    arrow2_->SetDirection(second);
    arrow2_->RefreshRep();
  }
}

void QARPrtModifyCircularPatternCommand::ManageManipulatorDisplayIfStackCmd(bool& show) {
  const QARICircPatt_var circ(pattern_);
  const bool axis = circ && circ->GetAxialReference();
  // Both arrows depend on the same condition, since neither has a place without an axis.
  ShowHandlesIfStackCmd(show, arrow1_, axis, arrow2_, axis);
}

// ---------------------------------------------------------------------------------------------
// Objects to pattern
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyCircularPatternCommand::ActItem(void* data) {
  TracePatternLine("QARPrtModifyCircularPatternCommand::ActItem");
  // The base takes the pick first, because the arrows must follow the item it leaves. Its answer
  // is kept for the caller, but the agent is re-armed and the arrows are moved whatever it says.
  const bool answer = QARPrtModifyPatternCommand::ActItem(data);
  RearmAgents({accItem_});
  MoveArrowsToItem();
  UpdateManipulator();
  return answer;
}

bool QARPrtModifyCircularPatternCommand::ActCurrentSolid(void*) {
  TracePatternLine("QARPrtModifyCircularPatternCommand::ActCurrentSolid");
  const QARIPrtPattern_var pattern(pattern_);
  const QARICircPatt_var circ(pattern_);
  if (!pattern || !circ) return false;
  return TakeCurrentSolid(accCurr_, false, [&] {
    if (panel_) panel_->SetItemName(nullptr);
    if (widget_) widget_->SetItemName(nullptr);
    // A null item stands for the current solid. PushButtonOK then finds no item and leaves the
    // design intent as it is.
    circ->SetItem(nullptr);
    JournalItemToCopy(nullptr);
    // Read after the item is cleared, so that the point is the current solid's and not the former
    // item's; the arrows are moved from it below.
    circ->GetItemPosition(itemReferencePoint_);
    if (panel_) panel_->UpdateItemLabel();
    if (widget_) widget_->UpdateItemLabel();
    MoveArrowsToItem();
    PushButtonOK(nullptr);
    UpdateManipulator();
  });
}

void QARPrtModifyCircularPatternCommand::RemoveRefItems(QARListValQARISpecObject_var* items) {
  // The base removes the items first, so that the arrows and the recomputation work from what is
  // left.
  QARPrtModifyPatternCommand::RemoveRefItems(items);
  MoveArrowsToItem();
  UpdateManipulator();
  PushButtonOK(nullptr);
}
