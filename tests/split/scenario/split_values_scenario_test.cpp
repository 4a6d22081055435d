// The values of a split and of a partition, with either panel generation: the extrapolation type
// of a split in the part, the limit type of a partition (forced to a box by a single planar face),
// the creation of nodes and the automatic partitioning, each written to the feature as the user
// chooses it and shown again when the feature is edited.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SplitScenario.h"

namespace {

using SplitValuesScenarioTest = SplitScenarioTest;

// ---------------------------------------------------------------------------------------------
// Extrapolation
// ---------------------------------------------------------------------------------------------

// In both panels the lines of the extrapolation combo are none, tangent and curvature, in order.
TEST_P(SplitValuesScenarioTest, TheExtrapolationChosenIsTheSplitsExtrapolationType) {
  StartSplit();
  user->Pick("Plane.1");
  ASSERT_TRUE(HasControl(kExtrapolation));
  for (const int line : {2, 0, 1, 2}) {
    SCOPED_TRACE("line " + std::to_string(line));
    SelectLine(kExtrapolation, line);
    EXPECT_EQ(Extrapolation(), line);
    EXPECT_EQ(ComboLine(kExtrapolation), line);
  }
  user->OK();
  EXPECT_EQ(Extrapolation(), 2);
  EXPECT_TRUE(ShownKeys().empty());
}

TEST_P(SplitValuesScenarioTest, TheEditShowsTheExtrapolationTypeTheSplitHas) {
  for (const int type : {0, 1, 2}) {
    SCOPED_TRACE("type " + std::to_string(type));
    MakeScene();
    StartSplit();
    user->Pick("Plane.1");
    SelectLine(kExtrapolation, type);
    user->OK();
    ASSERT_EQ(Extrapolation(), type);
    Edit();
    EXPECT_EQ(ComboLine(kExtrapolation), type);
    // The edit changes it as the creation did.
    SelectLine(kExtrapolation, (type + 1) % 3);
    user->OK();
    EXPECT_EQ(Extrapolation(), (type + 1) % 3);
  }
}

// A split made before the level 6 knows no extrapolation: its edit keeps the combo out of reach.
TEST_P(SplitValuesScenarioTest, AnOlderSplitsEditKeepsTheExtrapolationOutOfReach) {
  for (const int level : {5, 6}) {
    SCOPED_TRACE("level " + std::to_string(level));
    MakeScene();
    MakeSplitOnPlane();
    SetSplitLevel(level);
    Edit();
    ASSERT_TRUE(HasControl(kExtrapolation));
    EXPECT_EQ(Enabled(kExtrapolation), level >= 6);
    EXPECT_TRUE(ShownKeys().empty());
    user->Cancel();
  }
}

// Only the part's own context ("PART") and the edit take an extrapolation: the split the UI
// factory makes ("Split") keeps the type it was made with whatever the combo shows.
TEST_P(SplitValuesScenarioTest, ASplitMadeForTheUIFactoryTakesNoExtrapolation) {
  Start("Split");
  user->Pick("Plane.1");
  const int made = Extrapolation();
  if (HasControl(kExtrapolation)) {
    for (const int line : {2, 1, 0})
      if (line != made) {
        SelectLine(kExtrapolation, line);
        break;
      }
  }
  EXPECT_EQ(Extrapolation(), made);
  user->OK();
  EXPECT_EQ(Extrapolation(), made);
  EXPECT_TRUE(ShownKeys().empty());
}

// ---------------------------------------------------------------------------------------------
// Limit of a partition
// ---------------------------------------------------------------------------------------------

// The classic combo lists box, up to next and none; the widget's combo lists none, box and up to
// next, its line the type itself.
TEST_P(SplitValuesScenarioTest, TheLimitChosenIsThePartitionsLimitType) {
  struct Case {
    int line;
    int type;
  };
  const std::vector<Case> classic = {{1, 2}, {2, 0}, {0, 1}, {1, 2}};
  const std::vector<Case> widget = {{2, 2}, {0, 0}, {1, 1}, {2, 2}};
  StartPartition();
  ASSERT_TRUE(HasControl(kLimit));
  ASSERT_TRUE(Enabled(kLimit));
  for (const Case& c : Widget() ? widget : classic) {
    SCOPED_TRACE("line " + std::to_string(c.line));
    SelectLine(kLimit, c.line);
    EXPECT_EQ(Limit(), c.type);
    EXPECT_EQ(ComboLine(kLimit), c.line);
  }
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// The line shown for each limit type when the panel opens on the partition.
int LimitLine(bool widget, int type) {
  if (widget) return type;
  return type == 0 ? 2 : type == 1 ? 0 : 1;
}

TEST_P(SplitValuesScenarioTest, APlanarFaceAloneAsCuttingElementLimitsThePartitionToABox) {
  StartPartition();
  ClickField(kElementField);
  // up to next first, so that the box is seen to be forced
  SelectLine(kLimit, LimitLine(Widget(), 2));
  ASSERT_EQ(Limit(), 2);
  user->Pick("Surface.1");
  ASSERT_TRUE(SplitsBy("Surface.1"));
  EXPECT_EQ(Limit(), 1);
  EXPECT_EQ(ComboLine(kLimit), LimitLine(Widget(), 1));
  EXPECT_FALSE(Enabled(kLimit));
  // An element of two faces leaves the choice to the user again, from the box.
  user->Pick("Surface.2");
  ASSERT_TRUE(SplitsBy("Surface.2"));
  EXPECT_TRUE(Enabled(kLimit));
  EXPECT_EQ(Limit(), 1);
  SelectLine(kLimit, LimitLine(Widget(), 0));
  EXPECT_EQ(Limit(), 0);
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// ---------------------------------------------------------------------------------------------
// Creation of nodes and automatic partitioning
// ---------------------------------------------------------------------------------------------

// The classic button is offered on a partition that has the attribute; the widget's box always.
TEST_P(SplitValuesScenarioTest, TheCreationOfNodesIsThePartitionsForceCreationAttribute) {
  prt_UIForceCreation = 1;
  StartPartition();
  ASSERT_TRUE(HasControl(kCreationNodes));
  const bool kept = Attribute("ForceCreation") != -1;
  if (!Widget()) {
    EXPECT_EQ(Enabled(kCreationNodes), kept);
  }
  if (Widget() || kept) {
    CheckBox(kCreationNodes, true);
    EXPECT_EQ(Attribute("ForceCreation"), 1);
    CheckBox(kCreationNodes, false);
    EXPECT_EQ(Attribute("ForceCreation"), 0);
    CheckBox(kCreationNodes, true);
    EXPECT_TRUE(Checked(kCreationNodes));
    EXPECT_EQ(Attribute("ForceCreation"), 1);
  }
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

// The edit of a partition shows the creation of nodes it keeps; the classic button is out of
// reach on a partition that keeps none.
TEST_P(SplitValuesScenarioTest, TheEditShowsTheCreationOfNodesThePartitionKeeps) {
  struct Case {
    int attribute;  // -1: none
    bool checked;
  };
  for (const Case c : {Case{1, true}, Case{0, false}, Case{-1, false}}) {
    SCOPED_TRACE("ForceCreation " + std::to_string(c.attribute));
    MakeScene();
    prt_UIForceCreation = 1;
    StartPartition();
    PickVolume("Top");
    ClickField(kElementField);
    user->Pick("Surface.2");
    user->OK();
    ASSERT_FALSE(Running());
    if (c.attribute >= 0)
      SplitFeature()->SetAttribute("ForceCreation", c.attribute);
    else
      SplitFeature()->RemoveAttribute("ForceCreation");
    Edit();
    EXPECT_EQ(Checked(kCreationNodes), c.checked);
    if (!Widget()) {
      EXPECT_EQ(Enabled(kCreationNodes), c.attribute >= 0);
    }
    if (c.attribute >= 0 || Widget()) {
      CheckBox(kCreationNodes, !c.checked);
      EXPECT_EQ(Attribute("ForceCreation"), c.checked ? 0 : 1);
    }
    user->OK();
    EXPECT_FALSE(Running());
  }
}

TEST_P(SplitValuesScenarioTest, WithoutTheirSwitchesThePartitionOffersNeitherOption) {
  StartPartition();
  for (const SplitControl& option : {kCreationNodes, kAutoPartitioning}) {
    SCOPED_TRACE(Name(option));
    if (Widget()) {
      // The style may lay the box out; the panel does not take it.
      if (HasControl(option)) {
        try {
          CheckBox(option, true);
        } catch (const ScriptFailure&) {
        }
      }
    } else {
      EXPECT_FALSE(HasControl(option));
    }
  }
  EXPECT_NE(Attribute("ForceCreation"), 1);
  EXPECT_NE(Attribute("AutoPartitioningMode"), 1);
  user->Cancel();
}

// Automatic partitioning needs no cutting element: with it, a listed volume is enough for OK; the
// classic panel puts the cutting element and the limit out of reach while it is on.
TEST_P(SplitValuesScenarioTest, AutomaticPartitioningIsTheAttributeAndLetsAVolumeAloneBeValidated) {
  prt_AutoPartitioning = 1;
  StartPartition();
  ASSERT_TRUE(HasControl(kAutoPartitioning));
  CheckBox(kAutoPartitioning, true);
  EXPECT_EQ(Attribute("AutoPartitioningMode"), 1);
  EXPECT_TRUE(Checked(kAutoPartitioning));
  if (!Widget()) {
    for (const char* control : {"SplitSurface", "SplitSurfacePLbl", "LimitCombo", "LimitLabel"}) {
      SCOPED_TRACE(control);
      QARDialog* dialog = QARShownClassicControl(control);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->GetSensitivity(), QARDlgDisable);
    }
  }
  // No volume yet: nothing to partition.
  EXPECT_FALSE(OKOffered());
  PickVolume("Top");
  ASSERT_EQ(Volumes().size(), 1u);
  EXPECT_EQ(Splitting(), nullptr);
  EXPECT_TRUE(OKOffered());

  CheckBox(kAutoPartitioning, false);
  EXPECT_EQ(Attribute("AutoPartitioningMode"), 0);
  EXPECT_FALSE(OKOffered());
  if (!Widget()) {
    for (const char* control : {"SplitSurface", "SplitSurfacePLbl", "LimitCombo", "LimitLabel"}) {
      SCOPED_TRACE(control);
      QARDialog* dialog = QARShownClassicControl(control);
      ASSERT_NE(dialog, nullptr);
      EXPECT_NE(dialog->GetSensitivity(), QARDlgDisable);
    }
  }
  CheckBox(kAutoPartitioning, true);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Attribute("AutoPartitioningMode"), 1);
  EXPECT_TRUE(ShownKeys().empty());

  // The edit shows the option as the partition keeps it.
  Edit();
  EXPECT_TRUE(Checked(kAutoPartitioning));
  user->Cancel();
  EXPECT_EQ(Attribute("AutoPartitioningMode"), 1);
}

INSTANTIATE_TEST_SUITE_P(Generations, SplitValuesScenarioTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
