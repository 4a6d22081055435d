/*
 * Builds the empty-field text from one fixed catalog key and sets it on the caller's selector,
 * which must not be null.
 */
#include "fillet/vid/FilletNoSelectionText.h"

#include "qar/catalogs.h"
#include "qar/kstselectors.h"

namespace {
constexpr int kPlainTextOpacity = 255;
}  // namespace

void ShowFilletNoSelectionText(QARKstVidSelectorBase* field) {
  field->SetNoSelectionText(
      QARMsgCatalog::BuildMessage("QARPrtFilletPanelVidWidget", "Key_NoMandatorySelector", nullptr, 0, ""),
      kPlainTextOpacity, 0, 0);
}
