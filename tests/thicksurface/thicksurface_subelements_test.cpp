// Faces of the object given offsets of their own: picked in the sub-element panel or the widget's
// table, picked again to leave, removed, and journaled alike by both panels.
#include <gtest/gtest.h>

#include "ThickSurfaceTestScene.h"
#include "qar/features/algoconfig.h"

namespace {

// The scenarios share one setup: a command started on the skin, with later picks going to the list
// of faces that have their own offsets. Each test then picks faces by body and name and reads the
// outcome from the feature's labels, the keys shown and the journal. A test that runs both panels
// calls Open again for each pass, so neither pass sees the other's feature.
class ThickSurfaceSubElementsTest : public ThickSurfaceTestScene {
 protected:
  // The skin as object, and the panel of the faces with their own offsets open.
  void OpenSubElements(bool widget) {
    StartThickSurface(widget);
    PickSkin();
    // This click comes after the skin is picked, because from here on a picked face goes to the
    // list and no longer replaces the object.
    user->Click(widget ? "OtherThicknessFacesSelector" : "...");
  }
  // The parameters the feature holds as its children.
  std::vector<std::string> ParameterChildren() const {
    std::vector<std::string> names;
    const QARIDescendants_var children(Feature().get());
    // Children are numbered from 1, and a null handle ends the loop at once, giving an empty list.
    for (int i = 1; children && i <= children->GetNumberOfChildren(); ++i)
      if (const QARISpecObject_var child = children->GetChildAtPosition(i)) names.push_back(child->GetName().str());
    return names;
  }
};

TEST_F(ThickSurfaceSubElementsTest, FacesPickedInEitherPanelGetTheirOwnOffsetsWithTheSameJournal) {
  std::vector<std::string> journals[2];
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Open();
    OpenSubElements(widget);
    // The offset is typed before the pick because a face takes the values the editors hold when it
    // is picked. The second offset is left alone, hence the "3, 0" in the journal.
    user->Type(widget ? "Offset_Top1" : "FirstOffsetFrame", "3");
    user->PickCell("face", "Top", "Skin.1");
    user->OK();
    EXPECT_EQ(SubElementLabels(), (std::vector<std::string>{"Top"}));
    EXPECT_TRUE(ShownKeys().empty());
    journals[widget ? 1 : 0] = Journal();
  }
  // With both journals equal, checking the classic one against the expected text covers the widget
  // too.
  EXPECT_EQ(journals[0], journals[1]);
  EXPECT_EQ(journals[0], (std::vector<std::string>{
                             "thickSurface1 = part1.AddNewThickSurface(Nothing, 0, 1, 0)",
                             "thickSurface1.put_Surface ref(hybridShape1)",
                             "thickSurface1.AddFaceWithDifferentOffsets ref(reference1), 3, 0",
                             "thickSurface1.put_Propagation 0",
                         }));
}

TEST_F(ThickSurfaceSubElementsTest, AFacePickedAgainLeavesAndAFaceOffTheObjectIsRefused) {
  OpenSubElements(false);
  user->PickCell("face", "Top", "Skin.1");
  // The same pick works as a toggle: the first adds Top, the second takes it out.
  user->PickCell("face", "Top", "Skin.1");
  EXPECT_TRUE(SubElementLabels().empty());
  user->PickCell("face", "Top", "Pad.1");
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtOffsetInp6"});
  EXPECT_TRUE(SubElementLabels().empty());
  user->OK();
  // The refused face leaves no line after the removal.
  EXPECT_EQ(Journal().back(), "thickSurface1.RemoveFaceWithDifferentOffsets ref(reference1)");
}

// The panel's own parameters stand for the next face only while no face has offsets of its own:
// they never stay in the feature beside the faces' own.
TEST_F(ThickSurfaceSubElementsTest, ThePanelsOwnParametersLeaveTheFeatureOnceAFaceHasItsOwnOffsets) {
  OpenSubElements(false);
  auto* panel = command->GetPanel()->GetSubElementPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->GetOwnFirstOffset());
  user->Type("FirstOffsetFrame", "4");
  // The order matters below: Top becomes sub-element 1, and Back, picked last, is the current row
  // that Remove takes.
  for (const char* face : {"Top", "Front", "Back"}) user->PickCell("face", face, "Skin.1");
  EXPECT_FALSE(panel->GetOwnFirstOffset());
  for (const std::string& name : ParameterChildren()) {
    EXPECT_NE(name, strLength1);
    EXPECT_NE(name, strLength2);
  }
  QARISpecObject_var face;
  QARIQvoParm_var first;
  QARIQvoParm_var second;
  ASSERT_EQ(PrtOffset()->GetSubElement(1, face, first, second), S_OK);
  EXPECT_DOUBLE_EQ(first->GetRealValue(), 4.0) << "the first face takes the editors' offsets";
  user->Click("Remove");
  EXPECT_EQ(SubElementLabels(), (std::vector<std::string>{"Top", "Front"})) << "Remove takes the current row's face";
  user->OK();
}

TEST_F(ThickSurfaceSubElementsTest, ChangingTheObjectRemovesEveryFaceWithItsOwnOffsets) {
  for (bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Open();
    OpenSubElements(widget);
    user->PickCell("face", "Top", "Skin.1");
    // Picks return to the object here; otherwise the pad's face would be treated as a candidate
    // for the list.
    user->Click(widget ? "ObjectToOffsetSelectorSyp" : "ObjectFrame");
    user->PickCell("face", "Top", "Pad.1");
    EXPECT_TRUE(SubElementLabels().empty());
    user->Cancel();
  }
}

TEST_F(ThickSurfaceSubElementsTest, AFeatureBelowLevel15OffersNoFacesOfTheirOwn) {
  StartThickSurface(false);
  PickSkin();
  user->OK();
  // The level is lowered before the edit starts, since the command reports the level of the
  // feature it opens; 14 is the highest value below the limit.
  QARSpecObject::From(Feature().get())
      ->SetAttribute(QARMfAlgoConfigServices::CreationLevelAttribute(ModifThickSurface1), 14);
  auto* edit = dynamic_cast<QARPrtModifyOffsetCom*>(user->Edit(QARIAlias_var(Feature().get())->GetAlias().str()));
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->Level(), 14);
  // The scripted user throws when it cannot operate a control, so the throw shows that the control
  // is not available.
  EXPECT_THROW(user->Click("..."), ScriptFailure);
  EXPECT_THROW(user->Click("Propagation"), ScriptFailure);
  user->Cancel();
}

}  // namespace
