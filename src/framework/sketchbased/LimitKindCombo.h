// The limit-kind combo of a sketch-based classic panel: its lines are the kinds that the running
// definition command's style manager allows for the limit, in kind order, so that a line and a
// kind translate both ways through that manager.
#pragma once

#include "qar/dialog.h"
#include "qar/guimenus.h"

class QARPrtStyleSketchBasedManager;

class LimitKindCombo {
 public:
  // The current definition command's style manager when it is a kind of managerClass, else null.
  static QARPrtStyleSketchBasedManager* CurrentManager(const char* managerClass);

  // Appends a line per kind that manager allows for limit (1 first, 2 second): dimensionText for
  // kind 0, the fixed texts of the other kinds, each replaced by panel's resource value of
  // keyPrefix followed by the kind's number when it has one. Nothing without combo or manager.
  static void Fill(const QARDialog& panel, QARDlgCombo* combo, QARPrtStyleSketchBasedManager* manager, int limit,
                   const char* dimensionText, const char* keyPrefix);
  // Selects the line of kind without notifying; the up to next written for pockets and grooves (5)
  // shares the up to next line. No line is selected for a kind the manager does not allow, or
  // without manager.
  static void Select(QARDlgCombo* combo, QARPrtStyleSketchBasedManager* manager, int limit, int kind);
  // The kind of the selected line as manager reads the line's position (no combo or no selection is
  // position -1); -1 without manager.
  static int Selected(const QARDlgCombo* combo, QARPrtStyleSketchBasedManager* manager, int limit);

  // The menu of the limit's element field: surfaces for an up-to-surface limit, planes otherwise.
  static QARGuiContextualMenuData ElementMenu(int kind);
};
