// The trim definition command's conditions and actions: the check of a picked body or volume,
// taking it as trim object or as cutting volume, the swap of two volumes, the pick of a face to
// remove or to keep with its checks and warnings, and the validation that Apply and OK run.
#include "framework/commands/FeatureGeometry.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "qar/agents.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/features/boolean.h"
#include "qar/features/events.h"
#include "qar/features/featbuild.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/services.h"
#include "qar/settings.h"
#include "qar/shapeutilities.h"
#include "trim/EmptyHighlightSets.h"
#include "trim/HighestPublicTool.h"
#include "trim/QARPrtCreateTrimCom.h"
#include "trim/QARPrtCreateTrimPanel.h"
#include "trim/QARPrtModifyTrimCom.h"
#include "trim/QARPrtTrimAuto.h"
#include "trim/QARPrtTrimPanelVidWidget.h"
#include "trim/ToolPlace.h"
#include "trim/TreeFather.h"
#include "trim/TrimFaceLists.h"

namespace {

QARISpecObject_var ValueOf(QARPathElementAgent* agent) {
  return agent && agent->IsOutputSet() ? QARISpecObject_var(agent->GetElementValue()) : QARISpecObject_var();
}

bool Same(const QARISpecObject_var& a, const QARISpecObject_var& b) { return a && b && a.get() == b.get(); }

// Whether a picked face's name stands for several faces that continue each other smoothly, all
// of its smooth set: the user may mean any of them, or all.
bool NamesSeveralFaces(QARBaseUnknown* face) {
  QARListPtrQARCell namesakes;
  QARListPtrQARCell smooth;
  QARTrimTopology::NamesakesOf(face, namesakes);
  QARTrimTopology::FacesOf(face, smooth);
  return namesakes.Size() >= 3 && namesakes.Size() == smooth.Size();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Operands
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyTrimCom::CheckPickedOperand(void*) {
  QARFeatureImportAgent* agent = trimObject_ && trimObject_->IsOutputSet()           ? trimObject_
                                 : trimmingVolume_ && trimmingVolume_->IsOutputSet() ? trimmingVolume_
                                                                                     : nullptr;
  if (!agent) return false;
  const QARISpecObject_var pick = ValueOf(agent);
  const QARISpecObject_var cutting = GetCuttingVolume();
  bool accepted = QARIPrtBooleanOperation_var(feature_.get()) && pick && !Same(pick, feature_) &&
                  !Same(pick, GetShownOperand(cutting)) && !Same(pick, GetShownOperand(GetTrimObject()));
  if (accepted && ((context_ == 0 && IsAggregatedBy(cutting, pick)) || IsAggregatedBy(pick, cutting))) {
    ManageError(new QARPrtBooleanInputError(0x200021, "PrtBooleanInp21", "QARPrtErrorMsg"));
    accepted = false;
  }
  if (accepted) {
    if (context_ == 4) {
      accepted = FeatureIsVolume(pick.get());
    } else if (context_ == 0) {
      accepted = !QARIMf3DBehavior2_var(pick.get());
      if (accepted && QARPrtCreateTrimCom::CheckMixedSelection(part_, cutting, pick) == S_OK)
        accepted = QARPrtCreateTrimCom::AskYesNoWarning("WarningMixedSelection");
    } else {
      accepted = false;
    }
  }
  if (!accepted) agent->InitializeAcquisition();
  return accepted;
}

// A pick that gives no body to trim with (neither a solid body nor a feature of one) is refused:
// the trim keeps the trim object it has.
bool QARPrtModifyTrimCom::TakeTrimObject(void*) {
  if (!trimObject_ || !trimObject_->IsOutputSet()) return false;
  const QARISpecObject_var pick = ValueOf(trimObject_);
  const ToolPlace pickPlace(pick);
  try {
    RefreshFaceLists(2, 0, 0);
    ShowSeamFaces(0);
    if (part_ && Same(pick, part_->GetMainTool())) {
      ManageError(new QARPrtBooleanInputError(0x20002, "PrtBooleanInp2", "QARPrtErrorMsg"));
      ReinitializeAgents();
      return false;
    }
    const QARIBooleanOperation_var operation(feature_.get());
    if (!operation) return false;
    QARPrtTrimAuto journal(feature_);
    if (FeatureIsVolume(pick.get())) {
      journal.SetOperatedObject(pick);
      if (SUCCEEDED(operation->SetSecondOperand(pick, 1))) {
        UpdateWithNewOperand();
        if (panel_) panel_->SetSecondElement(pick, 0);
        if (vidWidget_) vidWidget_->SetSecondField(pick);
      }
    } else {
      QARISpecObject_var element;
      if (QARMecModServices::IsASolidTool(pick.get())) {
        element = pick;
      } else if (const QARISpecObject_var father = TreeFatherOf(pick); QARMecModServices::IsASolidTool(father.get()) &&
                                                                       !QARMecModServices::IsAnOGS(father.get()) &&
                                                                       !QARMecModServices::IsAGS(father.get())) {
        element = father;
      }
      if (!element) {
        ReinitializeAgents();
        RefreshFaceLists(1, 0, 0);
        return false;
      }
      journal.SetOperatedObject(element);
      if (SUCCEEDED(operation->SetSecondOperand(element, 1))) {
        UpdateWithNewOperand();
        if (panel_) panel_->ShowSecondElement(element);
        if (vidWidget_) vidWidget_->SetFirstField(pick);
      }
    }
    const QARIUpdateError_var updateError(feature_.get());
    if (!updateError || !updateError->IsInError()) {
      QARIPrtUIShapeUtilities* utilities = nullptr;
      if (SUCCEEDED(QARCreateQARIPrtUIShapeUtilities(&utilities)) && utilities) {
        utilities->ManageFeatureInsertion(feature_.get(), 1, nullptr, 1);
        utilities->SetShowNoShowForInputs(feature_.get(), 1, nullptr);
        utilities->Release();
      }
    }
    if (context_ == 0 && !ConfirmTrimObjectPlace(pickPlace)) return false;
    return AfterOperandChange(pick, false);
  } catch (QARError* error) {
    error->Flush();
    ReinitializeAgents();
    return false;
  }
}

// The part context asks the ordering services whether the trim, with its new trim object, keeps
// the linear order; a trim in an ordered set whose object's set is the same, nested or under the
// same highest tool cannot be made, otherwise the user is asked to accept the order. A refusal
// ends the command the user started.
bool QARPrtModifyTrimCom::ConfirmTrimObjectPlace(const ToolPlace& pickPlace) {
  QARIMmiOrderingServices* ordering = nullptr;
  QARMmiImplementServicesAccess::CreateMmiOrderingServices(&ordering);
  const QARIMmiOrderingServices_var services = QARIMmiOrderingServices_var::Adopt(ordering);
  if (services && services->CheckLinearity(feature_.get(), 1, 0) == 0) return true;
  QARISpecObject_var set = QARMfGraphServices::GetFirstPublicToolFather(feature_.get());
  while (set && !QARMecModServices::IsAnOGS(set.get())) set = TreeFatherOf(set);
  const QARISpecObject_var& pickFather = pickPlace.Father();
  const QARISpecObject_var highest = HighestPublicTool(feature_.get());
  if (set && QARMecModServices::IsAnOGS(pickFather.get()) &&
      (Same(set, pickFather) || IsAggregatedBy(set, pickFather) || IsAggregatedBy(pickFather, set) ||
       Same(highest, HighestPublicTool(pickFather.get())))) {
    ManageError(new QARPrtBooleanInputError(0x200020, "PrtBooleanInp20", "QARPrtErrorMsg"));
    EndWithUndo();
    return false;
  }
  if (!QARPrtCreateTrimCom::AskYesNoWarning("LinearityWarning")) {
    EndWithUndo();
    return false;
  }
  // The order accepted, the new trim object stays where it stood, in view again.
  pickPlace.KeepWithOrderAccepted(0);
  return true;
}

// The trim is built with the operand it has just been given; a build that fails leaves the trim
// in error (the steps that follow read it there) and the user is told.
void QARPrtModifyTrimCom::UpdateWithNewOperand() {
  try {
    feature_->Update();
  } catch (QARError* error) {
    ManageError(error);
  }
}

bool QARPrtModifyTrimCom::TakeCuttingVolume(void*) {
  if (!trimmingVolume_) return false;
  const QARISpecObject_var pick = ValueOf(trimmingVolume_);
  const QARIPrtBooleanOperation_var operation(feature_.get());
  if (!FeatureIsVolume(pick.get()) || !operation) return false;
  try {
    RefreshFaceLists(2, 0, 0);
    ShowSeamFaces(0);
    QARPrtTrimAuto(feature_).SetOperatingVolume(pick);
    if (SUCCEEDED(operation->SetFirstOperand(pick))) {
      UpdateWithNewOperand();
      if (panel_) panel_->SetFirstElement(pick, 0);
      if (vidWidget_) vidWidget_->SetFirstField(pick);
    }
    return AfterOperandChange(pick, true);
  } catch (QARError* error) {
    error->Flush();
    ReinitializeAgents();
    return false;
  }
}

// What follows a new operand: the feature prepared again, the faces that no longer lie on an
// operand taken out of the panels, the labels rebuilt, and the pick highlighted.
bool QARPrtModifyTrimCom::AfterOperandChange(const QARISpecObject_var& pick, bool fromLabels) {
  RefreshFaceLists(0, 0, 0);
  ShowSeamFaces(0);
  const QARITrim_var trim(feature_.get());
  if (trim) trim->SetDefinitionDone(0);
  if (const QARIPrtManageFeatBuild_var build{feature_.get()}) {
    auto manager = QARPrtOperatorManager_var::Adopt(new QARPrtOperatorManager(nullptr));
    build->SetOperatorManager(manager.get());
  }
  if (trim) trim->Prepare();
  // The check withdraws from the feature the faces that lie on no operand now: the macro must
  // withdraw them too, or its trim would keep faces this one lost.
  const TrimFaceLists::Side removeBefore = TrimFaceLists::SideOf(feature_, true);
  const TrimFaceLists::Side keepBefore = TrimFaceLists::SideOf(feature_, false);
  QARListValQARISpecObject_var removed;
  QARListValQARISpecObject_var kept;
  if (panel_) panel_->CheckPanelFaceLists(removed, kept);
  DropObsoleteFaces(removed, kept);
  JournalDroppedFaces(removed, removeBefore, true);
  JournalDroppedFaces(kept, keepBefore, false);
  if (IsUnionTrimOperation()) {
    RemoveUnionTrimPreview();
    SwitchLabels(0);
    for (const QARListValQARISpecObject_var* faces : {&removed, &kept}) {
      const int side = faces == &removed ? 0 : 1;
      for (int i = 1; i <= faces->Size(); ++i) {
        const QARListValQARISpecObject_var& shown = side == 0 ? removeFacesShown_ : keepFacesShown_;
        const int position = vidWidget_ && !fromLabels ? shown.Locate((*faces)[i]) : 0;
        if (position > 0)
          DropLabelAt(position, side);
        else
          DropLabel((*faces)[i], side);
      }
    }
    SwitchLabels(1);
    BuildUnionTrimPreview();
  }
  RefreshFaceLists(1, 0, 0);
  ShowSeamFaces(1);
  if (const QARIRedrawEvent_var redraw{part_.get()}) redraw->RaiseRedrawEvent();
  if (fromLabels)
    EmptyHighlightSets(GetHSO(), GetPSO());
  else
    ClearHighlight(nullptr);
  if (QARHSO* hso = GetHSO()) hso->AddElement(pick.get());
  ReinitializeAgents();
  return true;
}

void QARPrtModifyTrimCom::DropObsoleteFaces(QARListValQARISpecObject_var& removed, QARListValQARISpecObject_var& kept) {
  const QARIPrtTrim_var check(feature_.get());
  if (!vidWidget_ || !check) return;
  removed.RemoveAll();
  kept.RemoveAll();
  check->CheckFaceLists(removed, kept);
  for (int i = 1; i <= removed.Size(); ++i) vidWidget_->RemoveThirdFieldElement(removed[i]);
  for (int i = 1; i <= kept.Size(); ++i) vidWidget_->RemoveFourthFieldElement(kept[i]);
  if (removed.Size() + kept.Size() > 0)
    ManageWarningOKPanel("Warning Panel", QARMsgCatalog::BuildMessage("QARPrtCreateTrimPanel", "Faces"));
}

void QARPrtModifyTrimCom::JournalDroppedFaces(const QARListValQARISpecObject_var& dropped, TrimFaceLists::Side before,
                                              bool remove) {
  QARPrtTrimAuto journal(feature_);
  for (int i = 1; i <= dropped.Size(); ++i) {
    const QARISpecObject_var adjacent = TrimFaceLists::TakeOut(before, dropped[i].get());
    journal.WithdrawFace(dropped[i], adjacent, remove ? "REMOVE" : "KEEP");
  }
}

bool QARPrtModifyTrimCom::CanSwapOperands(void*) { return AreOperandsVolumes() == S_OK; }

bool QARPrtModifyTrimCom::SwapOperands(void*) {
  if (swapOperandVolAgent_) swapOperandVolAgent_->InitializeAcquisition();
  const QARIPrtBooleanOperation_var operation(feature_.get());
  if (!operation || FAILED(operation->SwapOperands())) {
    ManageError(new QARPrtBooleanInputError(0x200018, "PrtBooleanInp18", "QARPrtErrorMsg"));
    return false;
  }
  const QARISpecObject_var cutting = GetCuttingVolume();
  const QARISpecObject_var trimObject = GetTrimObject();
  // The swap has no entry of its own: the two operands as they now stand replay it.
  QARPrtTrimAuto(feature_).SetOperatingVolume(cutting);
  QARPrtTrimAuto(feature_).SetOperatedObject(trimObject);
  if (panel_) {
    panel_->SetFirstElement(cutting, 0);
    panel_->SetSecondElement(trimObject, 0);
  }
  if (vidWidget_) {
    vidWidget_->SetFirstField(cutting);
    vidWidget_->SetSecondField(trimObject);
  }
  ReinitializeAgents();
  return true;
}

bool QARPrtModifyTrimCom::ResetFieldAgents(void*) {
  ReinitializeAgents();
  return true;
}

bool QARPrtModifyTrimCom::ClearHighlight(void*) {
  EmptyHighlightSets(GetHSO(), GetPSO());
  return true;
}

// ---------------------------------------------------------------------------------------------
// Face picks
// ---------------------------------------------------------------------------------------------
bool QARPrtModifyTrimCom::AddPickedFace(void* data) {
  const bool keep = data != nullptr;
  QARPathElementAgent* faceAgent = keep ? keepFaceAgent_ : removeFaceAgent_;
  QARDialogAgent* panelAgent = keep ? keepPanelAgent_ : removePanelAgent_;
  try {
    QARPathElement* path = faceAgent ? faceAgent->GetValue() : nullptr;
    auto surface = QARBaseUnknown_var::Adopt(path ? path->SearchObject(QARIRSur::ClassName()) : nullptr);
    if (surface) {
      PickedFace picked;
      if (!ResolvePickedFace(path, picked)) {
        if (panelAgent) panelAgent->InitializeAcquisition();
        if (faceAgent) faceAgent->InitializeAcquisition();
        if (panel_) keep ? panel_->ClearKeepSelection() : panel_->ClearRemoveSelection();
        return false;
      }
      RefreshFaceLists(0, 0, 0);
      // A pick of a listed face takes it out of its list.
      if (!WithdrawFromAnyList(picked, keep)) RecordPickedFace(picked, keep);
      RefreshFaceLists(1, 1, 0);
      EmptyHighlightSets(GetHSO(), GetPSO());
    }
    if (faceAgent) faceAgent->InitializeAcquisition();
    // The field's request is answered: the next field clicked, of either side, is a new request.
    if (panelAgent) panelAgent->InitializeAcquisition();
    if (IsUnionTrimOperation()) {
      BuildUnionTrimPreview();
      SwitchLabels(1);
    }
    return true;
  } catch (QARError* error) {
    if (removeFaceAgent_ && !keep)
      removeFaceAgent_->InitializeAcquisition();
    else if (keepFaceAgent_)
      keepFaceAgent_->InitializeAcquisition();
    ManageError(error);
    return false;
  }
}

// Whether the face stood in one of the four lists, which it has now left; a face picked on one
// side that stood on the other clears that side's selection in the panel.
bool QARPrtModifyTrimCom::WithdrawFromAnyList(const PickedFace& picked, bool keep) {
  for (const char* list : {PrtRemoveByAdjacentFaces, PrtRemoveFaces, PrtKeepByAdjacentFaces, PrtKeepFaces}) {
    if (WithdrawIfListed(picked, list) == 0) continue;
    const bool removeList = TrimFaceLists::IsRemoveList(list);
    if (panel_ && keep == removeList) removeList ? panel_->ClearRemoveSelection() : panel_->ClearKeepSelection();
    return true;
  }
  return false;
}

// A face new to the lists goes on its side: labelled, in the feature, in the panel and in the
// journal, in the place of the face marked for replacement when there is one.
void QARPrtModifyTrimCom::RecordPickedFace(const PickedFace& picked, bool keep) {
  const char* kind = keep ? "KEEP" : "REMOVE";
  if (IsUnionTrimOperation()) {
    QARBody* body = nullptr;
    QARCell* cell = TrimFaceLists::FirstCellOf(picked.face.get(), &body);
    const QARBaseUnknown_var key =
        picked.adjacent ? QARBaseUnknown_var(picked.adjacent.get()) : QARBaseUnknown_var(picked.face.get());
    AddFaceIndicator(keep, picked.face, key, cell);
  }
  if (const QARITrim_var trim{feature_.get()})
    keep ? trim->AddFaceToKeep(picked.face, picked.adjacent) : trim->AddFaceToRemove(picked.face, picked.adjacent);
  if (panel_) keep ? panel_->FillKeepList() : panel_->FillRemoveList();
  if (keep) pickedFace_ = QARBaseUnknown_var(picked.face.get());
  ReplaceMarkedFace(picked.face, keep);
  RefreshVidRemoveField();
  RefreshVidKeepField();
  QARPrtTrimAuto(feature_).AddFace(picked.face, picked.adjacent, kind);
}

// The face marked by a list's replace button leaves that list once the new face is in.
void QARPrtModifyTrimCom::ReplaceMarkedFace(const QARISpecObject_var& face, bool keep) {
  QARISpecObject_var& toReplace = keep ? faceToReplaceInKeepList_ : faceToReplaceInRemoveList_;
  if (!toReplace) return;
  const QARISpecObject_var old = toReplace;
  if (vidWidget_)
    keep ? vidWidget_->ReplaceFourthFieldElement(old, face) : vidWidget_->ReplaceThirdFieldElement(old, face);
  if (IsUnionTrimOperation()) keep ? DropKeepLabel(old) : DropRemoveLabel(old);
  // An entry by adjacency goes with its adjacent face, as the macro says.
  const QARISpecObject_var oldAdjacent = AdjacentOf(old, !keep);
  if (const QARITrim_var trim{feature_.get()})
    keep ? trim->WithdrawFaceToKeep(old, oldAdjacent) : trim->WithdrawFaceToRemove(old, oldAdjacent);
  if (panel_) keep ? panel_->RemoveFromKeepList(old) : panel_->RemoveFromRemoveList(old);
  QARPrtTrimAuto(feature_).WithdrawFace(old, oldAdjacent, keep ? "KEEP" : "REMOVE");
  toReplace = nullptr;
}

// The face to record for a pick: a face of an operand as it is; a face picked elsewhere (on the
// trim's own result) stands for the one operand face it matches, by adjacency when it stands for
// several faces there.
bool QARPrtModifyTrimCom::ResolvePickedFace(QARPathElement* path, PickedFace& picked) {
  auto surface = QARBaseUnknown_var::Adopt(path ? path->SearchObject(QARIRSur::ClassName()) : nullptr);
  const QARIFeaturize_var featurize(surface.get());
  if (!featurize) return false;
  if (NamesSeveralFaces(surface.get()) && ManageWarningYesNo("QARPrtErrorMsg", "PrtTrimInp6") != 0) return false;
  const QARISpecObject_var cutting = GetCuttingVolume();
  const QARISpecObject_var trimObject = GetTrimObject();
  if (QARTrimTopology::LiesOn(surface.get(), cutting) || QARTrimTopology::LiesOn(surface.get(), trimObject)) {
    picked.face = featurize->Featurize();
    return static_cast<bool>(picked.face);
  }
  // Only a face of the trim's own result stands for a face of an operand; any other matches none.
  QARListValQARISpecObject_var onCutting;
  QARListValQARISpecObject_var onTrimObject;
  if (QARTrimTopology::LiesOn(surface.get(), feature_)) {
    QARTrimTopology::MatchesOn(surface.get(), cutting, onCutting);
    QARTrimTopology::MatchesOn(surface.get(), trimObject, onTrimObject);
  }
  QARISpecObject_var other;
  if (onCutting.Size() == 1 && onTrimObject.Size() == 0) {
    picked.face = onCutting[1];
    other = trimObject;
  } else if (onCutting.Size() == 0 && onTrimObject.Size() == 1) {
    picked.face = onTrimObject[1];
    other = cutting;
  } else {
    const bool both = onCutting.Size() > 0 && onTrimObject.Size() > 0;
    (both ? new QARPrtTrimInputError(0x20003, "PrtTrimInp3", "QARPrtErrorMsg")
          : new QARPrtTrimInputError(0x20002, "PrtTrimInp2", "QARPrtErrorMsg"))
        ->Throw(__FILE__, __LINE__);
  }
  QARListPtrQARCell faces;
  QARTrimTopology::FacesOf(picked.face.get(), faces);
  if (faces.Size() >= 2) {
    picked.adjacent = QARTrimTopology::NearestFace(faces, other);
    if (!picked.adjacent) ManageWarningOK("QARPrtErrorMsg", "PrtTrimInp4");
  }
  return true;
}

int QARPrtModifyTrimCom::WithdrawIfListed(const PickedFace& picked, const char* list) {
  const bool pairs = TrimFaceLists::ParallelOf(list) != nullptr;
  if (pairs && !picked.adjacent) return 0;
  const QARISpecObject_var adjacent = pairs ? picked.adjacent : QARISpecObject_var();
  const int position = TrimFaceLists::PositionOf(feature_, list, picked.face.get(), adjacent.get());
  if (position == 0) return 0;
  const bool remove = TrimFaceLists::IsRemoveList(list);
  const QARISpecObject_var listed = TrimFaceLists::Faces(feature_, list)[position];
  const QARISpecObject_var listedAdjacent =
      pairs ? TrimFaceLists::Faces(feature_, TrimFaceLists::ParallelOf(list))[position] : QARISpecObject_var();
  try {
    if (IsUnionTrimOperation()) remove ? DropRemoveLabel(listed) : DropKeepLabel(listed);
    if (const QARITrim_var trim{feature_.get()})
      remove ? trim->WithdrawFaceToRemove(listed, listedAdjacent) : trim->WithdrawFaceToKeep(listed, listedAdjacent);
    if (panel_) remove ? panel_->RemoveFromRemoveList(listed) : panel_->RemoveFromKeepList(listed);
    remove ? RefreshVidRemoveField() : RefreshVidKeepField();
    QARPrtTrimAuto(feature_).WithdrawFace(picked.face, listedAdjacent, remove ? "REMOVE" : "KEEP");
  } catch (QARError* error) {
    error->Flush();
  }
  return position;
}

// ---------------------------------------------------------------------------------------------
// Validation
// ---------------------------------------------------------------------------------------------
void QARPrtModifyTrimCom::ValidateTrim() {
  if (const QARITrim_var trim{feature_.get()}) trim->SetDefinitionDone(1);
  ShowSeamFaces(0);
  RefreshFaceLists(0, 0, 0);
  if (prt_uniontrim == 1 && transparencyOn_) SetResultTransparency(0);
  validated_ = 1;
}
