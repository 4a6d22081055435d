// Around the boolean operations: the swap of a volume operation's operands from its field's menu
// in both panel generations, the swap item itself, the replacement of an operation by another
// kind, the deletion of an operation in its geometrical set, and the automatic boolean.
#include <gtest/gtest.h>

#include "BooleanScene.h"
#include "boolean/QARPrtBoolPanel.h"
#include "boolean/QARPrtBooleanPanelVidWidget.h"
#include "notifications/QARPrtNotifications.h"
#include "qar/features/draftfillet.h"
#include "qar/features/shape.h"
#include "qar/path.h"
#include "qar/selection.h"
#include "qar/zvnctx.h"
#include "qar/zvnselector.h"
#include "testkit/QARUserGestures.h"

namespace {

class BooleanVolumeTest : public BooleanSceneTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    BooleanSceneTest::SetUp();
    set = QARAddTestFeature(box.part, "OrderedGeometricalSet", "Geometrical Set.1");
    for (const char* name : {"Volume.1", "Volume.2"})
      QARAddTestFeature(set, "ShapeFeature", name)->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
    Part()->SetCurrentFeature(QARISpecObject_var(Find("Volume.2")));
  }
  QARSpecObject* MakeVolumeOperation(bool add) {
    const QARIPrtBooleanFactory_var factory(box.part);
    const QARISpecObject_var first(Find("Volume.1"));
    const QARISpecObject_var second(Find("Volume.2"));
    const QARISpecObject_var made =
        add ? factory->CreateVolumeAdd(first, second, 1) : factory->CreateVolumeRemove(first, second, 1);
    return QARSpecObject::From(made.get());
  }
  QARSpecObject* set = nullptr;
};

// The swap item of the first operand's field exchanges the two volumes of an edited volume add.
TEST_P(BooleanVolumeTest, TheSwapItemExchangesTheOperandsOfAVolumeAdd) {
  const bool widget = GetParam();
  QARSpecObject* add = MakeVolumeOperation(true);
  ASSERT_NE(add, nullptr);
  QARSetVidDisplayRequired(widget);
  auto* command = dynamic_cast<QARPrtBoolCom*>(user->Edit(add->GetName().str()));
  ASSERT_NE(command, nullptr);
  QARCommand* field = widget ? static_cast<QARCommand*>(command->GetWidget()->GetFirstSelector())
                             : static_cast<QARCommand*>(command->GetPanel()->FindDialog("ftrto"));
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(QARChooseMenuItem(field, "QARPrtBoolSwapOperandsCtxMenu"));
  const QARIBooleanOperation_var operation(add);
  EXPECT_EQ(QARSpecObject::From(operation->GetFirstOperand().get()), Find("Volume.2"));
  EXPECT_EQ(QARSpecObject::From(operation->GetSecondOperand().get()), Find("Volume.1"));
  ASSERT_EQ(command->GetSecondOperands().Size(), 1);
  EXPECT_EQ(QARSpecObject::From(command->GetSecondOperands()[1].get()), Find("Volume.1"));
  EXPECT_TRUE(ShownKeys().empty());
}

// A volume remove offers no swap: its edit has no swap agent, so the item's notification changes
// nothing.
TEST_P(BooleanVolumeTest, AVolumeRemoveKeepsItsOperands) {
  const bool widget = GetParam();
  QARSpecObject* remove = MakeVolumeOperation(false);
  QARSetVidDisplayRequired(widget);
  auto* command = dynamic_cast<QARPrtBoolCom*>(user->Edit(remove->GetName().str()));
  ASSERT_NE(command, nullptr);
  QARCommand* field = widget ? static_cast<QARCommand*>(command->GetWidget()->GetFirstSelector())
                             : static_cast<QARCommand*>(command->GetPanel()->FindDialog("ftrto"));
  QARChooseMenuItem(field, "QARPrtBoolSwapOperandsCtxMenu");
  EXPECT_EQ(QARSpecObject::From(QARIBooleanOperation_var(remove)->GetFirstOperand().get()), Find("Volume.1"));
}

