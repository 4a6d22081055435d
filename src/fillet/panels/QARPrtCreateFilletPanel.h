// QARPrtCreateFilletPanel: the base of the classic fillet panels (edge and variable-radius,
// face-face, tritangent). A fillet definition command holds its panel as this class and drives it
// through the operations below without knowing which panel it built; each panel gives a body to
// the operations that concern it, the others do nothing here (or answer a neutral value). The
// base itself keeps the persisted visibility of the More part, the keep-edge field's opening, the
// refill of the limiting list and, for edge fillets, the refill of the objects list with the OK
// and Preview sensitivity. Operations named On... are the panels' own callbacks.
#pragma once

#include <initializer_list>
#include <utility>

#include "framework/panels/QARPrtDialog.h"
#include "qar/knowledge.h"

class QARDlgCheckButton;
class QARPrtModifyBaseFilletCommand;
class QARDlgCombo;
class QARQvoParamFrame;
class QARZVNUISelector;
class QARZVNUISelectorMulti;

class QARPrtCreateFilletPanel : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtCreateFilletPanel)
 public:
  // withMore builds the More part, withContext the context button (see QARPrtDialog).
  QARPrtCreateFilletPanel(const QARString& name, QARDlgStyle style, int withMore, int withContext);
  ~QARPrtCreateFilletPanel() override;

  // "QARPrtCreateFilletPanel", then "QARPrtDialog", then the toolkit's chain.
  QARString GetResourceFilename(int index) const override;

  virtual void Build() = 0;
  virtual void SendRadiusNotification() {}
  virtual void OnObjectField(QARCommand* sender, QARNotification* notification, void* data) = 0;
  virtual void OnPropagationCombo(QARCommand*, QARNotification*, void*) {}
  virtual double GetCurrentValue() { return 0.0; }
  virtual int GetCurrentPropagation() { return 0; }
  virtual void SetFaceToFilletField(const QARString& name) = 0;
  virtual void SetFillet(const QARISpecObject_var& fillet) = 0;
  virtual void RemoveElementFromObjectList(const QARISpecObject_var&) {}
  virtual void ClearObjectList() {}
  virtual void SetBoundariesRelimitationModeSensitivity(unsigned sensitivity);
  virtual void SetTangencyPropagation() {}
  virtual void ShowKeepEdgeField();
  virtual void OnKeepEdgeField(QARCommand*, QARNotification*, void*) {}
  virtual void SetKeepEdgeList() {}
  virtual void ClearKeepEdgeList() {}
  virtual void RemoveElementFromKeepEdgeList(const QARISpecObject_var&) {}
  virtual void ActivateEdgeField() {}
  virtual void ClearEdgeSelection() {}
  virtual void ActivateKeepEdgeField() {}
  virtual void ClearKeepEdgeSelection() {}
  virtual void OnPointField(QARCommand*, QARNotification*, void*) {}
  virtual void OnVariationCombo(QARCommand*, QARNotification*, void*) {}
  virtual int GetCurrentVariationMode() { return 0; }
  virtual void SetPointList() {}
  virtual void SetRadiusParameter(const QARIQvoParm_var&) {}
  virtual void SetCurrentValueParm(const QARIQvoParm_var&) {}
  virtual QARIQvoParm_var GetCurrentValueParm() { return nullptr; }
  virtual void ModifyRadiusParameter(const QARIQvoParm_var&) {}
  virtual void ActivatePointField() {}
  virtual void ClearPointSelection() {}
  virtual void ResetSpineField() {}
  virtual void ResetHoldCurveField() {}
  virtual void SetTrimMode(int) {}
  virtual void SetBoundaryRelimitation(int) {}
  virtual void SetTrimSupportSensitivity(unsigned sensitivity);
  virtual void SetBoundaryComboSensitivity(unsigned) {}
  virtual void SetRadiusSensitivity(unsigned) {}
  virtual void SetRadiusLabel(int&) {}
  virtual void ActivateSpineField() {}
  virtual void ActivateHoldCurveField() {}
  virtual void OnTrimRibbonCheck(QARCommand*, QARNotification*, void*) {}
  virtual bool GetTrimRibbon() { return false; }
  virtual void SetTrimRibbonSensitivity(unsigned) {}
  virtual void OnCreateBlendByEdges(QARCommand*, QARNotification*, void*) {}
  virtual void ModifySetbackParm(const QARBaseUnknown_var&) {}
  virtual double GetSetbackValue() { return 0.0; }
  virtual void SetBlend(const QARISpecObject_var&) {}
  virtual void UnsetBlend() {}
  virtual void ClearBlendSelection() {}
  virtual void ResetBlendSelection() {}
  virtual void OnBlendList(QARCommand*, QARNotification*, void*) {}
  virtual void UnsetSpine() {}
  virtual void SetFilletTypeSensitivity(unsigned) {}
  virtual void OnRemoveField(QARCommand*, QARNotification*, void*) {}
  virtual void SetRemoveField() {}
  virtual void ResetRemoveField() {}
  virtual void ActivateRemoveField() {}
  virtual void ClearRemoveSelection() {}
  virtual void OnHoldCurveField(QARCommand*, QARNotification*, void*) {}
  virtual void SetSpineField(const QARISpecObject_var&) {}
  virtual void SetHoldCurveField(const QARISpecObject_var&) {}
  virtual void OnNearPointField(QARCommand*, QARNotification*, void*) {}
  virtual void ActivateNearPointField() {}
  virtual void SetNearPointField(const QARISpecObject_var&) {}
  virtual void ResetNearPointField() {}
  virtual void ClearNearPointSelection() {}
  virtual void ActivateObjectField() {}
  virtual void OnReferenceField(QARCommand* sender, QARNotification* notification, void* data) = 0;
  virtual void OnBoundaryCombo(QARCommand* sender, QARNotification* notification, void* data) = 0;
  virtual int GetCurrentBoundaryRelimitation() = 0;
  virtual void ActivateReferenceField() = 0;
  virtual void ClearReferenceSelection() = 0;
  virtual void SetSupportElement(const QARISpecObject_var& support) = 0;
  virtual void OnTrimCheck(QARCommand* sender, QARNotification* notification, void* data) = 0;
  virtual int GetCurrentTrimMode() = 0;
  virtual void OnSpineField(QARCommand*, QARNotification*, void*) {}
  virtual void SetSpine(const QARISpecObject_var&) {}
  virtual void ClearSpineFieldSelection() {}
  virtual void OnCircleFilletCheck(QARCommand*, QARNotification*, void*) {}
  virtual int GetCircleFilletMode() { return 1; }
  virtual void OnLimitingField(QARCommand* sender, QARNotification* notification, void* data) = 0;
  virtual void ClearLimitingSelection() = 0;
  virtual void RemoveLimitingElement(const QARISpecObject_var& element, int index) = 0;
  virtual void AddLimitingElement(const QARISpecObject_var& element) = 0;
  virtual void ActivateLimitingField() = 0;
  virtual void RefreshLimitingList();
  virtual void ClearHoldCurveSelection() {}
  virtual void ClearSpineSelection() {}
  virtual void ClearObjectSelection() {}
  virtual void ClearLimitingList();
  virtual void SetSelectedFeaturesFrameVisibility(int) {}
  virtual void SetSharpEdgeRemovalSensitivity(unsigned) {}
  virtual unsigned GetSharpEdgeRemovalSensitivity() { return QARDlgEnable; }
  virtual void SetSharpEdgeRemovalState(int, int) {}
  virtual void UpdateComboCurrentPropagation(int) {}
  virtual void UpdatePanel();
  virtual void SetComboCurrentPropagation(int&) {}
  virtual void SetPropagComboSensitivity(bool&) {}
  virtual void SetPartingField(const QARISpecObject_var&) {}
  virtual void RemoveFaceToFilletField(int) {}
  virtual void SetKeepEdgeSensitivity(unsigned) {}
  virtual bool GetConicMode() { return false; }
  virtual void RefreshConicalMode() {}
  virtual QARIQvoParm_var GetRadiusParameter() { return nullptr; }
  virtual void OnEditBlend(QARCommand*, QARNotification*, void*) {}
  virtual void OnRemoveBlend(QARCommand*, QARNotification*, void*) {}
  virtual void OnReframeOnBlend(QARCommand*, QARNotification*, void*) {}
  virtual void OnCreateBlendByVertex(QARCommand*, QARNotification*, void*) {}
  virtual void UpdateBlendList() {}
  virtual void SetEditValuesSensitivity() {}
  virtual void ReadMorePreference();
  virtual void WriteMorePreference();
  virtual int GetChordalRadiusType(int&) { return 0; }
  virtual void SetChordalRadiusType(int&) {}
  virtual void SetButtonVariationType(int&) {}
  virtual void GetButtonVariationType(int&) {}
  virtual int GetSetbackMode(int&) { return 0; }
  virtual void SetSetbackMode(int&) {}
  virtual void UpdatePanelDisplay(int&) {}
  virtual void OnTracksCheck(QARCommand*, QARNotification*, void*) {}
  virtual void SetTracksState(int, int) {}
  virtual void GetTracks(bool&) {}
  virtual void OnG1Check(QARCommand*, QARNotification*, void*) {}
  virtual void SetG1State(int, int) {}
  virtual void GetG1Ribbon(bool&) {}

 protected:
  // The context code of a panel's context string ("PART" 0, "SHAPE" 1, "Volume" 4, "Functional"
  // 5, 0 for any other) and whether the string builds the More part (one of those four).
  static int ContextCodeOf(const QARString& context);
  static int HasMoreFor(const QARString& context);
  QARUnicodeString Text(const char* key, const char* otherwise) const;
  // The shape-design, volume and functional contexts, which have the reference and boundary
  // controls; those act in each of them, so that no shown choice is silently dropped.
  bool HasReferenceControls() const { return IsInShapeContext() || IsInVolumeContext() || IsInFunctionalContext(); }
  // In parent: the reference label and selector, the boundary combo with its four lines (and the
  // fitted one when withFitted is set) and its label, and outside the functional context the Trim
  // check; their callbacks.
  void BuildReferenceControls(QARDlgFrame* parent, bool withFitted = false);
  // The fillet's relimitation mode and trim mode shown in the combo and the check.
  void ShowRelimitationAndTrim();
  // A volume keeps its supports and its boundaries as they are: the Trim check (unless the
  // switch allows an untrimmed volume) and the boundary combo are locked.
  void LockVolumeTrimAndBoundaries();
  // The contextual items offered by field, in order, under category.
  static void OfferCommands(QARZVNUISelector* field, std::initializer_list<const char*> commands,
                            const char* category = "");
  // The 3D-label text of each existing field: the message of its key in catalog.
  static void Name3DLabels(const char* catalog,
                           std::initializer_list<std::pair<QARZVNUISelector*, const char*>> labels);
  // The combo line of a relimitation mode (below 1 or without a line: unchanged).
  void SelectBoundaryLine(int mode);
  // The mode of the selected line (0 without one); the notification of the selected line.
  int SelectedBoundaryMode() const;
  void SendBoundaryChoice();
  // The faces list shows the faces given, each when it exists.
  void ShowFaces(const QARISpecObject_var& first, const QARISpecObject_var& second);
  // The fields' common operations, for the panels whose fields they are.
  void ShowSupport(const QARISpecObject_var& support);
  int TrimModeShown() const;
  void AddLimiting(const QARISpecObject_var& element);
  void RemoveLimiting(const QARISpecObject_var& element);
  static void MakeCurrent(QARZVNUISelector* field);
  static void ClearSelection(QARZVNUISelector* field);
  // The entries a list panel asks to remove (none for another notification), and the entry to
  // replace: the one line chosen in the list's panel, null with none or several.
  static QARListValQARISpecObject_var RemovedBy(QARNotification* notification);
  static QARISpecObject_var OnlySelected(const QARZVNUISelectorMulti* list);
  // The fillet definition command that fathers the panel, null under another father.
  QARPrtModifyBaseFilletCommand* FatherDefinition() const;

  // The list edits the face-face and tritangent panels share: the faces removed or to replace go
  // to the current definition command when it is of faceCommandClass (a removal it took tells it
  // that the objects changed when notifyObjects is set); the limiting elements removed go to the
  // definition command that fathers the panel, as those to replace or no longer to replace do
  // where a panel subscribes them.
  void SubscribeFaceListEdits(const char* faceCommandClass, bool notifyObjects);
  void OnFacesRemoved(QARCommand* sender, QARNotification* notification, void* data);
  void OnFaceReplaced(QARCommand* sender, QARNotification* notification, void* data);
  void OnLimitingRemove(QARCommand* sender, QARNotification* notification, void* data);
  void OnLimitingReplace(QARCommand* sender, QARNotification* notification, void* data);
  void OnLimitingClose(QARCommand* sender, QARNotification* notification, void* data);

  // The controls the panels have in common, made by the concrete panel's Build (null until then
  // and when the panel has none); the dialog tree owns them.
  QARZVNUISelectorMulti* facesList_ = nullptr;
  QARDlgLabel* objectLabel_ = nullptr;
  QARDlgLabel* boundaryLabel_ = nullptr;
  QARDlgLabel* referenceLabel_ = nullptr;
  QARDlgCombo* boundaryCombo_ = nullptr;
  QARZVNUISelector* referenceSelector_ = nullptr;
  QARZVNUISelectorMulti* objectsList_ = nullptr;
  QARISpecObject_var fillet_;
  QARDlgCheckButton* trimCheck_ = nullptr;
  QARDlgCheckButton* conicCheck_ = nullptr;
  QARDlgFrame* limitingFrame_ = nullptr;
  QARDlgFrame* moreFrame_ = nullptr;
  QARQvoParamFrame* conicEditor_ = nullptr;
  QARZVNUISelectorMulti* limitingList_ = nullptr;
  QARDlgLabel* limitingLabel_ = nullptr;

 private:
  QARPrtModifyBaseFilletCommand* CurrentFaceCommand() const;

  const char* faceCommandClass_ = nullptr;
  bool notifyRemovedFaces_ = false;
};
