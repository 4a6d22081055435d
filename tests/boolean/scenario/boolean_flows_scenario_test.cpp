// The user's paths through the operations between bodies from start to end, in either panel: the
// states the boolean command walks through, the field it asks for, what its fields show, the
// buttons it offers, the messages of refused picks, the operations made and the journal lines
// each step writes, in their order; and the small commands that act on an operation made so.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BooleanScenario.h"
#include "qar/ccp.h"
#include "qar/features/bodyops.h"
#include "qar/indication.h"
#include "qar/mmui.h"
#include "qar/path.h"
#include "qar/services.h"
#include "testkit/QARStackedCommand.h"
#include "testkit/QARTechResultsPublication.h"

namespace {

// The boolean journal's own methods and the lines added beside them so that a macro replays.
const std::set<std::string> kJournaledMethods = [] {
  std::set<std::string> methods = kBooleanMethods;
  methods.insert({"put_CurrentFeature", "put_NoSimplificationMode", "SwapOperands"});
  return methods;
}();

std::string NameOf(QARBaseUnknown* object) {
  if (auto* path = dynamic_cast<QARPathElement*>(object)) object = path->GetLeafElement();
  QARISpecObject_var spec(object);
  return spec ? spec->GetName().str() : "";
}

std::pair<std::string, std::string> Operands(const char* first, const char* second) { return {first, second}; }

int NoSimplificationOf(QARSpecObject* operation) {
  return QARIBooleanSimplification_var(operation)->GetNoSimplificationMode();
}

bool NothingRuns() { return QARCommandSelector::Get().GetRunningCommands().empty(); }

// The area's scene kit on parts of the flows' own: a main body "PartBody" holding the box "Block"
// (the current feature), with the bodies "Body.2" holding the cylinder "Cyl" and "Body.3" holding
// the box "Small"; per test the panel generation the host asks for.
class BooleanFlowsScenarioTest : public BooleanScenarioTest {
 protected:
  // The scenes of the flows: three bodies; two bodies (no "Body.3"); or the ordered set
  // "Volumes" under the part with the volumes "Volume.1" to "Volume.3" beside the three bodies,
  // "Volume.3" current, so that the command works between volumes.
  // Painters: the three bodies, "Block" and "Small" with semantic painters of one kind offering
  // their attribute "Finish", which "Block" holds at 3.
  // HybridInSet: the three bodies and the ordered set "Set.1" under the part holding "Base" and the
  // add "Add.9" of "Base" whose operand body is the hybrid body "Hybrid.1" under the add itself.
  // TechResults: the three bodies publishing technological results, "Body.3" with its output,
  // whose hole result "TR.1" was deleted from it.
  enum class FlowScene { ThreeBodies, TwoBodies, Volumes, Painters, HybridInSet, TechResults };

  void MakeFirstScene() override { Reopen(FlowScene::ThreeBodies); }
  void MakeTheSceneAgain() override { Reopen(flowScene_); }
  // A fresh session on that scene.
  void Reopen(FlowScene made) {
    flowScene_ = made;
    MakeSession([this] { BuildFlowScene(); });
  }
  void ExpectTheJournalReplays() { ExpectJournalReplaysOnAFreshScene(); }

  // The objects of that name, as the current selection holds them before a command starts.
  void Preselect(const Strings& names) {
    QARCSO* cso = QARFrmEditor::GetCurrentEditor()->GetCSO();
    cso->Empty();
    for (const std::string& name : names) {
      auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(&user->Feature(name)));
      cso->AddElement(path.get());
    }
  }
  // The operation started by its name, the objects picked in turn, OK: the only operation of its
  // kind then, null (with a failure) when there is not exactly one.
  QARSpecObject* MakeOne(const Operation& operation, const Strings& picks) {
    Start(operation.name);
    for (const std::string& pick : picks) user->Pick(pick);
    user->OK();
    const std::vector<QARSpecObject*> made = Booleans(operation.lateType);
    EXPECT_EQ(made.size(), 1u);
    return made.size() == 1 ? made.front() : nullptr;
  }

  // The first and the second operand of the only operation of that type, by name.
  std::pair<std::string, std::string> OperandsOf(const char* type) const {
    std::vector<QARSpecObject*> operations = Booleans(type);
    if (operations.size() != 1) return {"(" + std::to_string(operations.size()) + " operations)", ""};
    QARIBooleanOperation_var operation(operations.front());
    return {NameOf(operation->GetFirstOperand().get()), NameOf(operation->GetSecondOperand().get())};
  }
  static Strings Calls(int first = 1) { return QARJournalCalls(kJournaledMethods, first); }
  static int Mark() { return QARMacroJournal::GetItemCount() + 1; }

