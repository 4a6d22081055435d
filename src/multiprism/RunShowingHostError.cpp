#include "multiprism/RunShowingHostError.h"

#include "framework/panels/QARPrtMessagePanels.h"
#include "qar/errors.h"

void RunShowingHostError(const std::function<void()>& work) {
  QARError* error = QARXHContext::Catch(work);
  if (!error) return;
  const QARUnicodeString message = error->GetNLSMessage();
  error->Flush();
  ManageErrorOKPanel("QARPrtErrorPanel", message);
}
