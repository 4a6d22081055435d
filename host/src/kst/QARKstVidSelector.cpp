// The one-object selector field: what it shows, and the user's clicks on its editor and its 3D
// indicator, each dispatched as the selector's static event.
#include "KstEvents.h"
#include "qar/kstselectors.h"

// Holds at most one object together with a separate text, and reports a change of object to the
// base class, which handles the highlighting. The click methods test whether the user may act and
// then dispatch an event; they do not change the object themselves.
QAR_IMPLEMENT_CLASS(QARKstVidSelector, QARKstVidSelectorBase, TypeOfClass_Implementation, "QARNull", "QARHost")

QAR_KST_DEFINE_EVENT(QARKstVidSelector, QARKstClickOnSelectorEditor)
QAR_KST_DEFINE_EVENT(QARKstVidSelector, QARKstClickOnSelectorIndicator)
QAR_KST_DEFINE_EVENT(QARKstVidSelector, QARKstClickOnSelectorIndicatorRemoveButton)
QAR_KST_DEFINE_EVENT(QARKstVidSelector, QARKstClickOnSelectorIndicatorReplaceButton)
QAR_KST_DEFINE_EVENT(QARKstVidSelector, QARKstDoubleClickOnSelectorEditor)

void QARKstVidSelector::AddElement(QARBaseUnknown* element) {
  // Setting the same object again does nothing, so its highlighting is not removed and added anew.
  if (element == element_.get()) return;
  const QARBaseUnknown_var left = element_;
  // Must be stored before ObjectLeft, which asks StillDesignates: with the old object still in
  // element_, its highlighting would stay. The reference in left keeps that object alive
  // meanwhile.
  element_ = element;
  ObjectLeft(left.get());
  ObjectEntered(element);
}

QARListValQARBaseUnknown_var QARKstVidSelector::GetDesignatedObjects() const {
  QARListValQARBaseUnknown_var objects;
  if (element_) objects.Append(element_.get());
  return objects;
}

void QARKstVidSelector::SetText(const QARUnicodeString& text, int, int) { text_ = text; }

QARUnicodeString QARKstVidSelector::GetText() const {
  // With an object but no text the unset text is returned; the no-selection text is for a field
  // with neither.
  if (!text_.IsNull() || element_) return text_;
  return GetNoSelectionText();
}

bool QARKstVidSelector::ClickEditor() {
  if (!IsUserActionAllowed()) return false;
  DispatchNew(QARKstClickOnSelectorEditor());
  return true;
}

bool QARKstVidSelector::DoubleClickEditor() {
  if (!IsUserActionAllowed()) return false;
  DispatchNew(QARKstDoubleClickOnSelectorEditor());
  return true;
}

bool QARKstVidSelector::ClickIndicator() { return ClickIndicatorPart(QARKstClickOnSelectorIndicator()); }

bool QARKstVidSelector::ClickIndicatorRemoveButton() {
  return ClickIndicatorPart(QARKstClickOnSelectorIndicatorRemoveButton());
}

bool QARKstVidSelector::ClickIndicatorReplaceButton() {
  return ClickIndicatorPart(QARKstClickOnSelectorIndicatorReplaceButton());
}

bool QARKstVidSelector::ClickIndicatorPart(QARSYPEvent* event) {
  if (!IsUserActionAllowed() || !hasIndicator_ || !GetIndicatorVisibility()) return false;
  DispatchNew(event);
  return true;
}

bool QARKstVidSelector::ChooseDefaultSelection() {
  if (!IsUserActionAllowed()) return false;
  const auto& entries = GetContextualMenu().GetEntries();
  const bool offered = std::any_of(entries.begin(), entries.end(), [](const QARGuiContextualMenuData::Entry& entry) {
    return entry.item == "QARZVNDefaultSelMenu" || entry.item == "QARZVNForceDefaultSelMenu";
  });
  // Without one of the two default-selection entries in the contextual menu, no notification is
  // sent.
  if (!offered) return false;
  SendNotification(this, new QARZVNUIDefaultSelNotification());
  return true;
}
