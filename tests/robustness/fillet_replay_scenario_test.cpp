// The journal of an edge fillet's edit, replayed on a fresh copy of the edited part, makes the same
// fillet: a setback typed in the blend field and the values of a variable fillet's points name the
// parameters where they were written. The value editors made again for a chosen point may fail to
// be made without taking the panels down.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "ReplayScenarioTest.h"
#include "RobustnessScenes.h"
#include "fillet/commands/QARPrtModifySetBackCom.h"
#include "fillet/panels/QARPrtSetBackPanel.h"
#include "fillet/services/BlendCornerServices.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "fillet/vid/QARPrtEdgeFilletPanelVidWidget.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dialog.h"
#include "qar/dlgmultilist.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/kstselectors.h"
#include "qar/records.h"
#include "qar/settings.h"
#include "qar/statecommand.h"
#include "qar/widgets.h"
#include "qar/zvnselector.h"
#include "testkit/QARModelFingerprint.h"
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
// setback of the new blend: a setback typed there names the setback where it was typed, on the
// blend the first remaking journaled; the blends made again once more from the setback value take
// it away, in the replay as in the model.
TEST_F(FilletReplayScenarioTest, ASetbackTypedBeforeTheBlendsAreMadeAgainReplaysOnItsBlend) {
  auto shortest = [](QARSpecObject* part) {
    QARSpecObject* fillet = part->FindByName("EdgeFillet.1");
    QARSpecObject* blend = fillet ? fillet->FindByName("Blend.1") : nullptr;
    double least = 1e9;
    for (const QARBaseUnknown_var& setback : blend ? blend->GetObjectList("SetBacks") : QARSpecObjectList())
      if (QARIQvoParm_var distance{QARSpecObject::From(setback.get())->GetObject("Distance")})
        least = std::min(least, distance->GetRealValue());
    return least;
  };
  double made = 0.0;
  const Lines journal = Record([&](QARScriptedUser& user, QARSpecObject* part) {
    user.Edit("EdgeFillet.1");
    user.Click("BlendVertex");
    user.Type("BlendFrame/", "1");
    user.Click("BlendVertex");
    user.OK();
    made = shortest(part);
  });
  // The setback typed moves the blend's other setbacks, each journaled.
  EXPECT_EQ(journal, (Lines{"constRadEdgeFillet1.WithdrawBlends", "constRadEdgeFillet1.put_SetBackValue 4",
                            "parameter1.put_Value 1", "parameter2.put_Value 1", "parameter3.put_Value 1",
                            "constRadEdgeFillet1.WithdrawBlends", "constRadEdgeFillet1.put_SetBackValue 4"}));
  EXPECT_EQ(made, 4.0);
  EXPECT_EQ(Replayed([&](QARSpecObject* part) { EXPECT_EQ(shortest(part), made); }), "");
}

