// The split's widget panel: the menu of its element selector in both layouts, the icon of its
// dialog, the widget made once, and the volumes list it fills from the feature.
#include <gtest/gtest.h>

#include "SplitTestScene.h"

namespace {

class SplitWidgetTest : public SplitTestScene {
 protected:
  size_t MenuItems() const {
    return command->GetWidget()->GetSplittingElementSelector()->GetContextualMenu().GetItems().size();
  }
};

// The menu lists the items of its layout: the split's 11 (plane items, extract, tessellate,
// assemble), the partition's 21 (with three more extracts, extrapolate and six surfaces), and the
// five view items in front of them once an element is chosen.
TEST_F(SplitWidgetTest, TheElementMenuHoldsTheItemsOfItsLayout) {
  struct Case {
    const char* context;
    size_t empty;
    size_t withElement;
    const char* icon;
  };
  const Case cases[] = {{"PART", 11, 16, "I_Split"}, {"MANIFOLD", 21, 26, "I_PrtPartition"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    Open();
    StartSplit(c.context, true);
    EXPECT_EQ(MenuItems(), c.empty);
    EXPECT_EQ(command->GetVidPanel()->GetIconName().str(), c.icon);
    if (command->IsPartitionMode()) user->Click("SplittingElementSelector");
    user->Pick("Plane.Mid");
    EXPECT_EQ(MenuItems(), c.withElement);
    const auto items = command->GetWidget()->GetSplittingElementSelector()->GetContextualMenu().GetItems();
    EXPECT_EQ(items.front().second, "QARZVNCenterGraphMenu");
    user->Cancel();
  }
}

TEST_F(SplitWidgetTest, TheDialogMakesItsWidgetOnce) {
  StartSplit("PART", true);
  QARPrtSplitPanelVid* dialog = command->GetVidPanel();
  EXPECT_EQ(dialog->GiveMyVidPanelWidget(), dialog->GiveMyVidPanelWidget());
  EXPECT_EQ(dialog->GiveMyVidPanelWidget(), command->GetWidget());
}

TEST_F(SplitWidgetTest, TheVolumesListShowsThePartitionsVolumes) {
  StartSplit("MANIFOLD", true);
  user->PickCell("face", "Top", "Pad.1");
  EXPECT_EQ(command->GetWidget()->GetVolumesSelector()->GetObjectList().Size(), 1);
  user->PickCell("face", "Front", "Pad.1");
  EXPECT_EQ(command->GetWidget()->GetVolumesSelector()->GetObjectList().Size(), 0);
}

}  // namespace
