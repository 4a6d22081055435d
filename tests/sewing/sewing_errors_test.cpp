// What the sew command shows of a sewing that failed: its faulty edges numbered on indicators, and
// a click on one that takes the user back to the surface to sew; edit and Cancel of a sew surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "SewingTestScene.h"
#include "qar/brep.h"
#include "qar/errors.h"
#include "qar/faultygeometry.h"
#include "qar/features/prism.h"
#include "qar/features/update.h"
#include "qar/selection.h"
#include "qar/updateui.h"
#include "qar/zvnindicators.h"
#include "testkit/QARModelFingerprint.h"

namespace {

class SewingErrorsTest : public SewingTestScene, public ::testing::WithParamInterface<bool> {
 protected:
  // A sew surface made by the part's factory with surface, then updated.
  QARISewing_var MakeSewing(QARSpecObject* surface) {
    const QARIPrtFactory_var factory(box.part);
    const QARISpecObject_var made = factory->CreateSewSurface(QARISpecObject_var(surface), 0);
    EXPECT_TRUE(made);
    QARXHContext::Guard([&made] { made->Update(); });
    return QARISewing_var(made.get());
  }
  std::map<bool, std::tuple<bool, bool, size_t>> outcomes;
  static std::string Name(const QARISewing_var& sewing) {
    return QARSpecObject::From(QARISpecObject_var(sewing.get()).get())->GetName().str();
  }
};

TEST_P(SewingErrorsTest, ASewingOfAWireShowsItsFaultyEdgeNumbered) {
  const QARISewing_var sewing = MakeSewing(wire);
  ASSERT_EQ(QARGetErrorGeometry(QARISpecObject_var(sewing.get())).size(), 1u) << "the update left the wire";
  QARSetVidDisplayRequired(GetParam());
  command = dynamic_cast<QARPrtModifySewingCom*>(user->Edit(Name(sewing)));
  ASSERT_TRUE(command);
  EXPECT_EQ(command->GetEditFlag(), 1);
  const std::vector<QARZVNUIRep*>& indicators = command->GetErrorIndicators();
  ASSERT_EQ(indicators.size(), 1u);
  ASSERT_EQ(indicators[0]->GetEntryCount(), 1);
  EXPECT_EQ(indicators[0]->GetFirstText(1).str(), "Error edge 1");
  const QARFeatureIndicatorRecord* record = indicators[0]->GetRecord(1);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->icon, "I_StInfoP2.bmp");
  EXPECT_EQ(record->colour, 246);
}

TEST_P(SewingErrorsTest, AClickOnAnErrorIndicatorForgetsTheFaultyGeometry) {
  const QARISewing_var sewing = MakeSewing(wire);
  QARSetVidDisplayRequired(GetParam());
  command = dynamic_cast<QARPrtModifySewingCom*>(user->Edit(Name(sewing)));
  ASSERT_TRUE(command);
  ASSERT_EQ(command->GetErrorIndicators().size(), 1u);
  command->GetErrorIndicators()[0]->UserActivates();
  EXPECT_TRUE(command->GetErrorIndicators().empty());
  EXPECT_TRUE(QARGetErrorGeometry(QARISpecObject_var(sewing.get())).empty());
  user->Pick("Surface.Top");
  user->OK();
  EXPECT_EQ(sewing->GetSurface().get(), QARISpecObject_var(topSurface).get());
  EXPECT_TRUE(QARGetErrorGeometry(QARISpecObject_var(sewing.get())).empty()) << "the sheet can be sewn";
}

TEST_P(SewingErrorsTest, EditAndCancelGiveThePartBack) {
  const QARISewing_var sewing = MakeSewing(topSurface);
  const std::string before = QARModelFingerprint(box.part);
  QARSetVidDisplayRequired(GetParam());
  command = dynamic_cast<QARPrtModifySewingCom*>(user->Edit(Name(sewing)));
  ASSERT_TRUE(command);
  EXPECT_TRUE(command->GetErrorIndicators().empty());
  user->Pick("Surface.Far");
  ASSERT_TRUE(command->GetSideArrows()->ClickSub(1));
  ClickFacesField();
  user->PickCell("face", "Top", "Pad.1");
  user->Cancel();
  EXPECT_EQ(QARModelFingerprint(box.part), before);
}

