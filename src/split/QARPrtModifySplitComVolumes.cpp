// The split command's volumes to partition (a pick adds a volume or, when listed, takes it out; a
// replace request makes the next pick replace a volume), the focus between the element and the
// volumes, the highlight of both, the temporary opacity of a partition, and the widget panel.
#include <algorithm>

#include "fillet/services/FilletElementCells.h"
#include "framework/commands/OneElementList.h"
#include "framework/commands/PickFeaturization.h"
#include "framework/commands/SameObject.h"
#include "framework/vid/WidgetEventTable.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/editor.h"
#include "qar/errors.h"
#include "qar/features/shape.h"
#include "qar/graphicproperties.h"
#include "qar/profileservices.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "split/QARPrtModifySplitCom.h"
#include "split/QARPrtSplitAuto.h"
#include "split/QARPrtSplitMultiAxis.h"
#include "split/QARPrtSplitPanel.h"
#include "split/QARPrtSplitPanelVid.h"
#include "split/QARPrtSplitPanelVidWidget.h"
#include "split/SplitElementFaces.h"

// A volume the feature refuses is not journaled, so replaying the macro gives the same list.
void QARPrtModifySplitCom::AddVolume(const QARISpecObject_var& volume) {
  const QARIPrtSplit_var prt(feature_);
  if (prt && SUCCEEDED(prt->AddVolume(volume)))
    QARPrtSplitAuto::ChangeVolume(QARISpecObject_var(feature_.get()), "AddVolume", volume);
}

// The result tells ActSelVolume whether a replacement really took the old volume out.
bool QARPrtModifySplitCom::RemoveVolume(const QARISpecObject_var& volume) {
  const QARIPrtSplit_var prt(feature_);
  if (!prt || FAILED(prt->RemoveVolume(volume))) return false;
  QARPrtSplitAuto::ChangeVolume(QARISpecObject_var(feature_.get()), "RemoveVolume", volume);
  return true;
}

// Fills a new list on each call, so the feature's volumes can change while a caller walks the list
// it got. The list is empty when the feature lacks QARIPrtSplit, and is indexed from 1.
QARListValQARISpecObject_var QARPrtModifySplitCom::Volumes() const {
  QARListValQARISpecObject_var volumes;
  if (const QARIPrtSplit_var prt{feature_}) prt->GetVolumes(volumes);
  return volumes;
}

// Handles one pick as a toggle: a face on a listed volume takes that volume out, a face on another
// acceptable volume adds it. A pending replacement is carried out first.
bool QARPrtModifySplitCom::ActSelVolume(void*) {
  if (!volumeAgent_) return false;
  const QARISplit_var feature = feature_;
  EmptyISO();
  arrows_->SetVisibility(0, 0);
  // Must come before the list is read: the single volume of an older partition is then already
  // listed, and picking it again takes it out instead of adding it twice.
  ConvertToNewType();
  const QARIPrtSplit_var prt(feature_);
  bool replaced = false;
  // The old volume goes before the pick is looked up. With A and B listed and A to be replaced,
  // picking C leaves B and C; picking A again finds it no longer listed and adds it back. The
  // request is cleared at once, so it serves a single pick.
  if (volumeToReplace_) {
    replaced = RemoveVolume(volumeToReplace_);
    volumeToReplace_ = nullptr;
  }
  QARPathElement* path = volumeAgent_->GetValue();
  if (prt && path) {
    const QARISpecObject_var picked = VolumeOf(path);
    // The listed object is what gets removed, not the picked one: the two may be different faces
    // of the same body.
    if (const QARISpecObject_var listed = Locate(picked, Volumes())) {
      RemoveVolume(listed);
    } else if (picked) {
      if (replaced) SetTemporaryOpacityProperty(1, 30);
      AddVolume(picked);
      // The first volume added turns a plain split into a partition; the type is not written again
      // once it is set.
      if (SplitType() != QARSplitPartition) WriteSplitType(QARSplitPartition);
    } else {
      // A pick that cannot be made a volume of this feature is refused, and nothing is added.
      HighlightPath(path);
      ManageError(new QARPrtSplitInputError(0x20007, "PrtSplitInp7", "QARPrtErrorMsg"));
    }
    // The order matters: the whole body is made translucent first, then the listed volumes get
    // their own look back. The other way round, they would end up translucent too.
    SetTemporaryOpacityProperty(1, 30);
    SetTemporaryOpacityProperty(0, 255);
  }
  RefreshPanel();
  UpdateManipAndVisualization(1);
  volumeAgent_->InitializeAcquisition();
  return true;
}

