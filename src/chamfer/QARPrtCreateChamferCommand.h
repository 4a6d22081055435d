// QARPrtCreateChamferCommand: the chamfer's creation launcher. It makes a chamfer at once through
// the part's factory (in the functional context, the functional body's), gives it the mode and values the last
// validated chamfer kept, journals the creation and runs the chamfer definition command on it; a cancel there undoes
// the creation.
#pragma once

#include "framework/commands/QARPrtCreateCom.h"

class QARPrtModifyChamferCommand;

class QARPrtCreateChamferCommand : public QARPrtCreateCom {
  QAR_DECLARE_CLASS(QARPrtCreateChamferCommand)
 public:
  // argument "Functional" or "SHAPE" (the last test wins), else the part context.
  explicit QARPrtCreateChamferCommand(const char* argument);
  ~QARPrtCreateChamferCommand() override;
  QARPrtCreateChamferCommand(const QARPrtCreateChamferCommand&) = delete;
  QARPrtCreateChamferCommand& operator=(const QARPrtCreateChamferCommand&) = delete;

  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;

  bool ActCreateChamfer(void* data);
  bool CondCancel(void* data);

  QARPrtModifyChamferCommand* GetDefinitionCommand() const { return definition_; }

 private:
  // Gives a new chamfer the mode and the values kept for that mode.
  static void ApplyKeptValues(const QARISpecObject_var& chamfer);
  // The chamfer made by the functional body the user works in (none outside one), handed to the
  // definition command.
  void CreateChamferInFunctionalContext();

  QARPrtModifyChamferCommand* definition_ = nullptr;
  QARISpecObject_var chamfer_;
};
