// QARPrtAutoFilletPanel: the classic panel of the automatic fillet definition command. It shows
// the selection type and the lists of faces to fillet, functional faces, slivers and the parting
// element (the support field instead of the parting element in the surfacic mode), the fillet,
// round radius and threshold editors with their options, the automatic slivers and material side
// buttons, and a help picture in its More part. Field clicks are sent to the command; removals and
// replacements in the lists go through the command's element operations.
#pragma once

#include "autofillet/QARPrtAutoFilletRadii.h"
#include "framework/panels/QARPrtDialog.h"
#include "qar/features/autofillet.h"

class QARDlgCheckButton;
class QARDlgCombo;
class QARDlgLabel;
class QARDlgPushButton;
class QARDlgSeparator;
class QARPrtAutoFilletMoreFrame;
class QARPrtModifyAutoFilletCommand;
class QARQvoParamFrame;

class QARPrtAutoFilletPanel : public QARPrtDialog {
 public:
  explicit QARPrtAutoFilletPanel(const QARString& name);
  ~QARPrtAutoFilletPanel() override;

  // E_FAIL for null; otherwise the panel holds autoFillet in place of the one it held.
  HRESULT SetAutoFillet(QARIPrtAutoFillet* autoFillet);
  // Builds the controls and shows the automatic fillet; OK and Preview sensitive when okSensitive is 1.
  HRESULT Initialize(int okSensitive);
  // Refills the fields from the automatic fillet and makes the field of state current.
  HRESULT UpdatePanel(int state);
  void UpdateButtons(int force);
  void UpdateSuppSurfField();
  // Surfacic mode: 1 (and the support field insensitive) once a list holds a face, else 0.
  int UpdateSuppSurfFieldStatus();
  HRESULT UpdateMoreFrame(int facesToFillet);
  void SelectField(int state);
  void ClearSelectField(int state);
  void EnableAutoSliversButton();
  // The selected line of the selection type (left as it was without the combo).
  void GetSelectionType(int& type) const;
  bool HasSupportSurface() const;
  // Whether the More part was shown, kept for the next panel.
  void SaveMoreVisibility();

  QARDlgCombo* GetSelectionTypeCombo() const { return selectionType_; }
  QARZVNUISelectorMulti* GetFacesToFilletSelector() const { return facesToFillet_; }
  QARZVNUISelectorMulti* GetFuncSurfSelector() const { return funcSurf_; }
  QARZVNUISelectorMulti* GetSliversSelector() const { return slivers_; }
  QARZVNUISelector* GetPartElemSelector() const { return partElem_; }
  QARZVNUISelector* GetSuppSurfSelector() const { return suppSurf_; }
  QARQvoParamFrame* GetRoundRadiusEditor() const { return roundRadiusEditor_; }
  QARQvoParamFrame* GetThresholdEditor() const { return thresholdEditor_; }
  QARDlgPushButton* GetSliversAutoButton() const { return sliversAuto_; }
  QARDlgLabel* GetRadiusImage() const { return imageLabel_; }
  QARPrtAutoFilletMoreFrame* GetAutoFilletMoreFrame() const { return more_; }

  QARString GetResourceFilename(int index) const override;
  void RequestDelayedDestruction() override;

 private:
  void Build();
  void BuildEditors();
  void BuildLists();
  void LayOut();
  HRESULT SetCallbacks();
  void Set3DLabelTexts();
  QARUnicodeString Text(const char* key, const char* otherwise) const;
  QARPrtModifyAutoFilletCommand* AutoFilletCommand() const;
  bool HasList(int state) const;
  void ShowRadiusIcon(bool same);
  void UpdateButtonsAfterOption();
  void UpdateRadiusParameters();
  int SelectedLine() const;

  void OnFacesToFilletSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnFuncSurfSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnSliversSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnSuppSurfSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnPartElemSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnListRemove(QARCommand* sender, QARNotification* notification, void* data);
  void OnListReplace(QARCommand* sender, QARNotification* notification, void* data);
  void OnSelectionType(QARCommand* sender, QARNotification* notification, void* data);
  void OnSameRadius(QARCommand* sender, QARNotification* notification, void* data);
  void OnThreshold(QARCommand* sender, QARNotification* notification, void* data);
  void OnSliversAuto(QARCommand* sender, QARNotification* notification, void* data);
  void OnMaterialSide(QARCommand* sender, QARNotification* notification, void* data);

  QARIPrtAutoFillet* feature_ = nullptr;  // one reference
  int mode_ = 0;
  // The selection type Initialize chose, until its callback runs: it is made before the command has
  // a state, so that what the callback would tell the command finds no state to move from; the
  // command starts in its first state whatever the selection type.
  bool firstSelectionPending_ = false;
  QARPrtAutoFilletRadii radii_;
  // Controls: owned by the dialog tree.
  QARDlgFrame* frame0_ = nullptr;
  QARDlgFrame* sections_[4] = {};
  QARDlgFrame* radiusFrame_ = nullptr;
  QARDlgFrame* imageFrame_ = nullptr;
  QARQvoParamFrame* roundRadiusEditor_ = nullptr;
  QARQvoParamFrame* filletRadiusEditor_ = nullptr;
  QARQvoParamFrame* thresholdEditor_ = nullptr;
  QARZVNUISelector* suppSurf_ = nullptr;
  QARZVNUISelectorMulti* facesToFillet_ = nullptr;
  QARZVNUISelectorMulti* funcSurf_ = nullptr;
  QARZVNUISelectorMulti* slivers_ = nullptr;
  QARZVNUISelector* partElem_ = nullptr;
  QARDlgCheckButton* sameRadius_ = nullptr;
  QARDlgCheckButton* thresholdOption_ = nullptr;
  QARDlgPushButton* sliversAuto_ = nullptr;
  QARDlgPushButton* materialSide_ = nullptr;
  QARDlgCombo* selectionType_ = nullptr;
  QARDlgLabel* suppSurfLabel_ = nullptr;
  QARDlgLabel* selectionLabel_ = nullptr;
  QARDlgLabel* filletRadiusLabel_ = nullptr;
  QARDlgLabel* facesToFilletLabel_ = nullptr;
  QARDlgLabel* funcSurfLabel_ = nullptr;
  QARDlgLabel* sliversLabel_ = nullptr;
  QARDlgLabel* partElemLabel_ = nullptr;
  QARDlgLabel* imageLabel_ = nullptr;
  QARDlgLabel* spacers_[8] = {};
  QARDlgSeparator* separators_[4] = {};
  QARPrtAutoFilletMoreFrame* more_ = nullptr;
};
