// The texts the user reads on a boolean operation's panels and in its undo, each taken from its
// message catalog by the key of the operation and the context: the session gives every key a text
// of its own, so that the text shown tells which key was read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BooleanScenario.h"

namespace {

// The text the session gives a key: the key in brackets.
std::string TextOf(const char* key) { return std::string("<") + key + ">"; }
void GiveTexts(const char* catalog, const std::vector<const char*>& keys) {
  for (const char* key : keys) QARSetSessionMessage(catalog, key, QARUnicodeString(TextOf(key).c_str()));
}

class BooleanTextsScenarioTest : public BooleanScene {};

// The widget panel: title, field labels, their long helps, the column of the operating bodies and
// the simplification box, by operation and context.
TEST_F(BooleanTextsScenarioTest, TheWidgetPanelReadsItsTextsByOperationAndContext) {
  struct Case {
    const char* operation;
    bool betweenVolumes;
    const char* title;
    const char* firstLabel;
    const char* secondLabel;
    const char* firstHelp;
    const char* secondHelp;
    const char* afterHelp;
  };
  const Case cases[] = {
      {"ADD", false, "Add", "FirstFieldUNIONSolid", "SecondFieldUNIONSolid", "KeyFirstFieldSolid",
       "KeySecondFieldSolid", "KeyAfterFieldSolid"},
      {"REMOVE", false, "Remove", "FirstFieldSUBSTRACTSolid", "SecondFieldSUBSTRACTSolid", "KeyFirstFieldSolid",
       "KeySecondFieldSolid", "KeyAfterFieldSolid"},
      {"INTERSECT", false, "Intersect", "FirstFieldINTERSECTIONSolid", "SecondFieldINTERSECTIONSolid",
       "KeyFirstFieldSolid", "KeySecondFieldSolid", "KeyAfterFieldSolid"},
      {"ASSEMBLE", false, "Assemble", "FirstFieldASSEMBLESolid", "SecondFieldASSEMBLESolid", "KeyFirstFieldSolid",
       "KeySecondFieldSolid", "KeyAfterFieldSolid"},
      {"ADD", true, "Add_Volume", "FirstFieldUNIONVolume", "SecondFieldUNIONVolume", "KeyFirstFieldVolume",
       "KeySecondFieldVolume", "KeyAfterFieldVolume"},
      {"REMOVE", true, "Remove_Volume", "FirstFieldSUBSTRACTVolume", "SecondFieldSUBSTRACTVolume",
       "KeyFirstFieldVolume", "KeySecondFieldVolume", "KeyAfterFieldVolume"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.operation << (c.betweenVolumes ? " between volumes" : " between bodies"));
    generation = Generation::Widget;
    MakeScene(c.betweenVolumes ? Scene::Volumes : Scene::ThreeBodies);
    GiveTexts("QARPrtBooleanPanelVid", {c.title});
    GiveTexts("QARPrtBooleanPanelVidWidget", {c.firstLabel, c.secondLabel, c.firstHelp, c.secondHelp, c.afterHelp,
                                              "AfterField", "KeyFirstFieldMSTitle", "CheckSimplif"});
    ASSERT_NE(Start(c.operation), nullptr);
    ASSERT_NE(QARShownWidgetPanel(), nullptr);
    EXPECT_EQ(QARShownWidgetPanel()->GetTitle().str(), TextOf(c.title));
    auto label = [](const char* name) {
      auto* control = QARWidgetControl<QARVidGPLabel>(name);
      return control ? control->GetText().str() : std::string("<no ") + name + ">";
    };
    auto help = [](const char* name) {
      auto* control = QARWidgetControl<QARVidWidget>(name);
      return control ? control->GetTooltipLongHelp().str() : std::string("<no ") + name + ">";
    };
    EXPECT_EQ(label("BooleanFirstFieldLabel"), TextOf(c.firstLabel));
    EXPECT_EQ(label("BooleanSecondFieldLabel"), TextOf(c.secondLabel));
    EXPECT_EQ(label("BooleanAfterLabel"), TextOf("AfterField"));
    EXPECT_EQ(help("BooleanFirstFieldSelector"), TextOf(c.firstHelp));
    EXPECT_EQ(help("BooleanSecondFieldSelector"), TextOf(c.secondHelp));
    EXPECT_EQ(help("BooleanAfterSelector"), TextOf(c.afterHelp));
    auto* list = QARWidgetControl<QARKstVidMultiSelector>("BooleanFirstFieldSelector");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetColumnTitleOfSingleList().str(), TextOf("KeyFirstFieldMSTitle"));
    auto* box = QARWidgetControl<QARVidCtlCheckBox>("BooleanCheckSimplif");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetLabel().str(), TextOf("CheckSimplif"));
    // The After label waits for nothing from the user.
    auto* after = QARWidgetControl<QARVidGPLabel>("BooleanAfterLabel");
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(after->GetEnableFlag());
    user->Cancel();
  }
}

