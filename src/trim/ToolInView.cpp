/*
 * Resolves a tool to the element it gives and sets the visibility of that element; a failed
 * interface query and a null result both fall back to the tool.
 */
#include "trim/ToolInView.h"

#include "qar/features/boolean.h"
#include "qar/features/part.h"

QARISpecObject_var ElementToolGives(const QARISpecObject_var& tool) {
  const QARIMechanicalTool_var mechanical(tool.get());
  const QARISpecObject_var given = mechanical ? mechanical->GetResultFeature() : QARISpecObject_var();
  return given ? given : tool;
}

void ShowWhatToolGives(const QARISpecObject_var& tool, bool shown) {
  constexpr int kShown = 0;
  constexpr int kHidden = 1;
  SetShowNoShowForFeature(ElementToolGives(tool), shown ? kShown : kHidden);
}
