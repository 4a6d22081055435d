// The classic multi-pad panel through the host: the domains listed with their thicknesses, the
// list's selection made the domain manager's and the lengths typed written into the selected
// domains; and the same user actions giving the same journal with either panel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "multiprism/QARPrtModifyMultiPrismCom.h"
#include "multiprism/QARPrtMultiPrismAxis.h"
#include "multiprism/QARPrtMultiPrismDomainMgr.h"
#include "multiprism/QARPrtMultiPrismPanelVidWidget.h"
#include "multiprism_fixture.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/dlgmultilist.h"
#include "qar/engine.h"
#include "qar/features/multiprism.h"
#include "qar/features/part.h"
#include "qar/features/update.h"
#include "qar/journal.h"
#include "qar/paramframe.h"
#include "qar/widgets.h"
#include "testkit/QARMultiDomainSketch.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARSketchSceneTest.h"
#include "testkit/QARUserGestures.h"

namespace {

using Strings = std::vector<std::string>;

// Drives the classic panel by the names of its dialog controls and checks the result in the
// feature, the domain manager and the journal. A few tests switch to the widget panel themselves
// before they start the command.
class MultiPrismPanelTest : public multiprismtest::MultiPrismSceneTest {
 protected:
  MultiPrismPanelTest() : MultiPrismSceneTest(false) {}
  // Null when no definition command is running, when its panel is not a classic dialog, or when
  // the named control is absent or of another type.
  template <class Control>
  static Control* Classic(const char* name) {
    QARDialog* panel = Definition() ? dynamic_cast<QARDialog*>(Definition()->GiveMyPanel()) : nullptr;
    return panel ? dynamic_cast<Control*>(panel->FindDialog(name)) : nullptr;
  }
};

TEST_F(MultiPrismPanelTest, TheListShowsEveryDomainWithItsNumberNameAndThickness) {
  StartMultiPad();
  // Domain 2 then measures 20 + 5 = 25, while domain 3, whose first limit stops at a plane, has no
  // thickness to show as a number.
  Limit(2, 2)->SetLengthValue(5.0);
  Limit(3, 1)->SetLimitType(PrtLimitUpToPlane);
  auto* list = Classic<QARDlgMultiList>("DomainsList");
  ASSERT_TRUE(list);
  // Only the names may be typed in.
  EXPECT_FALSE(list->IsColumnEditable(0));
  EXPECT_TRUE(list->IsColumnEditable(1));
  EXPECT_FALSE(list->IsColumnEditable(2));
  // The list shows the domains as they were when the panel opened; a length written through the
  // panel rewrites the thickness of the selected domains.
  user.Select("DomainsList", "1");
  // 20 is the length the first limit already has: typing it changes no geometry but makes the
  // panel rewrite the thickness of the selected line. List lines count from 0, so line "1" is
  // domain 2.
  user.Type("FraEnd2", "20");
  user.Select("DomainsList", "2");
  user.Type("FraEnd2", "20");
  ASSERT_EQ(list->GetLineCount(), 3);
  QARIQvoParm_var length = Limit(2, 1)->GetLength();
  // The expected text is made by the parameter itself, so it carries the same unit and format as
  // the list. The length is set to 25 only long enough to be shown, then put back to 20.
  length->Valuate(25.0);
  const QARUnicodeString twentyFive = length->Show();
  length->Valuate(20.0);
  for (int line = 0; line < 3; ++line) {
    SCOPED_TRACE(line);
    EXPECT_EQ(list->GetColumnItem(0, line).str(), std::to_string(line + 1));
    const QARISpecObject_var domain(QARIMultiPrism_var(Definition()->GiveMyFeature())->GetDomain(line + 1).get());
    EXPECT_EQ(list->GetColumnItem(1, line).str(), domain->GetDisplayName().str());
  }
  EXPECT_EQ(list->GetColumnItem(2, 1).str(), twentyFive.str());
  EXPECT_EQ(list->GetColumnItem(2, 2).str(), "...");
  user.Cancel();
}

TEST_F(MultiPrismPanelTest, TheListsSelectionIsTheDomainManagersAndALengthGoesIntoEverySelectedDomain) {
  StartMultiPad();
  // A value unlike the 20 of the other domains, so the editor's content tells which domain it was
  // read from.
  Limit(2, 1)->SetLengthValue(33.0);
  auto* list = Classic<QARDlgMultiList>("DomainsList");
  auto* endEditor = Classic<QARQvoParamFrame>("FraEnd2");
  ASSERT_TRUE(list && endEditor);
  // One domain: the editors show its lengths.
  user.Select("DomainsList", "1");
  EXPECT_EQ(Selected(), std::vector<int>{2});
  EXPECT_DOUBLE_EQ(endEditor->GetParameter()->GetRealValue(), 33.0);
  // Two more: the editors keep their values; one taken off again.
  list->AddLineToSelection(2);
  list->AddLineToSelection(0);
  EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 1}));
  EXPECT_DOUBLE_EQ(endEditor->GetParameter()->GetRealValue(), 33.0);
  // The start editor writes the second limit and the end editor the first, hence limit 2 here and
  // limit 1 for "FraEnd2" below.
  user.Type("FraStart2", "4");
  for (int domain : {1, 2, 3}) EXPECT_DOUBLE_EQ(Limit(domain, 2)->GetLengthValue(), 4.0) << domain;
  // A plain selection replaces the previous one, so the 12 typed next reaches domain 1 and domain
  // 2 keeps its 33.
  user.Select("DomainsList", "0");
  EXPECT_EQ(Selected(), std::vector<int>{1});
  user.Type("FraEnd2", "12");
  EXPECT_DOUBLE_EQ(Limit(1, 1)->GetLengthValue(), 12.0);
  EXPECT_DOUBLE_EQ(Limit(2, 1)->GetLengthValue(), 33.0);
  user.Cancel();
}

