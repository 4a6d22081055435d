// The standards a hole names that the session no longer lists: a hole being created forgets them,
// a hole being edited keeps them, and the classic panel tells the user and shows them.
#include <string>
#include <vector>

#include "framework/panels/QARPrtMessagePanels.h"
#include "hole/HoleStandards.h"
#include "hole/QARPrtModifyHoleCom.h"
#include "hole/QARPrtModifyHolePanel.h"
#include "qar/catalogs.h"
#include "qar/standards.h"

namespace {
// The comparison is exact, case included, and an empty list matches nothing, so a session without
// standards makes a named one count as missing.
bool Listed(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& listed : names)
    if (listed == name) return true;
  return false;
}
}  // namespace

// The answer is in found, not in the HRESULT, which is S_OK on every path. found also stays true
// when the check does not apply: level not granted, no hole or no classic panel.
HRESULT QARPrtModifyHoleCom::CheckIfGeomStdInStdDir(bool& silent, bool& found) {
  found = true;
  if (!QARIsTqzLevelForHoleGranted(10) || !hole_ || !panel_) return S_OK;
  QARIPrtHoleManagement_var management(hole_.get());
  if (!management) return S_OK;
  const QARUnicodeString name = management->GetGeometricStandard();
  // The list depends on the hole's type, so a name listed only for another type counts as missing.
  // An empty name means no standard and passes.
  if (name.GetLengthInChar() == 0 || Listed(QARGetNamesOfHoleStandard(hole_->GetType()), name.ConvertToChar()))
    return S_OK;
  found = false;
  if (!silent) {
    ManageMissingStandardWarning(name);
    panel_->SetGeometricStandardLastLine(name);
  }
  return S_OK;
}

HRESULT QARPrtModifyHoleCom::CheckIfThreadStdInStdDir(bool& silent, bool& found) {
  found = true;
  if (!QARIsTqzLevelForHoleGranted(10) || !hole_ || !panel_ || !HasThreadStandard(hole_.get())) return S_OK;
  const QARUnicodeString name = QARSpecObject::From(hole_.get())->GetString("ThreadStandard");
  if (Listed(QARGetThreadStandardNames(), name.ConvertToChar())) return S_OK;
  found = false;
  if (!silent) {
    ManageMissingStandardWarning(name);
    panel_->SetThreadStandardLastLine(name);
  }
  return S_OK;
}

HRESULT QARPrtModifyHoleCom::ManageMissingStandardWarning(const QARUnicodeString& name) {
  ManageWarningOKPanel("QARPrtWarningPanel",
                       QARMsgCatalog::BuildMessage("QARPrtModifyHoleCom", "MessageForStandardID", &name, 1));
  return S_OK;
}

void QARPrtModifyHoleCom::CheckStandardsInStdDir() {
  // A hole being created gets no message, since its missing names are erased below.
  bool silent = createFlag_ != 0;
  bool found = true;
  CheckIfThreadStdInStdDir(silent, found);
  // This must come before the geometric check, which resets found. A false found also guarantees
  // that hole_ is set, as both checks return early without one.
  if (!found && createFlag_ != 0) QARSpecObject::From(hole_.get())->SetAttribute("ThreadStandard", QARUnicodeString());
  CheckIfGeomStdInStdDir(silent, found);
  if (!found && createFlag_ != 0)
    if (QARIPrtHoleManagement_var management{hole_.get()}) management->SetGeometricStandard(QARUnicodeString());
}
