// The automation objects of shape features, bodies, sketches, limits, drafts and fillets: each is
// a facade of the spec object it stands for, so that a journal line names the object itself
// (pad1, body1...). Late types are matched by name when an object is asked, so the feature
// modeler may declare its own (limits, drafts, fillets) in any order at load.
#include "qar/automation.h"
#include "qar/features/facades.h"

QAR_IMPLEMENT_INTERFACE(OrvekShapeFactory, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekBody, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekSketch, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekPrism, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekPad, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekPocket, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekRevolution, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekShaft, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekGroove, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekLimit, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekDraft, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekDraftDomain, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekConstRadEdgeFillet, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekVarRadEdgeFillet, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekFaceFillet, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekTritangentFillet, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekSweep, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekRib, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekSlot, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekStiffener, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekSolidCombine, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekMultiPad, QARBaseUnknown)
QAR_IMPLEMENT_INTERFACE(OrvekMultiPocket, QARBaseUnknown)

namespace qar_facades {

// One facade class per automation interface, answered by the objects of LateType.
#define QAR_AUTOMATION_FACADE(Class, Interface, LateType)                               \
  class Class : public QARSpecFacade<Interface> {                                       \
    QAR_DECLARE_CLASS(Class)                                                            \
  };                                                                                    \
  QAR_IMPLEMENT_CLASS(Class, Interface, TypeOfClass_CodeExtension, LateType, "QARHost") \
  const QARFacadeRegistration<Class, Interface> Class##Registration;

QAR_AUTOMATION_FACADE(QARAutomationShapeFactory, OrvekShapeFactory, "Part")
QAR_AUTOMATION_FACADE(QARAutomationBody, OrvekBody, "Body")
QAR_AUTOMATION_FACADE(QARAutomationSketch, OrvekSketch, "Sketch")
QAR_AUTOMATION_FACADE(QARAutomationPrism, OrvekPrism, "Prism")
QAR_AUTOMATION_FACADE(QARAutomationPad, OrvekPad, "Pad")
QAR_AUTOMATION_FACADE(QARAutomationPocket, OrvekPocket, "Pocket")
QAR_AUTOMATION_FACADE(QARAutomationRevolution, OrvekRevolution, "Revol")
QAR_AUTOMATION_FACADE(QARAutomationShaft, OrvekShaft, "Shaft")
QAR_AUTOMATION_FACADE(QARAutomationGroove, OrvekGroove, "Groove")

QAR_AUTOMATION_FACADE(QARAutomationLimit, OrvekLimit, "Limit")
QAR_AUTOMATION_FACADE(QARAutomationFaceFillet, OrvekFaceFillet, "FaceFillet")
QAR_AUTOMATION_FACADE(QARAutomationTritangentFillet, OrvekTritangentFillet, "TritangentFillet")
QAR_AUTOMATION_FACADE(QARAutomationSweep, OrvekSweep, "Sweep")
QAR_AUTOMATION_FACADE(QARAutomationRib, OrvekRib, "Rib")
QAR_AUTOMATION_FACADE(QARAutomationSlot, OrvekSlot, "Slot")
QAR_AUTOMATION_FACADE(QARAutomationStiffener, OrvekStiffener, "Stiffener")
QAR_AUTOMATION_FACADE(QARAutomationSolidCombine, OrvekSolidCombine, "SolidCombine")
QAR_AUTOMATION_FACADE(QARAutomationMultiPad, OrvekMultiPad, "MultiPad")
QAR_AUTOMATION_FACADE(QARAutomationMultiPocket, OrvekMultiPocket, "MultiPocket")

#undef QAR_AUTOMATION_FACADE

// An edge fillet is named in automation by its radius kind ("RadiusType"): a fillet of either
// family switched to the other kind answers that kind's interface too, as the switch's returned
// object does, while it keeps answering its own family's.
bool HasRadiusKindOf(QARBaseUnknown* extended, bool variable) {
  QARSpecObject* spec = QARSpecObject::From(extended);
  return spec && (spec->GetInteger("RadiusType") == 1) == variable;
}

class QARAutomationConstRadEdgeFillet : public QARSpecFacade<OrvekConstRadEdgeFillet> {
  QAR_DECLARE_CLASS(QARAutomationConstRadEdgeFillet)
 public:
  static bool Accepts(QARBaseUnknown* extended) {
    QARSpecObject* spec = QARSpecObject::From(extended);
    return spec && (spec->IsSubTypeOf("ConstRadEdgeFillet") || HasRadiusKindOf(extended, false));
  }
};
QAR_IMPLEMENT_CLASS(QARAutomationConstRadEdgeFillet, OrvekConstRadEdgeFillet, TypeOfClass_CodeExtension,
                    "ConstRadEdgeFillet", "QARHost")
const QARFacadeRegistration<QARAutomationConstRadEdgeFillet, OrvekConstRadEdgeFillet> constRadRegistration{
    "VarRadEdgeFillet"};

class QARAutomationVarRadEdgeFillet : public QARSpecFacade<OrvekVarRadEdgeFillet> {
  QAR_DECLARE_CLASS(QARAutomationVarRadEdgeFillet)
 public:
  static bool Accepts(QARBaseUnknown* extended) {
    QARSpecObject* spec = QARSpecObject::From(extended);
    return spec && (spec->IsSubTypeOf("VarRadEdgeFillet") || HasRadiusKindOf(extended, true));
  }
};
QAR_IMPLEMENT_CLASS(QARAutomationVarRadEdgeFillet, OrvekVarRadEdgeFillet, TypeOfClass_CodeExtension, "VarRadEdgeFillet",
                    "QARHost")
const QARFacadeRegistration<QARAutomationVarRadEdgeFillet, OrvekVarRadEdgeFillet> varRadRegistration{
    "ConstRadEdgeFillet"};

// Side 1 of a draft: the draft itself.
class QARAutomationDraftDomain : public QARSpecFacade<OrvekDraftDomain> {
  QAR_DECLARE_CLASS(QARAutomationDraftDomain)
 public:
  short GetPosition() override { return 1; }
  QARBaseUnknown* GetDraft() override { return &Spec(); }
};
QAR_IMPLEMENT_CLASS(QARAutomationDraftDomain, OrvekDraftDomain, TypeOfClass_CodeExtension, "Draft", "QARHost")
const QARFacadeRegistration<QARAutomationDraftDomain, OrvekDraftDomain> draftDomainRegistration;

// Side 2 of a draft, made when asked: it holds its draft, not the other way round.
class QARAutomationSecondDraftDomain : public OrvekDraftDomain {
  QAR_DECLARE_CLASS(QARAutomationSecondDraftDomain)
 public:
  explicit QARAutomationSecondDraftDomain(QARBaseUnknown* draft) : draft_(draft) {}
  short GetPosition() override { return 2; }
  QARBaseUnknown* GetDraft() override { return draft_.get(); }

 private:
  QARBaseUnknown_var draft_;
};
QAR_IMPLEMENT_CLASS(QARAutomationSecondDraftDomain, OrvekDraftDomain, TypeOfClass_Implementation, "QARNull", "QARHost")

class QARAutomationDraft : public QARSpecFacade<OrvekDraft> {
  QAR_DECLARE_CLASS(QARAutomationDraft)
 public:
  OrvekDraftDomain_var GetDraftDomain(short position) override {
    if (position == 1) return OrvekDraftDomain_var(&Spec());
    if (position == 2) return OrvekDraftDomain_var::Adopt(new QARAutomationSecondDraftDomain(&Spec()));
    return OrvekDraftDomain_var();
  }
};
QAR_IMPLEMENT_CLASS(QARAutomationDraft, OrvekDraft, TypeOfClass_CodeExtension, "Draft", "QARHost")
const QARFacadeRegistration<QARAutomationDraft, OrvekDraft> draftRegistration;

}  // namespace qar_facades
