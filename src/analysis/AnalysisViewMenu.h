// The contextual menu of a classic analysis table: "ContextualMenu" with the view items
// "CenterGraphItem" and "ReframeOnItem", titled after the workbench's headers of the same role
// ("CenterGraph", "ReframeOnHSO"), each starting its header's command when chosen.
#pragma once

class QARDialog;
class QARDlgContextualMenu;
class QARDlgPushItem;

class AnalysisViewMenu {
 public:
  // The view items of the menu, numbered as the panels' callbacks pass them.
  enum Item : int { kCenterGraph = 1, kReframeOn = 2 };
  // The menu made on control (its items belong to it); reframeIcon: the reframe item also takes
  // its header's icon (the center item always does).
  void Build(QARDialog* control, bool reframeIcon);
  QARDlgContextualMenu* Menu() const { return menu_; }
  QARDlgPushItem* ItemOf(Item item) const { return item == kCenterGraph ? center_ : reframe_; }
  // Both items sensitive or not.
  void SetItemsSensitive(bool sensitive);
  // The header's command of the item started; nothing for another number.
  static void Start(int item);
  // What a panel's callback is given to tell its sources apart: the data standing for a number
  // (from 0 to kTags - 1, an item or a panel's own), and the number data stands for (0 for null).
  static constexpr int kTags = 4;
  static void* TagOf(int number);
  static int NumberOf(const void* data);

 private:
  QARDlgContextualMenu* menu_ = nullptr;
  QARDlgPushItem* center_ = nullptr;
  QARDlgPushItem* reframe_ = nullptr;
};
