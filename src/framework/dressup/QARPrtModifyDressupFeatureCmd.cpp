// QARPrtModifyDressupFeatureCmd: what the definition commands of fillets, chamfers and drafts share
// on top of the definition command.
#include "framework/dressup/QARPrtModifyDressupFeatureCmd.h"

#include "library/VelmorUIFramework.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/agents.h"
#include "qar/brep.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/fillet.h"
#include "qar/features/functionalfillet.h"
#include "qar/features/procedural.h"
#include "qar/features/shape.h"
#include "qar/graphicproperties.h"
#include "qar/journal.h"
#include "qar/selection.h"
#include "qar/services.h"
#include "qar/shapeutilities.h"
#include "qar/shellpropagation.h"
#include "qar/visualization.h"
#include "qar/zvninverse.h"

QAR_IMPLEMENT_CLASS(QARPrtModifyDressupFeatureCmd, QARPrtModifyCmd, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {

struct ContextName {
  const char* name;
  int code;
};

// Exact, case-sensitive names; the chordal variants are the fillet commands'.
constexpr ContextName kContextNames[] = {
    {"PART", QARPrtPanelCmd::PartContext},
    {"PARTCHORDAL", QARPrtPanelCmd::PartContext},
    {"SHAPE", QARPrtPanelCmd::ShapeContext},
    {"SHAPECHORDAL", QARPrtPanelCmd::ShapeContext},
    {"Functional", QARPrtPanelCmd::FunctionalContext},
    {"FunctionalCHORDAL", QARPrtPanelCmd::FunctionalContext},
    {"Volume", QARPrtPanelCmd::VolumeContext},
};

const ContextName* FindContext(const QARString* context) {
  if (!context) return nullptr;
  for (const ContextName& entry : kContextNames)
    if (*context == entry.name) return &entry;
  return nullptr;
}

// The two services a functional fillet is checked and resolved with; either may be null when it
// cannot be made. The handles release them, also when a service throws.
struct FunctionalFilletServices {
  QARIPrtFunctionalFilletServices_var design;
  QARIPrtFunctionalFilletRVQServices_var product;

  FunctionalFilletServices() {
    QARIPrtFunctionalServices* designMade = nullptr;
    QARCreateQARIPrtFunctionalServices(&designMade);
    design = QARIPrtFunctionalFilletServices_var(designMade);
    if (designMade) designMade->Release();
    QARIPrtFunctionalRVQServices* productMade = nullptr;
    QARCreateQARIPrtFunctionalRVQServices(&productMade);
    product = QARIPrtFunctionalFilletRVQServices_var(productMade);
    if (productMade) productMade->Release();
  }
  explicit operator bool() const { return design && product; }
};

// The modifier a functional fillet hangs under (its father) and the reference it holds.
struct HeldModifier {
  QARISpecObject_var father;
  QARIPrtFunctionalModifier_var modifier;
  QARISpecObject_var reference;

  explicit HeldModifier(const QARISpecObject_var& feature)
      : father(feature ? feature->GetFather() : nullptr),
        modifier(father.get()),
        reference(modifier ? modifier->GetReference() : nullptr) {}
};

void SetModifierReference(const QARIPrtFunctionalModifier_var& modifier, const QARISpecObject_var& reference) {
  if (modifier) modifier->SetReference(reference);
}

bool HasShapeInput(const QARISpecObject_var& feature) {
  QARIShapeInOutAccess_var inOut(feature.get());
  return inOut && inOut->GetInputShape();
}

// The feature a picked edge or face designates, or null.
QARISpecObject_var DesignatedFeature(QARBaseUnknown* element) {
  if (QARIREdge_var edge(element); edge) return edge->GetFeature();
  if (QARIRSur_var face(element); face) return face->GetFeature();
  return nullptr;
}

[[noreturn]] void ThrowFilletInputError(int code, const char* key) {
  (new QARPrtFunctionalFilletInputError(code, key, "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
}

enum class Resolution { Failed, One, Several };

// How element resolves for the modifier in the product context; ambiguous as it answered.
Resolution ResolveForModifier(const FunctionalFilletServices& services, QARBaseUnknown* modifier,
                              QARBaseUnknown* element, int& ambiguous) {
  QARListValQARBaseUnknown_var result;
  ambiguous = 0;
  if (FAILED(services.product->ResolveElement(modifier, element, result, ambiguous))) return Resolution::Failed;
  return result.Size() > 1 ? Resolution::Several : Resolution::One;
}

}  // namespace

QARPrtModifyDressupFeatureCmd::QARPrtModifyDressupFeatureCmd(const QARString& name, int createFlag,
                                                             const QARString* context, QARString headerName)
    : QARPrtModifyCmd(name, createFlag, QARCommandModeUndefined, nullptr, nullptr, std::move(headerName)) {
  if (const ContextName* found = FindContext(context)) {
    SetCommandContext(found->code);
    if (found->code == ShapeContext) trimModeAgent_ = new QARDialogAgent("TrimMode", QARAgentBhvNone);
  }
  createFlag_ = createFlag;
}

QARPrtModifyDressupFeatureCmd::~QARPrtModifyDressupFeatureCmd() {
  if (trimModeAgent_) trimModeAgent_->RequestDelayedDestruction();
  RemoveRepresentations();
}

void QARPrtModifyDressupFeatureCmd::RemoveRepresentations() {
  Remove3DRepFromISO(firstRep_);
  Remove3DRepFromISO(secondRep_);
  firstRep_ = nullptr;
  secondRep_ = nullptr;
}

const char* QARPrtModifyDressupFeatureCmd::GetResourceFilename(int index) const {
  return index <= 0 ? "QARPrtModifyDressupFeatureCmd" : QARPrtModifyCmd::GetResourceFilename(index - 1);
}

void QARPrtModifyDressupFeatureCmd::BuildGraph() { QARPrtModifyCmd::BuildGraph(); }

bool QARPrtModifyDressupFeatureCmd::OkAction(void* data) { return QARPrtModifyCmd::OkAction(data); }

QARIPrtFunctionalModifier_var QARPrtModifyDressupFeatureCmd::FunctionalModifier() {
  if (!IsInFunctionalContext()) return nullptr;
  QARISpecObject_var feature = GiveMyFeature();
  return feature ? QARIPrtFunctionalModifier_var(feature->GetFather().get()) : nullptr;
}

void QARPrtModifyDressupFeatureCmd::GiveBackModifierReference(const QARIPrtFunctionalModifier_var& modifier) {
  if (modifier) TakeBackFunctionalElement(modifier->GetReference());
}

void QARPrtModifyDressupFeatureCmd::TakeBackFunctionalElement(QARISpecObject_var element) {
  if (!element) return;
  QARIPrtFunctionalServices* made = nullptr;
  QARCreateQARIPrtFunctionalServices(&made);
  if (!made) return;
  QARIPrtFunctionalDressupServices_var services(made);
  made->Release();
  if (services) services->TakeBackElement(element.get());
}

void QARPrtModifyDressupFeatureCmd::ValidateFunctionalFeature(QARISpecObject_var feature) {
  if (!IsInFunctionalContext()) return;
  QARIPrtFunctionalServices* raw = nullptr;
  QARCreateQARIPrtFunctionalServices(&raw);
  if (const auto services = QARIPrtFunctionalServices_var::Adopt(raw)) {
    services->UpdateFunctionalFeature(feature.get());
    ApplyShowState(feature);
  }
}

QARStatusChangeRC QARPrtModifyDressupFeatureCmd::Cancel(QARCommand* cmd, QARNotification* notification) {
  GiveBackModifierReference(FunctionalModifier());
  if (cmd) RemoveRepresentations();
  if (QARDlgDialog* panel = GiveMyPanel())
    RemoveAnalyseNotificationCB(panel, QARPrtContextNotification::ClassName(), nullptr);
  return QARPrtModifyCmd::Cancel(cmd, notification);
}

bool QARPrtModifyDressupFeatureCmd::CancelAction(void* data) {
  if (QARIPrtFunctionalModifier_var modifier = FunctionalModifier()) {
    GiveBackModifierReference(modifier);
    modifier->SetReference(nullptr);
  }
  return QARPrtModifyCmd::CancelAction(data);
}

void QARPrtModifyDressupFeatureCmd::SetFilletTrimSupport(QARISpecObject_var fillet, int mode) {
  if (trimModeAgent_) trimModeAgent_->InitializeAcquisition();
  QARIFillet_var filletAccess(fillet.get());
  if (!filletAccess) return;
  filletAccess->SetTrimSupport(mode);

  QARICallTrac2_var item = QARICallTrac2_var::Adopt(QARIExecLogEnv::QueryActiveLog2());
  OrvekFillet_var automation(fillet.get());
  if (!item || !automation) return;
  item->SetMethod("put_FilletTrimSupport", 1);
  item->SetReceiver(OrvekFillet::ClassName(), automation);
  item->SetIntegerArgument(1, mode);
  QARIExecLogEnv::InsertLogItem(item);
}

int QARPrtModifyDressupFeatureCmd::RemoveElementsFromISO() {
  if (temporaryElements_.Size() == 0) return 0;
  QARISO* iso = GetISO();
  while (temporaryElements_.Size() > 0) {
    if (iso) iso->RemoveElement(temporaryElements_[1].get(), 0);
    temporaryElements_.RemovePosition(1);
  }
  return 1;
}

int QARPrtModifyDressupFeatureCmd::RemoveUnresolvedLimitingElements(QARISpecObject_var fillet) {
  QARIFillet_var filletAccess(fillet.get());
  QARISpecAttrAccess_var attributes(fillet.get());
  if (!filletAccess || !attributes) return 0;
  const int resolved = filletAccess->GetResolvedLimitingElements().Size();
  if (filletAccess->GetLimitingElements().Size() <= resolved) return 0;

  const QARSpecAttrKey key = QARKeySetFillet::GetKeyFilletLimitingElements();
  int removed = 0;
  // After a removal the next element moves to the same position: it is read there, not skipped.
  for (int i = 1; i <= attributes->GetListSize(key);) {
    QARIPrtLimitingElement_var limit(attributes->GetSpecObjectFromList(key, i).get());
    if (limit && !limit->GetElement()) {
      attributes->RemoveFromList(key, i);
      ++removed;
    } else {
      ++i;
    }
  }
  return removed;
}

HRESULT QARPrtModifyDressupFeatureCmd::ConfirmShellPropagation(QARBaseUnknown* element) {
  if (!IsInFunctionalContext()) return 0;
  QARIPrtFunctionalRVQServices* services = nullptr;
  const HRESULT made = QARCreateQARIPrtFunctionalRVQServices(&services);
  if (!services) return made;
  QARIPrtFunctionalShellPropagation_var propagation(services);
  HRESULT answer = 0;
  if (propagation && SUCCEEDED(propagation->IsPropagatedToShell(element))) {
    // Only a Yes is consent: a question whose window could not be shown answers 0.
    const int button = ManageErrorYesNo("Implicit cliff edge", "QARPrtModifyDressupFeatureCmd", "PropagateShell");
    if (button != QARDlgYesAnswer) answer = E_FAIL;
  }
  services->Release();
  return answer;
}

void QARPrtModifyDressupFeatureCmd::ApplyShowState(QARISpecObject_var feature) {
  QARIPrtFunctionalServices* made = nullptr;
  QARCreateQARIPrtFunctionalServices(&made);
  if (!made) return;
  QARIPrtFunctionalDressupServices_var services(made);
  made->Release();
  if (!services) return;

  int counter = 0;
  const int found = SUCCEEDED(services->GetIntegerValue(feature.get(), "FNV", counter)) ? 1 : 0;
  int wanted = initialShowValue_ ? QARShow : QARNoShow;
  if (counter > 1 && found != initialFNVAnswer_) wanted = QARNoShow;

  QARIGraphicProperties_var properties(feature.get());
  QARIMMNotifier_var notifier(feature.get());
  QARShowAttr current = QARShow;
  if (!properties || !notifier || FAILED(properties->GetShowAttr(current)) || current == wanted) return;
  properties->SetShowAttr(static_cast<QARShowAttr>(wanted));
  notifier->Notify(1 - wanted);
}

void QARPrtModifyDressupFeatureCmd::RecordFunctionalShowState(QARISpecObject_var feature) {
  QARIPrtFunctionalServices* made = nullptr;
  QARCreateQARIPrtFunctionalServices(&made);
  if (made) {
    QARIPrtFunctionalDressupServices_var services(made);
    made->Release();
    int counter = 0;
    if (services && SUCCEEDED(services->GetIntegerValue(feature.get(), "FNV", counter))) initialFNVAnswer_ = 1;
  }
  QARIGraphicProperties_var properties(feature.get());
  QARShowAttr shown = QARShow;
  if (properties && SUCCEEDED(properties->GetShowAttr(shown)) && shown == QARShow) initialShowValue_ = 1;
}

void QARPrtModifyDressupFeatureCmd::ResetFeatureSupport(QARISpecObject_var feature, int flag) {
  if (flag)
    if (QARIPrtFunctionalModifier_var modifier = FunctionalModifier()) modifier->SetReference(nullptr);
  if (IsInPartContext()) return;
  if (QARIShapeFeatureBodyPro_var body(feature.get()); body) body->SetBodyReference(nullptr);
}

HRESULT QARPrtModifyDressupFeatureCmd::ResolveFunctionalSupport(QARISpecObject_var feature, QARBaseUnknown_var element,
                                                                QARBaseUnknown_var, QARISpecObject_var& support) {
  if (!IsInFunctionalContext()) return E_FAIL;
  const FunctionalFilletServices services;
  if (!services) return E_FAIL;

  const auto [father, modifier, reference] = HeldModifier(feature);
  support = reference;
  if (!reference || !HasShapeInput(feature)) {
    QARBaseUnknown* made = nullptr;
    services.design->ComputeIntermediateElement(feature.get(), element.get(), &made);
    const QARBaseUnknown_var intermediate = QARBaseUnknown_var::Adopt(made);
    // The product context resolves the element as if the modifier held nothing yet.
    SetModifierReference(modifier, nullptr);
    services.product->ComputeSupport(father.get(), element.get(), support);
    SetModifierReference(modifier, reference);
    services.design->CompleteSupport(feature.get(), intermediate.get(), support, element.get());
    SetModifierReference(modifier, support);
  }
  services.product->SetSupport(father.get(), support.get());
  if (QARISpecObject_var designated = DesignatedFeature(element.get()); designated)
    if (QARISpecObject_var visible = QARMfProceduralServices::GetVisibleFeature(designated, 1); visible)
      services.design->TakeBackElement(visible.get());
  return S_OK;
}

HRESULT QARPrtModifyDressupFeatureCmd::CheckFunctionalFilletInputs(QARISpecObject_var feature,
                                                                   QARBaseUnknown_var element,
                                                                   QARBaseUnknown_var further) {
  if (!IsInFunctionalContext()) return E_FAIL;
  const FunctionalFilletServices services;
  if (!services) return E_FAIL;

  const auto [father, modifier, reference] = HeldModifier(feature);
  QARBaseUnknown* const picked = element.get();

  if (SUCCEEDED(services.product->IsProductElement(picked))) ThrowFilletInputError(0x20005, "PrtFuncFillet05");
  if (FAILED(services.design->CheckModifiedElement(father.get(), picked)))
    ThrowFilletInputError(0x20004, "PrtFuncFillet04");
  if (QARIREdge_var(picked) && FAILED(services.design->CheckEdge(picked)))
    ThrowFilletInputError(0x20002, "PrtFuncFillet02");

  // The inputs are checked against what the modifier holds without its current reference.
  SetModifierReference(modifier, nullptr);
  if (FAILED(services.design->CheckFilletInputs(feature.get(), picked, further.get()))) {
    if (FAILED(services.design->CheckFeatureElement(feature.get(), picked))) {
      SetModifierReference(modifier, reference);
      ThrowFilletInputError(0x20007, "PrtFuncFillet07");
    }
    int ambiguous = 0;
    const Resolution resolution = ResolveForModifier(services, father.get(), picked, ambiguous);
    SetModifierReference(modifier, reference);
    if (resolution == Resolution::Failed && ambiguous) ThrowFilletInputError(0x20008, "PrtFuncFillet08");
    if (resolution != Resolution::One) ThrowFilletInputError(0x20001, "PrtFuncFillet01");
    ThrowFilletInputError(0x20011, "PrtInp11");
  }
  SetModifierReference(modifier, reference);

  if (FAILED(services.design->CheckSupportElement(father.get(), picked)))
    ThrowFilletInputError(0x20006, "PrtFuncFillet06");
  if (reference && HasShapeInput(feature)) {
    const HRESULT answer = services.design->CheckFeatureElement(feature.get(), picked);
    if (FAILED(answer)) ThrowFilletInputError(0x20007, "PrtFuncFillet07");
    return answer;
  }
  QARBaseUnknown* given = nullptr;
  services.design->GetDressupElement(feature.get(), picked, &given);
  if (const QARBaseUnknown_var dressupElement = QARBaseUnknown_var::Adopt(given); dressupElement) {
    // The modifier keeps no reference when the element resolves into one.
    SetModifierReference(modifier, nullptr);
    int ambiguous = 0;
    if (ResolveForModifier(services, father.get(), picked, ambiguous) != Resolution::One) {
      SetModifierReference(modifier, reference);
      ThrowFilletInputError(0x20001, "PrtFuncFillet01");
    }
  }
  return S_OK;
}

void QARPrtModifyDressupFeatureCmd::ManageStackedInverseFeature(QARCommand*, QARNotification* notification, void*) {
  if (!notification) return;
  auto* stack = dynamic_cast<QARGuiCommandStackNotification*>(notification);
  QARISpecObject_var stacked = stack && stack->GetInfo() ? stack->GetInfo()->GetFeature() : nullptr;
  QARIZVNInverseLocal_var inverse(stacked.get());
  QARISpecObject_var element = inverse ? inverse->GetElement() : nullptr;
  if (element) {
    QARIPrtUIShapeUtilities* utilities = nullptr;
    QARCreateQARIPrtUIShapeUtilities(&utilities);
    if (utilities) {
      QARBaseUnknown_var replaced(stacked.get());
      QARBaseUnknown_var by(element.get());
      utilities->ReplaceObject(replaced, by, 0);
      utilities->Release();
    }
    if (QARIDescendants_var children(GiveMyFeature().get()); children) children->AddChild(stacked.get());
    UpdateSupportPanel();
  }
  // Sent on as it is: the delivery under way still holds it, so the engine takes a reference of
  // its own for the father's delivery.
  if (QARCommand* father = GetFather()) SendNotification(father, notification);
}
