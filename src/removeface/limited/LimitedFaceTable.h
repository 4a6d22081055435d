// LimitedFaceTable: what the limited-face sub-command asks of the table that shows a remove-face
// feature's limited faces, one row each, whichever panel holds it: the classic remove-face panel's
// table or the widget's. The sub-command fills the row in work pick by pick, reads which row the
// user chose or removed and which faces lie under a new limiting element, and takes faces out of
// the panel's lists when they become faces to limit.
#pragma once

#include "qar/features/removeface.h"
#include "qar/features/spec.h"

class QARDlgDialog;

class LimitedFaceTable {
 public:
  virtual ~LimitedFaceTable() = default;

  // The user's pick, put into the row in work.
  virtual void SetLimitingFace(const QARISpecObject_var& face) = 0;
  virtual void SetLimitingFaceSupport(const QARISpecObject_var& element) = 0;
  // The selected row (from 1; 0 for none), the row removed last, and whether no row is left.
  virtual int GetSelectedRow() const = 0;
  virtual int GetDeletedRow() const = 0;
  virtual bool IsFacesToLimitTableEmpty() const = 0;
  // The faces to limit of the rows, with the removed row's face put back at position.
  virtual QARListValQARISpecObject_var GetListLimitFaces(int position) const = 0;
  // The one face under the last limiting element, or the faces when there are several.
  virtual QARISpecObject_var GetIntersectingLimitFace() const = 0;
  virtual QARListValQARISpecObject_var GetIntersectingLimitFaceList() const = 0;
  // Takes a face out of the panel's list of faces to remove or to keep.
  virtual void DelElemObjectRemoveList(const QARISpecObject_var& face) = 0;
  virtual void DelElemObjectKeepList(const QARISpecObject_var& face) = 0;
  // Forgets the sub-command, which ends.
  virtual void Detach() = 0;

  // The classic table only (the widget has no such control, or keeps its own focus). Focus to the
  // face-to-limit field (1) or the limiting-element field (2).
  virtual void SetFocusOnLimitSelector(int field) = 0;
  virtual void UpdateLimitedFaceTable(const QARListValQARIPrtLimitedFace_var& limitedFaces) = 0;
  virtual bool IsRowReplacePending() const = 0;
  virtual bool IsLastRowIncomplete() const = 0;
  virtual void ShowPanel() = 0;
  // Hands the sub-command, once it runs, what the table's controls asked for before it did.
  virtual void ReplayPendingAction() = 0;
  // The classic panel whose OK button the sub-command makes sensitive; null for the widget.
  virtual QARDlgDialog* GetClassicPanel() const = 0;
};
