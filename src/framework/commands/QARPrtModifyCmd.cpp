// The definition command base: construction with its error panel and web help, the process-wide
// current command, activation with the in-work object, the Context button, the preview and the
// Preview button's sensitivity, OK, the Cancel button and the end of a cancelled command.
#include "framework/commands/QARPrtModifyCmd.h"

#include <algorithm>
#include <vector>

#include "framework/panels/QARPrtErrorPanel.h"
#include "framework/panels/QARPrtStyleManager.h"
#include "library/VelmorUIFramework.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/catalogs.h"
#include "qar/commandheader.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/env.h"
#include "qar/errors.h"
#include "qar/features/update.h"
#include "qar/previewvisu.h"
#include "qar/services.h"
#include "qar/settings.h"
#include "qar/widgets.h"

// Runs the life cycle of a command that edits or creates one feature. The first activation puts
// the feature in work, previews are then built and shown through an extension of the feature, and
// the end gives the former state back. That end comes either through Cancel, which can still reach
// the feature through virtual calls, or through the destructor, which relies on the handles and
// flags stored earlier. Resetting a preview makes the Preview button sensitive again, and a
// finished or failed one makes it insensitive. Cleanup steps null or clear what they gave back,
// because Cancel and the destructor both run them.
QAR_IMPLEMENT_CLASS(QARPrtModifyCmd, QARPrtPanelCmd, TypeOfClass_Implementation, "QARNull", kVelmorUIFramework)

namespace {

constexpr QARDlgStyle kErrorPanelStyle = 0x8100200;
// Shared by registration and unregistration, so that the destructor builds exactly the id that
// RegisterHeader registered.
const char* const kHelpLocationPrefix = ":HelpRsc::WHURL:";

// The definition commands alive, in the order they were constructed. The current one is the last:
// when it goes, the one it was stacked on is current again.
std::vector<QARPrtModifyCmd*>& LiveCommands() {
  // Built on the first call, so it exists before the first command adds itself.
  static std::vector<QARPrtModifyCmd*> commands;
  return commands;
}

}  // namespace

// With commands A then B alive the answer is B; once B is destroyed it is A, and null after A.
QARPrtModifyCmd* QARPrtModifyCmd::GetCurrent() { return LiveCommands().empty() ? nullptr : LiveCommands().back(); }

// ---------------------------------------------------------------------------------------------
// Construction and destruction
// ---------------------------------------------------------------------------------------------
QARPrtModifyCmd::QARPrtModifyCmd(const QARString& name, int createFlag, QARCommandMode mode,
                                 QARPathElement* activeObjectPath, QARPathElement* workingPath, QARString headerName)
    : QARPrtPanelCmd(name, 0, mode, createFlag & 1, activeObjectPath, workingPath), createFlag_(createFlag) {
  MakeErrorPanel();
  // From here GetCurrent answers this command, although the constructors of derived classes have
  // not run yet.
  LiveCommands().push_back(this);
  if (createFlag == 0 && headerName.GetLengthInChar() > 0) RegisterHeader(headerName, 0, QARString());
}

QARPrtModifyCmd::~QARPrtModifyCmd() {
  auto& live = LiveCommands();
  // Erases by value instead of popping the last entry, since a command lower in the stack may be
  // destroyed before the ones above it.
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  DeleteCurrentPanel();
  delete styleManager_;
  ResetDisplayOnlyParents();
  // After a Cancel there is nothing left to restore here, because the first restore forgets the
  // remembered feature.
  iwoManager_.RestoreIWOFeature();
  if (helpRegistered_) QARHelpIdToURL::UnregisterHelpId(QARString(kHelpLocationPrefix) + helpId_);
  // Cancel has already given these things back while the derived command still existed, so this
  // path is only for a command that ended without it.
  if (!cancelled_) GiveBackAfterEndWithoutCancel();
}

void QARPrtModifyCmd::MakeErrorPanel() { errorPanel_ = new QARPrtErrorPanel("QARPrtErrorPanel", kErrorPanelStyle); }

// Nulling the pointer makes a second call harmless, as when the destructor follows Cancel, and
// lets Activate see that a resumed command needs a new panel.
void QARPrtModifyCmd::DeleteCurrentPanel() {
  if (!errorPanel_) return;
  errorPanel_->RequestDelayedDestruction();
  errorPanel_ = nullptr;
}

void QARPrtModifyCmd::RegisterHeader(const QARString& headerName, int, QARString) {
  QARUnicodeString text = QARMsgCatalog::BuildMessage("PartConfigurationHelpForCommands",
                                                      headerName + QARString(".WebHelp"), nullptr, 0, "");
  text.ReplaceAll("??", "/p");
  helpId_ = QARString(text.ConvertToChar());
  QARHelpIdToURL::RegisterHelpId(QARString(kHelpLocationPrefix) + helpId_);
  helpRegistered_ = true;
}

