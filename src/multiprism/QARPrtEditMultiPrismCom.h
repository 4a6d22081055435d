// QARPrtEditMultiPrismCom: the edit command of an existing multi-pad or multi-pocket: the
// definition command on it in its one state; a cancel gives the feature back as it was.
#pragma once

#include "framework/commands/QARPrtOwningEditCom.h"

class QARPrtModifyMultiPrismCom;

class QARPrtEditMultiPrismCom : public QARPrtOwningEditCom {
 public:
  // Takes over definition, which the edit base destroys (delayed) when the command goes.
  QARPrtEditMultiPrismCom(QARISpecObject_var feature, QARPrtModifyMultiPrismCom* definition);
  ~QARPrtEditMultiPrismCom() override = default;

  QARPrtModifyMultiPrismCom* GetMultiPrismDefinition() const;
};
