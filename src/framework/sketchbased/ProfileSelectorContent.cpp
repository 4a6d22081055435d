/*
 * Fills and sets up the selector field that shows a profile: one function adds an element with its
 * optional flag object, the other titles the field and attaches its menu, and both do nothing
 * without a selector.
 */
#include "framework/sketchbased/ProfileSelectorContent.h"

#include "framework/vid/QARPrtVidSelectorMenus.h"
#include "qar/kstselectors.h"
#include "qar/vidcontrols.h"

void ShowInProfileSelector(QARKstVidSelector* selector, const QARISpecObject_var& element,
                           const QARISpecObject_var& flag) {
  if (!selector) return;
  selector->AddElement(element.get());
  if (flag) selector->SetFlagObject(flag.get());
}

void InitializeProfileSelector(QARVidWidget* widget, QARVidGPLabel* label, QARKstVidSelector* selector,
                               const QARUnicodeString& text) {
  if (!label || !selector) return;
  label->SetText(text);
  selector->SetFatherWidget(widget);
  selector->SetContextualMenu(QARPrtVidSelectorMenus::ProfileMenu(true, false));
  selector->SetFlagLabel(text);
}
