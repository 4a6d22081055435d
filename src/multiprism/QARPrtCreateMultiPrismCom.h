// QARPrtCreateMultiPrismCom: the creation command of multi-pads and multi-pockets. It waits for a
// sketch, tests it as a multi-prism's profile, creates the feature at once through the part's
// factory and runs the definition command, embedded, in "ModifState"; a cancel there undoes the
// creation. The subclasses build the definition command and choose the feature's kind.
#pragma once

#include "framework/commands/QARPrtCreateCom.h"
#include "qar/features/spec.h"

class QARFeatureImportAgent;
class QARPrtModifyMultiPrismCom;

class QARPrtCreateMultiPrismCom : public QARPrtCreateCom {
  QAR_DECLARE_CLASS(QARPrtCreateMultiPrismCom)
 public:
  QARPrtCreateMultiPrismCom();
  ~QARPrtCreateMultiPrismCom() override;
  QARPrtCreateMultiPrismCom(const QARPrtCreateMultiPrismCom&) = delete;
  QARPrtCreateMultiPrismCom& operator=(const QARPrtCreateMultiPrismCom&) = delete;

  void BuildGraph() override;
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  // The new feature of the subclass's kind on sketch, not journaled; null when none is made.
  virtual QARISpecObject_var CreateMultiPrism(QARISpecObject_var& part, QARISpecObject_var& sketch) = 0;

  QARPrtModifyMultiPrismCom* GetDefinitionCommand() const { return definition_; }
  const QARISpecObject_var& GetCreatedFeature() const { return created_; }

 protected:
  // Takes over the definition command the subclass built.
  void AdoptDefinitionCommand(QARPrtModifyMultiPrismCom* definition);
  // The graph that waits for a sketch, then defines the feature made on it (after the in-work
  // object check, which BuildGraph runs).
  void BuildBaseGraph();
  // The feature the part's multi-prism factory makes on sketch (pocket 1: a multi-pocket).
  static QARISpecObject_var CreateFromFactory(QARISpecObject_var& part, QARISpecObject_var& sketch, int pocket);

 private:
  bool CondSketch(void*);
  bool CondCancel(void*);
  bool ActCreate(void*);

  QARPrtModifyMultiPrismCom* definition_ = nullptr;
  QARISpecObject_var created_;
  QARFeatureImportAgent* profileAgent_ = nullptr;
};
