// QARPrtCreatePadCom: the pad creation command. It runs the pad's definition command, embedded, and waits for
// a sketch or a planar element before it creates the pad.
#pragma once

#include "prism/QARPrtCreatePrismCom.h"

class QARPrtCreatePadCom : public QARPrtCreatePrismCom {
  QAR_DECLARE_CLASS(QARPrtCreatePadCom)
 public:
  // name "PrismInStackedContext": started over the stacked context.
  QARPrtCreatePadCom(QARString* name, QARCommandMode mode);
  explicit QARPrtCreatePadCom(QARCommandMode mode = QARCommandModeExclusive, QARPathElement* activeObjectPath = nullptr,
                              QARPathElement* workingPath = nullptr);
  ~QARPrtCreatePadCom() override = default;

  const char* GetResourceFilename(int level) const override;
  QARISpecObject_var CreatePrism(QARISpecObject_var& part, QARISpecObject_var& profile) override;
};
