// The expanded state of a panel's expander, remembered as a panel preference: 1 expanded, 0
// collapsed, under a key naming the panel and the expander ("Prism_SecondLimitExp"). A stored
// state wins over the panel's default unless the host records the session below level 7.
#pragma once

#include "qar/kst.h"
#include "qar/vidcontrols.h"

class QARPrtVidExpanderPreference {
 public:
  // The repository of the panels' preferences: "MoldwiseVid" in the functional context (code 5),
  // else "VelmorVid".
  static QARUnicodeString Repository(int contextCode = 0);

  // Whether the expander starts expanded: the stored state when the host lets panels use it and
  // one is stored, else expandedByDefault (the panel's rule, computed from its feature).
  static bool IsExpanded(QARKstMasterPanelVidWidget* widget, const QARUnicodeString& repository,
                         const QARUnicodeString& key, bool expandedByDefault);
  // Sets expander (when there is one) to IsExpanded.
  static void Restore(QARKstMasterPanelVidWidget* widget, QARVidCtlExpander* expander,
                      const QARUnicodeString& repository, const QARUnicodeString& key, bool expandedByDefault);
  // Stores 1 when expander is expanded, else 0 (a missing expander too).
  static void Save(QARKstMasterPanelVidWidget* widget, const QARVidCtlExpander* expander,
                   const QARUnicodeString& repository, const QARUnicodeString& key);
};
