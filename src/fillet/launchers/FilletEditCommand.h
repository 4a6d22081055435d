// FilletEditCommand: what the edit commands of the three kinds of fillet share. The fillet's
// context is decided (functional when the fillet or its father is a functional fillet, else part
// for a solid fillet and shape for a surface one), the definition command is built with creation
// flag 0 in that context and handed the fillet (the one a functional fillet holds, for a
// functional fillet), and runs in "ModifState". Without a definition
// command (a radius kind it does not know, or none registered) the edition ends at once,
// cancelled, after saying so.
#pragma once

#include "framework/commands/QARPrtEditCom.h"

class QARPrtModifyBaseFilletCommand;

class FilletEditCommand : public QARPrtEditCom {
 public:
  void BuildGraph() override;
  // Level 0: the edit command's own class; then the dialog agent's chain a level lower.
  const char* GetResourceFilename(int level) const override;
  QARPrtModifyBaseFilletCommand* GetDefinition() const { return definition_; }
  // "PART", "SHAPE" or "Functional".
  static const char* EditContext(const QARISpecObject_var& fillet);
  // What the edition works on: the fillet a functional fillet holds, else the fillet itself.
  static QARISpecObject_var EditedFillet(const QARISpecObject_var& fillet);

 protected:
  // definitionClass null builds no definition command.
  FilletEditCommand(QARISpecObject_var fillet, const char* definitionClass);

 private:
  FilletEditCommand(QARISpecObject_var fillet, QARPrtModifyBaseFilletCommand* definition);
  bool ActEndWithoutDefinition(void* data);

  QARPrtModifyBaseFilletCommand* definition_;  // the base owns it
};