// The classic panel: title, labels and simplification box, by operation, between bodies.
TEST_F(BooleanTextsScenarioTest, TheClassicPanelReadsItsTextsByOperation) {
  struct Case {
    const char* operation;
    const char* title;  // also the label of the operating bodies
    const char* firstOperandLabel;
    const char* firstOperandKey;
  };
  const Case cases[] = {{"ADD", "PanErrTitleADD.Title", "labTo", "labto.Title"},
                        {"REMOVE", "PanErrTitleRMV.Title", "labFrom", "labFrom.Title"},
                        {"INTERSECT", "PanErrTitleINT.Title", "labTo", "labto.Title"},
                        {"ASSEMBLE", "PanErrTitleASS.Title", "labTo", "labto.Title"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    generation = Generation::Classic;
    MakeScene(Scene::ThreeBodies);
    GiveTexts("QARPrtBoolPanel", {c.title, c.firstOperandKey, "labafter.Title", "SimplifyGeometryChkBtn.Title"});
    ASSERT_NE(Start(c.operation), nullptr);
    ASSERT_NE(QARShownClassicPanel(), nullptr);
    EXPECT_EQ(QARShownClassicPanel()->GetTitle().str(), TextOf(c.title));
    auto title = [](const char* name) {
      QARDialog* control = QARShownClassicControl(name);
      return control ? control->GetTitle().str() : std::string("<no ") + name + ">";
    };
    EXPECT_EQ(title("labReo"), TextOf(c.title));
    EXPECT_EQ(title(c.firstOperandLabel), TextOf(c.firstOperandKey));
    EXPECT_EQ(title("labAfter"), TextOf("labafter.Title"));
    if (std::string(c.operation) == "ADD") {
      EXPECT_EQ(title("Simplify geometry"), TextOf("SimplifyGeometryChkBtn.Title"));
    }
    user->Cancel();
  }
}

// The undo of a creation is titled by its operation, from the command's catalog; an assemble's
// undo has no title.
TEST_F(BooleanTextsScenarioTest, TheUndoOfACreationIsTitledByItsOperation) {
  struct Case {
    const char* operation;
    const char* key;  // null: no title
  };
  const Case cases[] = {{"ADD", "Add.UndoTitle"},
                        {"REMOVE", "Remove.UndoTitle"},
                        {"INTERSECT", "Intersect.UndoTitle"},
                        {"ASSEMBLE", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    MakeScene(Scene::ThreeBodies);
    GiveTexts("QARPrtBoolCom", {"Add.UndoTitle", "Remove.UndoTitle", "Intersect.UndoTitle"});
    ASSERT_NE(Start(c.operation), nullptr);
    EXPECT_EQ(BooleanModel::UndoTitleOf(command), c.key ? TextOf(c.key) : "");
    user->Cancel();
  }
}

// The edit of a feature takes the title of its kind.
TEST_F(BooleanTextsScenarioTest, TheUndoOfAnEditIsTitledByTheKindOfTheFeature) {
  for (const Operation& operation : kOperations) {
    SCOPED_TRACE(operation.name);
    MakeScene(Scene::ThreeBodies);
    GiveTexts("QARPrtBoolCom", {"Add.UndoTitle", "Remove.UndoTitle", "Intersect.UndoTitle"});
    QARSpecObject* feature = MakeFromTree(operation, body2);
    ASSERT_NE(feature, nullptr);
    Edit(feature);
    const std::string lateType = operation.lateType;
    EXPECT_EQ(BooleanModel::UndoTitleOf(command),
              lateType == "Assemble" ? "" : TextOf((lateType + ".UndoTitle").c_str()));
    user->Cancel();
  }
}

// The edited feature's panel keeps the title the host gives it rather than the creation's.
TEST_F(BooleanTextsScenarioTest, TheWidgetPanelOfAnEditIsNotTitledAsACreation) {
  generation = Generation::Widget;
  MakeScene(Scene::ThreeBodies);
  GiveTexts("QARPrtBooleanPanelVid", {"Intersect"});
  QARSpecObject* feature = MakeFromTree(kIntersect, body2);
  ASSERT_NE(feature, nullptr);
  Edit(feature);
  ASSERT_NE(QARShownWidgetPanel(), nullptr);
  EXPECT_NE(QARShownWidgetPanel()->GetTitle().str(), TextOf("Intersect"));
  EXPECT_EQ(QARShownWidgetPanel()->GetIconName().str(), "I_Intersect.png");
  user->Cancel();
}

}  // namespace
