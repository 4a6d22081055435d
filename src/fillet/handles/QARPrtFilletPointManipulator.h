// QARPrtFilletPointManipulator: the base of the clickable handles on fillet points (limiting,
// setback and variation points). It gives their look, keeps the fillet, a mode (1: a click deletes
// the point) and the element its owner put in the highlighted set for it, which it takes out again.
#pragma once

#include "qar/features/fillet.h"
#include "qar/manipulators.h"

class QARPathElement;

class QARPrtFilletPointManipulator : public QARAuiActivator {
 public:
  QARPrtFilletPointManipulator();
  ~QARPrtFilletPointManipulator() override;
  QARPrtFilletPointManipulator(const QARPrtFilletPointManipulator&) = delete;
  QARPrtFilletPointManipulator& operator=(const QARPrtFilletPointManipulator&) = delete;

  // The base has no click action.
  void ActivateCB(QARCommand*, QARNotification*, void*) override {}

  virtual void SetFillet(QARIFillet_var fillet) { fillet_ = fillet; }
  // Keeps element (one reference) in place of the one kept so far; null changes nothing.
  virtual void SetHighlightedElement(QARPathElement* element);
  virtual void Refresh() { RefreshRep(); }
  virtual void SetMode(int mode) { mode_ = mode; }

  // Takes the kept element out of the current editor's highlighted set, releases and forgets it.
  void RemoveFromHSO();
  // The kept element, no reference added (null when none).
  QARPathElement* GetHighlightedElement() const { return highlighted_; }
  int GetMode() const { return mode_; }

 protected:
  const QARIFillet_var& GetFillet() const { return fillet_; }

 private:
  QARIFillet_var fillet_;
  int mode_ = 0;
  QARPathElement* highlighted_ = nullptr;  // one reference held
};
