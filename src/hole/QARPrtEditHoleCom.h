// QARPrtEditHoleCom: the edit command of an existing hole, started by the hole's edit extension. It
// runs the hole definition command on the hole (a functional hole gives its hole, in the
// functional context); a cancel gives the hole back as it was.
#pragma once

#include "framework/commands/QARPrtEditCom.h"

class QARPrtModifyHoleCom;

class QARPrtEditHoleCom : public QARPrtEditCom {
  QAR_DECLARE_CLASS(QARPrtEditHoleCom)
 public:
  explicit QARPrtEditHoleCom(QARISpecObject_var hole);
  // The given definition command is used; null leaves the edit command without one, whose style
  // then changes nothing.
  QARPrtEditHoleCom(QARISpecObject_var hole, QARPrtModifyHoleCom* definition);
  ~QARPrtEditHoleCom() override = default;

  const char* GetResourceFilename(int level) const override;
  virtual void SetStyle(unsigned int item1, unsigned int item2, unsigned int item3, unsigned int item4,
                        unsigned int item5);

 private:
  void CommonCodeForConstructor(const QARISpecObject_var& hole);
  QARPrtModifyHoleCom* definition_;
};
