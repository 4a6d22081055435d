// The visualization of the model: spec objects, B-rep cells and bodies answer QARI3DGeoVisu with a
// representation made on first request and kept until the session ends (the viewer holds what it
// displays); a spec object's representation is a bag placed in its father's bag. Features and
// tools answer QARIVisuChildren with their children in the tree, bodies QARIMechanicalVisu.
#include <map>
#include <utility>

#include "qar/brep.h"
#include "qar/features/facades.h"
#include "qar/graphicproperties.h"
#include "qar/visualization.h"

QAR_IMPLEMENT_INTERFACE(QARIVisuChildren, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(QARIMechanicalVisu, QARBaseUnknown)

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

// The current representation of object, made first when it has none.
QARRep* givenRepOf(QARBaseUnknown* object) {
  const QARI3DGeoVisu_var visu(object);
  return visu ? visu->GiveRep() : nullptr;
}

// A new representation of object in place of its current one, in the bag of its father's, holding
// what the old one held; with contents, those of its children are made again too.
void remakeRep(QARSpecObject& object, bool contents) {
  const QARHandle<QARRep> old(currentRepOf(&object));
  if (old)
    for (QARRep* bag : std::vector<QARRep*>(old->GetRepParents()))
      static_cast<QAR3DBagRep*>(bag)->RemoveChild(old.get());
  displayed().erase(&object);
  auto* made = dynamic_cast<QAR3DBagRep*>(givenRepOf(&object));
  if (contents)
    for (const auto& child : object.GetChildren())
      if (currentRepOf(child.get())) remakeRep(*child, true);
  auto* oldBag = dynamic_cast<QAR3DBagRep*>(old.get());
  if (!made || !oldBag) return;
  for (const QARHandle<QARRep>& held : std::vector<QARHandle<QARRep>>(oldBag->GetChildren())) {
    oldBag->RemoveChild(held.get());
    made->AddChild(held.get());
  }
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

class QARBodyMechanicalVisu : public QARSpecFacade<QARIMechanicalVisu> {
  QAR_DECLARE_CLASS(QARBodyMechanicalVisu)
 public:
  int GetVisibility() override {
    const QARIGraphicProperties_var properties(&Spec());
    QARShowAttr show = QARShow;
    return !properties || (SUCCEEDED(properties->GetShowAttr(show)) && show == QARShow) ? 1 : 0;
  }
  HRESULT ResetVisu(int contents) override {
    remakeRep(Spec(), contents != 0);
    return S_OK;
  }
};
QAR_IMPLEMENT_CLASS(QARBodyMechanicalVisu, QARIMechanicalVisu, TypeOfClass_CodeExtension, "Body", "QARHost")
const QARFacadeRegistration<QARBodyMechanicalVisu, QARIMechanicalVisu> mechanicalVisuRegistration;

}  // namespace qar_facades
