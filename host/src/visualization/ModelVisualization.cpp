// The visualization of the model: spec objects, B-rep cells and bodies answer QARI3DGeoVisu with a
// representation made on first request and kept until the session ends (the viewer holds what it
// displays); a spec object's representation is a bag placed in its father's bag. Features and
// tools answer QARIVisuChildren with their children in the tree.
#include <map>
#include <utility>

#include "qar/brep.h"
#include "qar/features/facades.h"
#include "qar/visualization.h"

QAR_IMPLEMENT_INTERFACE(QARIVisuChildren, QARBaseUnknown)

namespace {

struct Displayed {
  QARBaseUnknown_var object;
  QARHandle<QARRep> rep;
};
void resetDisplayed();
std::map<const QARBaseUnknown*, Displayed>& displayed() {
  static std::map<const QARBaseUnknown*, Displayed> d;
  static const bool hooked = (QARAddSessionResetHook(resetDisplayed), true);
  (void)hooked;
  return d;
}
void resetDisplayed() {
  std::map<const QARBaseUnknown*, Displayed> ended;
  std::swap(ended, displayed());
}

QARRep* currentRepOf(QARBaseUnknown* object) {
  auto it = displayed().find(object);
  return it == displayed().end() ? nullptr : it->second.rep.get();
}

// Keeps rep as the current representation of object; answers it (no reference added).
QARRep* keepRep(QARBaseUnknown* object, QARRep* rep) {
  Displayed& entry = displayed()[object];
  entry.object = object;
  entry.rep = QARHandle<QARRep>::Adopt(rep);
  return rep;
}

}  // namespace

namespace qar_facades {

class QARSpecObjectVisu : public QARSpecFacade<QARI3DGeoVisu> {
  QAR_DECLARE_CLASS(QARSpecObjectVisu)
 public:
  QARRep* BuildRep() override {
    QAR3DBagRep* bag = QAR3DBagRep::CreateRep();
    bag->SetIdentificator(&Spec());
    return bag;
  }
  QARRep* GiveRep() override { return GetRep(); }
  QARRep* GetRep() override {
    if (QARRep* rep = currentRepOf(&Spec())) return rep;
    QARRep* rep = keepRep(&Spec(), BuildRep());
    QARI3DGeoVisu_var fatherVisu(Spec().GetFatherObject());
    if (auto* fatherBag = fatherVisu ? dynamic_cast<QAR3DBagRep*>(fatherVisu->GiveRep()) : nullptr)
      fatherBag->AddChild(rep);
    return rep;
  }
  HRESULT DecodeGraphic(QARPathElement* pickPath, QARPathElement** out) override {
    if (!out) return E_INVALIDARG;
    *out = pickPath ? pickPath->Clone() : nullptr;
    return pickPath ? S_OK : E_FAIL;
  }
};
QAR_IMPLEMENT_CLASS(QARSpecObjectVisu, QARI3DGeoVisu, TypeOfClass_CodeExtension, "SpecObject", "QARHost")
const QARFacadeRegistration<QARSpecObjectVisu, QARI3DGeoVisu> specObjectVisuRegistration;

class QARCellVisu : public QARI3DGeoVisu {
  QAR_DECLARE_CLASS(QARCellVisu)
 public:
  QARRep* BuildRep() override {
    auto* rep = new QAR3DCustomRep;
    rep->SetIdentificator(GetImpl());
    return rep;
  }
  QARRep* GiveRep() override { return GetRep(); }
  QARRep* GetRep() override {
    if (QARRep* rep = currentRepOf(GetImpl())) return rep;
    return keepRep(GetImpl(), BuildRep());
  }
  HRESULT DecodeGraphic(QARPathElement* pickPath, QARPathElement** out) override {
    if (!out) return E_INVALIDARG;
    *out = pickPath ? pickPath->Clone() : nullptr;
    return pickPath ? S_OK : E_FAIL;
  }
};
QAR_IMPLEMENT_CLASS(QARCellVisu, QARI3DGeoVisu, TypeOfClass_CodeExtension, "QARCell", "QARHost")
const QARFacadeRegistration<QARCellVisu, QARI3DGeoVisu> cellVisuRegistration;

// A body shown whole, as the bodies that the modeler builds outside the tree are.
class QARBodyVisu : public QARCellVisu {
  QAR_DECLARE_CLASS(QARBodyVisu)
};
QAR_IMPLEMENT_CLASS(QARBodyVisu, QARI3DGeoVisu, TypeOfClass_CodeExtension, "QARBody", "QARHost")
const QARFacadeRegistration<QARBodyVisu, QARI3DGeoVisu> bodyVisuRegistration;

class QARSpecVisuChildren : public QARSpecFacade<QARIVisuChildren> {
  QAR_DECLARE_CLASS(QARSpecVisuChildren)
 public:
  HRESULT GetVisuChildren(QARVisuView, QARListValQARBaseUnknown_var** children,
                          QARListValQARBaseUnknown_var** others) override {
    if (!children || !others) return E_INVALIDARG;
    *children = new QARListValQARBaseUnknown_var;
    *others = new QARListValQARBaseUnknown_var;
    for (const auto& child : Spec().GetChildren())
      if (QARI3DGeoVisu_var(child.get())) (*children)->Append(QARBaseUnknown_var(child.get()));
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARSpecVisuChildren, QARIVisuChildren, TypeOfClass_CodeExtension, "MechanicalFeature", "QARHost")
const QARFacadeRegistration<QARSpecVisuChildren, QARIVisuChildren> visuChildrenRegistration{"BasicTool"};

}  // namespace qar_facades
