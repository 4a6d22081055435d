// The blends of an edge fillet through either panel generation: the setback typed in the panel is
// the distance of every setback and a replay of the journal gives them the same; the setback the
// editor shows takes no distance of nothing, and an edited fillet cancelled keeps its setbacks as
// they were. An edge of another body is refused as an edge to fillet and as an edge to keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VarFilletLauncherFixture.h"
#include "VarFilletPanelControls.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/dimensions.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/part.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/path.h"
#include "qar/widgets.h"
#include "testkit/QARFilletAsItWas.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

// A constant-radius fillet of the three edges at the box's top front left corner, with the blend
// its setback value makes there, as a macro leaves it.
QARSpecObject* AddBlendedFillet(const QARTestBoxPart& box) {
  QARIPrtPart_var tree(box.part);
  const QARISpecObject_var current = tree->GetCurrentFeature();
  QARIEdgeFillet_var fillet(QARIPrtFilletFactory_var(box.part)->CreateConstRadEdgeFillet(0).get());
  if (!fillet) return nullptr;
  fillet->SetRadius(2.0);
  QARListValQARISpecObject_var edges;
  for (const char* label : {"Top/Front", "Top/Left", "Front/Left"}) {
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.pad, label));
    edges.Append(QARIFeaturize_var(path->GetLeafElement())->Featurize(MfTemporaryBody));
  }
  fillet->AddEdges(edges);
  double setback = 4.0;
  fillet->SetSetBackValue(setback);
  tree->SetCurrentFeature(current);
  return QARSpecObject::From(fillet.get());
}

class EdgeBlendTest : public VarFilletLauncherTest {
 protected:
  // The blended fillet edited, its blend computed again (the classic panel's blend button, the
  // corner's vertex picked in the widget's blend field): the setback editor shows a setback.
  static void EditBlendedFillet(QARScriptedUser& user, bool widget, QARSpecObject* fillet) {
    user.Edit(fillet->GetName().str());
    ASSERT_TRUE(Definition());
    if (!widget) return user.Click("BlendVertex");
    ClickField(user, widget, "", "BlendCornerSelector");
    user.PickCell("vertex", "Top/Front/Left", "Pad.1");
  }
  // The distance of each setback of the fillet's first blend.
  static std::vector<double> Distances(const QARBaseUnknown_var& fillet) {
    std::vector<double> distances;
    QARListValQARISpecObject_var setbacks;
    int kind = 0;
    QARIPrtEdgeFillet_var(fillet.get())->GetSetBacks(1, setbacks, kind);
    for (int s = 1; s <= setbacks.Size(); ++s) {
      QARISpecObject_var point;
      QARIQvoParm_var distance;
      QARIPrtSetBack_var(setbacks[s].get())->GetSetBack(point, distance);
      distances.push_back(distance ? distance->GetRealValue() : -1.0);
    }
    return distances;
  }
};

TEST_F(EdgeBlendTest, TheSetbackTypedInEitherPanelIsEverySetbacksAndTheReplayGivesThemTheSame) {
  ExpectTheSameJournalFromBothPanels([&](bool widget) {
    QARSpecObject* fillet = AddBlendedFillet(box);
    ASSERT_TRUE(fillet);
    QARScriptedUser user(box.part);
    EditBlendedFillet(user, widget, fillet);
    const size_t mark = QARMacroJournal::GetLines().size();
    user.Type(kSetbackEditor.Named(widget), "7");
    EXPECT_EQ(Distances(QARBaseUnknown_var(fillet)), (std::vector<double>{7.0, 7.0, 7.0}));
    EXPECT_TRUE(ShownErrorKeys().empty());
    user.OK();
    const Lines journal = QARMacroJournal::GetLines();
    KeepJournal(Lines(journal.begin() + static_cast<std::ptrdiff_t>(mark), journal.end()));
    // The journal played on the same fillet of a new box gives every setback the distance.
    const QARMacroScript script = QARMacroScript::Capture(box.part, 1);
    QARTestBoxPart fresh = QARBuildBoxPart();
    QARSpecObject* replayed = AddBlendedFillet(fresh);
    ASSERT_TRUE(replayed);
    QARMacroScript::Renaming made;
    ASSERT_EQ(script.Replay(fresh.part, &made), "");
    EXPECT_EQ(Distances(QARBaseUnknown_var(replayed)), (std::vector<double>{7.0, 7.0, 7.0}));
  });
}

