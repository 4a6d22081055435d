// The trim creation command's creation of the trim with its journal, the hiding of the input
// volumes, the check of the trim's place in an ordered set, its warnings, and the yes/no question
// and mixed-selection test that the definition command asks too.
#include "framework/panels/QARPrtMessagePanels.h"
#include "qar/agents.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/boolean.h"
#include "qar/features/events.h"
#include "qar/features/featbuild.h"
#include "qar/features/shape.h"
#include "qar/features/trim.h"
#include "qar/features/update.h"
#include "qar/graphicproperties.h"
#include "qar/services.h"
#include "qar/settings.h"
#include "qar/shapeutilities.h"
#include "trim/HighestPublicTool.h"
#include "trim/QARPrtCreateTrimCom.h"
#include "trim/QARPrtCreateTrimPanel.h"
#include "trim/QARPrtModifyTrimCom.h"
#include "trim/ToolPlace.h"
#include "trim/TreeFather.h"
#include "trim/TrimCreationJournal.h"

namespace {

constexpr const char* kCreateTrimComCatalog = "QARPrtCreateTrimCom";

QARUnicodeString NameOf(const QARISpecObject_var& element) {
  const QARIAlias_var alias(element.get());
  return alias ? alias->GetAlias() : QARUnicodeString();
}

void Show(const QARISpecObject_var& element, bool shown) {
  if (const QARIGraphicProperties_var properties{element.get()}) properties->SetShowAttr(shown ? QARShow : QARNoShow);
  if (const QARIMMNotifier_var notifier{element.get()}) notifier->Notify(shown ? 1 : 0);
}

enum class ToolKind { Other, Hybrid, Mechanical, Set, OrderedSet };

// The ordered set is asked before the geometrical set: a set that answers both is an ordered one.
ToolKind KindOf(const QARISpecObject_var& element, const QARIPrtPart_var& part) {
  QARISpecObject_var tool = element ? element : (part ? part->GetCurrentFeature() : QARISpecObject_var());
  if (!QARIBasicTool_var(tool.get())) tool = TreeFatherOf(tool);
  if (QARMecModServices::IsAnHybridTool(tool.get())) return ToolKind::Hybrid;
  if (QARIMechanicalTool_var(tool.get())) return ToolKind::Mechanical;
  if (QARMecModServices::IsAnOGS(tool.get())) return ToolKind::OrderedSet;
  if (QARMecModServices::IsAGS(tool.get())) return ToolKind::Set;
  return ToolKind::Other;
}

}  // namespace

HRESULT QARPrtCreateTrimCom::CheckMixedSelection(const QARIPrtPart_var& part, const QARISpecObject_var& first,
                                                 const QARISpecObject_var& second) {
  using K = ToolKind;
  const K a = KindOf(first, part);
  const K b = KindOf(second, part);
  const bool mixed = (a == K::Hybrid && b == K::Mechanical) || (a == K::Mechanical && b == K::Hybrid) ||
                     (a == K::OrderedSet && b == K::Mechanical) || (a == K::Mechanical && b == K::OrderedSet) ||
                     (a == K::Set && b == K::Hybrid) || (a == K::Hybrid && b == K::Set);
  return mixed ? S_OK : E_FAIL;
}

bool QARPrtCreateTrimCom::AskYesNoWarning(const char* key) {
  return ManageWarningMessageYesNoPanel("Warning", QARMsgCatalog::BuildMessage(kCreateTrimComCatalog, key)) == 3;
}

// A creation whose operands could not be taken is refused: no trim is made with a missing operand.
bool QARPrtCreateTrimCom::CreateTrim(void*) {
  TrimCreationJournal journal;
  QARListValQARISpecObject_var hidden;
  const bool volume = IsInVolumeContext();
  if (volume ? (!supportVolume_ || !cuttingVolume_) : (!targetBody_ || !toolBody_)) return false;
  try {
    const ToolPlace toolPlace(volume ? QARISpecObject_var() : toolBody_);
    if (!MakeTrimFeature(journal)) return false;
    journal.Close(feature_);
    if (volume) ClosePanels();
    HideVolumesInPlainSet(hidden);
    HandOverAndUpdate();
    return CheckTrimPlace(toolPlace);
  } catch (QARError* error) {
    journal.Drop();
    for (int i = 1; i <= hidden.Size(); ++i) Show(hidden[i], true);
    if (const QARIUpdateError_var updateError{feature_.get()}; updateError && updateError->IsInError())
      updateError->ResetUpdateError();
    ManageError(error);
    return false;
  }
}