const char* QARPrtModifyCmd::GetResourceFilename(int index) const {
  // Index 0 names this class's own resource file and higher ones go to the base shifted by one, so
  // index 2 here is index 1 there.
  return index <= 0 ? "QARPrtModifyCmd" : QARPrtPanelCmd::GetResourceFilename(index - 1);
}

// ---------------------------------------------------------------------------------------------
// Activation and end
// ---------------------------------------------------------------------------------------------
QARStatusChangeRC QARPrtModifyCmd::Activate(QARCommand* cmd, QARNotification* notification) {
  // Done at each activation, not only the first; the matching ManageKeepNoKeep(true) is in Cancel,
  // or its equivalent in GiveBackAfterEndWithoutCancel.
  ManageKeepNoKeep(false);
  if (auto* activation = dynamic_cast<QARStateActivateNotification*>(notification)) {
    // Only the first start puts the feature in work. Doing it again on a resume would replace the
    // remembered feature with one this command itself made current.
    if (activation->GetType() == QARActivateFirstStart) {
      QARISpecObject_var feature = GiveMyFeature();
      if (feature && FunctionalObjectOf(feature)) {
        iwoManager_.SetIWOFeature(feature.get(), createFlag_);
        // Kept for the destructor, where GiveMyFeature can no longer reach the derived command's
        // override.
        inWorkFeature_ = feature;
        QARISpecObject_var none;
        SetInitialCurrentFeature(none);
      }
    } else if (activation->GetType() == QARActivateResumed && !errorPanel_) {
      // DeleteCurrentPanel may have been called while the command was suspended, and messages need
      // a panel again.
      MakeErrorPanel();
    }
  }
  return QARPrtPanelCmd::Activate(cmd, notification);
}

QARStatusChangeRC QARPrtModifyCmd::Cancel(QARCommand* cmd, QARNotification* notification) {
  // Set first, so that the destructor does not give the same things back a second time.
  cancelled_ = true;
  ResetPreviewVisu();
  ManageKeepNoKeep(true);
  iwoManager_.RestoreIWOFeature();
  ResetDisplayOnlyParents();
  iwoManager_.RestoreShowNoShow(GiveMyFeature().get());
  DeleteCurrentPanel();
  return QARPrtPanelCmd::Cancel(cmd, notification);
}

// The subscriptions for the Context button are added before the base builds its own graph. Both
// kinds of panel lead to the same ContextAction.
void QARPrtModifyCmd::BuildGraph() {
  if (QARDlgDialog* panel = GiveMyPanel())
    AddAnalyseNotificationCB(panel, QARPrtContextNotification::ClassName(), &QARPrtModifyCmd::ContextAction, nullptr);
  // Only a widget panel that exists: a subscription without a sender would take the classic
  // panel's clicks too and run the Context button twice.
  if (QARVidFraDialog* vidPanel = GiveMyVidPanel())
    AddAnalyseNotificationCB(vidPanel, QARPrtContextNotification::ClassName(), &QARPrtModifyCmd::ContextAction,
                             nullptr);
  QARPrtPanelCmd::BuildGraph();
}

bool QARPrtModifyCmd::OkAction(void* data) {
  // The parents-only display ends before the base handles OK, so the model is shown normally again
  // even when OK is then refused.
  ResetDisplayOnlyParents();
  return QARPrtPanelCmd::OkAction(data);
}

bool QARPrtModifyCmd::UpdateKOAction(void* data) {
  ShowUnreportedUpdateError();
  return QARPrtPanelCmd::UpdateKOAction(data);
}

bool QARPrtModifyCmd::CancelAction(void* data) {
  ResetPreviewVisu();
  // The update error extension is told of the abandoned edition before the base cancels; a feature
  // without that extension is skipped.
  if (QARIUpdateError_var updateError(GiveMyFeature().get()); updateError) updateError->EditionCancelled();
  if (QARFrmEditor* editor = GetEditor()) editor->UnsetRepeatedCommand();
  return QARPrtPanelCmd::CancelAction(data);
}

void QARPrtModifyCmd::GiveBackAfterEndWithoutCancel() {
  // The flag is cleared before the choice is given back, so this happens once per withdrawal. The
  // header and the settings are handled separately because either may be absent.
  if (keepNoKeepWithdrawn_) {
    keepNoKeepWithdrawn_ = false;
    if (QARCommandHeader* header = QARCommandHeader::GetHeaderFromList("QARFormvaneDatumMode", 1))
      header->BecomeAvailable();
    if (QARZVNSettings* settings = QARZVNSettings::GetZVNSettings()) settings->KeepNoKeepAvailable();
  }
  // Works on the extension held since ShowPreviewOf, since asking the feature again could give a
  // different one that shows nothing.
  if (QARIPrtPreviewVisu_var preview(shownPreview_.get()); preview) {
    preview->Hide();
    preview->ResetPreview();
  }
  iwoManager_.RestoreShowNoShow(inWorkFeature_.get());
}

