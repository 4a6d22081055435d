// The message functions over the error and warning panels.
#include "framework/panels/QARPrtMessagePanels.h"

#include "framework/panels/QARPrtErrorPanel.h"
#include "framework/panels/QARPrtWarningPanel.h"
#include "qar/catalogs.h"

namespace {

// A panel's life ends here: hidden, and destroyed by the host later, never by the caller.
void ClosePanel(QARFrmNotify* panel) {
  panel->SetVisibility(QARDlgHide);
  panel->RequestDelayedDestruction();
}

// Shows message in a new panel of class Panel; the button code, or 0 when no window could be made.
template <class Panel>
int ShowInNewPanel(const QARString& name, QARDlgStyle style, const QARUnicodeString& message) {
  // Panel can be any QARFrmNotify class built from a name and a style; both panel classes set
  // their own title while they are constructed.
  Panel* panel = new Panel(name, style);
  if (!panel) return 0;
  // The title passed here is the one the constructor set, so callers supply only the message.
  int answer = panel->DisplayBlocked(message, panel->GetTitle());
  // The answer is already held in a local, because the panel must not be used once its destruction
  // has been requested.
  ClosePanel(panel);
  return answer;
}

QARUnicodeString CatalogMessage(const QARString& catalog, const QARString& key) {
  QARMsgCatalog messages;
  messages.LoadMsgCatalog(catalog);
  // The text is returned by value, so it does not depend on the local catalog object, which ends
  // with this function.
  return messages.GetCatalogMsg(key).BuildMessage();
}

}  // namespace

void PrepareMessagePanel(QARFrmNotify& panel, const QARUnicodeString& title) {
  panel.SetTitle(title);
  // Initial text only: the real message arrives later, as an argument of DisplayBlocked.
  panel.SetText("Problem.");
  panel.SetVisibility(QARDlgHide);
}

void ManageErrorOKPanel(const QARString& name, const QARUnicodeString& message) {
  // The button code is dropped, since a panel with only an OK button asks nothing.
  ShowInNewPanel<QARPrtErrorPanel>(name, kPrtMessagePanelOKStyle, message);
}

int ManageErrorMessageYesNoPanel(const QARString& name, const QARUnicodeString& message) {
  return ShowInNewPanel<QARPrtErrorPanel>(name, kPrtMessagePanelYesNoStyle, message);
}

int ManageErrorYesNoPanel(const QARString& name, const QARString& catalog, const QARString& key) {
  // The text is read from the catalog before the panel is made, so from there on this runs exactly
  // like the variant that takes a ready message.
  QARUnicodeString message = CatalogMessage(catalog, key);
  return ShowInNewPanel<QARPrtErrorPanel>(name, kPrtMessagePanelYesNoStyle, message);
}

void ManageWarningOKPanel(const QARString& name, const QARUnicodeString& message) {
  ShowInNewPanel<QARPrtWarningPanel>(name, kPrtMessagePanelOKStyle, message);
}

int ManageWarningMessageYesNoPanel(const QARString& name, const QARUnicodeString& message) {
  return ShowInNewPanel<QARPrtWarningPanel>(name, kPrtMessagePanelYesNoStyle, message);
}

int ManageWarningYesNoPanel(const QARString& name, const QARString& catalog, const QARString& key) {
  QARUnicodeString message = CatalogMessage(catalog, key);
  return ShowInNewPanel<QARPrtWarningPanel>(name, kPrtMessagePanelYesNoStyle, message);
}

HRESULT ThrowWarningPanel(const QARString& catalog, const QARString& key) {
  auto* panel = new QARPrtWarningPanel("Warning", kPrtMessagePanelOKStyle);
  if (!panel) return E_FAIL;
  // The constructor leaves the panel hidden; here it is shown explicitly before the blocking call,
  // whereas ShowInNewPanel goes straight to DisplayBlocked.
  panel->SetVisibility(QARDlgShow);
  QARUnicodeString message = QARMsgCatalog::BuildMessage(catalog, key, nullptr, 0, "");
  panel->DisplayBlocked(message, panel->GetTitle());
  ClosePanel(panel);
  // Success means only that the warning was displayed; the button code is not reported.
  return S_OK;
}
