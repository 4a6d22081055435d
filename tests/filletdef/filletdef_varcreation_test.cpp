// The picks of the variable fillet command by the way it takes edges, in either panel generation:
// the refusals of an edge or face with nothing to fillet, each with its key; the C1 mode of an
// intersection fillet that featurizes picked edges as C1 intersection edges and takes them back
// when picked again; a fillet of several values that takes a picked face as its sharp edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgeFilletCommandTest.h"
#include "SheetSolid.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/brep.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/objectmodeler.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletCreationTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
  // The variable fillet started as the host starts it, with the widget panel when widget.
  static void Start(bool widget) { StartVarFillet(widget); }
  // The late type and intersection kind of each of the fillet's objects.
  static Lines Kinds() {
    Lines kinds;
    const QARListValQARISpecObject_var objects = Fillet()->GetEdges();
    for (int i = 1; i <= objects.Size(); ++i) {
      const QARIMfIntersectionEdge_var intersection(objects[i].get());
      kinds.push_back(intersection ? "intersection " + std::to_string(intersection->GetIntersectionKind())
                                   : std::string(QARSpecObject::From(objects[i].get())->GetType().str()));
    }
    return kinds;
  }
};

TEST_F(VarFilletCreationTest, AnEdgeOrFaceWithNothingToFilletIsRefusedWithItsKeyAndChangesNothing) {
  struct Case {
    const char* label;
    bool onSheet;
    const char* key;
  };
  const Case cases[] = {
      {"Top/Seam", false, "PrtFilletInp1"},
      {"Sheet/Front", true, "PrtFilletInp31"},
      {"Sheet", true, "PrtFilletInp2"},
  };
  QARSpecObject* seamed = QARSceneBuilder::AddSeamedBox("Seamed", box.body, 40.0, 20.0, 10.0);
  QARSpecObject* sheet = AddSheet(box.body, box.pad);
  for (const Case& c : cases) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.label) + (widget ? ", widget" : ", classic"));
      Start(widget);
      Pick("Top/Front");
      const Lines journal = Journal();
      const size_t windows = ShownErrorKeys().size();
      QARPickInView(c.onSheet ? sheet : seamed, c.label);
      const Lines keys = ShownErrorKeys();
      ASSERT_EQ(keys.size(), windows + 1);
      EXPECT_EQ(keys.back(), c.key);
      EXPECT_EQ(FilletEdges(), Lines{"Top/Front"});
      EXPECT_EQ(Journal(), journal);
      EXPECT_EQ(State(), "VarFillet");
      QARScriptedUser(box.part).Cancel();
    }
  }
}

TEST_F(VarFilletCreationTest, InTheC1ModeAPickedEdgeJoinsAsAC1IntersectionEdgeAndLeavesWhenPickedAgain) {
  QARIMmiPartInfrastructurePreferencesAtt* raw = nullptr;
  ASSERT_EQ(QARInstantiateComponent("QARMmuPartInfrastructurePreferencesCtrl",
                                    QARIMmiPartInfrastructurePreferencesAtt::ClassId(), reinterpret_cast<void**>(&raw)),
            S_OK);
  auto filter = QARIMmiPartInfrastructurePreferencesAtt_var::Adopt(raw);
  // The user's selection filter takes C1 intersection edges.
  filter->SwitchOnC1IntersectEdgeSelection(2, true);
  const int keptBlendCorner = prt_blend_corner;
  struct Case {
    int blendCorner;
    Lines kinds;
  };
  const Case cases[] = {
      {0, {"MfREdge"}},
      {1, {"intersection 1"}},
  };
  for (const Case& c : cases) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::to_string(c.blendCorner) + (widget ? ", widget" : ", classic"));
      prt_blend_corner = c.blendCorner;
      Start(widget);
      Pick("Top/Front");
      EXPECT_EQ(Kinds(), c.kinds);
      // The edge is journaled, then the points its vertices took.
      const Lines added = Journal();
      ASSERT_GE(added.size(), 3u);
      EXPECT_NE(added[added.size() - 3].find(".AddEdgeToFillet ref("), std::string::npos) << added[added.size() - 3];
      Pick("Top/Front");
      EXPECT_EQ(Kinds(), Lines{});
      // The withdrawal, then the panel's propagation and law journaled after it.
      const Lines journal = Journal();
      ASSERT_GE(journal.size(), 3u);
      EXPECT_NE(journal[journal.size() - 3].find(".WithdrawEdgeToFillet ref("), std::string::npos)
          << journal[journal.size() - 3];
      EXPECT_TRUE(ShownErrorKeys().empty());
      QARScriptedUser(box.part).Cancel();
    }
  }
  filter->SwitchOffC1IntersectEdgeSelection(true);
  prt_blend_corner = keptBlendCorner;
}

TEST_F(VarFilletCreationTest, AFilletOfSeveralValuesTakesAPickedFaceAsItsSharpEdgesNotHeldYet) {
  struct Case {
    int radiusType;
    Lines edges;
  };
  const Case cases[] = {
      {2, {"Top/Front", "Top/Back", "Top/Left", "Top/Right"}},
      {1, {"Top/Front", "Top"}},
  };
  for (const Case& c : cases) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::to_string(c.radiusType) + (widget ? ", widget" : ", classic"));
      Start(widget);
      Pick("Top/Front");
      Fillet()->SetRadiusType(c.radiusType);
      Pick("Top");
      EXPECT_EQ(FilletEdges(), c.edges);
      EXPECT_TRUE(ShownErrorKeys().empty());
      QARScriptedUser(box.part).Cancel();
    }
  }
}

}  // namespace