  // What a field shows, by name; "(no field)" when the panel has none.
  Strings NamesIn(const char* field) const {
    if (!HasControl(field)) return {"(no field)"};
    Strings names;
    for (QARSpecObject* shown : ShownInField(field)) names.push_back(Name(shown));
    return names;
  }
  std::string NameIn(const char* field) const {
    const Strings names = NamesIn(field);
    return names.empty() ? "" : names.front();
  }
  Strings SecondOperandsShown() const { return NamesIn(OperandsField()); }
  std::string FirstOperandShown() const { return NameIn(FirstOperandField()); }
  std::string AfterShown() const { return NameIn(AfterField()); }
  // Whether the field of the second operands (1) or of the first operand (2) is the one asked for.
  bool Asks(int field) const {
    const char* name = field == 1 ? OperandsField() : FirstOperandField();
    if (Widget()) {
      auto* selector = QARWidgetControl<QARKstVidSelectorBase>(name);
      return selector && selector->GetHasFocus();
    }
    auto* selector = QARClassicControl<QARZVNUISelector>(name);
    return selector && selector->IsSelected();
  }
  bool FirstOperandFieldEnabled() const { return FieldEnabled(FirstOperandField()); }
  // The OK and the Preview buttons of the shown panel, each enabled or not.
  std::pair<bool, bool> OKAndPreview() const {
    if (Widget()) {
      QARVidFraDialog* dialog = QARShownWidgetPanel();
      if (!dialog) return {false, false};
      return {dialog->GetButtonEnableFlag(2) != 0, dialog->GetButtonEnableFlag(0x80) != 0};
    }
    QARDlgDialog* dialog = QARShownClassicPanel();
    if (!dialog) return {false, false};
    auto* panelCommand = dynamic_cast<QARMMUIPanelStateCmd*>(dialog->GetFather());
    return {QARShownOKOffered(), panelCommand && panelCommand->GetPREVIEWSensitivity() == QARDlgEnable};
  }
  static std::string WidgetIcon() {
    QARVidFraDialog* dialog = QARShownWidgetPanel();
    return dialog ? dialog->GetIconName().str() : "(no widget panel)";
  }
  // The command ended with the only operation of type, between those operands, journaled by those
  // calls from the journal item at mark with nothing shown, and the journal replays to it.
  void ExpectMade(const char* type, const char* first, const char* second, const Strings& calls, int mark = 1) {
    EXPECT_FALSE(Running());
    EXPECT_EQ(OperandsOf(type), Operands(first, second));
    EXPECT_EQ(Calls(mark), calls);
    EXPECT_TRUE(QARShownMessageKeys().empty());
    ExpectTheJournalReplays();
  }
  // The body picked as an operating body is refused: the messages shown so far are those keys,
  // and the command still asks for the operating bodies, none taken.
  void ExpectRefusedAsAnOperatingBody(const char* body, const Strings& keysShown) {
    user->Pick(body);
    EXPECT_EQ(QARShownMessageKeys(), keysShown);
    EXPECT_EQ(State(), "SecondState");
    EXPECT_EQ(SecondOperandsShown(), Strings{});
  }
  bool IsShown(const char* name) const { return Shown(&user->Feature(name)); }
  static bool PanelShown() { return QARShownClassicPanel() || QARShownWidgetPanel(); }
  // A command stacked over the running one hides its panel until it is escaped.
  static void ExpectThePanelHiddenUnderAStackedCommand() {
    QARStackedCommand::StartOverRunning();
    EXPECT_FALSE(PanelShown());
    QARCommandSelector::Get().CancelInnermostCommand();
    EXPECT_TRUE(PanelShown());
  }
  // The user chooses that item of the menu of the first operand's field between volumes; false
  // without the field or the item.
  bool ChooseInFirstOperandMenu(const char* item) const {
    auto* field = Widget() ? static_cast<QARCommand*>(QARWidgetControl<QARVidWidget>(FirstOperandField()))
                           : static_cast<QARCommand*>(QARClassicControl<QARDialog>(FirstOperandField()));
    return field && QARChooseMenuItem(field, item);
  }
  void ClickFirstOperandField() { user->Click(FirstOperandField()); }
  void CheckSimplify(bool on) { user->Check(SimplifyBox(), on); }

  QARSpecObject* block = nullptr;

 private:
  void BuildFlowScene() {
    QARSceneBuilder builder;
    part = builder.Part();
    mainBody = builder.MainBody();
    block = QARSceneBuilder::AddBox("Block", mainBody, 40, 40, 10);
    QARSpecObject* second = builder.AddBody("Body.2");
    QARSceneBuilder::AddCylinder("Cyl", second, QARMathPoint(10, 10, 0), 5, 30);
    if (flowScene_ != FlowScene::TwoBodies) {
      QARSpecObject* third = builder.AddBody("Body.3");
      QARSceneBuilder::AddBox("Small", third, 10, 10, 20);
    }
    builder.MakeCurrent(block);
    if (flowScene_ == FlowScene::Painters) {
      for (QARSpecObject* feature : {block, builder.Find("Small")})
        QARSemanticPainterControl::GivePainter(feature, "QARIPrtPad", {"Finish"});
      block->SetAttribute("Finish", 3);
    }
    if (flowScene_ == FlowScene::TechResults) {
      for (const char* body : {"Body.2", "Body.3"}) QARPublishTechnologicalResults(builder.Find(body));
      const QARISpecObject_var output = QARTechResOutputOf(builder.Find("Body.3"), true);
      QARSpecObject* result = QARAddTestFeature(QARSpecObject::From(output.get()), "QARTRHole", "TR.1");
      QARITerTechResResults_var(output.get())->DeleteResult(QARISpecObject_var(result));
    }
    if (flowScene_ == FlowScene::HybridInSet) {
      QARSpecObject* set = QARAddTestFeature(part, "OrderedGeometricalSet", "Set.1");
      QARSpecObject* base = QARSceneBuilder::AddBox("Base", set, 10, 10, 10);
      QARSpecObject* add = QARAddTestFeature(set, "Add", "Add.9");
      QARSpecObject* hybrid = QARAddTestFeature(add, "HybridBody", "Hybrid.1");
      add->SetAttribute("FirstOperand", QARBaseUnknown_var(base));
      add->SetAttribute("OperatedBody", QARBaseUnknown_var(hybrid));
      QARSceneBuilder::SetUpToDate(part);
    }
    if (flowScene_ == FlowScene::Volumes) {
      volumes = QARAddTestFeature(part, "OrderedGeometricalSet", "Volumes");
      QARSpecObject* volume = nullptr;
      for (int i = 1; i <= 3; ++i) {
        const std::string name = "Volume." + std::to_string(i);
        volume = QARSceneBuilder::AddCylinder(name.c_str(), volumes, QARMathPoint(10.0 * i, 100, 0), 20, 20);
        volume->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
      }
      QARSceneBuilder::SetUpToDate(part);
      builder.MakeCurrent(volume);
    }
  }

  FlowScene flowScene_ = FlowScene::ThreeBodies;
};

