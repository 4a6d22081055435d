// The multi-pad and multi-pocket edit command.
#include "multiprism/QARPrtEditMultiPrismCom.h"

#include "multiprism/QARPrtModifyMultiPrismCom.h"

// Passes feature and definition to the owning base, then gives the definition back in its own
// type.
QARPrtEditMultiPrismCom::QARPrtEditMultiPrismCom(QARISpecObject_var feature, QARPrtModifyMultiPrismCom* definition)
    : QARPrtOwningEditCom(feature, definition) {}

QARPrtModifyMultiPrismCom* QARPrtEditMultiPrismCom::GetMultiPrismDefinition() const {
  // The cast holds because the constructor accepts no other type of definition.
  return static_cast<QARPrtModifyMultiPrismCom*>(GetDefinitionCommand());
}
