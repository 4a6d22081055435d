// QARPrtCreateChamferPanel: the classic "Chamfer Definition" panel. It shows the chamfer's mode
// and the two values the mode uses, its hold curves, the objects to chamfer, the propagation and
// the options (reverse, corner cap, and in the shape and volume contexts the support, the
// extremities and the trim option). The user's choices go to the definition command as
// notifications; the command reads the panel back through its getters and drives it through its
// setters.
#pragma once

#include "framework/panels/QARPrtDialog.h"
#include "qar/features/chamfer.h"
#include "qar/knowledge.h"

class QARDlgCheckButton;
class QARDlgCombo;
class QARDlgLabel;
class QARDlgPushButton;
class QARZVNUISelectorList;
class QARQvoParamFrame;

class QARPrtModifyChamferCommand;
class QARPrtCreateChamferPanel : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtCreateChamferPanel)
 public:
  // contextType: 0 part, 1 shape, 4 volume, 5 functional.
  QARPrtCreateChamferPanel(const QARString& name, const QARString& context, int contextType);
  ~QARPrtCreateChamferPanel() override;

  QARString GetResourceFilename(int index) const override;

  // Builds the controls and shows the chamfer; nothing without a chamfer.
  virtual void Build();
  virtual void OnModifyModeCombo(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnModifyExtremities(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnObjectToChamferSelect(QARCommand* sender, QARNotification* notification, void* data);
  // Tangency and minimal; with 2 also intersection. 1 and 2 fix the line shown (0 and 2).
  virtual void SetPropagationCombo(int propagation);
  virtual void OnModifyPropagationCombo(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnModifyReverseCheck(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnModifyCornerCapCheck(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnModifyTrimSupportCheck(QARCommand* sender, QARNotification* notification, void* data);
  virtual void OnModifySymmetricExtentCheck(QARCommand* sender, QARNotification* notification, void* data);
  virtual int GetCurrentPropagation();
  virtual int GetCurrentMode();
  virtual bool GetCurrentReferenceFace();
  virtual void GetCornerCapStatus(unsigned char& status);
  virtual void GetCurrentTrimSupportMode(int& mode);
  virtual void GetCurrentExtremities(int& extremities);
  virtual void GetSymmetricalExtentStatus(unsigned char& status);
  virtual void SetSupport(const QARISpecObject_var& support);
  virtual void SetCornerCapSensitivity(int sensitivity);
  virtual void SetTrimSupportSensitivity(int sensitivity);
  virtual void SetExtremitiesSensitivity(int sensitivity);
  virtual void SetSymmetricalExtentStatus(unsigned char status);
  // 1 makes the reverse check insensitive, any other value sensitive.
  virtual void SetReverseSensitivity(unsigned char insensitive);
  // The chamfer's first and second values (the angle is the second too); 0.0 without a chamfer.
  virtual double GetLength1Value();
  virtual double GetLength2Value();
  virtual double GetAngleValue();
  virtual void UpdateObjectsToChamfer();
  virtual void SetChamfer(const QARIChamfer_var& chamfer);
  // Shows the editors of the values the mode uses in the two value rows.
  virtual void UpdateModeDisplay(int mode);
  virtual void SetReferenceFace(int on);
  virtual void SetCornerCapStatus(unsigned char status);
  virtual void SetTrimSupportMode(int mode);
  virtual void SetExtremities(int extremities);
  virtual void SetObjectSelection();
  virtual void ClearObjectSelection();

  void ManagePanelSensitivity(int sensitivity);
  // The reverse check's title: "FlipAllTitle" when the reversal applies to the whole chamfer.
  void SetReverseTitle(bool all);
  void SetHoldCurves(const QARListValQARISpecObject_var& curves);

  // The corner part (with creation by vertex): the corners listed with the setback value editor.
  // The setback value: the bound parameter's, 0.0 without one.
  double GetSetbackValue() const;
  // Binds parameter to the setback editor.
  void ModifySetbackParm(const QARIQvoParm_var& parameter);
  void UnselectCorners();
  void SetCorner(const QARISpecObject_var& corner);
  void RemoveAllCorners();
  // The corner list's menu: creation by edges alone without corners, the four corner items with.
  // The setback editor is sensitive while a corner is selected.
  void UpdateCornerCtxMenu();

 private:
  QARUnicodeString Text(const char* key, const char* otherwise) const;
  bool HasSupportControls() const { return IsInShapeContext() || IsInVolumeContext(); }
  void BuildValueEditors();
  void BuildOptions();
  void BuildFields();
  void FillModeCombo();
  void FillExtremitiesCombo();
  void LayOut();
  void Subscribe();
  void ShowChamferState();
  // Puts label and editor in the row of current, in its place on every tabulation.
  void PlaceInRow(QARDialog*& currentLabel, QARDialog*& currentEditor, QARDialog* label, QARDialog* editor);
  void OnHoldCurveSelect(QARCommand* sender, QARNotification* notification, void* data);
  // The list panels of the objects and hold-curve fields: what goes, what the next pick replaces,
  // the objects list closed. Each asks the definition command.
  void OnListRemove(QARCommand* sender, QARNotification* notification, void* data);
  void OnListReplace(QARCommand* sender, QARNotification* notification, void* data);
  void OnObjectsClosed(QARCommand* sender, QARNotification* notification, void* data);
  // The corner menu's edit and remove items and the "..." button, on the selected corners.
  void OnEditBlend(QARCommand* sender, QARNotification* notification, void* data);
  void OnRemoveBlend(QARCommand* sender, QARNotification* notification, void* data);
  QARListValQARISpecObject_var SelectedCorners() const;
  QARPrtModifyChamferCommand* Definition() const;
  void BuildCorners();
  void ShowCorners();
  void OnCornerSelect(QARCommand* sender, QARNotification* notification, void* data);
  void OnCreateBlendByEdge(QARCommand* sender, QARNotification* notification, void* data);
  // Centres the view on the first selected corner.
  void OnReframeOnBlend(QARCommand* sender, QARNotification* notification, void* data);

  QARIChamfer_var chamfer_;
  QARDlgFrame* main_ = nullptr;  // controls: owned by the dialog tree
  QARQvoParamFrame* length1_ = nullptr;
  QARQvoParamFrame* length2_ = nullptr;
  QARQvoParamFrame* angle_ = nullptr;
  QARQvoParamFrame* chordal_ = nullptr;
  QARQvoParamFrame* height_ = nullptr;
  QARDlgLabel* length1Label_ = nullptr;
  QARDlgLabel* length2Label_ = nullptr;
  QARDlgLabel* angleLabel_ = nullptr;
  QARDlgLabel* chordalLabel_ = nullptr;
  QARDlgLabel* heightLabel_ = nullptr;
  QARDlgCheckButton* symmetric_ = nullptr;
  QARDlgLabel* modeLabel_ = nullptr;
  QARDlgCombo* modeCombo_ = nullptr;
  QARDlgCheckButton* flip_ = nullptr;
  QARDlgCheckButton* cornerCap_ = nullptr;
  QARZVNUISelector* support_ = nullptr;
  QARDlgLabel* supportLabel_ = nullptr;
  QARDlgLabel* extremitiesLabel_ = nullptr;
  QARDlgCombo* extremities_ = nullptr;
  QARDlgCheckButton* trim_ = nullptr;
  QARZVNUISelectorMulti* objects_ = nullptr;
  QARDlgLabel* objectLabel_ = nullptr;
  QARDlgCombo* propagation_ = nullptr;
  QARDlgLabel* propagationLabel_ = nullptr;
  QARZVNUISelectorMulti* holdCurves_ = nullptr;
  QARDlgLabel* holdCurveLabel_ = nullptr;
  QARIQvoParm_var setbackParameter_;
  QARDlgFrame* cornerFrame_ = nullptr;
  QARDlgLabel* cornerLabel_ = nullptr;
  QARZVNUISelectorList* corners_ = nullptr;
  QARDlgPushButton* editCorners_ = nullptr;
  QARQvoParamFrame* setback_ = nullptr;
  QARDlgLabel* setbackLabel_ = nullptr;
  // The modes of the mode combo's lines, as the chamfer's level offers them.
  std::vector<int> modeLines_;
  QARDialog* firstLabel_ = nullptr;
  QARDialog* firstEditor_ = nullptr;
  QARDialog* secondLabel_ = nullptr;
  QARDialog* secondEditor_ = nullptr;
};