// A partition of the older form keeps one volume as a face reference; it becomes a listed volume.
void QARPrtModifySplitCom::ConvertToNewType() {
  const QARIPrtSplit_var prt(feature_);
  const QARISpecAttrAccess_var access(feature_);
  if (!prt || !access) return;
  const QARSpecAttrKey key = access->GetAttrKey(QARKeySetVelmor::GetKeySplitSplitVolume());
  if (key.IsNull()) return;
  const QARISpecObject_var old = access->GetSpecObject(key);
  if (old) AddVolume(old);
  QARISpecObject_var(feature_.get())->RemoveAttribute(key);
}

// The volume a picked face designates: the solid whose result holds the face, when it is the one
// the partition cuts (its input); null for a face of another body, which the partition cannot take.
QARISpecObject_var QARPrtModifySplitCom::VolumeOf(QARPathElement* path) const {
  auto access = QARBaseUnknown_var::Adopt(path->SearchObject(QARIBRepAccess::ClassName()));
  const QARIBRepAccess_var face(access.get());
  const QARISpecObject_var solid = face ? face->GetSpecObject() : QARISpecObject_var();
  const QARIShapeInOutAccess_var inOut(feature_);
  const QARISpecObject_var input = inOut ? inOut->GetInputShape() : QARISpecObject_var();
  if (!solid || (input && !IsSameObject(solid.get(), input.get()))) return QARISpecObject_var();
  return FeaturizePickOnInput(QARISpecObject_var(feature_.get()), path);
}

// The listed volume a pick designates: the one whose face lies on the same volume (body) as the
// picked face, whichever of its faces was picked.
QARISpecObject_var QARPrtModifySplitCom::Locate(const QARISpecObject_var& picked,
                                                const QARListValQARISpecObject_var& volumes) const {
  const std::vector<QARCell*> cells = DesignatedCells(picked);
  if (cells.empty()) return QARISpecObject_var();
  for (int i = 1; i <= volumes.Size(); ++i) {
    const std::vector<QARCell*> listed = DesignatedCells(volumes[i]);
    if (!listed.empty() && listed.front()->GetBody() == cells.front()->GetBody()) return volumes[i];
  }
  return QARISpecObject_var();
}

// A null list is a plain request to refresh the widget panel and changes nothing in the feature.
bool QARPrtModifySplitCom::RemoveVolumes(const QARListValQARISpecObject_var* volumes) {
  if (!volumes) {
    if (widget_) UpdateVidPanel();
    return true;
  }
  // Counting down keeps the indexes still to be visited valid even if the list shrinks along the
  // way.
  for (int i = volumes->Size(); i >= 1; --i) RemoveVolume((*volumes)[i]);
  UpdateVolumeDisplay();
  // Runs after the removals, so the volumes just taken out stay translucent with the rest of the
  // body and those still listed are restored.
  SetTemporaryOpacityProperty(1, 30);
  SetTemporaryOpacityProperty(0, 255);
  RefreshPanel();
  return true;
}

// The volume is just noted here and stays in the feature; the exchange takes place at the next
// pick, in ActSelVolume.
bool QARPrtModifySplitCom::ReplaceVolume(const QARISpecObject_var& volume) {
  volumeToReplace_ = volume;
  UpdateVolumeDisplay();
  return true;
}

bool QARPrtModifySplitCom::SelSplitSurface(void*) {
  if (panel_) {
    panel_->DeactivateVolumeSelector();
    panel_->ActivateSurfaceSelector();
  }
  // The widget takes 1 for the splitting element's field and 0 for the volumes' field, as
  // SelSplitVolume passes.
  if (widget_) widget_->ManageSelectorFocus(1);
  // Both panel agents are made ready whichever field was clicked, so the focus can move back and
  // forth. Of the pick agents, the two for the splitting element are reset here and the one for
  // volumes in SelSplitVolume.
  for (QARDialogAgent* agent : {panelSurfaceAgent_, panelVolumeAgent_, static_cast<QARDialogAgent*>(biDimAgent_),
                                static_cast<QARDialogAgent*>(surfaceAgent_)})
    agent->InitializeAcquisition();
  return true;
}

