// The profile field of a sketch-based kind's widget: the element and flag object it shows, the
// profile's content handed to the widget that shows it, the field's set-up when the user only
// picks a profile into it, and the profile a feature of a kind is built on.
#pragma once

#include "framework/vid/QARPrtVidProfileContent.h"
#include "qar/features/spec.h"
#include "qar/strings.h"

class QARKstVidSelector;
class QARVidGPLabel;
class QARVidWidget;

// Adds element to selector, with flag as the selector's flag object when given; nothing without
// the selector.
void ShowInProfileSelector(QARKstVidSelector* selector, const QARISpecObject_var& element,
                           const QARISpecObject_var& flag);

// Gives the widget's SetProfileSelector the element and flag object of profile, when profile is a
// list of elements.
template <class Widget>
void ShowProfileContent(Widget& widget, const QARISpecObject_var& profile) {
  QARISpecObject_var element, flag;
  if (QARPrtVidProfileContent::Of(profile, element, flag)) widget.SetProfileSelector(element, flag);
}

// The label and the selector's flag titled text, the selector a child of widget with the profile
// menu that offers to go to the profile; nothing without the label or the selector.
void InitializeProfileSelector(QARVidWidget* widget, QARVidGPLabel* label, QARKstVidSelector* selector,
                               const QARUnicodeString& text);

// The profile of feature read as a Kind, null when it is none.
template <class Kind>
QARISpecObject_var ProfileOf(const QARISpecObject_var& feature) {
  QARHandle<Kind> kind(feature);
  return kind ? kind->GetProfile() : QARISpecObject_var();
}
