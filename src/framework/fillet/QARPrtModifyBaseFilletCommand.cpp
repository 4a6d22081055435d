// The fillet definition commands made by class name.
#include "framework/fillet/QARPrtModifyBaseFilletCommand.h"

QARPrtModifyBaseFilletCommand* QARPrtMakeFilletDefinition(const char* className, int createFlag, const char* context) {
  QARPrtFilletDefinitionRequest request{createFlag, context};
  QARBaseUnknown* made = QARClassDictionary::Get().CreateByName(className, &request);
  auto* definition = dynamic_cast<QARPrtModifyBaseFilletCommand*>(made);
  if (made && !definition) made->Release();
  return definition;
}
