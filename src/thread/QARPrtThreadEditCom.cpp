// The thread edit command: the definition command on the existing thread.
#include "thread/QARPrtThreadEditCom.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "thread/QARPrtModifyThreadCom.h"

// Wraps a thread definition command in the owning edit command, either building that command on
// the feature or taking one from the caller.
QAR_PRT_IMPLEMENT_CLASS(QARPrtThreadEditCom, QARPrtEditCom, TypeOfClass_Implementation, "QARNull")

QARPrtThreadEditCom::QARPrtThreadEditCom(QARISpecObject_var feature)
    : QARPrtOwningEditCom(feature, new QARPrtModifyThreadCom(0, feature, QARString())) {
  SetRepeatMode(0);
}

QARPrtThreadEditCom::QARPrtThreadEditCom(QARISpecObject_var feature, QARPrtModifyThreadCom* definition)
    : QARPrtOwningEditCom(feature, definition) {
  // A command made by the caller need not know the feature yet, so it is given here; null is
  // accepted.
  if (definition) definition->SetThread(feature);
}

const char* QARPrtThreadEditCom::GetResourceFilename(int level) const {
  return level <= 0 ? "QARPrtEditThreadCom" : "";
}
