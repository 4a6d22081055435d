// The blends of an edge fillet made with either panel: the setback the panel's editor shows is
// the one every setback of a new corner takes, the editor follows the longest edge's setback, and
// removing the blends gives the editors back the fillet's own setback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fillet/QARPrtEdgeFilletPanelVidWidget.h"
#include "framework/fillet/QARPrtModifyVarFilletCommand.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"
#include "qar/knowledge.h"
#include "qar/records.h"
#include "qar/statecommand.h"
#include "qar/kstselectors.h"
#include "qar/widgets.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

class EdgeFilletBlendPanelsTest : public QARSessionTest {
 protected:
  void TearDown() override {
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    QARSetVidDisplayRequired(false);
    QARSessionTest::TearDown();
  }
  // A new session, so that each run names its objects as the first one does.
  void Renew() {
    TearDown();
    SetUp();
  }
  static QARPrtModifyVarFilletCommand* Definition() {
    return dynamic_cast<QARPrtModifyVarFilletCommand*>(QARPrtModifyCmd::GetCurrent());
  }
  static QARIEdgeFillet_var Fillet() { return QARIEdgeFillet_var(Definition()->GiveMyFeature().get()); }
  static QARIPrtEdgeFillet_var PrtFillet() { return QARIPrtEdgeFillet_var(Definition()->GiveMyFeature().get()); }
  static QARPrtEdgeFilletPanelVidWidget* Widget() {
    QARVidFraDialog* panel = Definition() ? Definition()->GiveMyVidPanel() : nullptr;
    return panel ? dynamic_cast<QARPrtEdgeFilletPanelVidWidget*>(panel->GetApplicativeWidget()) : nullptr;
  }
  static Lines ShownErrorKeys() {
    Lines keys;
    for (const QARRecord& record : QARGetRecords(QARRecordKind::WindowShown)) keys.push_back(record.key);
    return keys;
  }
  // The box open, the variable fillet's launcher started with the panel kind asked and the front
  // top edge picked.
  QARScriptedUser Open(bool widget) {
    Renew();
    QARSetVidDisplayRequired(widget);
    box = QARBuildBoxPart();
    QARFrmEditor::OpenEditor(box.part);
    QARMacroJournal::StartRecording();
    QARScriptedUser user(box.part);
    auto* made =
        dynamic_cast<QARCommand*>(QARClassDictionary::Get().CreateByName("QARPrtCreateVarFilletCommand", (char*)"PART"));
    EXPECT_TRUE(made && QARCommandSelector::Get().StartCommand(made));
    EXPECT_EQ(Definition() && Definition()->GiveMyVidPanel() != nullptr, widget);
    QARPickInView(box.pad, "Top/Front");
    return user;
  }
  // The blend field made the current one, in the panel shown.
  static void ClickBlendField(QARScriptedUser& user, bool widget) {
    if (!widget) return user.Click("BlendObjectFrame");
    auto* field = dynamic_cast<QARKstVidMultiSelector*>(Widget()->RetrieveSypNamedObject("BlendCornerSelector"));
    ASSERT_TRUE(field && field->ClickEditor());
  }
  // The distance of every setback of every blend, in order.
  static std::vector<double> SetbackDistances() {
    std::vector<double> distances;
    for (int b = 1; b <= Fillet()->GetBlendCount(); ++b) {
      QARListValQARISpecObject_var setbacks;
      int kind = 0;
      PrtFillet()->GetSetBacks(b, setbacks, kind);
      for (int s = 1; s <= setbacks.Size(); ++s) {
        QARISpecObject_var point;
        QARIQvoParm_var distance;
        QARIPrtSetBack_var(setbacks[s].get())->GetSetBack(point, distance);
        distances.push_back(distance ? distance->GetRealValue() : -1.0);
      }
    }
    return distances;
  }
  QARTestBoxPart box{};
};

// The widget's setback editor is the one read: a value typed in it once a corner is made is the
// distance every setback of the corner takes, as the classic editor's is.
TEST_F(EdgeFilletBlendPanelsTest, TheSetbackTypedInTheWidgetIsTheDistanceOfEverySetback) {
  QARScriptedUser user = Open(true);
  ClickBlendField(user, true);
  user.PickCell("vertex", "Top/Front/Left", "Pad.1");
  ASSERT_EQ(Fillet()->GetBlendCount(), 1);
  ASSERT_TRUE(Widget()->GetVidCurrentValueSetBackParm());
  user.Type("CurrentSetBackParm", "4");
  EXPECT_EQ(SetbackDistances(), (std::vector<double>{4.0, 4.0, 4.0}));
  EXPECT_DOUBLE_EQ(Widget()->GetVidCurrentValueSetBackValue(), 4.0);
  EXPECT_EQ(ShownErrorKeys(), Lines{});
}

}  // namespace
