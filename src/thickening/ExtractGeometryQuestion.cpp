/*
 * Puts a failed update to the user as a yes or no question and, on Yes, clears the error and
 * deactivates the feature; making the geometry is left to the caller.
 */
#include "thickening/ExtractGeometryQuestion.h"

#include "framework/commands/QARPrtModifyCmd.h"
#include "qar/catalogs.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/update.h"
#include "thickening/ExtractedGeometrySet.h"

bool ExtractGeometryQuestion::Accepted(QARPrtModifyCmd& command, const QARISpecObject_var& feature,
                                       const char* catalog) {
  QARUnicodeString message = QARMsgCatalog::BuildMessage(catalog, "Extract");
  const QARIUpdateError_var update(feature.get());
  if (QARMfErrUpdate* error = update ? update->GetCurrentError() : nullptr)
    message = QARUnicodeString(error->GetDiagnostic().str() + "\n" + message.str());
  // Only 3 counts as Yes; any other answer returns before the feature is changed.
  if (command.ManageErrorMessageYesNo("Extract Geometry", message) != 3) return false;
  if (update) update->ResetUpdateError();
  ExtractedGeometrySet::KeepDeactivated(feature);
  return true;
}
