// The small commands' blocking messages.
#include "smallcommands/QARPrtBlockedMessage.h"

#include "qar/catalogs.h"

int ShowBlockedMessage(const char* windowName, const QARUnicodeString& text, const QARUnicodeString& title) {
  QARApplicationFrame* frame = QARApplicationFrame::GetFrame();
  if (!frame) return 0;
  auto* window = new QARFrmNotify(frame->GetMainWindow(), windowName, kPrtBlockedMessageStyle);
  if (!window) return 0;
  const int answer = window->DisplayBlocked(text, title);
  window->RequestDelayedDestruction();
  return answer;
}

int ShowBlockedCatalogMessage(const char* windowName, const char* catalog, const char* key, const char* titleKey) {
  return ShowBlockedMessage(windowName, QARMsgCatalog::BuildMessage(catalog, key, nullptr, 0, ""),
                            QARMsgCatalog::BuildMessage(catalog, titleKey, nullptr, 0, ""));
}
