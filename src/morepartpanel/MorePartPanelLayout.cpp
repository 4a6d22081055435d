/*
 * Turns each listed cell into grid constraints on the control it names.
 */
#include "morepartpanel/MorePartPanelLayout.h"

void PlaceOnGrid(std::initializer_list<GridCell> cells) {
  for (const GridCell& cell : cells)
    if (cell.control)
      cell.control->SetGridConstraints(cell.row, cell.column, cell.rowSpan, cell.columnSpan, cell.justification);
}
