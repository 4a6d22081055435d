// Styles the classic panels of the features share: a feature's definition panel, and the editor of
// a value in it (a spinner, its label drawn by the panel).
#pragma once

#include "qar/dialog.h"
#include "qar/knowledge.h"

inline constexpr QARDlgStyle kDefinitionPanelStyle = 0x4040100;
inline constexpr unsigned kValueEditorStyle = QARQvo::QARQvoWithSpinner | QARQvo::QARQvoNoLabel;