// An add started by its name asks for the bodies that operate first; the body picked takes the
// current feature as what it operates on; a command stacked over it hides its panel until it is
// escaped; OK makes one add, journaled as the in-work body and the factory call with its body.
TEST_P(BooleanFlowsScenarioTest, AnAddAsksForTheOperatingBodyTakesTheCurrentFeatureAndOKMakesIt) {
  Start("ADD");
  EXPECT_EQ(State(), "SecondState");
  EXPECT_TRUE(Asks(1));
  EXPECT_FALSE(Asks(2));
  EXPECT_EQ(OKAndPreview(), std::make_pair(false, false));
  EXPECT_TRUE(SimplifyChecked());
  EXPECT_TRUE(FirstOperandFieldEnabled());
  if (Widget()) {
    EXPECT_EQ(WidgetIcon(), "I_Add.png");
    auto* after = QARWidgetControl<QARVidWidget>("BooleanAfterSelector");
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(after->GetEnableFlag());
  } else {
    QARDialog* after = QARShownClassicControl("ftrafter");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->GetSensitivity(), QARDlgEnable);
    EXPECT_NE(QARShownClassicControl("labTo"), nullptr);
    EXPECT_EQ(QARShownClassicControl("labFrom"), nullptr);
  }

  ExpectThePanelHiddenUnderAStackedCommand();
  EXPECT_EQ(State(), "SecondState");

  user->Pick("Body.2");
  EXPECT_EQ(State(), "FirstState");
  EXPECT_EQ(SecondOperandsShown(), Strings{"Body.2"});
  EXPECT_EQ(FirstOperandShown(), "PartBody");
  EXPECT_EQ(AfterShown(), "Block");
  EXPECT_TRUE(Asks(2));
  EXPECT_FALSE(Asks(1));
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));
  EXPECT_EQ(Calls(), Strings{});
  EXPECT_TRUE(Booleans("Add").empty());

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(OperandsOf("Add"), Operands("Block", "Body.2"));
  std::vector<QARSpecObject*> adds = Booleans("Add");
  ASSERT_EQ(adds.size(), 1u);
  EXPECT_EQ(NoSimplificationOf(adds.front()), 0);
  EXPECT_EQ(Calls(), (Strings{"put_InWorkObject", "AddNewAdd"}));
  EXPECT_TRUE(QARShownMessageKeys().empty());
  ExpectTheJournalReplays();
}

// A remove whose operated body is picked first through its field: the body's last feature is what
// it operates on; the same body and the main body are refused as operating bodies, each with its
// message and nothing written; a third body is taken and OK makes the remove.
TEST_P(BooleanFlowsScenarioTest, ARemovePickedFromItsOperatedBodyRefusesItselfAndTheMainBody) {
  Start("REMOVE");
  EXPECT_EQ(State(), "SecondState");
  if (Widget()) {
    EXPECT_EQ(WidgetIcon(), "I_Remove_Kst_Panel.png");
  } else {
    EXPECT_NE(QARShownClassicControl("labFrom"), nullptr);
    EXPECT_EQ(QARShownClassicControl("labTo"), nullptr);
  }

  ClickFirstOperandField();
  EXPECT_EQ(State(), "FirstState");
  EXPECT_TRUE(Asks(2));
  EXPECT_FALSE(Asks(1));

  user->Pick("Body.2");
  EXPECT_EQ(State(), "SecondState");
  EXPECT_EQ(FirstOperandShown(), "Body.2");
  EXPECT_EQ(AfterShown(), "Cyl");
  EXPECT_TRUE(Asks(1));
  EXPECT_EQ(OKAndPreview(), std::make_pair(false, false));

  ExpectRefusedAsAnOperatingBody("Body.2", {"PrtBooleanInp16"});
  ExpectRefusedAsAnOperatingBody("PartBody", {"PrtBooleanInp16", "PrtBooleanInp2"});
  EXPECT_EQ(Calls(), Strings{});

  user->Pick("Body.3");
  EXPECT_EQ(State(), "SecondState");
  EXPECT_EQ(SecondOperandsShown(), Strings{"Body.3"});
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(OperandsOf("Remove"), Operands("Cyl", "Body.3"));
  EXPECT_EQ(Calls(), (Strings{"put_InWorkObject", "AddNewRemove"}));
  EXPECT_EQ(QARShownMessageKeys().size(), 2u);
  ExpectTheJournalReplays();
}

// Preview makes the add once and leaves the first operand's field for good; OK then makes no
// second add and journals one creation.
TEST_P(BooleanFlowsScenarioTest, PreviewMakesTheAddOnceAndOKKeepsIt) {
  Start("ADD");
  user->Pick("Body.2");
  user->Apply();
  EXPECT_TRUE(Running());
  EXPECT_EQ(Booleans("Add").size(), 1u);
  EXPECT_FALSE(FirstOperandFieldEnabled());
  EXPECT_FALSE(IsShown("Cyl"));
  EXPECT_EQ(Calls(), Strings{});

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(OperandsOf("Add"), Operands("Block", "Body.2"));
  EXPECT_EQ(Calls(), (Strings{"put_InWorkObject", "AddNewAdd"}));
  ExpectTheJournalReplays();
}

// Cancel after a Preview takes the previewed intersect away and journals nothing.
TEST_P(BooleanFlowsScenarioTest, CancelAfterPreviewTakesTheIntersectAway) {
  Start("INTERSECT");
  user->Pick("Body.3");
  user->Apply();
  EXPECT_EQ(Booleans("Intersect").size(), 1u);
  EXPECT_FALSE(IsShown("Small"));

  user->Cancel();
  EXPECT_TRUE(IsShown("Small"));
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Booleans("Intersect").empty());
  EXPECT_EQ(Calls(), Strings{});
  EXPECT_TRUE(QARShownMessageKeys().empty());
}