// Assemble has no volume form: started between volumes the command ends at once.
TEST_P(BooleanVolumeTest, AnAssembleBetweenVolumesEndsAtOnce) {
  Part()->SetCurrentFeature(QARISpecObject_var(set));
  QARSetVidDisplayRequired(GetParam());
  user->Start("QARPrtBoolCom", "ASSEMBLE");
  EXPECT_EQ(QARCommandSelector::Get().GetInnermostCommand(), nullptr);
  EXPECT_EQ(Find("Assemble.1"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothPanels, BooleanVolumeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Widget" : "Classic"; });

class BooleanSwapItemTest : public BooleanSceneTest {};

TEST_F(BooleanSwapItemTest, TheItemIsAlwaysOfferedAndHandsOutOneNotification) {
  QARIZVNCtxItem_var item(
      QARBaseUnknown_var::Adopt(QARClassDictionary::Get().CreateByName("QARPrtBoolSwapOperandsCtxMenu")).get());
  ASSERT_TRUE(item);
  QARString name;
  item->GetName(name);
  EXPECT_EQ(name.str(), "SwapOperandsCtxMenu");
  QARUnicodeString title;
  item->GetTitle(title);
  EXPECT_EQ(title.str(), "Swap operands");
  unsigned char available = 0;
  unsigned long state = 7;
  item->IsAvailable(available, state, QARListValQARISpecObject_var());
  EXPECT_EQ(available, 1);
  EXPECT_EQ(state, 7UL);
  QARNotification* first = nullptr;
  QARNotification* again = nullptr;
  item->GetNotification(first);
  item->GetNotification(again);
  EXPECT_EQ(first, again);
  EXPECT_TRUE(dynamic_cast<QARPrtSwapOperandNotification*>(first));
}

class BooleanReplaceTest : public BooleanSceneTest {
 protected:
  QARSpecObject* MakeAdd(QARSpecObject* first, QARSpecObject* body) {
    const QARIPrtBooleanFactory_var factory(box.part);
    return QARSpecObject::From(factory->CreateAdd(QARISpecObject_var(first), QARISpecObject_var(body), 1).get());
  }
  void Select(QARSpecObject* feature) {
    auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(feature));
    QARFrmEditor::GetCurrentEditor()->GetCSO()->AddElement(path.get());
  }
};

// The selected add becomes a remove in its place, holding the same operands; the part is updated.
TEST_F(BooleanReplaceTest, TheSelectedOperationBecomesOneOfTheNamedKind) {
  MakeAdd(thirdPad, second.body);
  Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
  Select(Find("Add.1"));
  user->Start("QARBoolReplaceCom", "RemoveOperation");
  EXPECT_EQ(Find("Add.1"), nullptr);
  QARSpecObject* remove = Find("Remove.1");
  ASSERT_NE(remove, nullptr);
  EXPECT_EQ(Children(third), (std::vector<std::string>{"Pad.3", "Remove.1"}));
  EXPECT_EQ(QARSpecObject::From(Part()->GetCurrentFeature().get()), box.pad)
      << "a current feature in another body stays where it is";
  EXPECT_EQ(QARSpecObject::From(QARIBooleanOperation_var(remove)->GetSecondOperand().get()), second.body);
  EXPECT_EQ(QARCommandSelector::Get().GetInnermostCommand(), nullptr) << "the command ends at once";
  ASSERT_FALSE(QARPrtUpdateCom::GetStarts().empty());
  EXPECT_TRUE(ShownKeys().empty());
}

// The operation the main body rests on cannot become a remove: the user is told and nothing changes.
TEST_F(BooleanReplaceTest, TheMainBodysLastOperationIsNotReplacedByARemove) {
  MakeAdd(box.pad, second.body);
  Select(Find("Add.1"));
  user->Start("QARBoolReplaceCom", "RemoveOperation");
  EXPECT_NE(Find("Add.1"), nullptr);
  EXPECT_EQ(Find("Remove.1"), nullptr);
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"PrtBooleanInp25"});
}

// A single operation turned into a trim leaves no command behind: with no trim edit there is
// nothing more to run.
TEST_F(BooleanReplaceTest, AnOperationTurnedIntoATrimLeavesNoCommandRunning) {
  MakeAdd(box.pad, second.body);
  Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
  Select(Find("Add.1"));
  user->Start("QARBoolReplaceCom", "UnionTrimOperation");
  EXPECT_NE(Find("UnionTrim.1"), nullptr);
  EXPECT_EQ(QARCommandSelector::Get().GetInnermostCommand(), nullptr);
}

class BooleanDeleteInContextTest : public BooleanSceneTest {
 protected:
  void SetUp() override {
    BooleanSceneTest::SetUp();
    set = QARAddTestFeature(box.part, "OrderedGeometricalSet", "Geometrical Set.1");
    hybrid = QARAddTestFeature(set, "HybridBody", "Body.4");
    QARSpecObject* operated = QARAddTestFeature(box.part, "HybridBody", "Body.5");
    operation = QARAddTestFeature(hybrid, "Add", "Add.1");
    operation->SetAttribute("OperatedBody", QARBaseUnknown_var(operated));
    operation->InsertChild(operated);
  }
  QARSpecObject* set = nullptr;
  QARSpecObject* hybrid = nullptr;
  QARSpecObject* operation = nullptr;
};

