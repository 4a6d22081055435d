// QARPrtVidDraftModifyCom: the draft definition command with the widget panel. The draft logic is
// the base's; this variant builds the widget dialog, has the base's agents wait for the
// notifications its widget handlers send itself, turns every widget event into such a
// notification or a direct call, fills the panel hooks with widget calls and decides which
// draft-type buttons the widget enables. It alone switches a draft to a reflect line.
#pragma once

#include "draft/commands/QARPrtDraftModifyCom.h"

class QARPrtDraftPanelVid;
class QARPrtDraftPanelVidWidget;
class QARSYPEventArgs;

class QARPrtVidDraftModifyCom : public QARPrtDraftModifyCom {
  QAR_DECLARE_CLASS(QARPrtVidDraftModifyCom)
 public:
  QARPrtVidDraftModifyCom(int createFlag, int draftType, int contextCode, const QARString* context);
  ~QARPrtVidDraftModifyCom() override;
  QARPrtVidDraftModifyCom(const QARPrtVidDraftModifyCom&) = delete;
  QARPrtVidDraftModifyCom& operator=(const QARPrtVidDraftModifyCom&) = delete;

  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  bool OkAction(void* data) override;
  bool ApplyAction(void* data) override;
  // No classic panel: the widget dialog is the panel.
  QARDlgDialog* GiveMyPanel() override { return nullptr; }
  QARVidFraDialog* GiveMyVidPanel() override;

  QARPrtDraftPanelVid* GetPanel() const { return panel_; }
  QARPrtDraftPanelVidWidget* GetWidget() const { return widget_; }
  // 1 simple, 2 variable, 3 reflect line, 4 both sides; 0 none.
  int GetTypeButton() const { return typeButton_; }

  // What the widget shows of the draft.
  void ShowWidgetDraftForm();
  void ShowWidgetFacesToDraft();
  void ShowWidgetNeutralElements();
  void ShowWidgetPartingOption();
  void ShowWidgetPoints();
  void ShowWidgetPullDir();
  void ShowWidgetSelectionMode();
  // Narrows the two answers, which the caller sets true, to the types the draft still allows.
  void ComputeDraftTypeAvailability(bool& variable, bool& reflect);

  // Selection actions and the switches, shown in the widget afterwards.
  bool SetPullingDirectionElement(int fromSelection, QARISpecObject_var element = QARISpecObject_var()) override;
  bool ActPullDirAssociativity(void* data) override;
  bool ActAddFace(void* data) override;
  bool ActRemoveFace(void* data) override;
  bool ActSelectPoint(void* data) override;
  bool SwitchToReflectLineDraft(void* data) override;
  bool ActLimitingElement(void* data) override;
  bool SetNeutralElement(void* data) override;
  void RemoveFaceToDraft(QARISpecObject_var face) override;
  void RemoveUnresolvedFacesToDraft() override;

  // Panel hooks.
  QAR_PRT_DRAFT_PANEL_HOOKS
  // The reading of the draft shows side 1's element as the side keeps it, nothing once dropped.
  void SetPanelPullDirElement(QARISpecObject_var element, int side) override;

 private:
  void ConfigureAgents();
  void AddEventHandlers();
  // The type button clicked: re-checked when it is the current one, else made current and told.
  bool ChooseTypeButton(int button);
  void SendToSelf(QARNotification* notification);
  void Focus(int field);
  using ListRead = void (QARPrtDraftPanelVidWidget::*)(QARISpecObject_var&) const;
  // The element the widget's list gives by read; null without the widget.
  QARISpecObject_var ListedElement(ListRead read) const;

  // Widget event handlers.
  void OnSimpleClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnVariableClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnReflectClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnOtherTypeClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnFaceFieldClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnFaceRemove(QARBaseUnknown*, QARSYPEventArgs*);
  void OnFaceReplace(QARBaseUnknown*, QARSYPEventArgs*);
  void OnNeutralFieldClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnNeutralRemove(QARBaseUnknown*, QARSYPEventArgs*);
  void OnNeutralReplace(QARBaseUnknown*, QARSYPEventArgs*);
  void OnPullDirFieldClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnPartingFieldClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnLimitingFieldClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnLimitingRemove(QARBaseUnknown*, QARSYPEventArgs*);
  void OnLimitingReplace(QARBaseUnknown*, QARSYPEventArgs*);
  void OnPointsFieldClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnPointRemove(QARBaseUnknown*, QARSYPEventArgs*);
  void OnPointReplace(QARBaseUnknown*, QARSYPEventArgs*);
  void OnSelectionByNeutralClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnNeutralPropagationClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnDraftFormSelected(QARBaseUnknown*, QARSYPEventArgs*);
  void OnPartingOptionSelected(QARBaseUnknown*, QARSYPEventArgs*);
  void OnAddRemoveOptionSelected(QARBaseUnknown*, QARSYPEventArgs*);
  void OnDisplayOnlyParentsClick(QARBaseUnknown*, QARSYPEventArgs*);
  void OnReversePullDirClick(QARBaseUnknown*, QARSYPEventArgs*);

  QARPrtDraftPanelVid* panel_ = nullptr;         // owned
  QARPrtDraftPanelVidWidget* widget_ = nullptr;  // the dialog's, not owned
  int typeButton_ = 1;
};