// Two bodies selected before the start operate one after the other: OK makes a chain of two adds,
// the second on the first, both put in the selection, and the journal replays to the chain.
TEST_P(BooleanFlowsScenarioTest, TwoPreselectedBodiesMakeAChainOfTwoAdds) {
  Preselect({"Body.2", "Body.3"});
  Start("ADD");
  ASSERT_TRUE(Running());
  EXPECT_EQ(State(), "FirstState");
  EXPECT_EQ(SecondOperandsShown(), (Strings{"Body.2", "Body.3"}));
  EXPECT_EQ(FirstOperandShown(), "PartBody");
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));

  user->OK();
  EXPECT_FALSE(Running());
  std::vector<QARSpecObject*> adds = Booleans("Add");
  ASSERT_EQ(adds.size(), 2u);
  QARIBooleanOperation_var first(adds[0]);
  QARIBooleanOperation_var second(adds[1]);
  EXPECT_EQ(NameOf(first->GetFirstOperand().get()), "Block");
  EXPECT_EQ(NameOf(first->GetSecondOperand().get()), "Body.2");
  EXPECT_EQ(NameOf(second->GetFirstOperand().get()), adds[0]->GetName().str());
  EXPECT_EQ(NameOf(second->GetSecondOperand().get()), "Body.3");
  QARCSO* cso = QARFrmEditor::GetCurrentEditor()->GetCSO();
  EXPECT_FALSE(cso->GetElementsDesignating(adds[0]).empty());
  EXPECT_FALSE(cso->GetElementsDesignating(adds[1]).empty());
  EXPECT_EQ(Calls(), (Strings{"put_InWorkObject", "AddNewAdd", "AddNewAdd"}));
  ExpectTheJournalReplays();
}

// In a part of two bodies, the other body selected before the start is added at once: the command
// ends without waiting in its panel, and the journal replays to the add.
TEST_P(BooleanFlowsScenarioTest, TheOtherBodySelectedInAPartOfTwoIsAddedAtOnce) {
  Reopen(FlowScene::TwoBodies);
  Preselect({"Body.2"});
  Start("ADD");
  ExpectMade("Add", "Block", "Body.2", {"put_InWorkObject", "AddNewAdd"});
}

// The edit of an add opens on its operands; the box unchecked keeps the result as it is at once,
// journaled; the main body is no operating body; another body replaces the operating one on OK,
// journaled on the add.
TEST_P(BooleanFlowsScenarioTest, TheEditOfAnAddKeepsItsResultAndTakesAnotherOperatingBody) {
  QARSpecObject* add = MakeOne(kAdd, {"Body.2"});
  ASSERT_NE(add, nullptr);

  int mark = Mark();
  Edit(add);
  ASSERT_TRUE(Running());
  EXPECT_EQ(State(), "SecondState");
  EXPECT_EQ(FirstOperandShown(), "PartBody");
  EXPECT_FALSE(FirstOperandFieldEnabled());
  // The classic panel lists the operating body and where the add lies; the widget's field of the
  // operating bodies and its "After" field are left for the user to fill.
  EXPECT_EQ(SecondOperandsShown(), Widget() ? Strings{} : Strings{"Body.2"});
  EXPECT_EQ(AfterShown(), Widget() ? "" : "Block");
  EXPECT_TRUE(SimplifyChecked());
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));
  EXPECT_EQ(Calls(mark), Strings{});

  CheckSimplify(false);
  EXPECT_EQ(NoSimplificationOf(add), 1);
  EXPECT_EQ(Calls(mark), Strings{"put_NoSimplificationMode"});

  user->Pick("PartBody");
  EXPECT_EQ(State(), "SecondState");
  EXPECT_EQ(OperandsOf("Add").second, "Body.2");

  user->Pick("Body.3");
  EXPECT_EQ(State(), "SecondState");
  EXPECT_EQ(SecondOperandsShown(), Strings{"Body.3"});

  mark = Mark();
  user->OK();
  EXPECT_EQ(NoSimplificationOf(add), 1);
  ExpectMade("Add", "Block", "Body.3", {"SetOperatedObject"}, mark);
}

// An add made by the command on which the main body rests is not replaced by a remove, with its
// message; replaced by an intersect of the same operands through the same command, the intersect
// gets its colour mode switched by the colour command; each command ends at once.
TEST_P(BooleanFlowsScenarioTest, AnAddReplacedByAnIntersectGetsItsColourModeSwitched) {
  QARSpecObject* add = MakeOne(kAdd, {"Body.2"});
  ASSERT_NE(add, nullptr);

  Preselect({Name(add)});
  user->Start("QARBoolReplaceCom", "RemoveOperation");
  EXPECT_TRUE(NothingRuns());
  EXPECT_EQ(QARShownMessageKeys(), Strings{"PrtBooleanInp25"});
  EXPECT_TRUE(QARShownWindowNamed("Error Panel"));
  EXPECT_EQ(Booleans("Add").size(), 1u);
  EXPECT_TRUE(Booleans("Remove").empty());

  Preselect({Name(add)});
  user->Start("QARBoolReplaceCom", "IntersectOperation");
  EXPECT_TRUE(NothingRuns());
  EXPECT_TRUE(Booleans("Add").empty());
  EXPECT_EQ(OperandsOf("Intersect"), Operands("Block", "Body.2"));
  std::vector<QARSpecObject*> intersects = Booleans("Intersect");
  ASSERT_EQ(intersects.size(), 1u);
  EXPECT_EQ(NameOf(QARIPrtPart_var(part)->GetCurrentFeature().get()), intersects.front()->GetName().str());

  QARIPrtBooleanOperationGraphicProperties_var colours(intersects.front());
  ASSERT_TRUE(colours);
  int before = -2;
  colours->GetColorMode(before);
  Preselect({intersects.front()->GetName().str()});
  user->Start("QARPrtChangeColorManagement");
  EXPECT_TRUE(NothingRuns());
  int after = -2;
  colours->GetColorMode(after);
  EXPECT_EQ(after, before == 0 ? 1 : 0);
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);
  EXPECT_EQ(QARShownMessageKeys().size(), 1u);
  ExpectTheJournalReplays();
}

