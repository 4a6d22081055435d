// The base of the internal-feature definition commands: the current one, its error panel and its
// resource chain.
#include "framework/commands/QARPrtModifyInternalFeatureCmd.h"

#include "framework/panels/QARPrtMessagePanels.h"
#include "library/VelmorUIFramework.h"
#include "qar/errors.h"

QAR_IMPLEMENT_CLASS(QARPrtModifyInternalFeatureCmd, QARPrtPanelCmd, TypeOfClass_Implementation, "QARNull",
                    kVelmorUIFramework)

namespace {

QARPrtModifyInternalFeatureCmd* current = nullptr;

}  // namespace

QARPrtModifyInternalFeatureCmd::QARPrtModifyInternalFeatureCmd(const QARString& name, int createFlag,
                                                               QARCommandMode mode, QARPathElement* activeObjectPath,
                                                               QARPathElement* workingPath)
    : QARPrtPanelCmd(name, 0, mode, createFlag, activeObjectPath, workingPath) {
  current = this;
}

QARPrtModifyInternalFeatureCmd::~QARPrtModifyInternalFeatureCmd() {
  // What the command owns may still ask for the current command while it goes; afterwards nothing
  // may reach it. A command constructed later stays current.
  if (current == this) current = nullptr;
}

QARPrtModifyInternalFeatureCmd* QARPrtModifyInternalFeatureCmd::GetCurrent() { return current; }

void QARPrtModifyInternalFeatureCmd::ManageError(QARError* error) {
  QARUnicodeString message;
  if (error) {
    message = error->GetNLSMessage();
    error->Flush();
  }
  ManageErrorOKPanel("QARPrtErrorPanel2", message);
}

const char* QARPrtModifyInternalFeatureCmd::GetResourceFilename(int index) const {
  return index <= 0 ? "QARPrtModifyInternalFeatureCmd" : QARMMUIPanelStateCmd::GetResourceFilename(index - 1);
}
