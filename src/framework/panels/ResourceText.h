// What a classic panel reads of its resources: a text by key, another where they give none, and a
// control titled under its name followed by a suffix (".Title" unless the kind keys its titles by
// the bare name), a control the resources do not title keeping its own.
#pragma once

#include <string>

#include "qar/dialog.h"

inline QARUnicodeString ResourceTextOr(const QARDialog& panel, const char* key, const QARUnicodeString& otherwise) {
  QARUnicodeString text;
  return panel.GetResourceValueFromKey(key, text) ? text : otherwise;
}

template <class Control>
Control* TitledFromResources(const QARDialog& panel, Control* control, const char* suffix = ".Title") {
  QARUnicodeString title;
  if (control && panel.GetResourceValueFromKey(QARString(std::string(control->GetName()) + suffix), title))
    control->SetTitle(title);
  return control;
}
