// QARPrtAutoDraftAuto: the journal of an automatic draft's changes, an extension of every feature
// of late type "AutoDraft", reached through its tie. Each operation writes the call an automation
// script would make: the creation on the part's shape factory, the other entries on the draft.
#pragma once

#include "interfaces/QARIAutoDraftAuto.h"

class QARPrtAutoDraftAuto : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARPrtAutoDraftAuto)
 public:
  void put_FunctionalFace(const QARISpecObject_var& element) { JournalElement("put_FunctionalFace", element); }
  void put_PartingElement(const QARISpecObject_var& element) { JournalElement("put_PartingElement", element); }
  void put_PullingDirection(const QARISpecObject_var& element) { JournalElement("put_PullingDirection", element); }
  void AddNewAutoDraft();

 private:
  // method on the draft with element's reference (an empty one when element has none).
  void JournalElement(const char* method, const QARISpecObject_var& element);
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

 private:
  QARPrtAutoDraftAuto* Target() const { return Implementation<QARPrtAutoDraftAuto>(); }
};
