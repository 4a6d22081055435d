// The mirror of objects' new feature, its keep-specification option (journaled as the design
// intent) by number and kind of objects, the light preview after each change, OK and Preview of
// the widget dialog, the filling of either panel from the mirror, and the check of what the mirror
// produces with its warning mark and questions.
#include "mirror/MirrorJournal.h"
#include "mirror/QARPrtCreateNewMirrorPanel.h"
#include "mirror/QARPrtMirrorPanelVid.h"
#include "mirror/QARPrtMirrorPanelVidWidget.h"
#include "mirror/QARPrtModifyNewMirrorCommand.h"
#include "pattern/preview/QARPrtPatternPreview.h"
#include "qar/agents.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/pattern.h"
#include "qar/profileservices.h"
#include "qar/settings.h"
#include "qar/widgets.h"

namespace {

// Catalog of the two questions asked by CheckValidity. It has the same name as the resource file
// that GetResourceFilename gives for level 0.
constexpr const char* kKeepSpecCatalog = "QARPrtModifyNewMirrorCommand";

}  // namespace

// Answers E_FAIL and leaves the argument untouched when there is no part or no mirror factory in
// its container. The caller's variable is written directly, so passing mirror_ sets the command's
// own mirror.
long QARPrtModifyNewMirrorCommand::CreateNewMirror(QARIMirror_var& mirror) {
  const QARISpecObject_var part(GetPart().get());
  if (!part) return E_FAIL;
  const QARIPrtMirrorFactory_var factory(part->GetFeatContainer());
  if (!factory) return E_FAIL;
  long result = E_FAIL;
  QARError* error = QARXHContext::Catch([&] {
    // The mirror starts with no element and an empty list, both filled later by the picks. S_OK is
    // given only if the object made really is a mirror.
    const QARISpecObject_var made = factory->CreateMirror(QARISpecObject_var(), QARListValQARISpecObject_var());
    mirror = QARIMirror_var(made.get());
    if (mirror) result = S_OK;
    mirror_journal::NewMirror(part, QARISpecObject_var(), made);
  });
  if (!error) return result;
  ManageError(error);
  // After an error the pending picks are dropped and the cancel agent is accepted, which takes the
  // graph to its cancel state from either state. The agents are tested because they exist only
  // once BuildGraph has run.
  if (acqMirrorElemAgent_) acqMirrorElemAgent_->InitializeAcquisition();
  if (acqSelObjectAgent_) acqSelObjectAgent_->InitializeAcquisition();
  objectsPreselected_ = false;
  if (closeCancelAgent_) closeCancelAgent_->Accept(nullptr, 0);
  return result;
}

long QARPrtModifyNewMirrorCommand::DesignIntentAuto(double value) {
  // Only exactly 1.0 counts as on. This method records and journals the request but does not write
  // the option on the mirror; callers do that with SetKeepSpec.
  keepSpecRequested_ = value == 1.0;
  mirror_journal::DesignIntent(QARISpecObject_var(mirror_.get()), value);
  return S_OK;
}

// Sets the option and its check box together. Mode 0 is off and editable, 1 is on and editable, 2
// is off and locked, and 3 works both out from the setting and the result container. Any other
// mode leaves the option and the classic panel alone, but shows the widget's box unchecked and
// locked.
HRESULT QARPrtModifyNewMirrorCommand::ManageDesignIntent(int mode) {
  const QARIPrtMirror_var prt(mirror_.get());
  if (!prt) return E_FAIL;
  bool checked = false;
  bool sensitive = false;
  auto setOption = [&](int on) {
    DesignIntentAuto(on);
    prt->SetKeepSpec(on);
  };
  auto classic = [&](unsigned long state, unsigned long sensitivity) {
    if (!panel_) return;
    panel_->SetDesignIntentState(state);
    panel_->SetSelectionModeSensitivity(sensitivity);
  };
  switch (mode) {
    case 0:
      classic(QARDlgUncheck, QARDlgEnable);
      sensitive = true;
      setOption(0);
      break;
    case 1:
      classic(QARDlgCheck, QARDlgEnable);
      checked = sensitive = true;
      setOption(1);
      break;
    case 2:
      classic(QARDlgUncheck, QARDlgDisable);
      setOption(0);
      break;
    case 3: {
      sensitive = prt_patternlist_asresult != 0;
      if (panel_) panel_->SetSelectionModeSensitivity(sensitive ? QARDlgEnable : QARDlgDisable);
      QARISpecObject_var container;
      prt->GetResultContainer(container);
      // With the setting at 0 the box is checked and locked. With another value it can be edited,
      // and is checked only if the mirror already has a result container.
      const bool keep = container || prt_patternlist_asresult == 0;
      if (panel_) panel_->SetDesignIntentState(keep ? QARDlgCheck : QARDlgUncheck);
      checked = keep;
      // In edition mode 3 only changes what is displayed; the option stored in the mirror is kept.
      if (editionMode_ == 0) setOption(keep ? 1 : 0);
      break;
    }
    default:
      break;
  }
  if (vidWidget_) {
    const unsigned char isChecked = checked ? 1 : 0;
    const unsigned char isSensitive = sensitive ? 1 : 0;
    vidWidget_->SetDesignIntentState(isChecked);
    vidWidget_->SetSelectionModeSensitivity(isSensitive);
  }
  return S_OK;
}

