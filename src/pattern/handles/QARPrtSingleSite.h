// QARPrtSingleSite: the handle of one instance of a pattern, at the instance's position. A click
// switches the instance off or on again and tells the command; the two multi-selection handles
// ("Activate", "De-activate") are sites too, which only tell the command to switch every picked
// instance. Its colour follows its state.
#pragma once

#include "qar/manipulators.h"

class QARPrtSingleSite : public QARAuiActivator {
  QAR_DECLARE_CLASS(QARPrtSingleSite)
 public:
  // The father may be null (set later with SetFather).
  explicit QARPrtSingleSite(QARCommand* father = nullptr);
  ~QARPrtSingleSite() override;

  // 0 inactive, 1 active as built, 2 activated, 4 deactivated from 1; -1 for the hidden handle of
  // the item's own position and 5 for a position a stagger leaves out.
  int GetSiteState() const { return state_; }
  void SetSiteState(int state);
  int GetFirstGridIndex() const { return first_; }
  void SetFirstGridIndex(int index) { first_ = index; }
  int GetSecondGridIndex() const { return second_; }
  void SetSecondGridIndex(int index) { second_ = index; }
  // 1: the four-state toggle (1, 4, 1 and 0, 2, 0); 0: the two-state one.
  void SetSiteMode(int mode) { mode_ = mode; }
  int GetSiteMode() const { return mode_; }
  // 0 an instance's handle, 1 the "Activate" handle, -1 the "De-activate" handle.
  int GetMultiKind() const { return multiKind_; }
  void SetMultiKind(int kind) { multiKind_ = kind; }
  bool IsModified() const { return changed_; }
  void ResetModified() { changed_ = false; }
  void UpdateColor();

  void ActivateCB(QARCommand* cmd, QARNotification* notification, void* data) override;
  // The older manner's click: what a click does in the 3D one.
  void PressCB(QARCommand* cmd, QARNotification* notification, void* data) override {
    ActivateCB(cmd, notification, data);
  }
  void EditCB(QARCommand* cmd, QARNotification* notification, void* data) override;

 private:
  // Sends the notification of a multi handle's kind; false for an instance's handle.
  bool SendMultiNotification();
  void AfterChange();

  int state_ = 1;
  int first_ = 0;
  int second_ = 0;
  bool changed_ = false;
  int mode_ = 0;
  int multiKind_ = 0;
};
