// The multi-pad edit command: the multi-prism definition command on the existing multi-pad.
#include "multiprism/QARPrtEditMultiPadCom.h"

#include "multiprism/QARPrtModifyMultiPrismCom.h"

QARPrtEditMultiPadCom::QARPrtEditMultiPadCom(QARISpecObject_var feature)
    : QARPrtEditMultiPrismCom(feature, new QARPrtModifyMultiPrismCom(0, 0, feature)) {}

const char* QARPrtEditMultiPadCom::GetResourceFilename(int level) const {
  return level == 0 ? "QARPrtEditMultiPadCom" : "";
}