// A length a relation computes cannot be typed over for the selected domains.
TEST_F(MultiPrismPanelTest, AComputedLengthOfASelectedDomainTurnsItsEditorOff) {
  StartMultiPad();
  // Only the first limit of domain 3 is made read only; its second limit and the other domains
  // stay editable.
  Limit(3, 1)->GetLength()->SetUserAccessMode(QARParmAccessReadOnly);
  auto* endEditor = Classic<QARQvoParamFrame>("FraEnd2");
  auto* startEditor = Classic<QARQvoParamFrame>("FraStart2");
  ASSERT_TRUE(endEditor && startEditor);
  user.Select("DomainsList", "0");
  EXPECT_EQ(endEditor->GetSensitivity(), QARDlgEnable);
  // One read-only length among the selected domains is enough: with domains 1 and 3 selected the
  // end editor goes off, while the start editor, whose lengths are all writable, stays on.
  Classic<QARDlgMultiList>("DomainsList")->AddLineToSelection(2);
  EXPECT_EQ(endEditor->GetSensitivity(), QARDlgDisable);
  EXPECT_EQ(startEditor->GetSensitivity(), QARDlgEnable);
  user.Cancel();
}

// An up-to plane built on the multi-pad itself is refused: OK and Apply wait for another one.
TEST_F(MultiPrismPanelTest, TheNormalRefusedByTheModelerEndsInTheErrorPanelAndLeavesThePickedDirection) {
  StartMultiPad();
  // Turning the normal off makes the command wait for a direction, which the pick then gives.
  user.Check("ChkNormal", false);
  QARPickInTree(tilted);
  QARIMultiPrism_var feature(Definition()->GiveMyFeature());
  ASSERT_EQ(feature->GetDirectionElement().get(), QARISpecObject_var(tilted).get());
  // The attribute makes the host refuse the normal direction from here on. It is set after the
  // pick, so only the return to the normal meets the refusal.
  QARSpecObject::From(feature.get())->SetAttribute("NormalDirectionRefused", 1);
  const size_t lines = QARMacroJournal::GetLines().size();

  user.Check("ChkNormal", true);

  const std::vector<QARDlgModalRecord>& modals = QARDlgModalRecords();
  ASSERT_EQ(modals.size(), 1u);
  EXPECT_EQ(modals[0].name, QARString("QARPrtErrorPanel"));
  EXPECT_EQ(modals[0].message.str(), "The selected element cannot be used as the profile of this feature.");
  // A refused change leaves no trace: the picked line is still the direction and the journal has
  // gained no line.
  EXPECT_EQ(feature->GetDirectionElement().get(), QARISpecObject_var(tilted).get());
  EXPECT_EQ(QARMacroJournal::GetLines().size(), lines);
  // The command goes on: the direction can still be made normal once the modeler serves.
  QARSpecObject::From(feature.get())->SetAttribute("NormalDirectionRefused", 0);
  // Off and then on, so that the last call is a real change of the button whatever state the
  // refusal left it in.
  user.Check("ChkNormal", false);
  user.Check("ChkNormal", true);
  EXPECT_EQ(QARIPrtMultiPrism_var(feature)->IsNormalDirection(), 1);
  user.Cancel();
}

