// QARPrtModifyOffsetCom: the definition command of the thick surface. Made by the dictionary, it
// creates its thick surface with the modelling standards' values; made by the edit extension, it
// works on the thick surface it is given. The user picks the surface or face to thicken, types the
// two offsets, swaps the side with the arrows or the panel's button, and from level 15 of the
// feature's algorithm gives faces of the object offsets of their own (its sub-elements) in the
// sub-element panel or the widget's table. One state graph serves the classic panel and the
// widget panel, whose events the command turns into the classic panel's notifications.
#pragma once

#include <vector>

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/features/thicksurface.h"
#include "qar/sypevents.h"
#include "thickening/ParameterCallbacks.h"

class QARDialogAgent;
class QARDialogState;
class QARFeatureImportAgent;
class QARPathElementAgent;
class QARPrtOffsetMultiInvertor;
class QARPrtOffsetPanel;
class QARPrtThickSurfacePanelVid;
class QARPrtThickSurfacePanelVidWidget;

class QARPrtModifyOffsetCom : public QARPrtModifyCmd {
  QAR_DECLARE_CLASS(QARPrtModifyOffsetCom)
 public:
  // The edit road: created 0 and the thick surface to edit.
  QARPrtModifyOffsetCom(int created, const QARISpecObject_var& feature);
  // The creation road: "Volume" selects the volume context.
  explicit QARPrtModifyOffsetCom(QARString* context);
  ~QARPrtModifyOffsetCom() override;
  QARPrtModifyOffsetCom(const QARPrtModifyOffsetCom&) = delete;
  QARPrtModifyOffsetCom& operator=(const QARPrtModifyOffsetCom&) = delete;

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int index) const override;
  void BuildGraph() override;
  QARISpecObject_var GiveMyFeature() override { return feature_; }
  bool OkAction(void* data) override;
  bool UpdateKOAction(void* data) override;
  QARDlgDialog* GiveMyPanel() override;
  QARVidFraDialog* GiveMyVidPanel() override;
  HRESULT SaveAsDefaultAction() override;
  bool InternalPreviewAction(void* data) override;
  bool PREVIEWAllowed() override;

  // What the sub-element panel asks of the command (mode 1: every face, both panels' lists cleared).
  void RemoveSubElements(const QARListValQARISpecObject_var& faces, int mode);
  void SetFaceToReplace(const QARISpecObject_var& face) { faceToReplace_ = face; }

  QARPrtOffsetPanel* GetPanel() const { return panel_; }
  QARPrtThickSurfacePanelVid* GetVidPanel() const { return vidPanel_; }
  QARPrtThickSurfacePanelVidWidget* GetWidget() const { return widget_; }
  QARPrtOffsetMultiInvertor* GetSideArrows() const { return arrows_; }
  bool AreValuesValid() const { return valuesValid_ != 0; }
  // The algorithm level of the feature (ModifThickSurface1), 0 without a configuration.
  int Level() const;

 private:
  void Construct(int created, bool volume, bool byName);
  void MakeStatesAndTransitions(int level);
  void InitPanels();
  void SetFeature(const QARISpecObject_var& feature);
  void HighlightObjectPath(const QARHandle<QARPathElement>& path);
  void ForgetHighlightedPath();
  void SubscribeToParameters(int on);
  void SetOKSensitivity(bool on);
  void SetApplySensitivity(bool on);
  QARIOffset_var Offset() const { return QARIOffset_var(feature_); }
  QARIPrtOffset_var PrtOffset() const { return QARIPrtOffset_var(feature_); }
  QARISpecObject_var ObjectToOffset() const;

  // Offsets and side.
  bool ActChangeOffset(void* data);
  bool ActSwapSide(void* data);
  bool ActGoToSubElements(void* data);
  bool ActGoToObject(void* data);
  bool CheckOffsets();
  void OnParameterChanged();

  // The object to offset.
  HRESULT CreateThickSurface(QARISpecObject_var& feature);
  void ReadStandardDefaults();
  void StoreStandardDefaults();
  bool ActSelSurface(void* data);
  bool ActSelFace(void* data);
  void TakeObjectToOffset(QARPathElementAgent* agent);
  void RefuseObject(QARPathElementAgent* agent, QARPathElement* path, QARError* error);
  void CheckInputsAtStart(int level);
  void JournalObject(const QARISpecObject_var& object);

  // Faces with offsets of their own.
  bool ActSelSubElementFace(void* data);
  void ToggleSubElementFace(QARPathElement* path);
  void AddSubElementFace(QARPathElement* path, int count);
  void RemoveFaceToReplace();
  void RemoveSubElementDimensions(const QARISpecObject_var& face);
  void WithdrawSubElement(const QARISpecObject_var& face);
  bool ActClearSubElements(void* data);
  bool ActSelectSubElementRows(void* data);
  bool ActSelDimension(void* data);
  bool ActChangePropagation(void* data);
  void AddLastSubElementToWidget();
  void ShowSubElementFaces(int mode);
  void ShowPropagatedFaces(int mode, const QARISpecObject_var& face);
  void EmptyHighlight();
  void JournalSubElement(const char* method, const QARISpecObject_var& face, const double* offsets);
  bool ExtractGeometry();

  // The widget panel's events and the classic panel's notifications.
  void AddEventHandlers();
  void OnObjectToOffsetEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnReverseDirectionClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnPreviewButtonEnable(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnOtherFacesEditorClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnOtherFaceRemoveClick(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnOffsetRowRemoved(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnRemoveAllOtherFaces(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnApplyButton(QARBaseUnknown* sender, QARSYPEventArgs* args);
  void OnSubElemPanelOpenClose(QARCommand* sender, QARNotification* notification, void* data);
  void OnPreviewBtnEnableDisable(QARCommand* sender, QARNotification* notification, void* data);
  void WithdrawFaceTheWidgetGaveUp();

  QARISpecObject_var feature_;
  QARPrtOffsetPanel* panel_ = nullptr;
  QARDialogAgent* length1Agent_ = nullptr;
  QARDialogAgent* length2Agent_ = nullptr;
  QARDialogAgent* axisRevAgent_ = nullptr;
  QARDialogAgent* dummyAgent_ = nullptr;
  int created_ = 0;
  int valuesValid_ = 1;
  QARFeatureImportAgent* skinAgent_ = nullptr;
  QARFeatureImportAgent* rsurAgent_ = nullptr;
  QARHandle<QARPathElement> highlightedPath_;
  QARPrtOffsetMultiInvertor* arrows_ = nullptr;
  ParameterCallbacks parameterCallbacks_;
  QARPrtThickSurfacePanelVid* vidPanel_ = nullptr;
  QARPrtThickSurfacePanelVidWidget* widget_ = nullptr;
  QARDialogAgent* thickPanelAgent_ = nullptr;
  QARDialogAgent* tanPropAgent_ = nullptr;
  QARPathElementAgent* multiThickFaceAgent_ = nullptr;
  QARDialogAgent* multiThickPanelAgent_ = nullptr;
  QARDialogAgent* selectRowsAgent_ = nullptr;
  QARDialogAgent* clearSubElementsAgent_ = nullptr;
  QARISpecObject_var faceToReplace_;
  QARPathElementAgent* dimensionAgent_ = nullptr;
  std::vector<QARBaseUnknown_var> highlighted_;
};
