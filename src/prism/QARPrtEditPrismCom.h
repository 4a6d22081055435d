// QARPrtEditPrismCom: the edit command of an existing pad or pocket. It runs the prism's definition
// command in its one state and undoes the edition when that command was cancelled; the subclasses
// build the definition command of their kind and name their resource file.
#pragma once

#include "framework/commands/QARPrtEditCom.h"

class QARPrtModifyPrismCom;

class QARPrtEditPrismCom : public QARPrtEditCom {
  QAR_DECLARE_CLASS(QARPrtEditPrismCom)
 public:
  // Takes over the caller's reference on definition.
  QARPrtEditPrismCom(QARISpecObject_var feature, QARPrtModifyPrismCom* definition);
  ~QARPrtEditPrismCom() override;
  QARPrtEditPrismCom(const QARPrtEditPrismCom&) = delete;
  QARPrtEditPrismCom& operator=(const QARPrtEditPrismCom&) = delete;

  // The definition command's first four style masks; an edition always offers the thin option.
  virtual void SetStyle(unsigned long profileMask, unsigned long item2Mask, unsigned long firstLimitMask,
                        unsigned long secondLimitMask);
  // The command's resource files along its class chain; past the classes' names the host has none.
  const char* GetResourceFilename(int level) const override;

  QARPrtModifyPrismCom* GetDefinitionCommand() const { return definition_; }

 private:
  QARPrtModifyPrismCom* definition_;  // the base owns it
};
