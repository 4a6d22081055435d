// QARPrtCreateThreadCom: the creation command of threads and taps. It makes an empty thread in the
// current part at once, journals its creation and runs the thread definition command embedded on
// it in "ModifState"; a cancel there undoes the creation, and a creation that gives nothing
// cancels.
#pragma once

#include "framework/commands/QARPrtCreateCom.h"
#include "qar/features/spec.h"

class QARPrtModifyThreadCom;

class QARPrtCreateThreadCom : public QARPrtCreateCom {
  QAR_DECLARE_CLASS(QARPrtCreateThreadCom)
 public:
  QARPrtCreateThreadCom();
  // For other libraries: the context "ThreadSheetMetal" makes a thread of the sheet-metal context
  // (creation mode 2); a definition command given is run in place of a new one.
  QARPrtCreateThreadCom(const QARString* context, QARPrtModifyThreadCom* definition);
  ~QARPrtCreateThreadCom() override;
  QARPrtCreateThreadCom(const QARPrtCreateThreadCom&) = delete;
  QARPrtCreateThreadCom& operator=(const QARPrtCreateThreadCom&) = delete;

  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  QARPrtModifyThreadCom* GetDefinitionCommand() const { return definition_; }

 protected:
  virtual QARISpecObject_var CreateThread();

 private:
  bool CondCancel(void*);

  int creationMode_ = 0;
  QARISpecObject_var thread_;
  QARPrtModifyThreadCom* definition_ = nullptr;
};