// The widget's default selection and the arrow's "ItemNorm" ask for the normal as the classic
// check button does: a refusal ends in the error panel there too, and the command goes on.
TEST_F(MultiPrismPanelTest, TheNormalRefusedFromTheWidgetOrTheArrowsMenuEndsInTheErrorPanel) {
  // The widget flag picks the panel the case needs; the arrow's menu item belongs to the 3D object
  // and is tried with the classic panel.
  struct Case {
    const char* action;
    bool widget;
    std::function<void()> askNormal;
  };
  const Case cases[] = {
      {"the widget's default selection", true,
       [] {
         ASSERT_TRUE(DirectionSelector());
         DirectionSelector()->ChooseDefaultSelection();
       }},
      {"the arrow's menu", false, [this] { user.MenuItem(*Definition()->GetAxis(), "ItemNorm"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    // Set before the start, since the command takes its panel when it starts.
    QARSetVidDisplayRequired(c.widget);
    StartMultiPad();
    // Asks for a direction through the command itself, which works with either panel, where the
    // check button exists only in the classic one.
    Definition()->SendNotification(Definition(), new QARPrtAxisSelNotification);
    QARPickInTree(tilted);
    QARIMultiPrism_var feature(Definition()->GiveMyFeature());
    ASSERT_EQ(feature->GetDirectionElement().get(), QARISpecObject_var(tilted).get());
    QARSpecObject::From(feature.get())->SetAttribute("NormalDirectionRefused", 1);
    // Error panels stay recorded from one case to the next, so each case counts from its own mark:
    // the second finds one already there and expects two.
    const size_t modals = QARDlgModalRecords().size();
    const size_t lines = QARMacroJournal::GetLines().size();

    c.askNormal();

    ASSERT_EQ(QARDlgModalRecords().size(), modals + 1);
    EXPECT_EQ(QARDlgModalRecords().back().name, QARString("QARPrtErrorPanel"));
    EXPECT_EQ(QARDlgModalRecords().back().message.str(),
              "The selected element cannot be used as the profile of this feature.");
    EXPECT_EQ(feature->GetDirectionElement().get(), QARISpecObject_var(tilted).get());
    EXPECT_EQ(QARMacroJournal::GetLines().size(), lines);
    QARSpecObject::From(feature.get())->SetAttribute("NormalDirectionRefused", 0);
    // The same action again, now that the refusal is lifted: it must succeed within the same
    // command, without a new pick.
    c.askNormal();
    EXPECT_EQ(QARIPrtMultiPrism_var(feature)->IsNormalDirection(), 1);
    user.Cancel();
  }
}

// A preview or an Apply whose build fails says so, once: the feature is not left in error unseen.
TEST_F(MultiPrismPanelTest, APreviewOrApplyWhoseBuildFailsShowsTheUpdatesErrorOnce) {
  // Pointers to members let one body push either button, each on a multi-pad of its own.
  const std::pair<const char*, bool (QARMMUIPanelStateCmd::*)()> buttons[] = {
      {"Preview", &QARMMUIPanelStateCmd::PushPreviewButton}, {"Apply", &QARMMUIPanelStateCmd::PushApplyButton}};
  for (const auto& [button, push] : buttons) {
    SCOPED_TRACE(button);
    StartMultiPad();
    // The failure is attached to this feature with its own text, so the message found below can
    // only come from its update.
    QARMfUpdateControl::FailNextUpdates(Definition()->GiveMyFeature().get(), "The multi-pad cannot be built.");
    const size_t shown = QARShownMessages().size();

    (Definition()->*push)();

    const std::vector<std::string> messages = QARShownMessages();
    // Exactly one more message: none would hide the failure, two would mean that both the update
    // and the button report it.
    ASSERT_EQ(messages.size(), shown + 1);
    EXPECT_EQ(messages.back(), "The multi-pad cannot be built.");
    user.Cancel();
  }
}

// The free lengths the panel edits stand for the multi-pad's own: they take its part's unit context.
TEST_F(MultiPrismPanelTest, TheFreeLengthsTakeTheUnitContextOfTheMultiPadsPart) {
  // Set before the command starts, so the part already has its scale when the panel's lengths are
  // made.
  box.part->SetAttribute("ModelScale", 10.0);
  StartMultiPad();
  for (const bool first : {true, false}) {
    // Declared inside the loop, so each getter fills an empty handle and the second round cannot
    // pass on the first one's parameter.
    QARIQvoParm_var free;
    if (first)
      Definition()->GetDomainMgr()->GetEndParm(free, 0);
    else
      Definition()->GetDomainMgr()->GetStartParm(free, 0);
    // The scale is read from the host's own parameter class, hence the cast from the interface
    // handle.
    auto* host = dynamic_cast<QARQvoParm*>(free.get());
    ASSERT_TRUE(host);
    EXPECT_EQ(host->GetModelScale(), 10.0);
  }
  user.Cancel();
}

TEST_F(MultiPrismPanelTest, ARefusedUpToPlaneKeepsOKOffUntilAnotherIsTaken) {
  StartMultiPad();
  QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Geometrical Set.2");
  QARSpecObject* builtOn = QARSceneBuilder::AddPlane("Plane.3", set, QARMathPlane({0, 0, 80}, {1, 0, 0}, {0, 1, 0}));
  // Plane.3 names the multi-pad among its inputs, so a limit on it would make each depend on the
  // other. The command must be running by now, because its feature is the one put in the list.
  builtOn->SetAttribute("Inputs", QARSpecObjectList{QARBaseUnknown_var(Definition()->GiveMyFeature().get())});
  auto* panel = dynamic_cast<QARDlgDialog*>(Definition()->GiveMyPanel());
  ASSERT_TRUE(panel);
  struct Case {
    QARSpecObject* plane;
    const char* message;
    int sensitivity;
  };
  // The order of the rows matters: both run in the same command, so the second shows OK and Apply
  // coming back on after the first has turned them off.
  for (const Case& c : {Case{builtOn, "PrtInp7", QARDlgDisable}, Case{above, nullptr, QARDlgEnable}}) {
    SCOPED_TRACE(c.plane->GetName().str());
    const size_t shown = QARShownMessages().size();
    // Each pick needs a request of its own, the second included, as the refused plane does not
    // count as an answer here.
    Definition()->SendNotification(Definition(), new QARPrtEndSelNotification);
    QARPickInTree(c.plane);
    ASSERT_EQ(QARShownMessages().size(), shown + (c.message ? 1 : 0));
    if (c.message) {
      // Only the beginning is compared, which leaves room for details after the catalogue's text.
      EXPECT_TRUE(QARShownMessages().back().starts_with(QARErrorText(c.message)));
    }
    EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnOK), c.sensitivity);
    EXPECT_EQ(panel->GetButtonSensitivity(QARDlgWndBtnApply), c.sensitivity);
  }
  user.Cancel();
}

// The same actions, in either panel, leave the same lines.
TEST_F(MultiPrismPanelTest, BothPanelsGiveTheSameJournalForTheSameActions) {
  // Generic over the notification's type, so the rows can pass any of them without naming a
  // template argument.
  auto request = [](auto* notification) { Definition()->SendNotification(Definition(), notification); };
  struct Case {
    const char* action;
    std::function<void()> classic;
    std::function<void()> widget;
    Strings lines;
  };
  const Case cases[] = {
      {"reversed",
       [this] { user.Click("PshRev"); },
       [this] { user.Click("MPrismReverseDirectionBtn"); },
       {"multiPad1.put_DirectionOrientation 1"}},
      {"a line picked, then the normal again",
       [this] {
         user.Check("ChkNormal", false);
         QARPickInTree(tilted);
         user.Check("ChkNormal", true);
       },
       [this] {
         // Three gestures match the classic panel's three: the editor's click stands for turning
         // the normal off, the default selection for turning it on again.
         DirectionSelector()->ClickEditor();
         QARPickInTree(tilted);
         DirectionSelector()->ChooseDefaultSelection();
       },
       {"multiPad1.SetDirection ref(line1)", "multiPad1.put_DirectionOrientation 1", "multiPad1.put_DirectionType 0",
        "multiPad1.put_DirectionOrientation 0"}},
      {"an up-to plane for the second domain",
       [this, request] {
         Definition()->GetDomainMgr()->AddSelectedDomain(2);
         request(new QARPrtEndSelNotification);
         QARPickInTree(above);
       },
       [this, request] {
         Definition()->GetDomainMgr()->AddSelectedDomain(2);
         request(new QARPrtEndSelNotification);
         QARPickInTree(above);
       },
       {"limit1.put_LimitingElement ref(plane1)"}},
      {"the second domain's first length",
       [this] {
         // The classic panel edits whatever is selected, so the line comes first; the widget has
         // an editor for each limit, and "Limit_21" needs no selection.
         user.Select("DomainsList", "1");
         user.Type("FraEnd2", "7");
       },
       [this] { user.Type("Limit_21", "7"); },
       {"parameter1.put_Value 7"}},
  };
  for (const Case& c : cases) {
    for (const bool widget : {false, true}) {
      SCOPED_TRACE(std::string(c.action) + (widget ? " (widget panel)" : " (classic panel)"));
      // The panel is chosen before each start, and the mark taken after it, so both runs are held
      // to the same expected lines whatever opening the panel may have written.
      QARSetVidDisplayRequired(widget);
      StartMultiPad();
      const size_t mark = QARMacroJournal::GetLines().size();
      (widget ? c.widget : c.classic)();
      const Strings all = QARMacroJournal::GetLines();
      EXPECT_EQ(Strings(all.begin() + static_cast<long>(mark), all.end()), c.lines);
      user.Cancel();
    }
  }
}

}  // namespace
