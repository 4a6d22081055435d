// QARPrtCreateFaceFilletPanel: the classic panel of the face-face fillet definition command. It
// shows the radius, the two faces, the conic option and, in the More part, the limiting elements,
// the edges to keep and the hold curve with its spine (with a switch, also a near point); in the
// shape-design, volume and functional contexts the reference element and the boundary
// relimitation, and in the first two the trim option. Only the Conic check writes the fillet; the
// other actions go to the command as notifications.
#pragma once

#include <initializer_list>

#include "fillet/panels/QARPrtCreateFilletPanel.h"

class QARDlgSeparator;
class QARIPrtFaceFillet;

class QARPrtCreateFaceFilletPanel : public QARPrtCreateFilletPanel {
  QAR_DECLARE_CLASS(QARPrtCreateFaceFilletPanel)
 public:
  // context: "PART", "SHAPE", "Volume" or "Functional"; any other string builds no More part.
  QARPrtCreateFaceFilletPanel(const QARString& name, const QARString& context);
  ~QARPrtCreateFaceFilletPanel() override;

  QARString GetResourceFilename(int index) const override;
  void Build() override;
  void SendRadiusNotification() override;
  void OnObjectField(QARCommand* sender, QARNotification* notification, void* data) override;
  void SetFaceToFilletField(const QARString& name) override;
  void SetFillet(const QARISpecObject_var& fillet) override;
  void OnKeepEdgeField(QARCommand* sender, QARNotification* notification, void* data) override;
  void SetKeepEdgeList() override;
  void ClearKeepEdgeList() override;
  void RemoveElementFromKeepEdgeList(const QARISpecObject_var& element) override;
  void ClearKeepEdgeSelection() override;
  void ResetSpineField() override;
  void ResetHoldCurveField() override;
  void SetTrimMode(int mode) override;
  void SetBoundaryRelimitation(int mode) override;
  void SetBoundaryComboSensitivity(unsigned sensitivity) override;
  void SetRadiusSensitivity(unsigned sensitivity) override;
  void ActivateSpineField() override;
  void ActivateHoldCurveField() override;
  void OnHoldCurveField(QARCommand* sender, QARNotification* notification, void* data) override;
  void SetSpineField(const QARISpecObject_var& spine) override;
  void SetHoldCurveField(const QARISpecObject_var& curve) override;
  void OnNearPointField(QARCommand* sender, QARNotification* notification, void* data) override;
  void ActivateNearPointField() override;
  void SetNearPointField(const QARISpecObject_var& point) override;
  void ResetNearPointField() override;
  void ClearNearPointSelection() override;
  void ActivateObjectField() override;
  void OnReferenceField(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnBoundaryCombo(QARCommand* sender, QARNotification* notification, void* data) override;
  int GetCurrentBoundaryRelimitation() override;
  void ActivateReferenceField() override;
  void ClearReferenceSelection() override;
  void SetSupportElement(const QARISpecObject_var& support) override;
  void OnTrimCheck(QARCommand* sender, QARNotification* notification, void* data) override;
  int GetCurrentTrimMode() override;
  void OnSpineField(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnLimitingField(QARCommand* sender, QARNotification* notification, void* data) override;
  void ClearLimitingSelection() override;
  void RemoveLimitingElement(const QARISpecObject_var& element, int index) override;
  void AddLimitingElement(const QARISpecObject_var& element) override;
  void ActivateLimitingField() override;
  void ClearHoldCurveSelection() override;
  void ClearSpineSelection() override;
  void ClearObjectSelection() override;
  void RemoveFaceToFilletField(int which) override;
  bool GetConicMode() override;
  // The conic option excludes the hold curve, the spine and the edges to keep.
  void RefreshConicalMode() override;
  // Writes the Conic check into the fillet and tells the command.
  virtual void OnConicCheck(QARCommand* sender, QARNotification* notification, void* data);

 private:
  // The steps of Build: the main controls, their rows, the More frames, the fields' callbacks and
  // the fillet's state shown.
  void BuildMainControls(QARIPrtFaceFillet* prt);
  void LayOutMainRows();
  void BuildMoreFrames();
  void SubscribeFields();
  // A face-face definition command fathering the panel takes the edits of the edges to keep.
  QARPrtModifyBaseFilletCommand* FaceFather() const;
  void OnKeepEdgesRemoved(QARCommand* sender, QARNotification* notification, void* data);
  void OnKeepEdgeReplaced(QARCommand* sender, QARNotification* notification, void* data);
  void OnKeepEdgeListClosed(QARCommand* sender, QARNotification* notification, void* data);
  void ShowFilletState(QARIPrtFaceFillet* prt);
  // field becomes the current field, the others' selections are cleared.
  void Focus(QARZVNUISelector* field, std::initializer_list<QARZVNUISelector*> cleared);
  void EnableKeepEdges(bool on);

  QARDlgFrame* mainFrame_ = nullptr;  // controls: owned by the dialog tree
  QARDlgLabel* radiusLabel_ = nullptr;
  QARQvoParamFrame* radiusEditor_ = nullptr;
  QARDlgFrame* optionsFrame_ = nullptr;
  QARDlgSeparator* optionsSeparator_ = nullptr;
  QARDlgSeparator* secondSeparator_ = nullptr;
  QARDlgLabel* optionsTitle_ = nullptr;
  QARDlgLabel* spacer_ = nullptr;
  QARDlgLabel* nearPointLabel_ = nullptr;
  QARZVNUISelector* nearPoint_ = nullptr;
  QARDlgFrame* holdFrame_ = nullptr;
  QARDlgLabel* holdLabel_ = nullptr;
  QARZVNUISelector* hold_ = nullptr;
  QARDlgLabel* spineLabel_ = nullptr;
  QARZVNUISelector* spine_ = nullptr;
  QARDlgFrame* keepFrame_ = nullptr;
  QARDlgLabel* keepLabel_ = nullptr;
  QARZVNUISelectorMulti* keepList_ = nullptr;
};