// Between volumes an add asks for the volume operated on first, then for the one that operates;
// OK makes the volume add, journaled as one factory call with the two volumes.
TEST_P(BooleanFlowsScenarioTest, AVolumeAddAsksForTheVolumeOperatedOnThenForTheOneThatOperates) {
  Reopen(FlowScene::Volumes);
  Start("ADD");
  EXPECT_EQ(State(), "FirstState");
  EXPECT_TRUE(Asks(2));
  EXPECT_FALSE(Asks(1));
  EXPECT_EQ(OKAndPreview(), std::make_pair(false, false));
  if (Widget()) {
    EXPECT_EQ(WidgetIcon(), "I_AddVolume.png");
  } else {
    EXPECT_NE(QARShownClassicControl("Frame1"), nullptr);
    EXPECT_NE(QARShownClassicControl("labIcon"), nullptr);
    EXPECT_EQ(QARShownClassicControl("Simplify geometry"), nullptr);
  }

  user->Pick("Volume.1");
  EXPECT_EQ(State(), "SecondState");
  EXPECT_EQ(FirstOperandShown(), "Volume.1");
  EXPECT_EQ(AfterShown(), "Volume.3");
  EXPECT_TRUE(Asks(1));
  EXPECT_FALSE(Asks(2));

  user->Pick("Volume.2");
  EXPECT_EQ(State(), "SecondState");
  EXPECT_EQ(SecondOperandsShown(), Strings{"Volume.2"});
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));
  EXPECT_EQ(Calls(), Strings{});

  user->OK();
  ExpectMade("Add", "Volume.1", "Volume.2", {"AddNewVolumeAdd"});
}

// The edit of a volume intersect offers the swap of its volumes in the first operand's field; the
// swap changes the operation and the panel at once, and the journal of the OK replays to the
// swapped intersect.
TEST_P(BooleanFlowsScenarioTest, TheSwapOfAVolumeIntersectReplaysFromItsJournal) {
  Reopen(FlowScene::Volumes);
  QARSpecObject* intersect = MakeOne(kIntersect, {"Volume.1", "Volume.2"});
  ASSERT_NE(intersect, nullptr);

  const int mark = Mark();
  Edit(intersect);
  EXPECT_EQ(State(), "SecondState");
  EXPECT_EQ(FirstOperandShown(), "Volume.1");
  EXPECT_EQ(SecondOperandsShown(), Strings{"Volume.2"});
  ASSERT_TRUE(ChooseInFirstOperandMenu("QARPrtBoolSwapOperandsCtxMenu"));
  EXPECT_TRUE(QARShownMessageKeys().empty());
  EXPECT_EQ(OperandsOf("Intersect"), Operands("Volume.2", "Volume.1"));
  EXPECT_EQ(FirstOperandShown(), "Volume.2");
  EXPECT_EQ(SecondOperandsShown(), Strings{"Volume.1"});

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(OperandsOf("Intersect"), Operands("Volume.2", "Volume.1"));
  EXPECT_EQ(Calls(mark), Strings{"SwapOperands"});
  ExpectTheJournalReplays();
}

// A new operating body previewed in the edit of an add, then cancelled: the add operates with
// its body again, and the journal replays to the add as it is.
TEST_P(BooleanFlowsScenarioTest, ANewOperatingBodyPreviewedInTheEditAndCancelledLeavesTheAddAsItWas) {
  QARSpecObject* add = MakeOne(kAdd, {"Body.2"});
  ASSERT_NE(add, nullptr);

  Edit(add);
  user->Pick("Body.3");
  EXPECT_EQ(SecondOperandsShown(), Strings{"Body.3"});
  user->Apply();
  EXPECT_TRUE(Running());
  EXPECT_EQ(OperandsOf("Add").second, "Body.3");

  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(OperandsOf("Add"), Operands("Block", "Body.2"));
  EXPECT_TRUE(QARShownMessageKeys().empty());
  ExpectTheJournalReplays();
}

// The box unchecked after a Preview of a new add keeps its result as it is; OK journals the mode
// after the creation, and the journal replays to it.
TEST_P(BooleanFlowsScenarioTest, TheBoxUncheckedAfterAPreviewIsJournaledWithTheCreation) {
  Start("ADD");
  user->Pick("Body.2");
  user->Apply();
  std::vector<QARSpecObject*> adds = Booleans("Add");
  ASSERT_EQ(adds.size(), 1u);
  EXPECT_EQ(NoSimplificationOf(adds.front()), 0);

  CheckSimplify(false);
  EXPECT_EQ(NoSimplificationOf(adds.front()), 1);
  EXPECT_EQ(Calls(), Strings{});

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(NoSimplificationOf(adds.front()), 1);
  EXPECT_EQ(Calls(), (Strings{"put_InWorkObject", "AddNewAdd", "put_NoSimplificationMode"}));
  ExpectTheJournalReplays();
}

// An assemble between volumes ends as it starts and makes nothing; between bodies the body picked
// is assembled to the current feature, journaled on the shape factory.
TEST_P(BooleanFlowsScenarioTest, AnAssembleEndsAtOnceBetweenVolumesAndIsMadeBetweenBodies) {
  Reopen(FlowScene::Volumes);
  Start("ASSEMBLE");
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Booleans("Assemble").empty());
  EXPECT_EQ(Calls(), Strings{});

  Reopen(FlowScene::ThreeBodies);
  Start("ASSEMBLE");
  EXPECT_EQ(State(), "SecondState");
  if (Widget()) {
    EXPECT_EQ(WidgetIcon(), "I_Assemble.png");
  }
  user->Pick("Body.3");
  EXPECT_EQ(State(), "FirstState");
  EXPECT_EQ(FirstOperandShown(), "PartBody");
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));

  user->OK();
  ExpectMade("Assemble", "Block", "Body.3", {"put_InWorkObject", "AddNewAssemble"});
}

