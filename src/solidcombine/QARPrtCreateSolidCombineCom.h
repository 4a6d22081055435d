// QARPrtCreateSolidCombineCom: the creation command of solid combines. It makes an empty solid
// combine in the current part at once and runs the definition command embedded on it in
// "ModifyState"; a cancel there undoes the creation, and a creation that gives nothing cancels.
#pragma once

#include "framework/commands/QARPrtCreateCom.h"
#include "qar/features/spec.h"

class QARPrtModifySolidCombineCom;

class QARPrtCreateSolidCombineCom : public QARPrtCreateCom {
  QAR_DECLARE_CLASS(QARPrtCreateSolidCombineCom)
 public:
  QARPrtCreateSolidCombineCom();
  ~QARPrtCreateSolidCombineCom() override;
  QARPrtCreateSolidCombineCom(const QARPrtCreateSolidCombineCom&) = delete;
  QARPrtCreateSolidCombineCom& operator=(const QARPrtCreateSolidCombineCom&) = delete;

  const char* GetResourceFilename(int level) const override;
  void BuildGraph() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  // result: the new solid combine of part with the two profiles given (null: empty), or null.
  virtual void CreateFeature(QARISpecObject_var& result, const QARISpecObject_var& part,
                             const QARISpecObject_var& firstProfile, const QARISpecObject_var& secondProfile);

  QARPrtModifySolidCombineCom* GetDefinitionCommand() const { return definition_; }
  const QARISpecObject_var& GetCreatedFeature() const { return created_; }

 private:
  bool CondCancel(void*);

  QARISpecObject_var created_;
  QARPrtModifySolidCombineCom* definition_ = nullptr;
};