bool QARPrtModifySplitCom::SelSplitVolume(void*) {
  if (panel_) {
    panel_->DeactivateSurfaceSelector();
    panel_->ActivateVolumeSelector();
  }
  if (widget_) widget_->ManageSelectorFocus(0);
  for (QARDialogAgent* agent : {panelSurfaceAgent_, panelVolumeAgent_, static_cast<QARDialogAgent*>(volumeAgent_)})
    agent->InitializeAcquisition();
  return true;
}

// The splitting element and the listed volumes in the highlight set.
void QARPrtModifySplitCom::UpdateVolumeDisplay() {
  QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
  if (!editor || !editor->GetHSO()) return;
  // The set is rebuilt from nothing each time, so a removed volume or a changed element leaves no
  // stale highlight.
  EmptyHighlight();
  const QARISpecObject_var element = feature_ ? feature_->GetSplittingElement() : QARISpecObject_var();
  if (element) {
    editor->GetHSO()->AddElement(element.get());
    highlighted_.emplace_back(element.get());
  }
  const QARListValQARISpecObject_var volumes = Volumes();
  for (int i = 1; i <= volumes.Size(); ++i) {
    // The volume waiting to be replaced is left dark although the feature still lists it, which
    // shows the user which one the next pick will exchange.
    if (!volumes[i] || volumes[i] == volumeToReplace_) continue;
    editor->GetHSO()->AddElement(volumes[i].get());
    highlighted_.emplace_back(volumes[i].get());
  }
}

// A nonzero mode treats the faces of the whole result body, mode 0 those of the listed volumes.
// Nothing happens unless the display setting is on and the feature is a partition. The return
// value is 0 in all cases and says nothing about success.
int QARPrtModifySplitCom::SetTemporaryOpacityProperty(int mode, int opacity) {
  const int type = SplitType();
  if (!prt_Display_Partitioned_volume || (type != QARSplitNewPartition && type != QARSplitPartition)) return 0;
  std::vector<QARFace*> faces;
  if (mode != 0) {
    // Without a kernel the partition's result is the body it cuts.
    const QARIShapeInOutAccess_var inOut(feature_);
    QARBody_var body = inOut ? inOut->GetResultBody() : QARBody_var();
    if (!body && inOut) body = inOut->GetInputBody();
    if (body)
      for (const QARHandle<QARFace>& face : body->GetFaces()) faces.push_back(face.get());
  } else {
    const QARListValQARISpecObject_var volumes = Volumes();
    for (int i = 1; i <= volumes.Size(); ++i)
      for (QARFace* face : BodyFacesOf(volumes[i]))
        if (std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
  }
  for (QARFace* face : faces) {
    QARIBRepAccess_var access;
    try {
      access = QARBRepDecode(nullptr, face, face->GetBody());
    } catch (QARError* error) {
      // A face that cannot be decoded leaves its access null and is skipped below, while the
      // remaining faces are still treated.
      error->Flush();
    }
    const QARIMmiTemporaryVisProperties_var properties(access);
    if (!properties) continue;
    // Full opacity is the face's own look: its temporary properties go.
    if (opacity == 255) {
      properties->ResetTemporaryVisProperties(1);
      continue;
    }
    QARVisPropertiesValues values;
    // On this scale 255 is full opacity, so the 30 used by the callers lets about 12 percent show.
    values.SetOpacity(opacity, 0);
    properties->SetTemporaryVisProperties(values, 0, 1);
  }
  return 0;
}

// ---------------------------------------------------------------------------------------------
// The widget panel
// ---------------------------------------------------------------------------------------------
void QARPrtModifySplitCom::UpdateVidPanel() {
  if (!widget_ || !feature_) return;
  unsigned char off = 0;
  // Extrapolation cannot be chosen on a split below level 6. The field is switched off here and
  // not switched on again by this method.
  if (SplitLevel() < 6) widget_->SetExtrapolationTypeSensitivity(off);
  widget_->SetVolumeToPartitionContent();
  const bool withElement = feature_->GetSplittingElement() != nullptr;
  if (withElement) widget_->SetSplittingElementContent();
  vidPanel_->SetTitle(QARISpecObject_var(feature_.get())->GetDisplayName());
  const int volumes = Volumes().Size();
  int autoMode = 0;
  widget_->GetAutoPartitioningButton(autoMode);
  // OK needs an element and, for a partition, at least one volume; in automatic mode volumes alone
  // are enough. Two volumes without an element thus enable OK when the automatic button is 1 and
  // not when it is 0, and a partition with an element but no volume keeps it off.
  const bool ok = (withElement && (SplitType() == QARSplitPlain || volumes > 0)) || (volumes > 0 && autoMode == 1);
  vidPanel_->SetButtonEnableFlag(QARVidButtonOK, ok ? 1 : 0);
}

// Ties each widget event to a command method through one table; a new widget event needs a row
// here and a handler of the same signature.
void QARPrtModifySplitCom::AddEventHandlers() {
  if (!widget_) return;
  using W = QARPrtSplitPanelVidWidget;
  using C = QARPrtModifySplitCom;
  static const WidgetEventRow<C> kEvents[] = {
      {&W::QARPrtExtrapolationComboClick, &C::ClickExtrapolationCombo},
      {&W::QARPrtSplittingEltEditorClick, &C::ClickSplittingEltEditor},
      {&W::QARPrtVolumeToPartitionEditorClick, &C::ClickVolumeToPartitionEditor},
      {&W::QARPrtMultiSelectorRemoveButtonClick, &C::ClickButtonToRemove},
      {&W::QARPrtMultiSelectorReplaceButtonClick, &C::ClickButtonToReplace},
      {&W::QARPrtLimitComboClick, &C::ClickExtrapolationComboLimit},
      {&W::QARPrtCreationNodesChkBoxClick, &C::ClickCreationNodesChkBox},
      {&W::QARPrtAutoPartitioningChkBoxClick, &C::ClickAutoPartitioningChkBox}};
  SubscribeEventTable(widget_, this, kEvents);
}

// The chosen value is not carried by the notification: ActModifyPropagation reads it from the
// widget's combo. The limit combo and the two check boxes work the same way with their own
// actions.
void QARPrtModifySplitCom::ClickExtrapolationCombo(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, new QARPrtCheckExtrapolationNotif);
}

