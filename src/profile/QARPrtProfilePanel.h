// QARPrtProfilePanel: the classic panel of the profile definition command. It shows the choice
// between whole geometries and sub-elements, the profile's elements in a two-column list, and the
// add, remove and edit-sketch buttons; it rebuilds its list whenever the profile changes.
#pragma once

#include "framework/panels/QARPrtDialog.h"
#include "qar/sketch.h"

class QARDlgMultiList;
class QARPrtModifyProfileCom;

class QARPrtProfilePanel : public QARPrtDialog {
 public:
  QARPrtProfilePanel(const QARString& name, QARPrtModifyProfileCom* father, QARDlgStyle style);
  ~QARPrtProfilePanel() override;

  // Kept for Initialize; the command hands it over first.
  void SetProfile(const QARIPrtProfile_var& profile) { profile_ = profile; }
  // Builds and fills the panel and shows it.
  virtual void Initialize();
  // 1 follows the profile's changes (RefreshList), 0 stops.
  virtual void ManageProfileCallback(int on);
  // Checks the sub-element button when mode is not 0, the whole-geometry one otherwise, silently.
  virtual void SetModeButtons(int mode);
  virtual int IsSubElementChecked();
  virtual void RefreshList();
  // Writes (a sub-element) or appends (a whole geometry) the line of element line, from 1.
  virtual void FillLine(int line);
  // A profile that had no element when the panel was filled forgets its sketch.
  void SetSketchNULL();

  QARString GetResourceFilename(int index) const override;

  // The controls, for the host's user actions.
  QARDlgRadioButton* GetWholeGeometryButton() const { return radSelFull_; }
  QARDlgRadioButton* GetSubElementButton() const { return radSelSub_; }
  QARDlgMultiList* GetList() const { return ctrList_; }
  QARDlgPushButton* GetAddButton() const { return pshAdd_; }
  QARDlgPushButton* GetRemoveButton() const { return pshRem_; }
  QARDlgPushButton* GetEditButton() const { return pshEdit_; }

 private:
  virtual void Build();
  void PushAdd(QARCommand*, QARNotification*, void*);
  void PushRemove(QARCommand*, QARNotification*, void*);
  void PushEdit(QARCommand*, QARNotification*, void*);
  void SelectWholeGeometry(QARCommand*, QARNotification*, void*);
  void SelectSubElements(QARCommand*, QARNotification*, void*);
  void SelectLine(QARCommand*, QARNotification*, void*);
  // The text of key, or otherwise when the catalogs lack it.
  QARUnicodeString Text(const char* key, const QARUnicodeString& otherwise) const;

  QARPrtModifyProfileCom* father_;
  QARIPrtProfile_var profile_;
  QARDlgFrame* mainFrame_ = nullptr;
  QARDlgFrame* fraSel_ = nullptr;
  QARDlgFrame* fraCtr_ = nullptr;
  QARDlgFrame* fraList_ = nullptr;
  QARDlgFrame* fraAct_ = nullptr;
  QARDlgRadioButton* radSelFull_ = nullptr;
  QARDlgRadioButton* radSelSub_ = nullptr;
  QARDlgMultiList* ctrList_ = nullptr;
  QARDlgPushButton* pshAdd_ = nullptr;
  QARDlgPushButton* pshRem_ = nullptr;
  QARDlgPushButton* pshEdit_ = nullptr;
  unsigned profileCallback_ = 0;
  int initialCount_ = 0;
};