// The operation leaves the set, its operand body takes the branch's place, and the set is updated.
TEST_F(BooleanDeleteInContextTest, TheOperationLeavesItsSetAndTheSetIsUpdated) {
  user->Start("QARPrtBoolDeleteInContextCom");
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(operation));
  QARCommandSelector::Get().OfferPick(path.get());
  EXPECT_EQ(Find("Add.1"), nullptr);
  EXPECT_EQ(Find("Body.5")->GetFatherObject(), set);
  ASSERT_FALSE(QARPrtUpdateCom::GetStarts().empty());
  EXPECT_EQ(QARSpecObject::From(QARPrtUpdateCom::GetStarts().back().get()), set);
}

// Refused by the service, the deletion asks; "no" takes back everything the command did.
TEST_F(BooleanDeleteInContextTest, ARefusedDeletionAnsweredNoChangesNothing) {
  QARDeleteBooleanInContextControl::RefuseNextDeletion();
  QARScriptedUser::Answer(false);
  user->Start("QARPrtBoolDeleteInContextCom");
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(operation));
  QARCommandSelector::Get().OfferPick(path.get());
  EXPECT_EQ(Find("Add.1"), operation);
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{"WarningMsg"});
}

// An operation between plain solid bodies is not taken.
TEST_F(BooleanDeleteInContextTest, AnOperationOfSolidBodiesIsNotTaken) {
  const QARIPrtBooleanFactory_var factory(box.part);
  QARSpecObject* solid =
      QARSpecObject::From(factory->CreateAdd(QARISpecObject_var(box.pad), QARISpecObject_var(second.body), 1).get());
  user->Start("QARPrtBoolDeleteInContextCom");
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(solid));
  EXPECT_EQ(QARCommandSelector::Get().OfferPick(path.get()), nullptr);
  EXPECT_NE(Find(solid->GetName().str().c_str()), nullptr);
}

class BooleanAutomaticTest : public QARSessionTest {};

// A part of two bodies with the other body selected: the add is made at once, without the panel.
TEST_F(BooleanAutomaticTest, TwoBodiesAndOneSelectedAreAddedAtOnce) {
  const QARTestBoxPart box = QARBuildBoxPart();
  const QARTestSecondBody second = QARAddSecondBody(box.part);
  QARFrmEditor::OpenEditor(box.part);
  QARMacroJournal::StartRecording();
  QARScriptedUser user(box.part);
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(second.body));
  QARFrmEditor::GetCurrentEditor()->GetCSO()->AddElement(path.get());
  user.Start("QARPrtBoolCom", "ADD");
  QARSpecObject* add = box.part->FindByName("Add.1");
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(QARSpecObject::From(QARIBooleanOperation_var(add)->GetSecondOperand().get()), second.body);
  EXPECT_EQ(QARCommandSelector::Get().GetInnermostCommand(), nullptr);
  EXPECT_EQ(QARMacroJournal::GetLines(),
            (std::vector<std::string>{"part1.put_InWorkObject body1", "add1 = part1.AddNewAdd(body2)"}));
}

// The main body as the remove's operand of an automatic boolean is refused by its polarity: the
// command falls back to its panel with no operand chosen.
TEST_F(BooleanAutomaticTest, ARefusedPolarityLeavesNoOperandsChosen) {
  const QARTestBoxPart box = QARBuildBoxPart();
  QARSpecObject* body = QARAddTestFeature(box.part, "Body", "Body.2");
  QARSceneBuilder::AddBox("Pad.2", body, 10, 10, 10);
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.body));
  for (const auto& child : std::vector<QARHandle<QARSpecObject>>(box.body->GetChildren()))
    box.body->RemoveChild(child.get());
  QARFrmEditor::OpenEditor(box.part);
  QARScriptedUser user(box.part);
  auto path = QARHandle<QARPathElement>::Adopt(QARPickPathOfFeature(body));
  QARFrmEditor::GetCurrentEditor()->GetCSO()->AddElement(path.get());
  auto* command = dynamic_cast<QARPrtBoolCom*>(user.Start("QARPrtBoolCom", "REMOVE"));
  ASSERT_NE(command, nullptr);
  EXPECT_FALSE(command->GetFirstOperand());
  EXPECT_EQ(box.part->FindByName("Remove.1"), nullptr);
}

}  // namespace
