// QARPrtAutoDraftAuto: the journal of an automatic draft's changes, an extension of every feature
// of late type "AutoDraft", reached through its tie. Each operation writes the call an automation
// script would make: the creation on the part's shape factory, the other entries on the draft.
#pragma once

#include <functional>

#include "interfaces/QARIAutoDraftAuto.h"
#include "qar/journal.h"

class QARPrtAutoDraftAuto : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARPrtAutoDraftAuto)
 public:
  void put_FunctionalFace(const QARISpecObject_var& element) { JournalElement("put_FunctionalFace", element); }
  void put_PartingElement(const QARISpecObject_var& element) { JournalElement("put_PartingElement", element); }
  void put_PullingDirection(const QARISpecObject_var& element) { JournalElement("put_PullingDirection", element); }
  void AddNewAutoDraft();
  void put_Mode();
  void put_Orientation();
  void Validate();
  void WithdrawFunctionalFace(const QARISpecObject_var& element) { JournalElement("WithdrawFunctionalFace", element); }
  void WithdrawPartingElement(const QARISpecObject_var& element) { JournalElement("WithdrawPartingElement", element); }

 private:
  // method on the draft with element's reference (an empty one when element has none).
  void JournalElement(const char* method, const QARISpecObject_var& element);
  // method on the draft with the arguments fill writes.
  void JournalEntry(const char* method, const std::function<void(QARICallTrac2*)>& fill);
};

// The draft's QARIAutoDraftAuto.
class TIEQARIAutoDraftAutoQARPrtAutoDraftAuto : public QARTie<QARIAutoDraftAuto> {
  QAR_DECLARE_CLASS(TIEQARIAutoDraftAutoQARPrtAutoDraftAuto)
 public:
  using QARTie<QARIAutoDraftAuto>::QARTie;
  void put_FunctionalFace(const QARISpecObject_var& element) override { Target()->put_FunctionalFace(element); }
  void put_PartingElement(const QARISpecObject_var& element) override { Target()->put_PartingElement(element); }
  void put_PullingDirection(const QARISpecObject_var& element) override { Target()->put_PullingDirection(element); }
  void AddNewAutoDraft() override { Target()->AddNewAutoDraft(); }
  void put_Mode() override { Target()->put_Mode(); }
  void put_Orientation() override { Target()->put_Orientation(); }
  void Validate() override { Target()->Validate(); }
  void WithdrawFunctionalFace(const QARISpecObject_var& element) override { Target()->WithdrawFunctionalFace(element); }
  void WithdrawPartingElement(const QARISpecObject_var& element) override { Target()->WithdrawPartingElement(element); }

 private:
  QARPrtAutoDraftAuto* Target() const { return Implementation<QARPrtAutoDraftAuto>(); }
};
