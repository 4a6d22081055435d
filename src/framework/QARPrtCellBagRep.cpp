// Meta-classes of the cell bag representation and its QARI3DGeoVisu tie.
#include "framework/QARPrtCellBagRep.h"

#include "framework/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCellBagRep, QARExtIVisu, TypeOfClass_Implementation, "QARNull")
QAR_PRT_IMPLEMENT_CLASS(TIEQARI3DGeoVisuQARPrtCellBagRep, QARI3DGeoVisu, TypeOfClass_Tie, "QARNull")
