// The end of a thick surface's definition: a creation the factory refuses, the edit that Cancel
// undoes, the extraction after a failed update, and the modelling standards a new one starts from.
#include <gtest/gtest.h>

#include <optional>

#include "ThickSurfaceTestScene.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/features/prism.h"
#include "qar/features/update.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARShownPanels.h"

namespace {

class ThickSurfaceEndTest : public ThickSurfaceTestScene {
 protected:
  // A thick surface of the skin, made and validated, in either panel.
  void MakeThickSurfaceOfSkin(bool widget) {
    StartThickSurface(widget);
    PickSkin();
    user->OK();
    ASSERT_TRUE(Offset());
    QARMacroJournal::StartRecording();
  }
};

// The factory's refusal is the thick surface's own failure, told with its own message.
TEST_F(ThickSurfaceEndTest, ACreationTheFactoryRefusesShowsTheThickSurfacesKeyAndEndsTheCommand) {
  QARPrtFactoryControl::RefuseNextCreations();
  QARSetVidDisplayRequired(false);
  user->Start("QARPrtModifyOffsetCom");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtOffsetInp7"});
  EXPECT_FALSE(Feature());
  EXPECT_FALSE(dynamic_cast<QARPrtModifyOffsetCom*>(QARCommandSelector::Get().GetInnermostCommand()))
      << "the command ends";
  EXPECT_TRUE(Journal().empty()) << "no creation is journaled";
}

TEST_F(ThickSurfaceEndTest, CancelOfAnEditLeavesThePartAsItWasInBothPanels) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Open();
    MakeThickSurfaceOfSkin(widget);
    const std::string before = QARModelFingerprint(box.part);
    QARSetVidDisplayRequired(widget);
    ASSERT_TRUE(dynamic_cast<QARPrtModifyOffsetCom*>(user->Edit(QARIAlias_var(Feature().get())->GetAlias().str())));
    user->Type(widget ? "FirstOffsetCtrlSyp" : "OffsetFirstOffset", "7");
    user->Click(widget ? "ReverseDirection" : "PshRev");
    user->PickCell("face", "Top", "Pad.1");
    user->Cancel();
    EXPECT_EQ(QARModelFingerprint(box.part), before);
  }
}

TEST_F(ThickSurfaceEndTest, TheEditOfAThickSurfaceStartsItsDefinitionOnceAndShowsItsValues) {
  MakeThickSurfaceOfSkin(false);
  Offset()->SetFirstOffset(3.0);
  auto* edit = dynamic_cast<QARPrtModifyOffsetCom*>(user->Edit(QARIAlias_var(Feature().get())->GetAlias().str()));
  ASSERT_TRUE(edit);
  command = edit;
  EXPECT_EQ(QARThickSurfaceDefinitionStarts(Feature()), 1);
  EXPECT_EQ(command->GetSideArrows()->GetNbPoints(), 6) << "one arrow per face of the skin";
  user->OK();
  EXPECT_TRUE(ShownKeys().empty());
}

// A failed update offers the extraction: on yes the feature stays deactivated and a set after it
// holds one offset surface for each offset that is not zero.
TEST_F(ThickSurfaceEndTest, YesToTheExtractionLeavesOneOffsetSurfacePerOffsetAfterTheFeature) {
  struct Case {
    double first;
    double second;
    size_t surfaces;
  };
  for (const Case& c : {Case{3.0, 0.0, 1U}, Case{3.0, 2.0, 2U}}) {
    SCOPED_TRACE(c.second);
    Open();
    StartThickSurface(false);
    PickSkin();
    Offset()->SetFirstOffset(c.first);
    Offset()->SetSecondOffset(c.second);
    QARMfUpdateControl::FailNextUpdates(Feature().get(), "The offset cannot be computed.", -1);
    QARScriptedUser::Answer(true);
    user->OK();
    ASSERT_TRUE(QARShownWindowNamed("Extract Geometry")) << "the user is asked";
    EXPECT_EQ(QARIMechanicalProperties_var(Feature().get())->IsInactive(), 1);
    QARSpecObject* set = QARNextSibling(QARSpecObject::From(Feature().get()));
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(set->IsSubTypeOf("GeometricalSet"));
    EXPECT_EQ(set->GetName().str(), QARMsgCatalog::BuildMessage("VelmorNLS", "ExtractGeometry").str() + " (" +
                                        QARIAlias_var(Feature().get())->GetAlias().str() + ")");
    EXPECT_EQ(set->GetChildren().size(), c.surfaces);
  }
}

TEST_F(ThickSurfaceEndTest, ANewThickSurfaceTakesTheStandardsOffsetsAndOptions) {
  QAR3DModelingStandardServices::SetStandard(strThickSurface, strTopOffset, 6.0);
  QAR3DModelingStandardServices::SetStandard(strThickSurface, strThickSurfSmoothing, 2.0);
  StartThickSurface(false);
  const QARIOffset_var offset = Offset();
  ASSERT_TRUE(offset);
  EXPECT_DOUBLE_EQ(offset->GetFirstOffset(), 6.0);
  EXPECT_DOUBLE_EQ(offset->GetSecondOffset(), 0.0);
  EXPECT_EQ(offset->GetSmoothingMode(), 2);
  EXPECT_EQ(offset->GetConstantThickness(), 1) << "a smoothed result keeps a constant thickness";
  PickSkin();
  user->OK();
  EXPECT_EQ(Journal().front(), "thickSurface1 = part1.AddNewThickSurface(Nothing, 0, 1, 0)");
  EXPECT_EQ(Journal()[1], "parameter1.put_Value 6") << "the standards' offset is saved for the macro";
}

}  // namespace
