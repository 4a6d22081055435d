// Insert a volume in a new body.
#include "smallcommands/QARPrtInsertVolumeInNewBodyCom.h"

#include <array>

#include "framework/panels/QARPrtMessagePanels.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/errors.h"
#include "qar/features/bodyops.h"
#include "qar/features/draftfillet.h"
#include "qar/settings.h"
#include "smallcommands/QARPrtInsertSelection.h"

// Runs the command that moves one volume feature into a new body. BuildGraph takes the current
// selection and refuses anything but a single suitable path. The user may then be asked about
// hybrid sets, and CondVolume checks the feature before ActVolume creates the body, journals it,
// validates it and starts its update. A refusal in CondVolume travels through refused_ to the
// cancelling transition.
QAR_PRT_IMPLEMENT_CLASS(QARPrtInsertVolumeInNewBodyCom, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

namespace {

constexpr const char* kInsertVolumeInNewBodyComCatalog = "QARPrtInsertVolumeInNewBodyCom";
constexpr std::array kVolumeElementTypes = {"QARIShape",     "QARIZVNLoft",      "QARIZVNSymmetry",   "QARIZVNScaling",
                                            "QARIZVNRotate", "QARIZVNTranslate", "QARIMfTriDimResult"};

// The part-infrastructure setting of hybrid sets; 1 when the setting cannot be had.
int hybridSetCreation() {
  QARIMmiPartInfrastructureSettingAtt* settings = nullptr;
  if (FAILED(QARInstantiateComponent("QARMmuPartInfrastructureSettingCtrl",
                                     QARIMmiPartInfrastructureSettingAtt::ClassId(),
                                     reinterpret_cast<void**>(&settings))) ||
      !settings)
    return 1;
  int mode = 1;
  // Set again on failure, so the default holds even if the failed call wrote to mode.
  if (FAILED(settings->GetHybridSetCreation(mode))) mode = 1;
  // The interface pointer is a raw one, so its reference has to be given back by hand.
  settings->Release();
  return mode;
}

}  // namespace

QARPrtInsertVolumeInNewBodyCom::QARPrtInsertVolumeInNewBodyCom()
    : QARMMUIStateCommand("QARGuiInsertVolumeAddedBody", QARAgentBhvNone, QARCommandModeExclusive),
      agent_(new QARPathElementAgent("FeatureAgent")) {}

QARPrtInsertVolumeInNewBodyCom::~QARPrtInsertVolumeInNewBodyCom() { ReleaseAgent(); }

QARStatusChangeRC QARPrtInsertVolumeInNewBodyCom::Activate(QARCommand*, QARNotification*) {
  return QARStatusChangeRCCompleted;
}

// Releases the agent before the base class cancels; the destructor's later release finds a null
// pointer.
QARStatusChangeRC QARPrtInsertVolumeInNewBodyCom::Cancel(QARCommand* from, QARNotification* notification) {
  ReleaseAgent();
  return QARCommand::Cancel(from, notification);
}

const char* QARPrtInsertVolumeInNewBodyCom::GetResourceFilename(int index) const {
  if (index <= 0) return "QARPrtInsertVolumeInNewBodyCom";
  return QARMMUIStateCommand::GetResourceFilename(index - 1);
}

void QARPrtInsertVolumeInNewBodyCom::ReleaseAgent() { QARPrtReleaseAgent(agent_); }

// A refused selection leaves agent_ null, so the return must come before the transitions that use
// it.
void QARPrtInsertVolumeInNewBodyCom::BuildGraph() {
  part_ = QARISpecObject_var(GetPart().get());
  QARDialogState* initial = QARPrtFeatureSelectionState(*this, *agent_, kVolumeElementTypes);
  const char* refusal = QARPrtReadSelectionRefusal(
      selection_, true, [](QARBaseUnknown* object) { return QARPrtInsertInNewBodyServices::CheckElement(object, 4); });
  if (!QARPrtTakeSelection(*this, initial, agent_, kInsertVolumeInNewBodyComCatalog, refusal)) return;
  // Declared ahead of the insertion, and with no test on the agent's output, so that a No ends the
  // command without moving anything.
  AddTransition(initial, nullptr, Condition(&QARPrtInsertVolumeInNewBodyCom::CondKeepWithoutHybridSet));
  AddTransition(initial, nullptr,
                AndCondition(IsOutputSetCondition(agent_), Condition(&QARPrtInsertVolumeInNewBodyCom::CondVolume)),
                Action(&QARPrtInsertVolumeInNewBodyCom::ActVolume));
  AddTransition(initial, GetCancelState(), Condition(&QARPrtInsertVolumeInNewBodyCom::CondRefused));
}

// The question appears only when the setting reads 0; an unreadable setting counts as 1 and asks
// nothing. Any answer but No lets the command go on.
bool QARPrtInsertVolumeInNewBodyCom::CondKeepWithoutHybridSet(void*) {
  if (hybridSetCreation() != 0) return false;
  return ManageWarningYesNoPanel("Warning", kInsertVolumeInNewBodyComCatalog, "HybridSetCreation") == QARDlgNoAnswer;
}

bool QARPrtInsertVolumeInNewBodyCom::CondRefused(void*) { return refused_; }

// The count is tested again because BuildGraph accepts the case where there is no current
// selection, which leaves selection_ empty; that case is refused here. Releasing the agent makes
// later calls stop at the first test, so the error is shown once.
bool QARPrtInsertVolumeInNewBodyCom::CondVolume(void*) {
  if (!agent_) return false;
  if (selection_.size() == 1 &&
      QARPrtFindOnPath(selection_.front().get(), &QARPrtInsertInNewBodyServices::CheckVolumeFeature))
    return true;
  QARPrtRefuseSelection(kInsertVolumeInNewBodyComCatalog, "WrongSelection", agent_);
  refused_ = true;
  return false;
}

// Without a feature there is nothing to do and the action still answers true. Only a host error
// answers false.
bool QARPrtInsertVolumeInNewBodyCom::ActVolume(void*) {
  QARISpecObject_var feature(selection_.empty() ? nullptr : selection_.back()->GetLeafElement());
  if (!feature) return true;
  return QARPrtShowingHostError([&] {
    QARISpecObject_var newBody;
    if (QARPrtInsertInNewBodyServices::CreateVolumeInNewBody(feature, part_, newBody) && newBody) {
      QARListValQARISpecObject_var moved;
      moved.Append(feature);
      QARPrtJournalNewBody("InsertVolumeInNewBody", moved, part_, newBody);
      // The update starts only if the new body passes this validation, which is given the moved
      // feature as a list of one. The journal line is already written by then.
      if (SUCCEEDED(QARMecModServices::ValidateInsertInShapeBody(newBody.get(), nullptr, &moved)))
        QARPrtUpdateCom::Start(newBody, 1, 0, 1, QARCommandModeUndefined);
    }
    return true;
  });
}
