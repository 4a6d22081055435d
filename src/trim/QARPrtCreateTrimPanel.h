// QARPrtCreateTrimPanel: the classic panel of trims and remove lumps. It shows the two operands
// (one in a remove lump) and the faces to remove and to keep, reports the user's clicks in its
// fields to its father command as notifications, and hands removals and replacements in the face
// lists to the trim definition command. The trim creation command shows it too, before the trim
// exists, to pick the operands.
#pragma once

#include "framework/panels/QARPrtDialog.h"
#include "qar/features/spec.h"

class QARDialog;
class QARDlgLabel;
class QARZVNUISelector;
class QARZVNUISelectorMulti;

class QARPrtCreateTrimPanel : public QARPrtDialog {
  QAR_DECLARE_CLASS(QARPrtCreateTrimPanel)
 public:
  // "TrimPanelVolume" is the volume trim's panel (context 4); creationFlag 1 for a creation.
  QARPrtCreateTrimPanel(const QARString& name, int creationFlag, int style);
  ~QARPrtCreateTrimPanel() override;
  QARPrtCreateTrimPanel(const QARPrtCreateTrimPanel&) = delete;
  QARPrtCreateTrimPanel& operator=(const QARPrtCreateTrimPanel&) = delete;

  QARString GetResourceFilename(int index) const override;

  void SetFeature(const QARISpecObject_var& feature) { feature_ = feature; }
  // context -1 builds the part context's panel at once; 4 the volume one; with a feature, the
  // feature's own (a volume trim is context 4).
  void Initialize(int context);
  void Build();

  // Context 4 only: the element shown in the field, or the field selected for a null element when
  // select is set.
  void SetFirstElement(const QARISpecObject_var& element, int select);
  void SetSecondElement(const QARISpecObject_var& element, int select);
  void ShowSecondElement(const QARISpecObject_var& element);
  void FillRemoveList();
  void FillKeepList();
  // 1 when a line was removed.
  int RemoveFromRemoveList(const QARISpecObject_var& face);
  int RemoveFromKeepList(const QARISpecObject_var& face);
  void ClearRemoveSelection();
  void ClearKeepSelection();
  void ClearAllSelections();
  // After an operand changed: the faces the feature found no longer valid leave the face fields
  // (removed and kept receive them), with a warning when a line went.
  void CheckPanelFaceLists(QARListValQARISpecObject_var& removed, QARListValQARISpecObject_var& kept);

  QARZVNUISelector* GetFirstField() const { return first_; }
  QARZVNUISelector* GetSecondField() const { return second_; }
  QARZVNUISelectorMulti* GetRemoveField() const { return remove_; }
  QARZVNUISelectorMulti* GetKeepField() const { return keep_; }
  bool IsBuilt() const { return first_ != nullptr; }

 private:
  QARUnicodeString Text(const char* key, const char* otherwise) const;
  void Fill(QARZVNUISelectorMulti* field, bool remove);
  int RemoveFrom(QARZVNUISelectorMulti* field, const QARISpecObject_var& face);
  void BuildFirstField();
  void BuildSecondField();
  void BuildFaceFields();
  void SetOperandLongHelp(QARDialog* field, QARDialog* label, const QARUnicodeString& title) const;
  void Layout();
  void Subscribe();
  void SendNotificationFor(QARNotification* notification, QARZVNUISelector* a, QARZVNUISelector* b, QARZVNUISelector* c,
                           bool clearFirst);

  void SendSelectElement(QARCommand* sender, QARNotification* notification, void* data);
  void SendSelectElementEdit(QARCommand* sender, QARNotification* notification, void* data);
  void SendSelectSecondElement(QARCommand* sender, QARNotification* notification, void* data);
  void SendSelectSecondElementEdit(QARCommand* sender, QARNotification* notification, void* data);
  void SendReference1(QARCommand* sender, QARNotification* notification, void* data);
  void SendReference2(QARCommand* sender, QARNotification* notification, void* data);
  void SendSwapOperand(QARCommand* sender, QARNotification* notification, void* data);
  void RemoveFacesRemoved(QARCommand* sender, QARNotification* notification, void* data);
  void KeepFacesRemoved(QARCommand* sender, QARNotification* notification, void* data);
  void RemoveFaceReplaced(QARCommand* sender, QARNotification* notification, void* data);
  void KeepFaceReplaced(QARCommand* sender, QARNotification* notification, void* data);
  void RemoveListClosed(QARCommand* sender, QARNotification* notification, void* data);
  void KeepListClosed(QARCommand* sender, QARNotification* notification, void* data);

  QARDialog* parent_ = nullptr;
  QARZVNUISelector* first_ = nullptr;        // "SelectBody1"
  QARZVNUISelector* second_ = nullptr;       // "SelectBody2"
  QARZVNUISelectorMulti* remove_ = nullptr;  // "SelectFaceRemove"
  QARZVNUISelectorMulti* keep_ = nullptr;    // "SelectFaceKeep"
  QARDlgLabel* firstLabel_ = nullptr;
  QARDlgLabel* secondLabel_ = nullptr;
  QARDlgLabel* removeLabel_ = nullptr;
  QARDlgLabel* keepLabel_ = nullptr;
  QARISpecObject_var feature_;
  int creationFlag_ = 0;
};