// The trim made by the part's factory on the two operands, its journal entries opened; a mixed
// pair of bodies asks first, and a No ends the command with nothing made. A part without factory
// makes none: that is a host error.
bool QARPrtCreateTrimCom::MakeTrimFeature(TrimCreationJournal& journal) {
  const QARISpecObject_var part(GetPart());
  const QARIPrtTrimFactory_var factory(part.get());
  const QARListValQARISpecObject_var none;
  if (IsInVolumeContext()) {
    journal.OpenOnVolumes(part, supportVolume_, cuttingVolume_);
    if (factory) feature_ = factory->CreateTrim(supportVolume_, cuttingVolume_, none, none, 0, 0, 0, 0);
  } else {
    journal.OpenOnBody(part, QARISpecObject_var(speedLocationAgent_->GetElementValue()), toolBody_);
    if (!prt_boolean_warning_no && CheckMixedSelection(QARIPrtPart_var(part.get()), targetBody_, toolBody_) == S_OK &&
        !AskYesNoWarning("WarningMixedSelection")) {
      journal.Drop();
      EndWithUndo();
      return false;
    }
    if (factory) feature_ = factory->CreateTrim(targetBody_, toolBody_, none, none, 0, 0, 0, 0);
  }
  if (!feature_) {
    journal.Drop();
    (new QARPrtTrimInputError(0, "PrtTrimNoFactory", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
  }
  return true;
}

// A trim in a plain geometrical set leaves its input volumes out of view; hidden lists them, to be
// shown again should the creation fail.
void QARPrtCreateTrimCom::HideVolumesInPlainSet(QARListValQARISpecObject_var& hidden) {
  const QARIZVNTool_var set(TreeFatherOf(feature_).get());
  if (!set || set->GetType() != 0) return;
  for (const QARISpecObject_var& input : {supportVolume_, cuttingVolume_})
    if (input) {
      Show(input, false);
      hidden.Append(input);
    }
}

// The definition command takes the new trim, which is built once and, built well, placed among
// its inputs as the host places a new feature.
void QARPrtCreateTrimCom::HandOverAndUpdate() {
  modifyCom_->SetFeature(feature_);
  if (const QARIRedrawEvent_var redraw{GetPart().get()}) redraw->RaiseRedrawEvent();
  if (const QARIPrtManageFeatBuild_var build{feature_.get()}) {
    auto manager = QARPrtOperatorManager_var::Adopt(new QARPrtOperatorManager(nullptr));
    build->SetOperatorManager(manager.get());
  }
  feature_->Update();
  const QARIUpdateError_var updateError(feature_.get());
  if (updateError && updateError->IsInError()) return;
  QARIPrtUIShapeUtilities* utilities = nullptr;
  if (FAILED(QARCreateQARIPrtUIShapeUtilities(&utilities)) || !utilities) return;
  utilities->ManageFeatureInsertion(feature_.get(), 1, nullptr, 0);
  utilities->SetShowNoShowForInputs(feature_.get(), 1, nullptr);
  utilities->Release();
}

// A trim that lands in a hybrid body or an ordered set after the body it trims with asks the user
// to accept the order; one in the very set of that body cannot be made.
bool QARPrtCreateTrimCom::CheckTrimPlace(const ToolPlace& toolPlace) {
  const QARISpecObject_var& toolFather = toolPlace.Father();
  const QARISpecObject_var father = TreeFatherOf(feature_);
  const QARIZVNTool_var set(father.get());
  if (!QARMecModServices::IsAnHybridTool(father.get()) && !(set && set->GetType() != 0)) return true;
  // The highest tool that holds the trim is asked whether its features keep their linear order;
  // without ordering services it is taken not to.
  const QARISpecObject_var highest = HighestPublicTool(feature_.get());
  QARIMmiOrderingServices* ordering = nullptr;
  QARMmiImplementServicesAccess::CreateMmiOrderingServices(&ordering);
  const QARIMmiOrderingServices_var services = QARIMmiOrderingServices_var::Adopt(ordering);
  if (services && services->CheckLinearity(highest.get(), 1, 0) == 0) return true;
  QARISpecObject_var ordered = QARMfGraphServices::GetFirstPublicToolFather(feature_.get());
  while (ordered && !QARMecModServices::IsAnOGS(ordered.get())) ordered = TreeFatherOf(ordered);
  const QARISpecObject_var toolFatherHighest = HighestPublicTool(toolFather.get());
  if (IsInPartContext() && ordered && QARMecModServices::IsAnOGS(toolFather.get()) &&
      (ordered.get() == toolFather.get() || IsAggregatedBy(ordered, toolFather) ||
       IsAggregatedBy(toolFather, ordered) || (highest && highest.get() == toolFatherHighest.get()))) {
    ManageError(new QARPrtBooleanInputError(0x200020, "PrtBooleanInp20", "QARPrtErrorMsg"));
    EndWithUndo();
    return false;
  }
  if (!AskYesNoWarning("LinearityWarning")) {
    EndWithUndo();
    return false;
  }
  // The order accepted, the body the trim is made with stays where it stood, in view again.
  if (IsInPartContext() && toolBody_) toolPlace.KeepWithOrderAccepted(1);
  return true;
}

bool QARPrtCreateTrimCom::AskDatumWarning() {
  QARIMmiPartInfrastructurePreferencesAtt* preferences = nullptr;
  if (FAILED(QARInstantiateComponent("QARMmuPartInfrastructurePreferencesCtrl",
                                     QARIMmiPartInfrastructurePreferencesAtt::ClassId(),
                                     reinterpret_cast<void**>(&preferences))) ||
      !preferences)
    return true;
  const auto held = QARIMmiPartInfrastructurePreferencesAtt_var::Adopt(preferences);
  int value = 0;
  if (FAILED(held->GetDatumCreation(value)) || (value != 1 && value != 2) || AskYesNoWarning("DatumWarning"))
    return true;
  EndWithUndo();
  return false;
}

void QARPrtCreateTrimCom::ShowWarning(const QARUnicodeString& text) {
  if (!warningPanel_) return;
  warningPanel_->SetTitle(QARMsgCatalog::BuildMessage(kCreateTrimComCatalog, "WarningTitle"));
  warningPanel_->SetText(text);
  warningPanel_->SetVisibility(QARDlgShow);
}

void QARPrtCreateTrimCom::ShowElementWarning(const QARISpecObject_var& element, const char* key) {
  QARUnicodeString text = NameOf(element);
  text += QARMsgCatalog::BuildMessage(kCreateTrimComCatalog, key);
  ShowWarning(text);
}

void QARPrtCreateTrimCom::ShowImpossibleAfterWarning(const QARISpecObject_var& first, const QARISpecObject_var& second,
                                                     const char* key) {
  QARUnicodeString text = NameOf(first);
  text += QARMsgCatalog::BuildMessage(kCreateTrimComCatalog, key);
  text += NameOf(second);
  ShowWarning(text);
}
