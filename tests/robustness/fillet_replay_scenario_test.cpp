// The journal of an edge fillet's edit, replayed on a fresh copy of the edited part, makes the same
// fillet: a setback typed in the blend field and the values of a variable fillet's points name the
// parameters where they were written. The value editors made again for a chosen point may fail to
// be made without taking the panels down.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ReplayScenarioTest.h"
#include "RobustnessScenes.h"
#include "qar/dialog.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/settings.h"
#include "qar/widgets.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARUserGestures.h"
#include "testkit/ScriptFailure.h"

namespace {

class FilletReplayScenarioTest : public ReplayScenarioTest {
 protected:
  QARSpecObject* Scene() override { return robustness::FindScene("edited part")->build().part; }
};

// The blend field's button makes the blends again from the setback editor, which then edits a
// setback of the new blend: a setback typed there and the blends made again once more journal the
// setback where it was typed, which the replay finds on the blend of the fresh part.
TEST_F(FilletReplayScenarioTest, ASetbackTypedBeforeTheBlendsAreMadeAgainReplaysOnItsBlend) {
  const Lines journal = Record([](QARScriptedUser& user, QARSpecObject*) {
    user.Edit("EdgeFillet.1");
    user.Click("BlendVertex");
    user.Type("BlendFrame/", "0");
    user.Click("BlendVertex");
    user.OK();
  });
  EXPECT_EQ(journal, Lines{"parameter1.put_Value 0"});
  EXPECT_EQ(Replayed([](QARSpecObject* part) {
              QARSpecObject* fillet = part->FindByName("EdgeFillet.1");
              QARSpecObject* blend = fillet ? fillet->FindByName("Blend.1") : nullptr;
              ASSERT_NE(blend, nullptr);
              double shortest = 1e9;
              for (const QARBaseUnknown_var& setback : blend->GetObjectList("SetBacks"))
                if (QARIQvoParm_var distance{QARSpecObject::From(setback.get())->GetObject("Distance")})
                  shortest = std::min(shortest, distance->GetRealValue());
              EXPECT_EQ(shortest, 0.0) << "the setback typed";
            }),
            "");
}

// A point's value written by the values command, or typed in the fillet's radius editor once the
// values command handed its current point back, names the point's value parameter by its rank in
// the fillet's values: the replay writes the same point.
TEST_F(FilletReplayScenarioTest, APointValueWrittenByOrAfterTheValuesCommandReplaysOnThatPoint) {
  struct Case {
    const char* how;
    std::function<void(QARScriptedUser&)> steps;
    double value;
  };
  const Case cases[] = {
      {"applied to all by the values command",
       [](QARScriptedUser& user) {
         user.Type("SpinCurrentValue", "7");
         user.Click("SetAllPB");
         user.OK();
       },
       7.0},
      {"typed in the radius editor after the values command",
       [](QARScriptedUser& user) {
         user.OK();
         user.Type("RadiusEditor", "5");
       },
       5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    const Lines journal = Record([&c](QARScriptedUser& user, QARSpecObject*) {
      prt_edit_variable_fillet = 1;  // the panel's values button; the session's reset turns it off
      user.Edit("VarRadEdgeFillet.1");
      user.Click("EditValuesPanel");
      user.Select("PointsMultiListList", "0");
      c.steps(user);
      user.OK();
    });
    EXPECT_EQ(journal, Lines{"parameter1.put_Value " + std::to_string(static_cast<int>(c.value))});
    EXPECT_EQ(Replayed([&c](QARSpecObject* part) {
                QARIEdgeFillet_var fillet(part->FindByName("VarRadEdgeFillet.1"));
                ASSERT_TRUE(fillet);
                EXPECT_EQ(fillet->GetPointValueParameter(1)->GetRealValue(), c.value);
              }),
              "");
  }
}

// The value editors of the values panel and of the fillet's radius, made again for the point
// chosen, may fail to be made: the panels go on without them and the fillet keeps its value.
TEST_F(FilletReplayScenarioTest, AValueEditorThatCannotBeMadeLeavesThePanelsWithoutIt) {
  struct Case {
    const char* editor;
    std::function<void(QARScriptedUser&)> steps;
  };
  const Case cases[] = {
      {"SpinCurrentValue",
       [](QARScriptedUser& user) {
         QARDlgFailNextWindowCreation();
         user.Select("PointsMultiListList", "0");
         EXPECT_THROW(user.Type("SpinCurrentValue", "7"), ScriptFailure);
         user.OK();
       }},
      {"RadiusEditor",
       [](QARScriptedUser& user) {
         user.Select("PointsMultiListList", "0");
         QARDlgFailNextWindowCreation();
         user.OK();
         EXPECT_THROW(user.Type("RadiusEditor", "5"), ScriptFailure);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.editor);
    const Lines journal = Record([&c](QARScriptedUser& user, QARSpecObject* part) {
      prt_edit_variable_fillet = 1;  // the panel's values button; the session's reset turns it off
      user.Edit("VarRadEdgeFillet.1");
      user.Click("EditValuesPanel");
      c.steps(user);
      user.OK();
      EXPECT_EQ(QARIEdgeFillet_var(part->FindByName("VarRadEdgeFillet.1"))->GetPointValueParameter(1)->GetRealValue(),
                3.0);
    });
    EXPECT_EQ(journal, Lines{});
  }
}

}  // namespace
