#include "split/SideArrowsOfCommand.h"

QARPrtSplitMultiAxis* MakeSideArrowsOf(QARCommand* command) {
  auto* arrows = new QARPrtSplitMultiAxis(nullptr);
  arrows->SetFather(command);
  arrows->Initialize();
  arrows->SetAutoRefresh(1);
  return arrows;
}