// ---------------------------------------------------------------------------------------------
// The Context button
// ---------------------------------------------------------------------------------------------
void QARPrtModifyCmd::ResetDisplayOnlyParents() {
  // Null means that no parents-only display is active, so OK, Cancel, a functional preview and the
  // destructor can each call this in turn.
  if (!displayOnlyParents_) return;
  displayOnlyParents_->Reset();
  displayOnlyParents_->Release();
  displayOnlyParents_ = nullptr;
}

void QARPrtModifyCmd::RestorePreviousState() { ResetDisplayOnlyParents(); }

void QARPrtModifyCmd::ContextAction(QARCommand*, QARNotification*, void*) {
  // A second click starts from a new manager, so the reference to the former one is given back
  // first.
  if (displayOnlyParents_) {
    displayOnlyParents_->Release();
    displayOnlyParents_ = nullptr;
  }
  if (FAILED(QARCreateQARIPrtDisplayOnlyParentsManager(&displayOnlyParents_)) || !displayOnlyParents_) return;
  // If this or a later step fails, the manager stays in displayOnlyParents_ and
  // ResetDisplayOnlyParents still resets and releases it.
  if (FAILED(displayOnlyParents_->Reset())) return;
  QARISpecObject_var feature = GiveMyFeature();
  if (FAILED(displayOnlyParents_->DisplayOnlyParents(feature.get(), 0))) return;
  QARIPrtFunctionalServices* rawServices = nullptr;
  if (FAILED(QARCreateQARIPrtFunctionalServices(&rawServices)) || !rawServices) return;
  auto services = QARIPrtFunctionalServices_var::Adopt(rawServices);
  try {
    services->DisplayContext(feature.get());
  } catch (QARError* error) {
    // Errors are thrown as pointers; ManageError shows this one and releases it, so it must not be
    // touched afterwards.
    ManageError(error);
  }
}

// ---------------------------------------------------------------------------------------------
// Preview
// ---------------------------------------------------------------------------------------------
QARISpecObject_var QARPrtModifyCmd::GiveMyFeatureForPreviewVisu() { return GiveMyFeature(); }

QARIPrtPreviewVisu_var QARPrtModifyCmd::PreviewExtension() {
  return QARIPrtPreviewVisu_var(GiveMyFeatureForPreviewVisu().get());
}

bool QARPrtModifyCmd::PreviewAction(void* data) {
  if (IsInFunctionalContext()) InternalFunctionalPreview(data);
  InternalPreviewAction(data);
  // Must follow the preview steps: building a preview passes through ResetPreviewOf, which makes
  // the button sensitive. Set earlier, this would be undone.
  ManagePREVIEWSensitivity(0);
  return QARPrtPanelCmd::PreviewAction(data);
}

bool QARPrtModifyCmd::InternalPreviewAction(void*) {
  // In the functional context InternalFunctionalPreview has already done the work, so nothing is
  // built here.
  if (!IsInFunctionalContext()) BuildPreviewVisu(1, 1);
  return true;
}

bool QARPrtModifyCmd::FunctionalPreview(void* data) {
  return IsInFunctionalContext() ? InternalFunctionalPreview(data) : false;
}

bool QARPrtModifyCmd::InternalFunctionalPreview(void*) {
  QARIPrtFunctionalServices* rawServices = nullptr;
  QARCreateQARIPrtFunctionalServices(&rawServices);
  auto services = QARIPrtFunctionalServices_var::Adopt(rawServices);
  QARISpecObject_var feature = GiveMyFeature();
  if (services && feature) {
    try {
      if (QARGetEnvValue("FQY_UPGRADE_CFS", nullptr) == 0) UpgradeCFSIfNeeded(feature.get());
      // Ends a parents-only display left by the Context button before the feature is updated.
      RestorePreviousState();
      services->UpdateFunctionalFeature(feature.get());
    } catch (QARError* error) {
      ManageError(error);
    }
  }
  // Reached even when the update threw, so the parameters are registered and the warnings shown in
  // both cases.
  Register(GiveMyFeatureForPreviewVisu());
  DisplayFeatureWarnings();
  return true;
}

