// Meta-classes of the cell bag representation and its QARI3DGeoVisu tie.
#include "framework/agents/QARPrtCellBagRep.h"

#include "framework/registration/QARPrtMetaClasses.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCellBagRep, QARExtIVisu, TypeOfClass_Implementation, "QARNull")
QAR_PRT_IMPLEMENT_CLASS(TIEQARI3DGeoVisuQARPrtCellBagRep, QARI3DGeoVisu, TypeOfClass_Tie, "QARNull")