// The feature of a body, or a volume, selected before the start of its insert in a new body goes
// into a new body at once; the journal replays to it.
TEST_P(BooleanFlowsScenarioTest, WhatIsInsertedInANewBodyReplaysFromTheJournal) {
  struct Insert {
    FlowScene scene;
    const char* command;
    const char* moved;
    const char* left;
  };
  for (const Insert& insert : {Insert{FlowScene::ThreeBodies, "QARPrtInsertInNewBodyCom", "Small", "Body.3"},
                               Insert{FlowScene::Volumes, "QARPrtInsertVolumeInNewBodyCom", "Volume.1", "Volumes"}}) {
    SCOPED_TRACE(insert.command);
    Reopen(insert.scene);
    Preselect({insert.moved});
    user->Start(insert.command);
    EXPECT_TRUE(NothingRuns());
    QARSpecObject* father = user->Feature(insert.moved).GetFatherObject();
    ASSERT_NE(father, nullptr);
    EXPECT_NE(father->GetName().str(), insert.left);
    EXPECT_TRUE(QARShownMessageKeys().empty());
    ExpectTheJournalReplays();
  }
}

// After the automatic first operand, a click in the field of the operating bodies asks for them
// again; the body picked then replaces the one picked first, and OK makes the add with it.
TEST_P(BooleanFlowsScenarioTest, TheOperatingBodiesFieldClickedAgainTakesAnotherBody) {
  Start("ADD");
  user->Pick("Body.2");
  ASSERT_EQ(State(), "FirstState");

  user->Click(OperandsField());
  EXPECT_EQ(State(), "SecondState");
  EXPECT_TRUE(Asks(1));
  EXPECT_FALSE(Asks(2));
  EXPECT_EQ(Calls(), Strings{});

  user->Pick("Body.3");
  EXPECT_EQ(SecondOperandsShown(), Strings{"Body.3"});
  EXPECT_EQ(FirstOperandShown(), "PartBody");
  user->OK();
  ExpectMade("Add", "Block", "Body.3", {"put_InWorkObject", "AddNewAdd"});
}

// The edit of a remove on which the main body rests hides its panel under a stacked command until
// it is escaped, and refuses a new operating body for its polarity, keeping its own; Cancel leaves
// it as it was.
TEST_P(BooleanFlowsScenarioTest, TheEditOfARemoveOfTheMainBodyRefusesANewOperatingBody) {
  QARSpecObject* remove = MakeOne(kRemove, {"Body.2"});
  ASSERT_EQ(OperandsOf("Remove"), Operands("Block", "Body.2"));
  ASSERT_NE(remove, nullptr);

  const int mark = Mark();
  Edit(remove);
  ASSERT_TRUE(Running());
  ExpectThePanelHiddenUnderAStackedCommand();

  user->Pick("Body.3");
  EXPECT_EQ(QARShownMessageKeys(), Strings{"PrtBooleanInp25"});
  EXPECT_EQ(State(), "SecondState");
  EXPECT_EQ(OperandsOf("Remove").second, "Body.2");
  EXPECT_EQ(Calls(mark), Strings{});

  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_EQ(OperandsOf("Remove"), Operands("Block", "Body.2"));
}

// The host's ordering services as a test installs them: every pair out of linear order.
class NothingInLinearOrder : public QARIMmiOrderingServices {
 public:
  int Compare(QARBaseUnknown*, QARBaseUnknown*, int, bool, QARBaseUnknown*) override { return 1; }
  int Compare(QARBaseUnknown*, QARBaseUnknown*, int, QARBaseUnknown*) override { return 1; }
};

// An operating body out of linear order is asked about: refused, nothing is taken; accepted, the
// add is made out of linear order, and the journal replays to it so.
TEST_P(BooleanFlowsScenarioTest, AnOperatingBodyOutOfLinearOrderIsTakenOnlyWhenTheUserAgrees) {
  QARInstallService("QARIMmiOrderingServices", []() -> QARBaseUnknown* { return new NothingInLinearOrder; });
  Start("ADD");
  QARScriptedUser::Answer(false);
  user->Pick("Body.2");
  ASSERT_FALSE(QARShownMessageKeys().empty());
  EXPECT_EQ(QARShownMessageKeys().front(), "LinearityWarning");
  EXPECT_TRUE(QARShownWindowNamed("Warning"));
  EXPECT_EQ(State(), "SecondState");
  EXPECT_EQ(SecondOperandsShown(), Strings{});

  const size_t asked = QARShownMessageKeys().size();
  for (int i = 0; i < 4; ++i) QARScriptedUser::Answer(true);
  user->Pick("Body.2");
  for (size_t i = asked; i < QARShownMessageKeys().size(); ++i) EXPECT_EQ(QARShownMessageKeys()[i], "LinearityWarning");
  EXPECT_EQ(State(), "FirstState");
  EXPECT_EQ(SecondOperandsShown(), Strings{"Body.2"});
  user->OK();
  EXPECT_FALSE(Running());
  std::vector<QARSpecObject*> adds = Booleans("Add");
  ASSERT_EQ(adds.size(), 1u);
  EXPECT_EQ(adds.front()->GetInteger("Linear", -1), 0);
  ExpectTheJournalReplays();
  QARInstallService("QARIMmiOrderingServices", nullptr);
}

// The host's set services as a test installs them: "Body.3" and what lies in it are of the shape
// design (an ordered hybrid body); everything else is answered from the tree.
class ThirdBodyOfTheShapeDesign : public QARIMmiSetServices {
 public:
  HRESULT IsASet(QARBaseUnknown* object, int option) override {
    return IsAGeometricalSet(object, option) ? S_OK : E_FAIL;
  }
  HRESULT IsShapeDesignElement(QARBaseUnknown* object) override {
    for (QARSpecObject* spec = QARSpecObject::From(object); spec; spec = spec->GetFatherObject())
      if (spec->GetName().str() == "Body.3") return S_OK;
    return QARIMmiSetServices::IsShapeDesignElement(object);
  }
};

