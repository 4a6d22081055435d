// The side arrows of a definition command.
#include "testkit/QARSideArrows.h"

#include "qar/manipulators.h"
#include "testkit/QARTreeSearch.h"

QARAuiMultiInvertor* QARSideArrowsOf(QARCommand* command) {
  // Accepts a null command, so the two functions below need no check of their own.
  return command ? QARCommandUnder<QARAuiMultiInvertor>(command) : nullptr;
}

bool QARSideArrowsShown(QARCommand* command) {
  QARAuiMultiInvertor* arrows = QARSideArrowsOf(command);
  // Arrows that exist but are hidden, or that have no points, do not count as shown.
  return arrows && arrows->GetVisibility() && arrows->GetNbPoints() > 0;
}

// One direction per arrow, numbered from 1; the list is empty when there is no command or no
// arrows, and hidden arrows are included.
std::vector<QARMathDirection> QARSideArrowDirections(QARCommand* command) {
  std::vector<QARMathDirection> directions;
  if (QARAuiMultiInvertor* arrows = QARSideArrowsOf(command))
    for (int i = 1; i <= arrows->GetNbPoints(); ++i) directions.push_back(arrows->GetSubDirection(i));
  return directions;
}