// A setback is a length: a negative distance typed in the setback editor is refused there, so the
// blend keeps the setbacks its setback value made, nothing is journaled for it, and the replay
// gives the same setbacks.
TEST_F(FilletReplayScenarioTest, ANegativeSetbackTypedInTheBlendFieldIsRefusedAndNotJournaled) {
  auto distances = [](QARSpecObject* part) {
    QARSpecObject* fillet = part->FindByName("EdgeFillet.1");
    QARSpecObject* blend = fillet ? fillet->FindByName("Blend.1") : nullptr;
    std::vector<double> values;
    for (const QARBaseUnknown_var& setback : blend ? blend->GetObjectList("SetBacks") : QARSpecObjectList())
      if (QARIQvoParm_var distance{QARSpecObject::From(setback.get())->GetObject("Distance")})
        values.push_back(distance->GetRealValue());
    return values;
  };
  for (const char* typed : {"-1e300", "-2"}) {
    SCOPED_TRACE(typed);
    std::vector<double> made;
    const Lines journal = Record([&](QARScriptedUser& user, QARSpecObject* part) {
      user.Edit("EdgeFillet.1");
      user.Click("BlendVertex");
      EXPECT_THROW(user.Type("BlendFrame/", typed), ScriptFailure);
      user.OK();
      made = distances(part);
    });
    EXPECT_EQ(journal, (Lines{"constRadEdgeFillet1.WithdrawBlends", "constRadEdgeFillet1.put_SetBackValue 4"}));
    EXPECT_EQ(made, (std::vector<double>{4.0, 4.0, 4.0}));
    EXPECT_EQ(Replayed([&](QARSpecObject* part) { EXPECT_EQ(distances(part), made); }), "");
  }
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

namespace {

// The blends of the edited part's constant-radius fillet changed through either panel generation:
// made at a picked vertex, one removed from the list, the setbacks made relative, distances applied
// in the corner setback command. Each change is journaled, both panels give the same journal, and
// the replay gives the fillet the same blends, setbacks and setback mode.
class BlendReplayScenarioTest : public FilletReplayScenarioTest {
 protected:
  static QARPrtModifyVarFilletCommand* Definition() {
    return dynamic_cast<QARPrtModifyVarFilletCommand*>(QARPrtModifyCmd::GetCurrent());
  }
  static QARKstVidMultiSelector* BlendSelector() {
    QARVidFraDialog* panel = Definition() ? Definition()->GiveMyVidPanel() : nullptr;
    auto* widget = panel ? dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(panel->GetApplicativeWidget()) : nullptr;
    return widget ? dynamic_cast<QARKstVidMultiSelector*>(widget->RetrieveSypNamedObject("BlendCornerSelector"))
                  : nullptr;
  }
  static QARKstVidMultiSelector* EdgeSelector() {
    QARVidFraDialog* panel = Definition() ? Definition()->GiveMyVidPanel() : nullptr;
    auto* widget = panel ? dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(panel->GetApplicativeWidget()) : nullptr;
    return widget ? dynamic_cast<QARKstVidMultiSelector*>(widget->RetrieveSypNamedObject("EdgeFilletSelector"))
                  : nullptr;
  }
  static QARZVNUISelectorList* BlendField() {
    QARDlgDialog* panel = Definition() ? Definition()->GiveMyPanel() : nullptr;
    return panel ? dynamic_cast<QARZVNUISelectorList*>(panel->FindDialog("BlendObjectFrame")) : nullptr;
  }
  // The blend field entered, and a vertex of the box picked there.
  static void BlendAtVertex(QARScriptedUser& user, bool widget, const char* vertex) {
    if (widget) {
      ASSERT_TRUE(BlendSelector() && BlendSelector()->ClickEditor());
    } else {
      user.Click("BlendObjectFrame");
    }
    user.PickCell("vertex", vertex, "Pad.1");
  }
  // The blend of the list's first line chosen, then the list's item sent: the removal, or the
  // edition that opens the corner setback command.
  template <class Notification>
  static void OnFirstBlend(bool widget) {
    if (widget) {
      QARRawCollint first;
      first.Append(1);
      if constexpr (std::is_same_v<Notification, QARPrtRemoveBlendNotification>) {
        ASSERT_TRUE(BlendSelector() && BlendSelector()->ClickRemoveButton(first));
        return;
      }
    } else {
      const int first[] = {0};
      ASSERT_TRUE(BlendField());
      BlendField()->GetEditor()->SetSelect(first, 1, 0);
    }
    QARCommand* sender = widget ? static_cast<QARCommand*>(Definition()) : Definition()->GiveMyPanel();
    Definition()->SendNotification(sender, new Notification());
  }
  // The setback distances of the edited part's constant fillet, corner after corner.
  static std::vector<double> Distances(QARSpecObject* part) {
    QARListValQARIQvoParm_var corners;
    QARISpecObject_var fillet(part->FindByName("EdgeFillet.1"));
    CollectBlendCorners(fillet, corners);
    std::vector<double> distances;
    for (int i = 1; i <= corners.Size(); ++i) distances.push_back(corners[i]->GetRealValue());
    return distances;
  }
  static void RelativeSetback(QARScriptedUser& user, bool widget) {
    user.Check(widget ? "RelativeSetbackCheck" : "SetbackTypeButton", true);
  }
};

TEST_F(BlendReplayScenarioTest, EachBlendChangeInEitherPanelIsJournaledAndReplaysToTheSameBlends) {
  struct Case {
    const char* what;
    std::function<void(QARScriptedUser&, bool)> steps;
    Lines journal;
  };
  const Case cases[] = {
      {"a blend made at a picked vertex",
       [](QARScriptedUser& user, bool widget) { BlendAtVertex(user, widget, "Top/Back/Left"); },
       {"constRadEdgeFillet1.AddObjectToFillet ref(reference1)",
        "constRadEdgeFillet1.AddObjectToFillet ref(reference2)", "constRadEdgeFillet1.put_EdgePropagation 1",
        "constRadEdgeFillet1.put_SetBackValue 4"}},
      {"a blend made, then the first removed",
       [](QARScriptedUser& user, bool widget) {
         BlendAtVertex(user, widget, "Top/Back/Left");
         OnFirstBlend<QARPrtRemoveBlendNotification>(widget);
       },
       {"constRadEdgeFillet1.AddObjectToFillet ref(reference1)",
        "constRadEdgeFillet1.AddObjectToFillet ref(reference2)", "constRadEdgeFillet1.put_EdgePropagation 1",
        "constRadEdgeFillet1.put_SetBackValue 4", "constRadEdgeFillet1.WithdrawBlend 1"}},
      {"an edge picked again, withdrawn with its blend",
       [](QARScriptedUser& user, bool widget) {
         if (widget) {
           ASSERT_TRUE(EdgeSelector() && EdgeSelector()->ClickEditor());
         } else {
           user.Click("ObjectFrameMulti");
         }
         user.PickCell("edge", "Front/Left", "Pad.1");
       },
       {"constRadEdgeFillet1.WithdrawBlend 1", "constRadEdgeFillet1.WithdrawObjectToFillet ref(reference1)",
        "constRadEdgeFillet1.put_EdgePropagation 1"}},
      {"the setbacks made relative",
       [](QARScriptedUser& user, bool widget) { RelativeSetback(user, widget); },
       {"constRadEdgeFillet1.put_RelativeSetback 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Lines> journals;
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(widget ? "widget" : "classic");
      const int savedCornerUi = prt_blend_corner_ui;
      const int savedRelative = prt_RelativeSetback;
      journals.push_back(Record([&c, widget](QARScriptedUser& user, QARSpecObject*) {
        prt_blend_corner_ui = 1;  // the blend list's items; the session's reset clears it
        prt_RelativeSetback = 1;
        QARSetVidDisplayRequired(widget);
        user.Edit("EdgeFillet.1");
        c.steps(user, widget);
        EXPECT_TRUE(QARGetRecords(QARRecordKind::WindowShown).empty());
        user.OK();
        QARSetVidDisplayRequired(false);
      }));
      prt_blend_corner_ui = savedCornerUi;
      prt_RelativeSetback = savedRelative;
      EXPECT_EQ(Replayed(), "");
    }
    EXPECT_EQ(journals[0], c.journal);
    EXPECT_EQ(journals[1], journals[0]);
  }
}

// A distance typed for the first corner in the corner setback command the fillet's blend list
// opens, then applied to every corner: each write is journaled on the setback where it lay, and the
// replay gives the fillet's setbacks the same distances. Cancelled, the command gives the distances
// back, and the replay leaves them as they were too.
TEST_F(BlendReplayScenarioTest, DistancesAppliedInTheCornerSetbackCommandReplayOnTheSameSetbacks) {
  struct Case {
    bool ok;
    std::vector<double> distances;
  };
  for (const Case& c : {Case{true, {1, 1, 1, 1, 1, 1}}, Case{false, {4, 4, 4, 4, 4, 4}}}) {
    SCOPED_TRACE(c.ok ? "OK" : "Cancel");
    std::vector<double> made;
    const Lines journal = Record([&made, &c](QARScriptedUser& user, QARSpecObject* part) {
      prt_blend_corner_ui = prt_create_by_vertex = 1;  // the blend list's items and the corner table
      user.Edit("EdgeFillet.1");
      BlendAtVertex(user, false, "Top/Back/Left");  // a second blend, both listed
      OnFirstBlend<QARPrtEditBlendNotification>(false);
      auto* setback = dynamic_cast<QARPrtModifySetBackCom*>(QARCommandSelector::Get().GetRunningCommands().back());
      ASSERT_TRUE(setback && setback->GetSetBackPanel());
      ASSERT_TRUE(setback->GetSetBackPanel()->GetRowList()->SelectLine(0));
      user.Type("SpinCurrentValue", "1");
      user.Click("SetAllPB");
      if (c.ok) {
        user.OK();
      } else {
        user.Cancel();
      }
      EXPECT_FALSE(QARCommandSelector::Get().IsRunning(setback));
      user.OK();
      made = Distances(part);
    });
    EXPECT_EQ(made, c.distances);
    // The vertex brings its edges, the panel's propagation and the setback, then each distance.
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(journal[2], "constRadEdgeFillet1.put_EdgePropagation 1");
    EXPECT_EQ(journal[3], "constRadEdgeFillet1.put_SetBackValue 4");
    for (size_t i = 4; i < journal.size(); ++i)
      EXPECT_EQ(journal[i].substr(journal[i].find('.')), ".put_Value 1") << journal[i];
    EXPECT_EQ(Replayed([&made](QARSpecObject* part) { EXPECT_EQ(Distances(part), made); }), "");
  }
}

}  // namespace

namespace {

// The edited part's variable fillet edited, its values table opened, its first point chosen there
// and the table left: the radius editor edits that point's value.
void HandBackTheFirstPoint(QARScriptedUser& user) {
  user.Edit("VarRadEdgeFillet.1");
  user.Click("EditValuesPanel");
  user.Select("PointsMultiListList", "0");
  user.Cancel();
}

// A point's value typed in the fillet's radius editor once the values command handed its point
// back is a radius: a negative value is refused and the point keeps its value, nothing journaled;
// an Escape after a value taken gives the part back as it was.
TEST_F(FilletReplayScenarioTest, ARadiusTypedAtAPointRefusesANegativeValueAndEscapeGivesThePartBack) {
  auto pointValue = [](QARSpecObject* part) {
    return QARIEdgeFillet_var(part->FindByName("VarRadEdgeFillet.1"))->GetPointValueParameter(1)->GetRealValue();
  };
  const Lines journal = Record([&](QARScriptedUser& user, QARSpecObject* part) {
    prt_edit_variable_fillet = 1;  // the panel's values button; the session's reset turns it off
    const std::string before = QARModelFingerprint(part);
    HandBackTheFirstPoint(user);
    for (const char* refused : {"-1e300", "-2"}) {
      EXPECT_THROW(user.Type("RadiusEditor", refused), ScriptFailure) << refused;
      EXPECT_EQ(pointValue(part), 3.0) << refused;
    }
    user.Type("RadiusEditor", "5");
    EXPECT_EQ(pointValue(part), 5.0);
    QARCommandSelector::Get().CancelInnermostCommand();
    QARProcessDelayedDestructions();
    EXPECT_EQ(QARModelFingerprint(part), before);
  });
  EXPECT_EQ(journal, Lines{});
}

// The constant radius chosen once the values command handed its point back takes the fillet's
// points away: the fillet keeps the last point's value as its radius, the radius editor edits that
// radius, and Cancel gives the part back as it was.
TEST_F(FilletReplayScenarioTest, TheConstantRadiusChosenAfterTheValuesCommandEditsTheFilletsRadius) {
  Record([&](QARScriptedUser& user, QARSpecObject* part) {
    prt_edit_variable_fillet = 1;  // the panel's values button; the session's reset turns it off
    const std::string before = QARModelFingerprint(part);
    HandBackTheFirstPoint(user);
    user.Click("pConstButton");
    QARIEdgeFillet_var fillet(part->FindByName("VarRadEdgeFillet.1"));
    ASSERT_EQ(fillet->GetVariationPoints().Size(), 0);
    ASSERT_TRUE(fillet->GetRadiusParameter());
    EXPECT_EQ(fillet->GetRadiusParameter()->GetRealValue(), 3.0);
    user.Type("RadiusEditor", "10");
    EXPECT_EQ(fillet->GetRadiusParameter()->GetRealValue(), 10.0);
    user.Cancel();
    QARProcessDelayedDestructions();
    EXPECT_EQ(QARModelFingerprint(part), before);
  });
}

}  // namespace
