// Geometrical sets answer the interface that tells them apart.
#include "qar/features/facades.h"
#include "qar/features/geometricalset.h"

// Registers a facade that adds no method of its own: the query for QARIMmiGeometricalSet
// succeeding on a feature of the GeometricalSet late type is itself the answer.
QAR_IMPLEMENT_INTERFACE(QARIMmiGeometricalSet, QARBaseUnknown)

namespace qar_geometrical_set_facade {

class QARGeometricalSetFacade : public QARSpecFacade<QARIMmiGeometricalSet> {
  QAR_DECLARE_CLASS(QARGeometricalSetFacade)
};
QAR_IMPLEMENT_CLASS(QARGeometricalSetFacade, QARIMmiGeometricalSet, TypeOfClass_CodeExtension, "GeometricalSet",
                    "QARHost")
const QARFacadeRegistration<QARGeometricalSetFacade, QARIMmiGeometricalSet> registration;

}  // namespace qar_geometrical_set_facade