void QARPrtModifySplitCom::ClickExtrapolationComboLimit(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, new QARPrtCheckExtrapolationLimitNotif);
}

void QARPrtModifySplitCom::ClickSplittingEltEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, new QARPrtSplitSurfaceNotification);
}

void QARPrtModifySplitCom::ClickVolumeToPartitionEditor(QARBaseUnknown*, QARSYPEventArgs*) {
  // Clicking the field itself gives up a pending replacement, so the next pick adds or removes a
  // volume as usual.
  volumeToReplace_ = nullptr;
  SendNotification(this, new QARPrtSplitVolumeNotification);
}

void QARPrtModifySplitCom::ClickCreationNodesChkBox(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, new QARPrtSplitTypeNotification);
}

void QARPrtModifySplitCom::ClickAutoPartitioningChkBox(QARBaseUnknown*, QARSYPEventArgs*) {
  SendNotification(this, new QARPrtAutoPartitioningNotification);
}

// Wraps the widget's volume in a list of one so that the removal, the opacity and the panel
// refresh all go through RemoveVolumes.
void QARPrtModifySplitCom::ClickButtonToRemove(QARBaseUnknown* sender, QARSYPEventArgs*) {
  if (!sender || !widget_) return;
  QARISpecObject_var volume;
  widget_->GetFeatureToRemove(volume);
  QARListValQARISpecObject_var volumes = OneElementList(volume);
  RemoveVolumes(&volumes);
}

void QARPrtModifySplitCom::ClickButtonToReplace(QARBaseUnknown* sender, QARSYPEventArgs*) {
  if (!sender || !widget_) return;
  // The widget writes its volume straight into the pending replacement. The feature is unchanged
  // until the next volume pick; the display is redrawn now to leave that volume out.
  widget_->GetFeatureToReplace(volumeToReplace_);
  UpdateVolumeDisplay();
}
