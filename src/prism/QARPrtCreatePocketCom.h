// QARPrtCreatePocketCom: the pocket creation command. It runs the pocket's definition command, embedded, and waits for
// a sketch or a planar element before it creates the pocket.
#pragma once

#include "prism/QARPrtCreatePrismCom.h"

class QARPrtCreatePocketCom : public QARPrtCreatePrismCom {
  QAR_DECLARE_CLASS(QARPrtCreatePocketCom)
 public:
  // name "PrismInStackedContext": started over the stacked context.
  QARPrtCreatePocketCom(QARString* name, QARCommandMode mode);
  explicit QARPrtCreatePocketCom(QARCommandMode mode = QARCommandModeExclusive,
                                 QARPathElement* activeObjectPath = nullptr, QARPathElement* workingPath = nullptr);
  ~QARPrtCreatePocketCom() override = default;

  const char* GetResourceFilename(int level) const override;
  QARISpecObject_var CreatePrism(QARISpecObject_var& part, QARISpecObject_var& profile) override;
};
