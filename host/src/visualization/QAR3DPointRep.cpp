// The point representation.
#include "qar/pointrep.h"

// Defines the meta-class of the point representation and a factory returning new instances.
QAR_IMPLEMENT_CLASS(QAR3DPointRep, QAR3DRep, TypeOfClass_Implementation, "QARNull", "QARHost")

QAR3DPointRep* QAR3DPointRep::CreateRep(const QARMathPoint& point, int symbol) {
  return new QAR3DPointRep(point, symbol);
}