void QARPrtModifyNewMirrorCommand::ClickKeepSpecBox(QARBaseUnknown* sender, QARSYPEventArgs*) {
  auto* widget = dynamic_cast<QARPrtMirrorPanelVidWidget*>(sender);
  const QARIPrtMirror_var prt(mirror_.get());
  if (!widget || !mirror_ || !prt) return;
  unsigned char checked = 0;
  widget->GetDesignIntentState(checked);
  // Must be read before the option is written below, as the test for the event compares the old
  // value with the new one.
  const int before = prt->GetKeepSpec();
  if (checked) {
    DesignIntentAuto(1.0);
    if (prt->GetKeepSpec() != 1) prt->SetKeepSpec(1);
  } else {
    DesignIntentAuto(0.0);
    prt->SetKeepSpec(0);
  }
  QARISpecObject_var element;
  mirror_->GetMirroringElement(element);
  const int count = mirror_->GetObjectsToMirror().Size();
  // The preview is refreshed for one object with an element, or when the setting is not 0 and the
  // option has just gone from 0 to 1. With three objects and such a setting, ticking the box sends
  // the event and unticking it does not.
  if ((element && count == 1) || (prt_patternlist_asresult != 0 && before == 0 && prt->GetKeepSpec() == 1)) {
    QARHandle<QARPrtMirrorPushKeepSpecNotification> event =
        QARHandle<QARPrtMirrorPushKeepSpecNotification>::Adopt(new QARPrtMirrorPushKeepSpecNotification(mirror_.get()));
    // Reaches the callback added by SubscribeToKeepSpec, which redraws the light preview.
    QARInterfaceEvents::Dispatch(mirror_.get(), event.get());
  }
}

void QARPrtModifyNewMirrorCommand::CallToShowMirrorPreviewLite() { ShowMirrorPreviewLite(); }

HRESULT QARPrtModifyNewMirrorCommand::ShowMirrorPreviewLite() {
  // The mark is cleared first, so that the check below can put it back if the new state fails.
  ShowWarningMark(false);
  if (!preview_) return S_OK;
  // The preview stays hidden while its pattern is exchanged and is shown again at the end.
  preview_->SetVisibility(0);
  preview_->SetMode(0);
  preview_->OnModify();
  if (const QARIPrtPattern_var pattern{mirror_.get()}) preview_->SetPattern(pattern);
  // Only mode 1 is checked at each change, because CheckValidity asks no question there. Other
  // mirrors are checked at OK.
  if (mirror_ && mirror_->GetMode() == 1) validity_ = CheckValidity();
  preview_->SetVisibility(1);
  return S_OK;
}

void QARPrtModifyNewMirrorCommand::ShowWarningMark(bool show) {
  if (vidWidget_) vidWidget_->ManageDisplayWarningButton(show ? 1 : 0);
  if (panel_) panel_->ManageIconForNonMoveWarning(show ? 1 : 0);
}