TEST_F(EdgeBlendTest, TheSetbackEditorTakesNoDistanceOfNothingAndAnEditCancelledKeepsTheSetbacks) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    QARSpecObject* fillet = AddBlendedFillet(box);
    ASSERT_TRUE(fillet);
    const std::string before = QARModelFingerprint(box.part);
    QARScriptedUser user(box.part);
    EditBlendedFillet(user, widget, fillet);
    user.Type(kSetbackEditor.Named(widget), "6");
    const size_t journaled = QARMacroJournal::GetLines().size();
    EXPECT_THROW(user.Type(kSetbackEditor.Named(widget), "0"), ScriptFailure);
    EXPECT_EQ(Distances(QARBaseUnknown_var(fillet)), (std::vector<double>{6.0, 6.0, 6.0}));
    EXPECT_EQ(QARMacroJournal::GetLines().size(), journaled);
    // Cancel leaves the model as it was, the limit the editor set on the setback included.
    user.Cancel();
    QARProcessDelayedDestructions();
    EXPECT_EQ(QARModelFingerprint(box.part), before);
  }
}

// A setback dimension shown in the view once the blends are made again, dragged, is part of
// the edit: Cancel gives the setbacks back as they were.
TEST_F(EdgeBlendTest, ASetbackDimensionDraggedInAnEditCancelledLeavesTheSetbacksAsTheyWere) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Renew(widget);
    QARSpecObject* fillet = AddBlendedFillet(box);
    ASSERT_TRUE(fillet);
    const std::string before = QARModelFingerprint(box.part);
    QARScriptedUser user(box.part);
    EditBlendedFillet(user, widget, fillet);
    QARSpecObject* dimension = nullptr;
    for (const auto& child : fillet->GetChildren())
      if (!dimension && child->IsSubTypeOf("DimCst")) dimension = child.get();
    ASSERT_TRUE(dimension);
    const QARIQvoParm_var dragged(dimension->GetObject("Parameter"));
    ASSERT_TRUE(dragged);
    QARDimensionDrag drag(dimension);
    ASSERT_TRUE(drag.BeginDrag());
    EXPECT_TRUE(drag.DragBy(3.0));
    drag.EndDrag();
    EXPECT_EQ(dragged->GetRealValue(), 7.0);
    user.Cancel();
    QARProcessDelayedDestructions();
    EXPECT_EQ(QARModelFingerprint(box.part), before);
  }
}

TEST_F(EdgeBlendTest, AnEdgeOfAnotherBodyIsRefusedAsAnEdgeToFilletAndAsAnEdgeToKeepInEitherPanel) {
  const struct {
    const char* field;
    const char* classic;
    const char* selector;
  } fields[] = {{"edges to fillet", "ObjectFrameMulti", "EdgeFilletSelector"},
                {"edges to keep", "RelimitObjectFrameMulti", "KeepEdgeSelector"}};
  for (const bool widget : {false, true})
    for (const auto& field : fields) {
      SCOPED_TRACE(std::string(widget ? "widget, " : "classic, ") + field.field);
      Renew(widget);
      QARSpecObject* other = QARAddTestFeature(box.part, "Body", "Body.2");
      QARSpecObject* solid = QARSceneBuilder::AddBox("Box.2", other, 10.0, 10.0, 10.0);
      QARScriptedUser user(box.part);
      ASSERT_TRUE(StartLauncher("QARPrtCreateVarFilletCommand"));
      QARPickInView(box.pad, "Top/Front");
      ClickField(user, widget, field.classic, field.selector);
      ASSERT_TRUE(Fillet());
      const QARFilletAsItWas asItWas(box.part, Fillet().get());
      QARPickInView(solid, "Top/Front");
      EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletInp34"});
      ASSERT_TRUE(Definition()) << "the command waits for another edge";
      EXPECT_TRUE(asItWas.Holds());
      user.Cancel();
    }
}

}  // namespace
