// What the selector and the multi-selector share: the field's texts, focus and menu.
#include "qar/kstselectors.h"

QAR_IMPLEMENT_CLASS(QARKstVidSelectorBase, QARVidCtl, TypeOfClass_Implementation, "QARNull", "QARHost")

void QARKstVidSelectorBase::SetNoSelectionText(const QARUnicodeString& text, int opacity, int, int) {
  noSelectionText_ = text;
  noSelectionOpacity_ = opacity;
}
