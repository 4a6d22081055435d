// The geometry access of solid and shape-design features, bodies and user-defined feature
// instances: the cells of the body each one's geometry is.
#include "qar/features/geometryaccess.h"

#include "qar/brep.h"
#include "qar/features/bodyops.h"
#include "qar/features/draftfillet.h"
#include "qar/features/facades.h"
#include "qar/features/geometricelements.h"
#include "qar/features/part.h"
#include "qar/features/pattern.h"
#include "qar/features/shape.h"

QAR_IMPLEMENT_INTERFACE(QARIMfGeometryAccess, QARBaseUnknown)

namespace {

// The body of an object's geometry (no reference for the caller): a body's is its result's, a
// user-defined feature instance's the one the pattern services give, any other feature's its
// result; null without one.
QARBody* GeometryOf(QARSpecObject& object) {
  if (const QARIMechanicalTool_var tool{&object})
    return QARResultBodyOf(QARSpecObject::From(tool->GetResultFeature().get()));
  if (QARIUdfFeatureInstancePrivate_var(&object))
    return QARPrtPatternServices::GetBodyFromUDF(QARISpecObject_var(&object)).get();
  return QARResultBodyOf(&object);
}

// A line or a plane feature has one cell, which every key names.
QARCell* OnlyCellOfElement(QARSpecObject& object, const QARBody& body) {
  const QARMetaClass* type = object.GetLateTypeMeta();
  if (type->IsAKindOf(QARGeometricLineType)) return body.FindCell(QARGeometricLineCell);
  if (type->IsAKindOf(QARGeometricPlaneType)) return body.FindCell(QARGeometricPlaneCell);
  return nullptr;
}

}  // namespace

namespace qar_facades {

class QARGeometryAccessFacade : public QARSpecFacade<QARIMfGeometryAccess> {
  QAR_DECLARE_CLASS(QARGeometryAccessFacade)
 public:
  HRESULT GetCellsFromKey(const char* key, int mode, QARListValQARBaseUnknown_var& cells) override {
    QARBody* body = GeometryOf(Spec());
    if (!body || !key) return E_FAIL;
    if (mode != 3) return S_OK;
    if (QARCell* only = OnlyCellOfElement(Spec(), *body)) {
      Append(only, body, cells);
      return S_OK;
    }
    for (const auto& face : body->GetFaces())
      if (face->GetLabel() == key) Append(face.get(), body, cells);
    return S_OK;
  }
  HRESULT GetCells(int dimension, QARListValQARBaseUnknown_var& cells) override {
    QARBody* body = GeometryOf(Spec());
    if (!body) return E_FAIL;
    for (int d = 0; d <= 2; ++d) {
      if (dimension != -1 && dimension != d) continue;
      QARListPtrQARCell found;
      body->GetCells(d, found);
      for (int k = 1; k <= found.Size(); ++k) Append(found[k], body, cells);
    }
    return S_OK;
  }

 private:
  void Append(QARCell* cell, QARBody* body, QARListValQARBaseUnknown_var& cells) {
    cells.Append(QARBaseUnknown_var::Adopt(new QARBRepAccess(cell, body, &Spec())));
  }
};
QAR_IMPLEMENT_CLASS(QARGeometryAccessFacade, QARIMfGeometryAccess, TypeOfClass_CodeExtension, "MechanicalFeature",
                    "QARHost")
const QARFacadeRegistration<QARGeometryAccessFacade, QARIMfGeometryAccess> geometryAccessRegistration{"Body",
                                                                                                      "MirroredCopy"};

}  // namespace qar_facades
