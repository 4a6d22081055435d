// The edge preview of the profile command: what it draws for sub-elements (the current element in
// its own colour, second edges dashed, the vertices the propagation reaches), that it stays empty
// for whole geometries, and when it shows itself.
#include <gtest/gtest.h>

#include "profile_support.h"
#include "qar/pointrep.h"

namespace profiletest {
namespace {

using Agent = QARPrtProfilePreviewAgent;

class ProfilePreviewTest : public ProfileTest {
 protected:
  Agent* Preview() const { return command->GetPreviewAgent(); }
  // What the preview shows (the bag it drew, placed in the agent's bag), one "kind colour
  // line-type" text per representation.
  std::vector<std::string> Drawn() const {
    // An empty result can mean that nothing is shown, that the agent's bag is empty or that the
    // drawn bag is. A test that has to tell these apart must also look at GetShownRep.
    std::vector<std::string> drawn;
    QAR3DBagRep* placed = Preview()->GetShownRep();
    if (!placed || placed->GetChildren().empty()) return drawn;
    // There are two levels: the agent's bag holds the drawn bag as its first child, and that one
    // holds the edges and points.
    auto* bag = dynamic_cast<QAR3DBagRep*>(placed->GetChildren().front().get());
    if (!bag) return drawn;
    for (const auto& rep : bag->GetChildren()) {
      const bool point = dynamic_cast<QAR3DPointRep*>(rep.get()) != nullptr;
      // Thickness and inheritance are checked here for each representation, so every test that
      // calls this helper covers them and the texts leave them out.
      EXPECT_EQ(rep->GetThickness(), Agent::kThickness);
      EXPECT_EQ(rep->GetInheritanceModes(), std::vector<int>{Agent::kInheritance});
      // An edge of colour 246 and line type 1 reads "edge 246 1".
      drawn.push_back(std::string(point ? "point " : "edge ") + std::to_string(rep->GetColor()) + " " +
                      std::to_string(rep->GetLineType()));
    }
    return drawn;
  }
};

TEST_F(ProfilePreviewTest, AnEmptyProfileHidesThePreviewAndTheFirstSubElementShowsItsEdgesAndVertices) {
  Start();
  EXPECT_EQ(Preview()->GetVisibility(), 0);

  PickEdge(box.sketch, "Line.1");

  EXPECT_EQ(Preview()->GetVisibility(), 1);
  // One edge and its two end vertices. The edge has 246, the colour of an element that is not
  // current; a current one gets 245, as the next test shows.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"edge 246 1", "point 247 1", "point 247 1"}));
}

TEST_F(ProfilePreviewTest, TheCurrentElementIsDrawnInItsOwnColourAndSecondEdgesDashed) {
  QARSpecObject_var first = SubElement(box.sketch, "Line.1");
  QARSpecObject_var second = SubElement(box.sketch, "Line.3");
  QARHandle<QARPathElement> dashed = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.sketch, "Line.2"));
  // The attribute is written directly, which makes Line.2 a second edge of the Line.3 element
  // without any picking.
  second->SetAttribute("SecondMembers", QARSpecObjectList{QARBaseUnknown_var(dashed->GetLeafElement())});
  QARIPrtProfile_var(profile)->AddElement(QARISpecObject_var(first.get()));
  QARIPrtProfile_var(profile)->AddElement(QARISpecObject_var(second.get()));
  Start();

  ClickLine(1);

  EXPECT_EQ(Drawn(), (std::vector<std::string>{"edge 246 1", "point 247 1", "point 247 1", "edge 245 1", "edge 245 2",
                                               "point 247 1", "point 247 1"}));
  ClickLine(0);
  EXPECT_EQ(Drawn()[0], "edge 245 1");
  // Index 3 is the second element's first edge, after one edge and two points of the first
  // element.
  EXPECT_EQ(Drawn()[3], "edge 246 1");
}

TEST_F(ProfilePreviewTest, WholeGeometriesDrawNothingButKeepThePreviewVisible) {
  QARIPrtProfile_var(profile)->AddElement(QARISpecObject_var(sketch2));
  Start();
  Preview()->OnProfileModified();

  EXPECT_EQ(Preview()->GetVisibility(), 1);
  ASSERT_TRUE(Preview()->GetShownRep());
  // The agent's bag has a child, so the empty list below comes from a drawn bag without contents
  // and not from a missing one.
  EXPECT_FALSE(Preview()->GetShownRep()->GetChildren().empty());
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(ProfilePreviewTest, AnElementWhoseSketchGivesNoBodyShowsItsEdgesWithoutVertices) {
  QARSpecObject_var element = SubElement(box.sketch, "Line.1");
  QARIPrtProfile_var(profile)->AddElement(QARISpecObject_var(element.get()));
  Start();
  // Switched off only after the start, so it is the redraw below that meets a sketch without this
  // interface. The edge stays and its two points go.
  QARSwitchInterfaceOff(box.sketch, "QARIShapeInOutAccess");

  Preview()->OnProfileModified();

  EXPECT_EQ(Drawn(), (std::vector<std::string>{"edge 246 1"}));
}

TEST_F(ProfilePreviewTest, APreviewRedrawnAfterItsCommandWentDrawsWithoutACurrentElement) {
  QARIPrtProfile_var(profile)->AddElement(QARISpecObject_var(SubElement(box.sketch, "Line.1").get()));
  Start();
  ClickLine(0);
  // This handle keeps the agent alive once the command that owned it is destroyed.
  QARHandle<Agent> preview(Preview());
  ASSERT_TRUE(Panel()->PushCancel());
  // Cancelling only leads to a delayed destruction; it has to be carried out here for the command
  // to be really gone before the redraw.
  QARProcessDelayedDestructions();
  ASSERT_EQ(QARPrtModifyInternalFeatureCmd::GetCurrent(), nullptr);

  preview->SetVisibility(1);
  preview->OnModify();

  ASSERT_TRUE(preview->GetShownRep());
  auto* bag = dynamic_cast<QAR3DBagRep*>(preview->GetShownRep()->GetChildren().front().get());
  ASSERT_NE(bag, nullptr);
  ASSERT_FALSE(bag->GetChildren().empty());
  EXPECT_EQ(bag->GetChildren().front()->GetColor(), Agent::kOtherColor);
}

}  // namespace
}  // namespace profiletest
