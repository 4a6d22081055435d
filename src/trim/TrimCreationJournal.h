// The journal entries of a trim's creation, which the trim and remove-lump creation commands open
// before the factory makes the trim and complete with the trim made: "put_InWorkObject" and
// "AddNewTrim" on a body, or "AddNewVolumeTrim" on two volumes. Nothing without a journal, and
// nothing of a creation refused: the entries are written together once the trim is made.
#pragma once

#include "qar/features/spec.h"
#include "qar/journal.h"

class TrimCreationJournal {
 public:
  // The in-work body entry, then "AddNewTrim" with body, both left open.
  void OpenOnBody(const QARISpecObject_var& part, const QARISpecObject_var& inWork, const QARISpecObject_var& body);
  // "AddNewVolumeTrim" with the two volumes' references, left open.
  void OpenOnVolumes(const QARISpecObject_var& part, const QARISpecObject_var& support,
                     const QARISpecObject_var& cutting);
  // The open entry completed with the trim made (at the position of its returned value) and
  // inserted; nothing when none is open.
  void Close(const QARISpecObject_var& trim);
  // The open entry dropped unwritten (the creation was refused).
  void Drop() {
    inWork_ = nullptr;
    open_ = nullptr;
  }
  bool IsOpen() const { return static_cast<bool>(open_); }

 private:
  QARICallTrac2_var inWork_;
  QARICallTrac2_var open_;
  int returnPosition_ = 0;
};
