// QARPrtCreateTriFilletPanel: the classic panel of the tritangent fillet definition command. It
// shows the two faces to fillet, the face to remove and, in the More part, the limiting elements;
// in the shape-design, volume and functional contexts also the reference element and the boundary
// relimitation, and in the first two the trim option. The user's actions go to the command as
// notifications; the panel writes no feature.
#pragma once

#include "fillet/panels/QARPrtCreateFilletPanel.h"

class QARPrtCreateTriFilletPanel : public QARPrtCreateFilletPanel {
  QAR_DECLARE_CLASS(QARPrtCreateTriFilletPanel)
 public:
  // context: "PART", "SHAPE", "Volume" or "Functional"; any other string builds no More part.
  QARPrtCreateTriFilletPanel(const QARString& name, const QARString& context);
  ~QARPrtCreateTriFilletPanel() override;

  QARString GetResourceFilename(int index) const override;
  void Build() override;
  void OnObjectField(QARCommand* sender, QARNotification* notification, void* data) override;
  void SetFaceToFilletField(const QARString& name) override;
  void SetFillet(const QARISpecObject_var& fillet) override;
  void OnRemoveField(QARCommand* sender, QARNotification* notification, void* data) override;
  void SetRemoveField() override;
  void ResetRemoveField() override;
  void ActivateRemoveField() override;
  void ClearRemoveSelection() override;
  void ActivateObjectField() override;
  void OnReferenceField(QARCommand* sender, QARNotification* notification, void* data) override;
  void OnBoundaryCombo(QARCommand* sender, QARNotification* notification, void* data) override;
  int GetCurrentBoundaryRelimitation() override;
  void ActivateReferenceField() override;
  void ClearReferenceSelection() override;
  void SetSupportElement(const QARISpecObject_var& support) override;
  void OnTrimCheck(QARCommand* sender, QARNotification* notification, void* data) override;
  int GetCurrentTrimMode() override;
  void OnLimitingField(QARCommand* sender, QARNotification* notification, void* data) override;
  void ClearLimitingSelection() override;
  void RemoveLimitingElement(const QARISpecObject_var& element, int index) override;
  void AddLimitingElement(const QARISpecObject_var& element) override;
  void ActivateLimitingField() override;
  void ClearObjectSelection() override;
  void RemoveFaceToFilletField(int which) override;

  QARZVNUISelector* GetRemoveSelector() const { return removeSelector_; }

 private:
  QARDlgFrame* mainFrame_ = nullptr;  // controls: owned by the dialog tree
  QARZVNUISelector* removeSelector_ = nullptr;
  QARDlgLabel* removeLabel_ = nullptr;
};