// OK and Preview are decided from what the mirror holds: its element, and its objects or the
// current solid the widget shows.
void QARPrtModifyNewMirrorCommand::ManageOkPreviewVIDSensibility() {
  const QARIPrtMirror_var prt(mirror_.get());
  const QARIPrtPattern_var pattern(mirror_.get());
  if (!prt || !pattern || !vidPanel_) return;
  QARISpecObject_var element;
  mirror_->GetMirroringElement(element);
  const QARListValQARISpecObject_var listed = prt->GetListedObjects();
  bool currentSolid = false;
  pattern->GetCurrentSolidFlag(currentSolid);
  // The current solid counts only if the pattern has the flag and the widget shows it too. With an
  // element and an empty list, both are needed to enable OK; without an element nothing enables
  // it.
  const bool shown = vidWidget_ && vidWidget_->IsObjectMirrorMSCurrentSolid() == 1;
  SetOkPreviewEnabled(element && (listed.Size() > 0 || (currentSolid && shown)));
}

HRESULT QARPrtModifyNewMirrorCommand::SetFeatureInPanel() {
  const QARListValQARISpecObject_var objects = mirror_ ? mirror_->GetObjectsToMirror() : QARListValQARISpecObject_var();
  if (objects.Size() == 0) return S_OK;
  if (panel_) {
    panel_->SetItemList(objects);
    panel_->ManageOKSensitivity();
  }
  // Lists count from 1, so objects[1] is the only object. Its option is shown as the mirror holds
  // it, with nothing written or journaled; several objects go through mode 3, which in creation
  // also sets the option.
  if (objects.Size() == 1) {
    if (panel_) {
      const QARIPrtMirror_var prt(mirror_.get());
      panel_->SetSelectionModeSensitivity(CheckIfMirrorOfTransformationFeature(objects[1]) ? QARDlgDisable
                                                                                           : QARDlgEnable);
      panel_->SetDesignIntentState(prt && prt->GetKeepSpec() ? QARDlgCheck : QARDlgUncheck);
    }
    return S_OK;
  }
  ManageDesignIntent(3);
  return S_OK;
}

void QARPrtModifyNewMirrorCommand::SetFeatureInVidPanel() {
  if (!vidWidget_) return;
  const QARListValQARISpecObject_var objects = mirror_ ? mirror_->GetObjectsToMirror() : QARListValQARISpecObject_var();
  if (objects.Size() == 0) return;
  vidWidget_->SetItemList(objects);
  ManageOkPreviewVIDSensibility();
  if (objects.Size() == 1) {
    const QARIPrtMirror_var prt(mirror_.get());
    const unsigned char sensitive = CheckIfMirrorOfTransformationFeature(objects[1]) ? 0 : 1;
    const unsigned char checked = prt && prt->GetKeepSpec() ? 1 : 0;
    vidWidget_->SetSelectionModeSensitivity(sensitive);
    vidWidget_->SetDesignIntentState(checked);
    return;
  }
  ManageDesignIntent(3);
}

// Answers true when there is nothing to check: no mirror, no result container, or a container
// without descendants. The questions below may change the option or cancel the command, so this is
// more than a test.
bool QARPrtModifyNewMirrorCommand::CheckValidity() {
  const QARIPrtMirror_var prt(mirror_.get());
  QARISpecObject_var container;
  if (prt) prt->GetResultContainer(container);
  const QARIDescendants_var descendants(container);
  if (!prt || !container || !descendants) return true;
  QARListValQARISpecObject_var children;
  for (int i = 1; i <= descendants->GetNumberOfChildren(); ++i) children.Append(descendants->GetChildAtPosition(i));
  if (QARPrtMoveValidityServices::CheckInputValidity(children, QARISpecObject_var())) {
    ShowWarningMark(false);
    return true;
  }
  ShowWarningMark(true);
  // In mode 1 the mark is the only effect of a failed check.
  if (mirror_->GetMode() == 1) return true;
  if (children.Size() < 2) {
    // For fewer than two children, answer 0 switches the option off and gives false, so the OK of
    // a list stays open. Another answer accepts the result with the mark still shown.
    if (ManageWarningYesNo(kKeepSpecCatalog, "WarningMsgSingle") == 0) {
      ManageDesignIntent(0);
      return false;
    }
    return true;
  }
  // The answers work the other way round here: with three children, answer 1 accepts the cancel
  // agent, which ends the command through its undo, and any other answer keeps the result.
  if (ManageWarningYesNo(kKeepSpecCatalog, "WarningMsg") == 1) {
    if (closeCancelAgent_) closeCancelAgent_->Accept(nullptr, 0);
    return false;
  }
  return true;
}
