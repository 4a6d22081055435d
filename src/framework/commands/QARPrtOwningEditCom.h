// QARPrtOwningEditCom: the edit-command base of the features whose edit commands build their
// definition command themselves (multi-pads, multi-pockets, ribs, slots): it keeps the command it
// was given, for those that drive it, while the edit base owns it and hands it to the host's
// delayed destruction once, when the edit command goes.
#pragma once

#include "framework/commands/QARPrtEditCom.h"

class QARPrtOwningEditCom : public QARPrtEditCom {
 public:
  QARPrtOwningEditCom(QARISpecObject_var feature, QARStateCommand* definition);
  ~QARPrtOwningEditCom() override;

  // The definition command the edition runs; valid while the edit command lives.
  QARStateCommand* GetDefinitionCommand() const { return definition_; }

 private:
  QARStateCommand* definition_;
};
