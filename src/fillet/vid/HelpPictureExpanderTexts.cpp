/*
 * Looks up four keys in the catalog the caller names and sets the texts on whichever of the two
 * controls exists; a null expander does not keep the viewer from getting its help.
 */
#include "fillet/vid/HelpPictureExpanderTexts.h"

#include "qar/catalogs.h"
#include "qar/vidcontrols.h"

void ShowHelpPictureTexts(QARVidCtlExpander* expander, QARVidWidget* viewer, const char* catalog) {
  const auto text = [catalog](const char* key) { return QARMsgCatalog::BuildMessage(catalog, key, nullptr, 0, ""); };
  if (expander) {
    expander->SetLabel(text("HelpingPictureExpander"));
    expander->SetTooltipShortHelp(text("HelpingPicture"));
    expander->SetTooltipLongHelp(text("HelpingPictureTitle"));
  }
  if (viewer) viewer->SetTooltipShortHelp(text("HelpingPictureHelp"));
}
