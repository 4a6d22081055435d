// The hole's run-command extension: the creation command for the stack, the definition command on a
// hole.
#include "hole/QARPrtHoleRunCmd.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "hole/QARPrtCreateHoleCom.h"
#include "hole/QARPrtModifyHoleCom.h"
#include "qar/zvn.h"

// Turns a run request into a hole command: one path builds a creation command whose context string
// depends on the contextual item that started it, the other a definition command bound to the hole
// this extension sits on.
QAR_PRT_IMPLEMENT_CLASS(QARPrtHoleRunCmd, QARIZVNRunCommand, TypeOfClass_CacheExtension, "Hole")

QARCommand* QARPrtHoleRunCmd::CreateCommand(QARZVNUIStateCmdInfo* info, void*, void*, QARCommandMode mode) {
  QARString context("Functional");
  if (info && info->GetSelectorContextualItem() == QARUnicodeString("VelmorHoleCtxMenu"))
    context = QARString("HoleInStackedContext");
  return new QARPrtCreateHoleCom(&context, mode, nullptr, nullptr, nullptr);
}

QARCommand* QARPrtHoleRunCmd::RunCommand(QARBaseUnknown_var& feature, void*, void*, QARCommandMode mode) {
  if (!feature) return nullptr;
  QARINewHole_var hole(GetImpl());
  if (!hole) return nullptr;
  auto* command = new QARPrtModifyHoleCom(1, mode, nullptr, nullptr, QARString(""), 0);
  // Code 5 makes the command answer with the hole's functional father, when it has one, as its
  // feature.
  command->SetContext(5);
  command->SetHole(hole);
  return command;
}