bool QARPrtModifyCmd::BuildPreviewVisu(int registerParameters, int showError) {
  // Asked once and held from the reset to the show: an extension that nothing holds is made anew
  // each time the feature is asked for it.
  QARIPrtPreviewVisu_var preview = PreviewExtension();
  ResetPreviewOf(preview.get());
  QARError* error = nullptr;
  if (preview) {
    error = preview->BuildPreview();
    // Shown even when the build returned an error; the error is dealt with only after the display
    // and the registration.
    ShowPreviewOf(preview.get());
  }
  if (registerParameters) Register(GiveMyFeatureForPreviewVisu());
  if (error) {
    // Called while the error is still valid, because both branches below give it up: ManageError
    // shows and releases it, Flush drops it silently.
    BuildPreviewVisu_AfterError(error);
    if (showError)
      ManageError(error);
    else
      error->Flush();
  }
  DisplayFeatureWarnings();
  // True means failure, the reverse of what the preview actions return.
  return error != nullptr;
}

void QARPrtModifyCmd::BuildPreviewVisu_AfterError(const QARError*) {
  QARDlgDialog* panel = GiveMyPanel();
  if (!panel) return;
  if (DisableOKAfterPreviewError()) panel->SetOKSensitivity(QARDlgDisable);
  panel->SetAPPLYSensitivity(QARDlgDisable);
  // Needed because the reset at the start of the build had made the Preview button sensitive.
  ManagePREVIEWSensitivity(0);
}

void QARPrtModifyCmd::ShowPreviewVisu(int keep) {
  if (keep == 0) HidePreviewVisu();
  ShowPreviewOf(PreviewExtension().get());
}

void QARPrtModifyCmd::ShowPreviewOf(QARIPrtPreviewVisu* preview) {
  if (!preview) return;
  // GetWorkingPath hands over a reference, which Adopt takes without adding another.
  auto path = QARHandle<QARPathElement>::Adopt(GetWorkingPath());
  preview->Show(GetEditor(), path.get());
  // Holding the extension keeps it alive until it is reset, and lets the destructor hide it
  // without asking the feature.
  shownPreview_ = preview;
}

void QARPrtModifyCmd::HidePreviewVisu() {
  if (QARIPrtPreviewVisu_var preview = PreviewExtension(); preview) preview->Hide();
}

void QARPrtModifyCmd::ResetPreviewVisu() { ResetPreviewOf(PreviewExtension().get()); }

void QARPrtModifyCmd::ResetPreviewOf(QARIPrtPreviewVisu* preview) {
  if (preview) {
    preview->Hide();
    preview->ResetPreview();
  }
  // Done without an extension too: no preview is then held as shown, and the button may be used
  // again.
  shownPreview_ = nullptr;
  ManagePREVIEWSensitivity(1);
}

void QARPrtModifyCmd::ManagePREVIEWSensitivity(int sensitive) {
  // Read once per process, so a later change of the variable has no effect.
  static const bool alwaysAllowed = QARGetEnvValue("PRT_DBG_DISABLE_DYNAMIC_PREVIEW_SENSITIVITY", nullptr) == 0;
  // A request of 0 disables the button whatever PREVIEWAllowed says. With 1, it is enabled if
  // alwaysAllowed is true or PREVIEWAllowed agrees.
  const bool mayBeSensitive = sensitive != 0 && (alwaysAllowed || PREVIEWAllowed());
  if (QARDlgDialog* panel = GiveMyPanel()) panel->SetPREVIEWSensitivity(mayBeSensitive ? QARDlgEnable : QARDlgDisable);
  if (QARVidFraDialog* vidPanel = GiveMyVidPanel()) vidPanel->SetButtonEnableFlag(QARVidButtonPreview, mayBeSensitive);
}

void QARPrtModifyCmd::UpdateDim() { Register(GiveMyFeatureForPreviewVisu()); }

// ---------------------------------------------------------------------------------------------
// Placement in an assembly
// ---------------------------------------------------------------------------------------------
void QARPrtModifyCmd::ComputePositionInContext(const QARMathPoint& in, QARMathPoint& out) {
  // Set first, so that each early return below leaves the point unchanged.
  out = in;
  QARPrtModifyCmd* current = GetCurrent();
  if (!current) return;
  auto path = QARHandle<QARPathElement>::Adopt(current->GetWorkingPath());
  if (!path) return;
  QARIMovable_var movable(path->FindElement(QARIProduct::ClassId()));
  QARMathTransformation position;
  if (!movable || FAILED(movable->GetPosition(position))) return;
  // The inverse takes the point into the product's own axes: for a product moved by (100, 0, 0),
  // the point (130, 5, 0) becomes (30, 5, 0).
  const QARMathPointf transformed = QAR4x4Matrix(position.Inverse()).Apply(QARMathPointf(in));
  out = QARMathPoint(transformed.x, transformed.y, transformed.z);
}