// An operating body of the shape design beside a solid one: the first operand taken for it is
// given up without a word; a first operand picked then is asked about, refused or taken.
TEST_P(BooleanFlowsScenarioTest, AMixedSelectionAsksAboutTheFirstOperandPickedForIt) {
  QARInstallService("QARIMmiSetServices", []() -> QARBaseUnknown* { return new ThirdBodyOfTheShapeDesign; });
  Start("ADD");
  user->Pick("Body.3");
  EXPECT_EQ(State(), "FirstState");
  EXPECT_EQ(SecondOperandsShown(), Strings{"Body.3"});
  EXPECT_EQ(FirstOperandShown(), "");
  EXPECT_EQ(AfterShown(), "");
  EXPECT_TRUE(QARShownMessageKeys().empty());
  EXPECT_EQ(OKAndPreview(), std::make_pair(false, false));

  QARScriptedUser::Answer(false);
  user->Pick("PartBody");
  EXPECT_EQ(QARShownMessageKeys(), Strings{"WarningMixedSelection"});
  EXPECT_TRUE(QARShownWindowNamed("Warning"));
  EXPECT_EQ(FirstOperandShown(), "");
  EXPECT_EQ(OKAndPreview(), std::make_pair(false, false));

  QARScriptedUser::Answer(true);
  user->Pick("PartBody");
  EXPECT_EQ(QARShownMessageKeys(), (Strings{"WarningMixedSelection", "WarningMixedSelection"}));
  EXPECT_EQ(FirstOperandShown(), "PartBody");
  EXPECT_EQ(AfterShown(), "Block");
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(OperandsOf("Add"), Operands("Block", "Body.3"));
  ExpectTheJournalReplays();
  QARInstallService("QARIMmiSetServices", nullptr);
}

// Between volumes, a body picked while the add asks for the volume operated on becomes the body
// that operates; the volume is picked through its field then, and OK adds the body to it.
TEST_P(BooleanFlowsScenarioTest, ABodyPickedFirstInAVolumeAddOperatesOnTheVolumePickedThen) {
  Reopen(FlowScene::Volumes);
  Start("ADD");
  ASSERT_EQ(State(), "FirstState");
  user->Pick("Body.2");
  EXPECT_EQ(State(), "SecondState");
  EXPECT_EQ(SecondOperandsShown(), Strings{"Body.2"});
  EXPECT_EQ(AfterShown(), "Volume.3");
  EXPECT_EQ(FirstOperandShown(), "");
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));

  ClickFirstOperandField();
  EXPECT_EQ(State(), "FirstState");
  EXPECT_TRUE(Asks(2));
  user->Pick("Volume.1");
  EXPECT_EQ(FirstOperandShown(), "Volume.1");
  EXPECT_EQ(SecondOperandsShown(), Strings{"Body.2"});
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));
  EXPECT_EQ(Calls(), Strings{});

  user->OK();
  ExpectMade("Add", "Volume.1", "Body.2", {"AddNewVolumeAdd"});
}

// Between volumes, a body picked alone is enough for an add: OK makes the volume add of the body
// without a volume operated on, journaled as one factory call, and the journal replays to it.
TEST_P(BooleanFlowsScenarioTest, ABodyAloneIsAddedBetweenVolumesOnOK) {
  Reopen(FlowScene::Volumes);
  Start("ADD");
  EXPECT_EQ(OKAndPreview(), std::make_pair(false, false));
  user->Pick("Body.2");
  EXPECT_EQ(State(), "SecondState");
  EXPECT_EQ(FirstOperandShown(), "");
  EXPECT_EQ(OKAndPreview(), std::make_pair(true, true));

  user->OK();
  ExpectMade("Add", "", "Body.2", {"AddNewVolumeAdd"});
}

// The box unchecked after the Preview of a chain holds for every add of it, as it does when it
// is unchecked before the chain is made: the Preview does not change what OK makes. Both are
// journaled after the creation and replay.
TEST_P(BooleanFlowsScenarioTest, TheBoxUncheckedAfterAChainIsPreviewedHoldsForTheWholeChain) {
  for (const bool previewed : {true, false}) {
    SCOPED_TRACE(previewed ? "previewed" : "not previewed");
    Reopen(FlowScene::ThreeBodies);
    Preselect({"Body.2", "Body.3"});
    Start("ADD");
    if (previewed) {
      user->Apply();
      ASSERT_EQ(Booleans("Add").size(), 2u);
      for (QARSpecObject* add : Booleans("Add")) EXPECT_EQ(NoSimplificationOf(add), 0);
    }
    CheckSimplify(false);
    user->OK();
    EXPECT_FALSE(Running());
    ASSERT_EQ(Booleans("Add").size(), 2u);
    for (QARSpecObject* add : Booleans("Add")) EXPECT_EQ(NoSimplificationOf(add), 1) << add->GetName().str();
    EXPECT_EQ(Calls(), (Strings{"put_InWorkObject", "AddNewAdd", "AddNewAdd", "put_NoSimplificationMode",
                                "put_NoSimplificationMode"}));
    ExpectTheJournalReplays();
  }
}

// The semantic painter started on a selected feature pastes its attributes on a feature of its
// kind picked then, refuses the source itself and a feature without a painter, and keeps the
// paste when a double-click ends it; the journal replays to the paste.
TEST_P(BooleanFlowsScenarioTest, ThePainterPastesOnATargetAndADoubleClickKeepsIt) {
  Reopen(FlowScene::Painters);
  QARSpecObject* small = &user->Feature("Small");
  Preselect({"Block"});
  user->Start("QARKSTUESCCPCmd");
  auto* painter = QARCommandSelector::Get().GetInnermostCommand();
  ASSERT_NE(painter, nullptr);
  auto* state = dynamic_cast<QARStateCommand*>(painter);
  ASSERT_NE(state, nullptr);
  EXPECT_STREQ(state->GetCurrentStateName(), "TargetSelectionState");
  EXPECT_EQ(QARFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 0);

  EXPECT_EQ(user->Pick("Block"), nullptr);
  EXPECT_EQ(user->Pick("Cyl"), nullptr);
  EXPECT_EQ(small->GetInteger("Finish", 0), 0);

  user->Pick("Small");
  EXPECT_EQ(small->GetInteger("Finish", 0), 3);
  EXPECT_TRUE(QARCommandSelector::Get().IsRunning(painter));

  ASSERT_NE(QAROfferDoubleClick(), nullptr);
  EXPECT_TRUE(NothingRuns());
  EXPECT_EQ(small->GetInteger("Finish", 0), 3);
  EXPECT_TRUE(QARShownMessageKeys().empty());
  ExpectTheJournalReplays();
}

