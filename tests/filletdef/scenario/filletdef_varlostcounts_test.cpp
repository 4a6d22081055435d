// An edited edge fillet whose inputs no longer resolve tells, in one message, how many of each it
// lost: the counts are those of the inputs that left the fillet, whichever panel the host shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EdgeFilletCommandTest.h"
#include "../LostInputScene.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/catalogs.h"
#include "qar/features/draftfillet.h"
#include "qar/widgets.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class VarFilletLostCountsTest : public EdgeFilletCommandTest<QARPrtModifyVarFilletCommand> {
 protected:
  void TearDown() override {
    QARSetVidDisplayRequired(false);
    EdgeFilletCommandTest::TearDown();
  }
};

TEST_F(VarFilletLostCountsTest, TheMessageCountsEveryEdgeAndPointLost) {
  struct Case {
    const char* name;
    const char* launcher;
    std::vector<const char*> goneEdges;  // edges of the solid that is rebuilt without its cells
    bool goneVertexPoint;                // a variation point on a vertex of that solid
    const char* key;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"constant, two edges",
       "QARPrtCreateFilletCommand",
       {"Top/Front/Left", "Top/Back/Left"},
       false,
       "PrtFilletInp8",
       "2 edge(s) and 0 face(s)"},
      {"variable, one edge and one point",
       "QARPrtCreateVarFilletCommand",
       {"Top/Front/Left"},
       true,
       "PrtFilletInp16",
       "1 edge(s) and 1 point(s)"},
      {"variable, two edges",
       "QARPrtCreateVarFilletCommand",
       {"Top/Front/Left", "Top/Back/Left"},
       false,
       "PrtFilletInp16",
       "2 edge(s) and 0 point(s)"},
  };
  for (const Case& c : cases) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (widget ? ", widget" : ", classic"));
      Renew();
      QARSpecObject* gone = QARSceneBuilder::AddSeamedBox("Gone", box.body, 40.0, 20.0, 10.0);
      auto* made =
          dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName(c.launcher, const_cast<char*>("PART")));
      ASSERT_TRUE(made);
      QARCommandSelector::Get().StartCommand(made);
      Pick("Top/Front");
      for (const char* edge : c.goneEdges) QARPickInView(gone, edge);
      ASSERT_TRUE(Definition());
      QARSpecObject* fillet = QARSpecObject::From(Definition()->GiveMyFeature().get());
      QARScriptedUser(box.part).OK();
      if (c.goneVertexPoint) QARIEdgeFillet_var(fillet)->AddVariationPoint(FeatureOf(gone, "Bottom/Front/Left"), 2.0);
      TakeTheCellsAway(gone);
      QARSetVidDisplayRequired(widget);
      const size_t windows = ShownErrorKeys().size();
      const size_t shown = QARShownMessages().size();
      ASSERT_TRUE(Edit(fillet));
      const Lines keys = ShownErrorKeys();
      ASSERT_EQ(keys.size(), windows + 1);
      EXPECT_EQ(keys.back(), c.key);
      const std::vector<std::string> messages = QARShownMessages();
      ASSERT_EQ(messages.size(), shown + 1);
      EXPECT_NE(messages.back().find(c.says), std::string::npos) << messages.back();
      EXPECT_EQ(Labels(QARIEdgeFillet_var(fillet)->GetEdges()), Lines{"Top/Front"});
      // What was lost left; the points Top/Front brought to a variable fillet stay.
      const bool variable = std::string(c.launcher) == "QARPrtCreateVarFilletCommand";
      EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetVariationPoints().Size(), variable ? 2 : 0);
      QARScriptedUser(box.part).Cancel();
    }
  }
}

}  // namespace
