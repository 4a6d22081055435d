// The trim definition command's start-up work on the feature, its widget panel, the operand
// queries and highlights, the filter of the object to trim, the temporary displays (seam faces,
// union preview, transparency of the result, the part's display switches), Preview and OK.
#include "framework/commands/FeatureGeometry.h"
#include "framework/vid/CommandWidgetDialog.h"
#include "framework/vid/WidgetEventTable.h"
#include "qar/agents.h"
#include "qar/errors.h"
#include "qar/features/boolean.h"
#include "qar/features/events.h"
#include "qar/features/featbuild.h"
#include "qar/features/insertion.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/graphicproperties.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "qar/visualization.h"
#include "qar/widgets.h"
#include "trim/EmptyHighlightSets.h"
#include "trim/QARPrtCreateTrimPanel.h"
#include "trim/QARPrtModifyTrimCom.h"
#include "trim/QARPrtTrimPanelVid.h"
#include "trim/QARPrtTrimPanelVidWidget.h"
#include "trim/ToolInView.h"
#include "trim/TreeFather.h"

namespace {

constexpr int kSeamFacesLimit = 200;
// The seam search is skipped only when both operands exceed this count: 21 and 21 faces stop it,
// 21 and 20 do not.
constexpr int kSeamOperandLimit = 20;
constexpr int kResultOpacity = 12;
constexpr int kTransparentInheritance = 4096;
// The mask keeps the low 23 bits of a mode, so a stored 0x801000 compares as 0x1000.
constexpr int kInheritanceMask = 0x7fffff;
constexpr int kInheritedRep = 0x1000;
constexpr int kOwnRep = 0x2000;

// Works on temporary properties, so the cell's own colour is not overwritten. Any show value other
// than 1 resets them, and a cell without a body, or whose decoding gives nothing, is skipped.
void Colour(QARCell* cell, int show) {
  QARBody* body = cell ? cell->GetBody() : nullptr;
  const QARIMmiTemporaryVisProperties_var properties(body ? QARBRepDecode(nullptr, cell, body).get() : nullptr);
  if (!properties) return;
  if (show == 1) {
    QARVisPropertiesValues red;
    red.SetColor(255, 0, 0);
    properties->SetTemporaryVisProperties(red, 0, 1);
  } else {
    properties->ResetTemporaryVisProperties(1);
  }
}

// Reads the last entry of the rep's mode list. A null rep or an empty list gives 0, which matches
// neither kInheritedRep nor kOwnRep.
int CurrentInheritance(QARRep* rep) {
  if (!rep || rep->GetInheritanceModes().empty()) return 0;
  return rep->GetInheritanceModes().back() & kInheritanceMask;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Operands
// ---------------------------------------------------------------------------------------------
QARISpecObject_var QARPrtModifyTrimCom::GetShownOperand(const QARISpecObject_var& operand) {
  QARISpecObject_var shown = operand;
  if (const QARISlaveGeometry_var slave{shown.get()})
    if (QARISpecObject_var master = slave->GetMasterElement()) shown = master;
  // A volume must return here; otherwise the step below could replace it with the body that
  // contains it.
  if (FeatureIsVolume(shown.get())) return shown;
  if (shown && !QARMecModServices::IsASolidTool(shown.get()))
    if (const QARISpecObject_var father = TreeFatherOf(shown); QARMecModServices::IsASolidTool(father.get()))
      shown = father;
  return shown;
}

void QARPrtModifyTrimCom::HighlightOperand(const QARISpecObject_var& operand) {
  // The sets are emptied even when the operand is null, so an earlier operand never stays
  // highlighted by mistake.
  EmptyHighlightSets(GetHSO(), GetPSO());
  if (QARHSO* hso = GetHSO(); hso && operand) hso->AddElement(GetShownOperand(operand).get());
}

bool QARPrtModifyTrimCom::HighlightTrimObject(void*) {
  if (!QARIPrtBooleanOperation_var(feature_.get())) return false;
  HighlightOperand(GetTrimObject());
  return true;
}

bool QARPrtModifyTrimCom::HighlightCuttingVolume(void*) {
  if (!QARIPrtBooleanOperation_var(feature_.get())) return false;
  HighlightOperand(GetCuttingVolume());
  return true;
}

// Both operands are judged by their shown form, so a slave counts as a volume when its master is
// one. One operand that is not a volume is enough for E_FAIL.
HRESULT QARPrtModifyTrimCom::AreOperandsVolumes() const {
  if (!QARIPrtBooleanOperation_var(feature_.get())) return E_FAIL;
  return FeatureIsVolume(GetShownOperand(GetCuttingVolume()).get()) &&
                 FeatureIsVolume(GetShownOperand(GetTrimObject()).get())
             ? S_OK
             : E_FAIL;
}

// A body that already holds a boolean operation, or an operation itself, cannot be the object to
// trim with.
bool QARPrtModifyTrimCom::TrimObjectFilter(QARDialogAgent*, void*) {
  // With no agent or nothing selected there is nothing to refuse, so the filter accepts.
  if (!trimObject_) return true;
  QARISpecObject_var element(trimObject_->GetElementValue());
  if (!element) return true;
  if (QARIPrtBooleanOperation_var(element.get())) return false;
  // An element that is not itself a tool is judged by its tree father, so picking something inside
  // a body tests that body.
  if (!QARIMechanicalTool_var(element.get())) element = TreeFatherOf(element);
  QARSpecObject* spec = element ? QARSpecObject::From(element.get()) : nullptr;
  if (!spec) return true;
  // Only direct children are examined; an operation nested deeper does not cause a refusal.
  for (const auto& child : spec->GetChildren())
    if (QARIPrtBooleanOperation_var(child.get())) return false;
  return true;
}

void QARPrtModifyTrimCom::ReinitializeAgents() {
  for (QARDialogAgent* agent :
       {static_cast<QARDialogAgent*>(trimObject_), cuttingObjStateTransAgent_,
        static_cast<QARDialogAgent*>(trimmingVolume_), trimObjStateTransAgent_, removePanelAgent_, keepPanelAgent_})
    if (agent) agent->InitializeAcquisition();
}

// The request of the other side that led here is handed on: the intermediate state takes it to
// that side's state at once.
bool QARPrtModifyTrimCom::ReinitializeSideAgents(void* data) {
  // The data pointer serves only as a flag and is not read through. Non-null resets the keep side
  // and looks for a request on the remove panel agent; null does the reverse.
  QARDialogAgent* panelAgent = data ? keepPanelAgent_ : removePanelAgent_;
  QARDialogAgent* faceAgent = data ? static_cast<QARDialogAgent*>(keepFaceAgent_) : removeFaceAgent_;
  QARDialogAgent* request = data ? removePanelAgent_ : keepPanelAgent_;
  if (panelAgent) panelAgent->InitializeAcquisition();
  if (faceAgent) faceAgent->InitializeAcquisition();
  // Without a set output no request is pending, and the side's agents are simply left reset.
  if (request && request->IsOutputSet()) request->Accept(request->GetCurrentNotification());
  return true;
}

// ---------------------------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------------------------
void QARPrtModifyTrimCom::PrepareFeature(int createFlag) {
  const QARITrim_var trim(feature_.get());
  if (createFlag != 1) {
    // An operator manager already on the feature is kept; a new one is made only where there is
    // none.
    if (const QARIPrtManageFeatBuild_var build{feature_.get()}; build && !build->GetOperatorManager()) {
      auto manager = QARPrtOperatorManager_var::Adopt(new QARPrtOperatorManager(nullptr));
      build->SetOperatorManager(manager.get());
    }
    try {
      if (trim) trim->Prepare();
    } catch (QARError* error) {
      // A failed Prepare is discarded so that the remaining start-up still runs and the definition
      // can be opened.
      error->Flush();
    }
  }
  // OkAction ends this suspension under the same settings and context, with createMode_ in place
  // of createFlag. Keep the two conditions in step, or the part's saved event mode is not put
  // back.
  if (prt_uniontrim == 1 && prt_uniontrim_tempvisu == 0 && (context_ == 4 || createFlag == 0))
    SuspendPartModelEvents(1);
  if (trim) trim->SetDefinitionDone(0);
  if (part_)
    if (const QARIModelEvents_var events{part_.get()}) {
      QARMuiModifyNow modified(part_.get());
      events->Dispatch(&modified);
    }
  CheckFaceLists();
  ShowSeamFaces(1);
  RefreshFaceLists(1, 0, 1);
  if (QARIPrtBooleanOperation_var(feature_.get())) {
    // Both operands are added directly because HighlightOperand empties the sets on each call and
    // would leave only the second one highlighted.
    EmptyHighlightSets(GetHSO(), GetPSO());
    if (QARHSO* hso = GetHSO()) {
      if (const QARISpecObject_var cutting = GetShownOperand(GetCuttingVolume())) hso->AddElement(cutting.get());
      if (const QARISpecObject_var object = GetShownOperand(GetTrimObject())) hso->AddElement(object.get());
    }
  }
}

void QARPrtModifyTrimCom::BuildVidPanel() {
  if (!IsVidDisplayRequired()) return;
  int volumeFlag = IsVolumeFeature() ? 1 : 0;
  auto volume = static_cast<unsigned char>(volumeFlag);
  vidDialog_ = MakeCommandWidgetDialog<QARPrtTrimPanelVid>(this, volume, trimKind_, createMode_);
  vidDialog_->SetFeature(feature_);
  vidDialog_->Initialize();
  vidDialog_->SetVisibleFlag(1);
  // The cast gives null when the dialog holds another kind of widget. AddEventHandlers and
  // FillVidOperandFields test for that themselves, and the rest of this method stops at the check
  // below.
  vidWidget_ = dynamic_cast<QARPrtTrimPanelVidWidget*>(vidDialog_->GetApplicativeWidget());
  AddEventHandlers();
  FillVidOperandFields(volumeFlag, trimKind_);
  if (!vidWidget_) return;
  if (QARIPrtBooleanOperation_var(feature_.get())) {
    // A volume trim and a remove lump show what they trim with in the second field.
    if (volumeFlag == 1 || trimKind_ == 2) {
      vidWidget_->SetSecondField(GetTrimObject());
    } else {
      vidWidget_->SetFirstField(GetTrimObject());
    }
  }
  vidWidget_->ManageFieldNoFocus(3, 1);
  // An empty side leaves its field untouched; a filled one is passed with the cells and shown flag
  // kept for that side.
  if (QARListValQARISpecObject_var removed = SideFaces(true); removed.Size() > 0)
    vidWidget_->SetThirdField(removed, removeCells_, removeFacesShown_);
  vidWidget_->ManageFieldNoFocus(4, 1);
  if (QARListValQARISpecObject_var kept = SideFaces(false); kept.Size() > 0)
    vidWidget_->SetFourthField(kept, keepCells_, keepFacesShown_);
}

// Fills the field for the element being trimmed: the cutting volume for a volume feature that is a
// boolean operation, otherwise the tool that owns the feature.
void QARPrtModifyTrimCom::FillVidOperandFields(int volumeFlag, int trimKind) {
  if (!vidWidget_) return;
  QARISpecObject_var element;
  if (volumeFlag && QARIPrtBooleanOperation_var(feature_.get())) {
    element = GetCuttingVolume();
  } else if (const QARIMechanicalFeature_var mechanical{feature_.get()}) {
    element = mechanical->GetOwningTool();
  }
  if (volumeFlag) {
    // Only the volume case replaces a slave by its master, so that the field names the same
    // element that GetShownOperand would highlight.
    if (const QARISlaveGeometry_var slave{element.get()})
      if (QARISpecObject_var master = slave->GetMasterElement()) element = master;
    vidWidget_->ManageFieldNoFocus(1, 1);
    vidWidget_->SetFirstField(element);
    if (trimKind == 2) vidWidget_->SetFirstFieldAvailability(0);
    return;
  }
  vidWidget_->ManageFieldNoFocus(1, 1);
  // The owning tool follows from where the feature sits and is not a choice, so whichever field
  // receives it is made unavailable.
  if (trimKind != 2) {
    vidWidget_->SetSecondField(element);
    vidWidget_->SetSecondFieldAvailability(0);
  } else {
    vidWidget_->SetFirstField(element);
    vidWidget_->SetFirstFieldAvailability(0);
  }
}

void QARPrtModifyTrimCom::AddEventHandlers() {
  if (!vidWidget_) return;
  using W = QARPrtTrimPanelVidWidget;
  using C = QARPrtModifyTrimCom;
  // The table is static and shared by all instances of the command; the instance that receives the
  // events is the one passed to SubscribeEventTable.
  static const WidgetEventRow<C> kEvents[] = {{&W::QARPrtTrimFirstFieldEditorClick, &C::OnFirstFieldEditorClick},
                                              {&W::QARPrtTrimSecondFieldEditorClick, &C::OnSecondFieldEditorClick},
                                              {&W::QARPrtTrimThirdFieldEditorClick, &C::OnThirdFieldEditorClick},
                                              {&W::QARPrtTrimRemoveElementThirdField, &C::WidgetRemoveFaceRemoved},
                                              {&W::QARPrtTrimReplaceElementThirdField, &C::WidgetRemoveFaceReplaced},
                                              {&W::QARPrtTrimFourthFieldEditorClick, &C::OnFourthFieldEditorClick},
                                              {&W::QARPrtTrimRemoveElementFourthField, &C::WidgetKeepFaceRemoved},
                                              {&W::QARPrtTrimReplaceElementFourthField, &C::WidgetKeepFaceReplaced}};
  SubscribeEventTable(vidWidget_, this, kEvents);
}

// ---------------------------------------------------------------------------------------------
// Temporary displays
// ---------------------------------------------------------------------------------------------
// The faces of the result that are faces of neither operand but come from both, in red; none
// while the result holds 200 faces or more.
void QARPrtModifyTrimCom::ShowSeamFaces(int show) {
  try {
    QARListPtrQARCell result;
    QARTrimTopology::ResultFaces(feature_, result);
    if (result.Size() == 0 || result.Size() >= kSeamFacesLimit) return;
    const QARISpecObject_var cutting = GetCuttingVolume();
    const QARISpecObject_var trimObject = GetTrimObject();
    QARListPtrQARCell cuttingFaces;
    QARListPtrQARCell trimObjectFaces;
    QARTrimTopology::ResultFaces(cutting, cuttingFaces);
    QARTrimTopology::ResultFaces(trimObject, trimObjectFaces);
    // These lists count from 1, and Locate gives a position above 0 when it finds the face.
    for (int i = 1; i <= result.Size(); ++i) {
      QARCell* face = result[i];
      if (cuttingFaces.Locate(face) > 0 || trimObjectFaces.Locate(face) > 0) continue;
      if (cuttingFaces.Size() > kSeamOperandLimit && trimObjectFaces.Size() > kSeamOperandLimit) continue;
      const int throughCutting = QARTrimTopology::AccessesThrough(face, cutting);
      // Without a trim object the count stays 0, so no face can qualify as coming from both
      // operands.
      const int throughObject = trimObject ? QARTrimTopology::AccessesThrough(face, trimObject) : 0;
      if (throughCutting > 0 && throughObject > 0) Colour(face, show);
    }
  } catch (QARError* error) {
    // The colouring is only a visual aid, so an error in it is dropped and does not stop the
    // caller.
    error->Flush();
  }
}

void QARPrtModifyTrimCom::SuspendPartModelEvents(int flag) {
  const QARIMuiPartModelEventManagement_var events(part_.get());
  if (!events) return;
  // Use the calls in pairs, 1 then another value. A second 1 in between would save the suspended
  // mode over the original one. In both directions events are flushed before the mode changes.
  if (flag == 1) {
    savedModelEventMode_ = events->GetModelEventMode();
    events->FlushModelEvents();
    events->SetModelEventMode(0);
  } else {
    events->FlushModelEvents();
    events->SetModelEventMode(savedModelEventMode_);
  }
}

void QARPrtModifyTrimCom::SetPartRepInheritance(int flag) {
  const QARI3DGeoVisu_var visu(part_.get());
  QARRep* rep = visu ? visu->GiveRep() : nullptr;
  if (!rep) return;
  if (flag == 1) {
    savedRepInheritanceMode_ = CurrentInheritance(rep);
    // Only a rep found in mode 0x1000 is switched. The saved value lets the later call undo
    // exactly that change and leave a rep in another mode alone.
    if (savedRepInheritanceMode_ == kInheritedRep) rep->SetInheritanceMode(kOwnRep);
  } else if (savedRepInheritanceMode_ == kInheritedRep) {
    rep->SetInheritanceMode(kInheritedRep);
  }
}

void QARPrtModifyTrimCom::RemoveUnionTrimPreview() {
  // The pointer is cleared after removal, so a repeated call, or one made before any preview was
  // built, does nothing.
  if (!unionTrimPreviewRep_) return;
  Remove3DRepFromISO(unionTrimPreviewRep_);
  unionTrimPreviewRep_ = nullptr;
}

void QARPrtModifyTrimCom::BuildUnionTrimPreview() {
  // Face list display, seam colours and the earlier preview are cleared first, so that the new
  // preview is not drawn over them.
  RefreshFaceLists(0, 0, 0);
  ShowSeamFaces(0);
  RemoveUnionTrimPreview();
  const QARIPrtTrimPreviewManagement_var preview(feature_.get());
  if (!preview) return;
  try {
    preview->ComputePreview();
  } catch (QARError* error) {
    // On failure the red seam faces come back and no preview is shown. The result has not been
    // made transparent yet, so its look needs no repair.
    SwitchLabels(0);
    ManageError(error);
    ShowSeamFaces(1);
    return;
  }
  unsigned red = 0;
  unsigned green = 0;
  unsigned blue = 0;
  const QARIGraphicProperties_var properties(GetCuttingVolume().get());
  // The preview takes the cutting volume's colour. When that cannot be read, no colour is set on
  // the rep and the zeros above are not used.
  const bool coloured = properties && SUCCEEDED(properties->GetColor(red, green, blue));
  SetResultTransparency(1);
  QARBody* body = preview->GetPreviewBody();
  if (!body) return;
  // Adopt takes over the reference that creation returns, so the handles release the reps when
  // this method ends and the preview model keeps what it needs.
  auto bag = QARHandle<QAR3DBagRep>::Adopt(QAR3DBagRep::CreateRep());
  bag->SetInheritanceMode(1);
  auto rep = QARHandle<QAR3DRep>::Adopt(new QAR3DRep);
  rep->SetIdentificator(body);
  if (coloured) rep->SetColorRGBA(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue), 255);
  bag->AddChild(rep.get());
  // The command keeps the reference it makes; the interactive set holds one of its own.
  unionTrimPreviewRep_ = new QARModelForRep3D;
  unionTrimPreviewRep_->SetRep(bag.get());
  if (QARISO* iso = GetISO()) iso->AddElement(unionTrimPreviewRep_);
}

// The trimmed result shows see-through while the union trim is defined, and as it was once the
// definition ends (mode 0), whichever way it ends.
void QARPrtModifyTrimCom::SetResultTransparency(int mode) {
  transparencyOn_ = mode == 1;
  const QARISpecObject_var& result = feature_;
  // Two ways to the same effect: temporary properties on each face of the result, or the
  // transparent mode of the feature's whole rep. The setting must not change between switching on
  // and off, because each way undoes only its own work.
  if (prt_uniontrim_tempvisu) {
    QARListPtrQARCell faces;
    QARTrimTopology::ResultFaces(result, faces);
    for (int i = 1; i <= faces.Size(); ++i) {
      QARBody* body = faces[i]->GetBody();
      const QARIMmiTemporaryVisProperties_var properties(body ? QARBRepDecode(nullptr, faces[i], body).get() : nullptr);
      if (!properties) continue;
      if (mode == 1) {
        QARVisPropertiesValues values;
        values.SetOpacity(kResultOpacity);
        properties->SetTemporaryVisProperties(values, 0, 1);
      } else {
        properties->ResetTemporaryVisProperties(1);
      }
    }
    return;
  }
  const QARI3DGeoVisu_var visu(result.get());
  QARRep* rep = visu ? visu->GiveRep() : nullptr;
  if (!rep) return;
  // The inheritance mode is set only when switching on; switching off changes the transparent mode
  // alone.
  if (mode == 1) rep->SetInheritanceMode(kTransparentInheritance);
  rep->SetTransparentMode(mode == 1 ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// Preview and OK
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyTrimCom::PreviewAction(void*) {
  // The seam colours must go before the update, since ShowSeamFaces finds its faces through the
  // current result.
  ShowSeamFaces(0);
  RefreshFaceLists(0, 0, 0);
  try {
    if (feature_) feature_->Update();
    EmptyHighlightSets(GetHSO(), GetPSO());
    if (QARHSO* hso = GetHSO(); hso && feature_) {
      // In context 4 the feature itself is highlighted; otherwise its result is, if it gives one.
      if (context_ == 4) {
        hso->AddElement(feature_.get());
      } else if (const QARIShapeInOutAccess_var inOut{feature_.get()}) {
        if (const QARISpecObject_var result = inOut->GetResult()) hso->AddElement(result.get());
      }
    }
    if (panel_) panel_->ClearAllSelections();
  } catch (QARError* error) {
    // The update error is cleared from the feature before the failure is reported. The action
    // still returns true, so a failed preview counts as handled.
    if (const QARIUpdateError_var updateError{GiveMyFeature().get()}) updateError->ResetUpdateError();
    ManageError(error);
  }
  return true;
}

bool QARPrtModifyTrimCom::OkAction(void* data) {
  ValidateTrim();
  const QARISpecObject_var tool = GetShownOperand(GetTrimObject());
  // A trim object in view stays in view while it stands in its own place; one the trim holds goes
  // out of view with the trim's result in its place.
  if (QARIMechanicalTool_var(tool.get())) {
    const QARIMechanicalVisu_var visu(tool.get());
    // A tool whose visibility cannot be read is treated as visible. One that is hidden is left
    // alone, so OK does not bring it back into view.
    if (!visu || visu->GetVisibility() == 1) ShowWhatToolGives(tool, !IsAggregatedBy(tool, feature_));
  }
  EmptyHighlightSets(GetHSO(), GetPSO());
  if (prt_uniontrim == 1 && prt_uniontrim_tempvisu == 0 && (context_ == 4 || createMode_ == 0))
    SuspendPartModelEvents(0);
  // The base class completes OK last, after the highlights are cleared and the part's event mode
  // is restored.
  return QARPrtModifyCmd::OkAction(data);
}