// A boolean of a hybrid body in an ordered set, selected before the start of its deletion in
// context, leaves the set to its body; when the service refuses and the user agrees, it is
// deleted in its plain context. Each journal replays to what the deletion left.
TEST_P(BooleanFlowsScenarioTest, ABooleanDeletedInItsOrderedSetReplaysFromTheJournal) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused in context" : "in context");
    Reopen(FlowScene::HybridInSet);
    if (refused) {
      QARDeleteBooleanInContextControl::RefuseNextDeletion();
      QARScriptedUser::Answer(true);
    }
    Preselect({"Add.9"});
    user->Start("QARPrtBoolDeleteInContextCom");
    EXPECT_TRUE(NothingRuns());
    EXPECT_EQ(part->FindByName("Add.9"), nullptr);
    QARSpecObject* hybrid = part->FindByName("Hybrid.1");
    ASSERT_NE(hybrid, nullptr);
    ASSERT_NE(hybrid->GetFatherObject(), nullptr);
    EXPECT_EQ(hybrid->GetFatherObject()->GetName().str(), "Set.1");
    EXPECT_EQ(QARShownMessageKeys(), refused ? Strings{"WarningMsg"} : Strings{});
    ExpectTheJournalReplays();
  }
}

// The deleted results of a body picked in their reset come back, the command waiting for the
// next body until it is escaped; a body without an output picked in its update gets one, and the
// command ends. Each journal replays to what the command left.
TEST_P(BooleanFlowsScenarioTest, TheTechnologicalResultsResetAndUpdatedReplayFromTheJournal) {
  Reopen(FlowScene::TechResults);
  user->Start("QARPrtTechResResetDeletedTRCmd");
  user->Pick("Body.3");
  EXPECT_EQ(QARTechResultControl::GetResetCount(&user->Feature("Body.3")), 1);
  ASSERT_NE(part->FindByName("TR.1"), nullptr);
  EXPECT_TRUE(part->FindByName("TR.1")->GetFatherObject()->IsSubTypeOf("TechResOutput"));
  EXPECT_FALSE(NothingRuns());
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_TRUE(NothingRuns());
  ExpectTheJournalReplays();

  Reopen(FlowScene::TechResults);
  user->Start("QARPrtTechResOutputCmd");
  user->Pick("Body.2");
  EXPECT_TRUE(NothingRuns());
  EXPECT_TRUE(QARTechResOutputOf(&user->Feature("Body.2"), false));
  EXPECT_TRUE(QARShownMessageKeys().empty());
  ExpectTheJournalReplays();
}

// An add the command made, cut while the workbench's deletion rule refuses it, stays with the
// rule's reason; while the rule lets it go, the cut takes it out of the part.
TEST_P(BooleanFlowsScenarioTest, AnAddIsCutOnlyWhenTheWorkbenchRuleLetsItGo) {
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "refused" : "let go");
    Reopen(FlowScene::ThreeBodies);
    QARSpecObject* made = MakeOne(kAdd, {"Body.2"});
    ASSERT_NE(made, nullptr);
    if (refused) QARKstDeletionRuleControl::Refuse(made);
    const std::string add = Name(made);
    if (refused) {
      try {
        user->Cut({add});
        ADD_FAILURE() << "the cut was not refused";
      } catch (const ScriptFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("This feature cannot be deleted"), std::string::npos)
            << failure.what();
      }
      EXPECT_EQ(Booleans("Add").size(), 1u);
    } else {
      user->Cut({add});
      EXPECT_TRUE(Booleans("Add").empty());
    }
  }
}

// A previewed add that another command interrupts: the journal replays to what the interruption
// left, and so does that of an add interrupted once its first operand was taken.
TEST_P(BooleanFlowsScenarioTest, AnInterruptedAddReplaysToWhatItLeft) {
  for (const bool previewed : {true, false}) {
    SCOPED_TRACE(previewed ? "previewed" : "first operand taken");
    Reopen(FlowScene::ThreeBodies);
    QARCommand* started = Start("ADD");
    user->Pick("Body.2");
    if (previewed) user->Apply();
    ASSERT_TRUE(QARCommandSelector::Get().StartCommand("QARPrtCreateChamferCommand"));
    EXPECT_FALSE(QARCommandSelector::Get().IsRunning(started));
    while (!NothingRuns()) QARCommandSelector::Get().CancelInnermostCommand();
    QARProcessDelayedDestructions();
    ExpectTheJournalReplays();
  }
}

// The edit of a volume add offers to clear its volume operated on; cleared, the edit asks for
// another, and OK makes the add operate on it, journaled on the add.
TEST_P(BooleanFlowsScenarioTest, TheVolumeOperatedOnClearedInTheEditIsReplacedOnOK) {
  Reopen(FlowScene::Volumes);
  QARSpecObject* add = MakeOne(kAdd, {"Volume.1", "Volume.2"});
  ASSERT_NE(add, nullptr);

  const int mark = Mark();
  Edit(add);
  EXPECT_EQ(FirstOperandShown(), "Volume.1");
  ASSERT_TRUE(ChooseInFirstOperandMenu(Widget() ? "QAREKstVelmorClearAllCtxItem" : "QARZVNRemoveMenu"));
  EXPECT_EQ(State(), "FirstState");
  if (Widget()) {
    EXPECT_EQ(FirstOperandShown(), "");
  }
  EXPECT_EQ(SecondOperandsShown(), Strings{"Volume.2"});

  user->Pick("Volume.3");
  EXPECT_EQ(FirstOperandShown(), "Volume.3");
  user->OK();
  ExpectMade("Add", "Volume.3", "Volume.2", {"SetOperatingVolume"}, mark);
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, BooleanFlowsScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