// Faces to remove that no longer resolve leave the sew surface when its edit opens, each marked
// "Remove Face" in the view, and the user is told once.
TEST_P(SewingErrorsTest, LostFacesToRemoveLeaveTheEditMarkedAndReportedOnce) {
  const QARISewing_var sewing = MakeSewing(topSurface);
  for (const char* label : {"Top", "Front", "Back"}) {
    QARPathElement* path = QARPickPathOfCell(box.pad, label);
    ASSERT_EQ(QARIPrtSewing_var(sewing)->AddFaceToRemove(QARIFeaturize_var(path->GetLeafElement())->Featurize()), S_OK);
    path->Release();
  }
  // The box made again without the cells the faces designated.
  auto* other = new QARBody;
  other->AddFace(new QARPlane(QARMathPlane({300, 300, 300}, {1, 0, 0}, {0, 1, 0})), {}, "Other");
  box.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(other));
  QARSceneBuilder::SetUpToDate(box.pad);
  QARSetVidDisplayRequired(GetParam());
  command = dynamic_cast<QARPrtModifySewingCom*>(user->Edit(Name(sewing)));
  ASSERT_TRUE(command);
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtSplitInp1"});
  EXPECT_EQ(PrtSewing()->GetFacesToRemoveCount(), 0);
  std::vector<std::string> marks;
  if (const QARISymbolManager_var symbols{static_cast<QARBaseUnknown*>(command->GetISO())})
    for (const auto& symbol : symbols->GetSymbols())
      if (symbol->IsShown()) marks.push_back(symbol->GetText().str());
  EXPECT_EQ(marks, (std::vector<std::string>{"Remove Face", "Remove Face", "Remove Face"}));
  user->Cancel();
  EXPECT_EQ(PrtSewing()->GetFacesToRemoveCount(), 3) << "Cancel gives the faces back";
}

// An OK whose update the host cannot run (its update command cannot be made) ends as one whose
// update ran: a sew surface of a wire is refused by its update as it would be then, not kept as
// though it could be sewn.
TEST_P(SewingErrorsTest, AnOKWhoseUpdateCannotRunEndsAsOneWhoseUpdateRan) {
  for (const bool updateUI : {true, false}) {
    SCOPED_TRACE(updateUI ? "the update runs" : "the update command cannot be made");
    Open();
    StartSewing(nullptr, GetParam());
    user->Pick("Surface.Wire");
    if (!updateUI) QARUpdateUI::FailNextCreation();
    user->OK();
    const QARISewing_var sewing = Sewing();
    ASSERT_TRUE(sewing);
    const bool running = QARCommandSelector::Get().IsRunning(command);
    outcomes[updateUI] = {running, QARMfUpdateControl::IsInError(QARISpecObject_var(sewing.get()).get()),
                          QARGetErrorGeometry(QARISpecObject_var(sewing.get())).size()};
    if (running) user->Cancel();
  }
  EXPECT_EQ(outcomes[false], outcomes[true]);
  EXPECT_TRUE(std::get<1>(outcomes[true])) << "a wire is not sewn";
}

// An edit's OK whose update stops on the pad the sew surface is made on, in error now, tells the
// user so whether the host could make its update command or not: nothing is left in error silently.
TEST_P(SewingErrorsTest, AnOKWhoseUpdateStopsOnAFeatureInErrorShowsItAlsoWithoutTheUpdateCommand) {
  for (const bool updateUI : {true, false}) {
    SCOPED_TRACE(updateUI ? "the update runs" : "the update command cannot be made");
    Open();
    const QARISewing_var sewing = MakeSewing(topSurface);
    ASSERT_FALSE(QARMfUpdateControl::IsInError(QARISpecObject_var(sewing.get()).get()));
    QARSetVidDisplayRequired(GetParam());
    command = dynamic_cast<QARPrtModifySewingCom*>(user->Edit(Name(sewing)));
    ASSERT_TRUE(command);
    const size_t messagesBefore = QARDlgModalRecords().size();
    const size_t reportsBefore = QARGetUpdateReports().size();
    QARMfUpdateControl::FailNextUpdates(box.pad, QARUnicodeString("the pad cannot be made"));
    if (!updateUI) QARUpdateUI::FailNextCreation();
    user->OK();
    ASSERT_TRUE(QARMfUpdateControl::IsInError(box.pad));
    const auto& reports = QARGetUpdateReports();
    const bool reported =
        std::any_of(reports.begin() + static_cast<std::ptrdiff_t>(reportsBefore), reports.end(),
                    [](const QARUpdateReport& report) { return report.reportMode == 1 && report.inError; });
    bool shown = false;
    for (size_t i = messagesBefore; i < QARDlgModalRecords().size(); ++i)
      shown = shown || QARDlgModalRecords()[i].message.str().find("the pad cannot be made") != std::string::npos;
    EXPECT_TRUE(reported || shown);
    if (QARCommandSelector::Get().IsRunning(command)) user->Cancel();
  }
}

INSTANTIATE_TEST_SUITE_P(BothPanels, SewingErrorsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

}  // namespace
