// The definition command's messages to the user: input errors in its error panel, catalog
// messages, yes/no questions, the keep/no-keep choice while a shape feature is edited, the upgrade
// of older functional features, the standards' defaults of thickness and shell parameters, and the
// registration of changed parameters.
#include <utility>

#include "framework/commands/QARPrtModifyCmd.h"
#include "framework/panels/QARPrtErrorPanel.h"
#include "framework/panels/QARPrtMessagePanels.h"
#include "qar/catalogs.h"
#include "qar/commandheader.h"
#include "qar/dialog.h"
#include "qar/errors.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/knowledge.h"
#include "qar/services.h"

namespace {

// Turns the definition command's failures and questions into blocking windows, and reads parameter
// values from the feature or from the standards. An error object is reduced to one text and shown
// in a panel that is reused from error to error, while notifications get a window of their own
// that goes after the answer. The update error shown last is remembered, so that the check made
// after a refused OK does not show it twice. The upgrade first asks what blocks it, then either
// reports that or asks the user. Both value getters read the shape first and turn to the standards
// when the part holds no default.
constexpr QARDlgStyle kErrorOKStyle = 0x10100200;
constexpr QARDlgStyle kNotifyErrorStyle = 0x10100000;
constexpr QARDlgStyle kNotifyQuestionStyle = 0x8800200;
const char* const kUpgradeCatalog = "QARPrtModifyHoleCom";

// Parameter names and the standards keys they are read under.
constexpr std::pair<const char*, const char*> kStandardsKeys[] = {
    {"ThickMaxDeviation", "Thickness.MaximumDeviation"},
    {"ThickSmoothingMode", "Thickness.SmoothingMode"},
    {"ThickRegularization", "Thickness.Regularization"},
    {"ThickSurfaceMaximumDeviation", "ThickSurface.MaximumDeviation"},
    {"ThickSurfaceSmoothingMode", "ThickSurface.SmoothingMode"},
    {"ThickSurfaceRegularization", "ThickSurface.Regularization"},
    {"ShellMaxDeviation", "Shell.MaximumDeviation"},
    {"ShellSmoothingMode", "Shell.SmoothingMode"},
    {"ShellRegularization", "Shell.Regularization"},
};

// Value strings of the standards and the integers they stand for; any other string is 0.
constexpr std::pair<const char*, int> kStandardsValues[] = {
    {"Manual", 1},
    {"Automatic", 2},
    {"Local", 0},
    {"Global", 1},
};

QARUnicodeString CatalogText(const char* catalog, const char* key) {
  return QARMsgCatalog::BuildMessage(catalog, key, nullptr, 0, "");
}

// A null feature gives a null container, so callers have to test only the result.
QARIPrtContainer_var ContainerOf(const QARISpecObject_var& feature) {
  return feature ? QARIPrtContainer_var(feature->GetFeatContainer().get()) : nullptr;
}

// Shows message in a blocking notification window of the style, which goes once it is answered.
int DisplayBlockedNotify(QARDialog* parent, const QARString& name, QARDlgStyle style, const QARUnicodeString& title,
                         const QARUnicodeString& message) {
  auto* window = new QARDlgNotify(parent, name, style);
  // The answer is copied out before the destruction is requested, so nothing reads the window
  // afterwards.
  const int answer = window->DisplayBlocked(message, title);
  window->RequestDelayedDestruction();
  return answer;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Errors, warnings and questions
// ---------------------------------------------------------------------------------------------
void QARPrtModifyCmd::ManageError(QARError* error) {
  // The message stays empty without an error, and the panel is still shown with it.
  QARUnicodeString message;
  if (error) {
    error->PrintHistory();
    // An update error's own diagnostic comes first; the general message is used for other errors
    // and for an update error whose diagnostic is empty.
    if (auto* updateError = dynamic_cast<QARMfErrUpdate*>(error)) message = updateError->GetDiagnostic();
    if (message.GetLengthInByte() == 0) message = error->GetNLSMessage();
    // Flush comes last because it gives the error up: both texts must have been copied into
    // message by then.
    error->Flush();
  }
  ShowErrorMessage(message);
}

void QARPrtModifyCmd::ShowErrorMessage(const QARUnicodeString& message) {
  // The panel that Cancel destroyed is made again, so that an error raised afterwards is still seen.
  if (!errorPanel_) MakeErrorPanel();
  if (!errorPanel_) return;
  errorPanel_->DisplayBlocked(message, errorPanel_->GetTitle());
  // The panel is hidden, not destroyed, so that the next error finds it ready.
  errorPanel_->SetVisibility(QARDlgHide);
}

// Null has two meanings here: the feature does not offer the update error interface, or it has no
// current error.
QARMfErrUpdate* QARPrtModifyCmd::CurrentUpdateError() {
  QARIUpdateError_var updateError(GiveMyFeature().get());
  return updateError ? updateError->GetCurrentError() : nullptr;
}

void QARPrtModifyCmd::ShowUpdateError() {
  QARMfErrUpdate* error = CurrentUpdateError();
  if (!error) return;
  // The error is remembered by identity before the blocking display, which is what
  // ShowUnreportedUpdateError compares with.
  shownUpdateError_ = error;
  ShowErrorMessage(error->GetDiagnostic());
}

void QARPrtModifyCmd::ShowUnreportedUpdateError() {
  // In mode 0 the check below is made whatever the update reported; in another mode it is made
  // only when the update is marked as unreported.
  if (!IsUpdateUnreported() && GetMode() != 0) return;
  // The command may have shown this very error already, on its way to the refused OK.
  if (QARMfErrUpdate* error = CurrentUpdateError(); error && error != shownUpdateError_.get()) ShowUpdateError();
}

// Works with a panel of its own rather than errorPanel_, so it neither needs nor disturbs the one
// ShowErrorMessage reuses.
void QARPrtModifyCmd::ManageErrorOK(const QARString& catalog, const QARString& key) {
  auto* panel = new QARPrtErrorPanel("Error", kErrorOKStyle);
  if (!panel) return;
  panel->SetVisibility(QARDlgShow);
  const QARUnicodeString message = QARMsgCatalog::BuildMessage(catalog, key, nullptr, 0, "");
  panel->DisplayBlocked(message, panel->GetTitle());
  panel->SetVisibility(QARDlgHide);
  panel->RequestDelayedDestruction();
}

int QARPrtModifyCmd::ManageErrorYesNo(const QARString& name, const QARString& catalog, const QARString& key) {
  return ManageErrorYesNoPanel(name, catalog, key);
}

int QARPrtModifyCmd::ManageErrorMessageYesNo(const QARString& name, const QARUnicodeString& message) {
  return ManageErrorMessageYesNoPanel(name, message);
}

void QARPrtModifyCmd::ManageWarningOK(const QARString& catalog, const QARString& key) {
  ManageWarningOKPanel("Warning", QARMsgCatalog::BuildMessage(catalog, key, nullptr, 0, ""));
}

HRESULT QARPrtModifyCmd::ManageWarningYesNo(const QARString& catalog, const QARString& key) {
  const int answer =
      ManageWarningMessageYesNoPanel("Warning", QARMsgCatalog::BuildMessage(catalog, key, nullptr, 0, ""));
  // Yes gives 0 and any other answer gives 1. Both pass SUCCEEDED, so a caller has to compare the
  // value itself.
  return answer == QARDlgYesAnswer ? 0 : 1;
}

int QARPrtModifyCmd::NotifyError(QARDialog* parent, const QARString& name, const QARUnicodeString& title,
                                 const QARUnicodeString& message) {
  return DisplayBlockedNotify(parent, name, kNotifyErrorStyle, title, message);
}

int QARPrtModifyCmd::YesNoResponseWarning(QARDialog* parent, const QARString& name, const QARUnicodeString& title,
                                          const QARUnicodeString& message) {
  return DisplayBlockedNotify(parent, name, kNotifyQuestionStyle, title, message);
}

void QARPrtModifyCmd::ManageKeepNoKeep(bool available) {
  QARISpecObject_var feature = GiveMyFeature();
  // Outside the edition of a shape feature nothing is switched, and keepNoKeepWithdrawn_ keeps its
  // value too.
  if (!QARIMf3DBehavior_var(feature.get()) || !IsShapeFeature(feature.get()) || GetMode() != 0) return;
  if (QARCommandHeader* header = QARCommandHeader::GetHeaderFromList("QARFormvaneDatumMode", 1)) {
    if (available)
      header->BecomeAvailable();
    else
      header->BecomeUnavailable();
  }
  // The command header and the settings are switched independently: the absence of one does not
  // keep the other from following.
  if (QARZVNSettings* settings = QARZVNSettings::GetZVNSettings()) {
    if (available)
      settings->KeepNoKeepAvailable();
    else
      settings->KeepNoKeepUnavailable();
  }
  // Records the state last asked for, even if neither the header nor the settings could be found.
  keepNoKeepWithdrawn_ = !available;
}

// ---------------------------------------------------------------------------------------------
// The upgrade of older functional features
// ---------------------------------------------------------------------------------------------
void QARPrtModifyCmd::CreateFeatureNameList(QARListValQARISpecObject_var& features, QARListValQARUnicodeString& names) {
  names.RemoveAll();
  for (int i = 1; i <= features.Size(); ++i) {
    if (!features[i]) continue;
    QARUnicodeString name;
    // The alias is preferred to the name. A feature with neither is left out, so names can be
    // shorter than features and their indices need not match.
    if (QARIAlias_var alias(features[i].get()); alias) name = alias->GetAlias();
    if (name.GetLengthInByte() == 0) name = features[i]->GetName();
    if (name.GetLengthInByte() > 0) names.Append(name);
  }
}

QARUnicodeString QARPrtModifyCmd::CreateStringFromStringList(QARListValQARUnicodeString& names, int namesPerLine) {
  QARUnicodeString joined;
  // Besides giving an empty text, this keeps the modulo below from dividing by zero.
  if (namesPerLine < 1) return joined;
  for (int i = 1; i <= names.Size(); ++i) {
    if (i > 1) {
      joined += ",  ";
      // The break goes before the first name of a new line. With four names per line and five
      // names, i = 5 gives (5 - 1) % 4 == 0, so the fifth name starts the second line, after the
      // comma that ends the first.
      if ((i - 1) % namesPerLine == 0) joined += "\n";
    }
    joined += names[i];
  }
  return joined;
}

// Checks first, and upgrades only when the check finds a need, nothing blocks and the user says
// yes. E_FAIL stands for missing services, a failed check or an upgrade that threw; the paths that
// leave the feature as it was return the check's own result.
HRESULT QARPrtModifyCmd::UpgradeCFSIfNeeded(QARISpecObject* feature) {
  QARIPrtFunctionalRVQServices* rawServices = nullptr;
  if (FAILED(QARCreateQARIPrtFunctionalRVQServices(&rawServices)) || !rawServices) return E_FAIL;
  // The handle takes over the reference, so each return below releases the services.
  auto services = QARIPrtFunctionalRVQServices_var::Adopt(rawServices);
  QARListValQARISpecObject_var blocking;
  int needed = 0;
  HRESULT rc = services->CheckUpgrade(feature, blocking, needed);
  if (FAILED(rc)) return E_FAIL;

  QARListValQARUnicodeString names;
  CreateFeatureNameList(blocking, names);
  const QARUnicodeString joined = CreateStringFromStringList(names, 4);
  QARApplicationFrame* frame = QARApplicationFrame::GetFrame();
  QARDialog* mainWindow = frame ? frame->GetMainWindow() : nullptr;
  // Without a main window the user cannot be asked, so nothing is upgraded, even when an upgrade
  // is needed.
  if (!mainWindow || !needed) return rc;

  // Blocking features rule the upgrade out: the user is told their names, four to a line, and
  // Upgrade is not called.
  if (blocking.Size() > 0) {
    const QARUnicodeString text = CatalogText(kUpgradeCatalog, "UpgradeCFSErrorId") + "\n\n" + joined;
    NotifyError(mainWindow, "CFS  Upgrade", CatalogText(kUpgradeCatalog, "UpgradeCFSErrorTitleId"), text);
    return rc;
  }
  const QARUnicodeString text = CatalogText(kUpgradeCatalog, "UpgradeCFSQuestionId") + "\n\n" + joined;
  const int answer =
      YesNoResponseWarning(mainWindow, "CFS Upgrade", CatalogText(kUpgradeCatalog, "UpgradeCFSQuestionTitleId"), text);
  // A refusal is not a failure: rc still holds the successful result of CheckUpgrade.
  if (answer != QARDlgYesAnswer) return rc;
  try {
    rc = services->Upgrade(feature);
  } catch (QARError* error) {
    // ManageError flushes the error, so it must not be used or thrown again after this call.
    ManageError(error);
    rc = E_FAIL;
  }
  return rc;
}

// ---------------------------------------------------------------------------------------------
// Standards
// ---------------------------------------------------------------------------------------------
void QARPrtModifyCmd::GetXMLKey(const QARUnicodeString& name, QARUnicodeString& key) {
  for (const auto& [parameter, standardsKey] : kStandardsKeys)
    if (name == QARUnicodeString(parameter)) {
      key = standardsKey;
      return;
    }
}

// The comparison is exact. The result cannot be turned back into a string: "Manual" and "Global"
// both give 1, and "Local" gives the same 0 as an unknown string.
int QARPrtModifyCmd::ConvertString(const QARUnicodeString& value) {
  for (const auto& [text, code] : kStandardsValues)
    if (value == QARUnicodeString(text)) return code;
  return 0;
}

// Follows feature, container, part and attribute holder. A missing link gives E_FAIL like a
// missing attribute, and the getters below take both as leave to ask the standards.
HRESULT QARPrtModifyCmd::IsDefaultAttributeSet(QARISpecObject_var feature, const QARUnicodeString& name) {
  QARIPrtContainer_var container = ContainerOf(feature);
  QARIPrtPart_var part(container ? container->GetPart().get() : nullptr);
  QARISpecObject_var holder = part ? part->GetDefaultAttributesHolder() : nullptr;
  return holder && holder->HasAttribute(name.ConvertToChar()) ? S_OK : E_FAIL;
}

void QARPrtModifyCmd::GetDoubleValue(QARISpecObject_var feature, const QARUnicodeString& name, double& value) {
  if (!feature) return;
  double scale = 1.0;
  if (QARIPrtContainer_var container = ContainerOf(feature); container)
    if (QARGeoFactory_var factory = container->GetGeoFactory(); factory) scale = factory->GetToleranceScale();
  // The shape's own value is read first, so it remains in value if the standards cannot answer.
  if (QARIShape_var shape(feature.get()); shape) shape->GetDoubleParameter(name.ConvertToChar(), value);
  // A default held by the part keeps the standards from replacing the value read from the shape.
  if (SUCCEEDED(IsDefaultAttributeSet(feature, name))) return;
  QARUnicodeString key;
  GetXMLKey(name, key);
  double standard = 0.0;
  // Only the standards' value is scaled, to the tolerance of the part's geometry: a standard of
  // 0.5 with a scale of 2 gives 1.0. Without a factory the scale stays 1.
  if (SUCCEEDED(QARZVNUIStandardServices::GetDoubleValue(key, QARParmDictionary::GetLengthType(), standard)))
    value = standard * scale;
}

// Follows the same precedence as GetDoubleValue, but without a scale, as the standards' string is
// turned into an integer code.
void QARPrtModifyCmd::GetStringValue(QARISpecObject_var feature, const QARUnicodeString& name, int& value) {
  if (!feature) return;
  if (QARIShape_var shape(feature.get()); shape) shape->GetIntegerParameter(name.ConvertToChar(), value);
  if (SUCCEEDED(IsDefaultAttributeSet(feature, name))) return;
  QARUnicodeString key;
  GetXMLKey(name, key);
  QARUnicodeString standard;
  if (SUCCEEDED(QARZVNUIStandardServices::GetStringValue(key, standard))) value = ConvertString(standard);
}

// ---------------------------------------------------------------------------------------------
// Registration of changed parameters
// ---------------------------------------------------------------------------------------------
void QARPrtModifyCmd::Register(QARISpecObject_var feature) {
  QARPrtFeatureServices::UpdateFeatDim(feature.get());
  // In a functional context the constraint event goes to the shape feature behind a functional
  // shape, which StandInOf finds.
  if (IsInFunctionalContext()) DispatchConstraintEvent(StandInOf(feature).get(), true);
}
