// The multi-pocket edit command: the multi-prism definition command on the existing multi-pocket.
#include "multiprism/QARPrtEditMultiPocketCom.h"

#include "multiprism/QARPrtModifyMultiPrismCom.h"

QARPrtEditMultiPocketCom::QARPrtEditMultiPocketCom(QARISpecObject_var feature)
    : QARPrtEditMultiPrismCom(feature, new QARPrtModifyMultiPrismCom(0, 1, feature)) {}

const char* QARPrtEditMultiPocketCom::GetResourceFilename(int level) const {
  // The multi-pocket edition speaks with the words of its creation.
  return level == 0 ? "QARPrtCreateMultiPocketCom" : "";
}
