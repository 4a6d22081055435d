// QARPrtDraftCreateCom: the base of the draft creation commands. It creates the draft at once
// (through the part's factory), gives it the stored defaults, journals the creation and runs the
// draft definition command, embedded, in "ModificationState"; a cancel there undoes the creation.
#pragma once

#include "framework/commands/QARPrtCreateCom.h"

class QARPrtDraftModifyCom;

class QARPrtDraftCreateCom : public QARPrtCreateCom {
  QAR_DECLARE_CLASS(QARPrtDraftCreateCom)
 public:
  // context "Volume", "Functional" or "SHAPE" (in that order), else the part context; null is
  // the part context too.
  explicit QARPrtDraftCreateCom(const char* context);
  ~QARPrtDraftCreateCom() override;

  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Desactivate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;

  bool CreateDraftAction(void* data);
  bool DetachDraftAction(void* data);
  bool IsDefinitionCancelled(void* data);

  QARPrtDraftModifyCom* GetDefinitionCommand() const { return definition_; }

 protected:
  // The embedded definition command, taken over.
  void AdoptDefinition(QARPrtDraftModifyCom* definition) { definition_ = definition; }
  // The embedded definition command of a draft of draftType, with the widget panel when the host
  // asks for it, else the classic one. Its context: "Volume" 4, "Functional" 5, "SHAPE" 1 only
  // where shapeContext says so, anything else 0.
  void AdoptDefinitionFor(int draftType, bool shapeContext);

 private:
  // The draft of a new functional draft of the functional body the user works in; null outside one.
  QARISpecObject_var CreateFunctionalDraft();

  QARPrtDraftModifyCom* definition_ = nullptr;
  // The context string the command was made with; the definition command gets it too.
  QARString context_;
  bool hasContext_ = false;
};
