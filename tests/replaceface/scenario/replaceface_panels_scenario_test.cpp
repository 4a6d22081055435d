// The replace face's two panels as the user sees them: the fields' contextual menus; the classic
// panel's layout in the part and the volume contexts, its fields' 3D labels; the widget panel's
// faces menu by the number of faces, its focus, its fields' indicators and its OK button; and the
// context the command takes from its argument and the body in work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReplaceFaceScenario.h"
#include "qar/catalogs.h"
#include "testkit/QARStackedCommand.h"

namespace {

using ReplaceFacePanelsTest = ReplaceFaceScenarioTest;
using ReplaceFaceClassicPanelTest = ReplaceFaceScene;
using ReplaceFaceWidgetPanelTest = ReplaceFaceScene;

Strings Items(const char* category, const Strings& names) {
  Strings items;
  for (const std::string& name : names) items.push_back(std::string(category) + " " + name);
  return items;
}

TEST_P(ReplaceFacePanelsTest, TheSurfaceFieldOffersPlanesAndOperations) {
  Strings expected = Items("QARZVNWireframeCategory",
                           {"QARZVNPlaneMenu", "QARZVNRefXYPlaneMenu", "QARZVNRefYZPlaneMenu", "QARZVNRefZXPlaneMenu",
                            "QARZVNRefLocalXYPlaneMenu", "QARZVNRefLocalYZPlaneMenu", "QARZVNRefLocalZXPlaneMenu",
                            "QARZVNRefPlaneBrowserMenu"});
  const Strings operations =
      Items("QARZVNOperationsCategory", {"QARZVNExtractMenu", "QARZVNTesselateMenu", "QARZVNAssembleMenu"});
  expected.insert(expected.end(), operations.begin(), operations.end());
  Start();
  EXPECT_EQ(Menu(kSurfaceField), expected);
  user->Cancel();
}

// With the widget panel the OK button is offered exactly while the feature has a replacing
// surface and at least one face to remove; the classic panel's OK follows the same rule.
TEST_P(ReplaceFacePanelsTest, OKIsOfferedOnlyWithASurfaceAndAFace) {
  Start();
  EXPECT_FALSE(OKOffered());
  ClickFacesField();
  PickFace("Top");
  EXPECT_FALSE(OKOffered()) << "faces without a surface";
  user->Pick("Surface.1");
  EXPECT_TRUE(OKOffered());
  ClickFacesField();
  PickFace("Top");
  EXPECT_FALSE(OKOffered()) << "a surface without faces";
  PickFace("Front");
  EXPECT_TRUE(OKOffered());
  user->OK();
  EXPECT_FALSE(Running());
}

TEST_F(ReplaceFaceClassicPanelTest, ThePartContextShowsNoObjectToAlign) {
  Start();
  ASSERT_NE(QARShownClassicPanel(), nullptr);
  for (const char* name : {"TargetSurface", "RemovedFace", "TargetSurfaceLabel", "RemoveFaceLabel"})
    EXPECT_NE(QARShownClassicControl(name), nullptr) << name;
  for (const char* name : {"ObjectToAlign", "ObjectToAlignLabel", "SupportFrame"})
    EXPECT_EQ(QARShownClassicControl(name), nullptr) << name;
  // The faces field offers its remove item alone.
  EXPECT_EQ(Menu(kFacesField), Strings{" QARZVNRemoveMenu"});
  user->Cancel();
}

// With the switch of the modified panels, the fields' 3D labels take the texts of their labels.
TEST_F(ReplaceFaceClassicPanelTest, TheFieldsLabelsInTheViewTakeTheLabelsTexts) {
  prt_ui_modification = 1;
  Start();
  auto* surface = QARClassicControl<QARZVNUISelector>(kSurfaceField.classic);
  auto* faces = QARClassicControl<QARZVNUISelectorMulti>(kFacesField.classic);
  ASSERT_NE(surface, nullptr);
  ASSERT_NE(faces, nullptr);
  EXPECT_EQ(surface->Get3DLabelText().str(),
            QARMsgCatalog::BuildMessage("QARPrtAlignPanel", "FrmRoot.FrmMain.Frame0.Frame1.TargetSurfaceLabel.Title",
                                        nullptr, 0, "")
                .str());
  EXPECT_EQ(faces->Get3DLabelText().str(),
            QARMsgCatalog::BuildMessage("QARPrtAlignPanel", "FrmRoot.FrmMain.Frame0.Frame2.RemoveFaceLabel.Title",
                                        nullptr, 0, "")
                .str());
  user->Cancel();
}

// The classic panel's title comes from its resources, and stands without them.
TEST_F(ReplaceFaceClassicPanelTest, TheClassicPanelsTitleStandsWithoutItsResources) {
  for (const bool given : {true, false}) {
    SCOPED_TRACE(given ? "a title in the resources" : "no title in the resources");
    MakeScene();
    if (given)
      QARSetSessionMessage("QARPrtAlignPanel", "Title", "Title of the test");
    else
      for (const char* catalog : {"QARPrtAlignPanel", "QARPrtDialog"}) QARHideSessionMessage(catalog, "Title");
    Start();
    ASSERT_NE(QARShownClassicPanel(), nullptr);
    EXPECT_EQ(QARShownClassicPanel()->GetTitle().str(), given ? "Title of the test" : "Replace Face Definition");
    user->Cancel();
  }
}

// Closing the classic panel's window ends the command as Cancel does: a creation is taken
// back, an edit gives the feature back as it was.
TEST_F(ReplaceFaceClassicPanelTest, ClosingTheClassicWindowTakesTheChangesBack) {
  const std::string empty = Fingerprint();
  Start();
  user->Pick("Surface.1");
  PickFace("Top");
  ASSERT_NE(QARShownClassicPanel(), nullptr);
  QARShownClassicPanel()->CloseWindow();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Features().empty());
  EXPECT_EQ(Fingerprint(), empty);

  MakeReplaceFace("Surface.1", {"Top"});
  const std::string made = Fingerprint();
  Edit();
  ClickFacesField();
  PickFace("Front");
  ClickArrow();
  ASSERT_NE(QARShownClassicPanel(), nullptr);
  QARShownClassicPanel()->CloseWindow();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Fingerprint(), made);
  EXPECT_EQ(Faces(), Strings{"Top"});
  EXPECT_EQ(Side(), 0);
}

// Two lines chosen in the classic faces list: the remove command takes both off (journaled), the
// replace command marks none, so that the next pick adds.
TEST_F(ReplaceFaceClassicPanelTest, TwoLinesChosenAreBothRemovedButNeitherReplaced) {
  Start();
  user->Pick("Surface.1");
  PickFace("Top");
  PickFace("Front");
  PickFace("Back");
  const int both[] = {0, 2};
  QARZVNUISelectorMulti* field = ListedLineSelected(1);
  ASSERT_NE(field, nullptr);
  field->GetZVNSelectorList()->SetSelect(both, 2);
  ASSERT_TRUE(field->ReplaceSelected());
  PickFace("Bottom");
  EXPECT_EQ(Faces(), (Strings{"Top", "Front", "Back", "Bottom"}));
  Mark();
  field = ListedLineSelected(1);
  ASSERT_NE(field, nullptr);
  field->GetZVNSelectorList()->SetSelect(both, 2);
  ASSERT_TRUE(field->RemoveSelected());
  EXPECT_EQ(Faces(), (Strings{"Front", "Bottom"}));
  EXPECT_EQ(ShownFaces(), (Strings{"Front", "Bottom"}));
  EXPECT_EQ(Methods(), (Strings{"DeleteRemoveFace", "DeleteRemoveFace"}));
  user->OK();
  EXPECT_EQ(Faces(), (Strings{"Front", "Bottom"}));
}

// The widget raises its three events as the user acts on it, and when the first surface moves the
// focus on to the faces.
TEST_F(ReplaceFaceWidgetPanelTest, TheWidgetRaisesItsEventsAsTheUserActs) {
  generation = Generation::Widget;
  Start();
  const auto eventsFrom = [](size_t first) {
    Strings names;
    const std::vector<QARRecord>& all = QARGetRecords(QARRecordKind::WidgetEvent);
    for (size_t i = first; i < all.size(); ++i)
      if (all[i].name.rfind("QARPrt", 0) == 0) names.push_back(all[i].name);
    return names;
  };
  size_t mark = QARGetRecords(QARRecordKind::WidgetEvent).size();
  user->Pick("Surface.1");
  EXPECT_EQ(eventsFrom(mark), Strings{"QARPrtFaceToRemoveEltEditorClick"});
  PickFace("Top");
  PickFace("Front");
  mark = QARGetRecords(QARRecordKind::WidgetEvent).size();
  ClickSurfaceField();
  EXPECT_EQ(eventsFrom(mark), Strings{"QARPrtReplaceSurfaceEltEditorClick"});
  mark = QARGetRecords(QARRecordKind::WidgetEvent).size();
  ClickFacesField();
  EXPECT_EQ(eventsFrom(mark), Strings{"QARPrtFaceToRemoveEltEditorClick"});
  mark = QARGetRecords(QARRecordKind::WidgetEvent).size();
  RemoveListed(1);
  EXPECT_EQ(eventsFrom(mark), Strings{"QARPrtRemoveFacesToRemoveClick"});
  EXPECT_EQ(Faces(), Strings{"Front"});
  user->Cancel();
}

// The widget's faces menu follows the number of faces listed.
TEST_F(ReplaceFaceWidgetPanelTest, TheWidgetsFacesMenuFollowsTheNumberOfFaces) {
  const Strings one{" QARZVNCenterGraphMenu",  " QARZVNReframeOnHSOMenu",    " QARZVNSwapHideShowMenu",
                    " QARZVNOpenPropertyMenu", " QARZVNOtherSelectionsMenu", " QARZVNRemoveMenu"};
  generation = Generation::Widget;
  Start();
  EXPECT_EQ(Menu(kFacesField), Strings{" "}) << "one entry without an item";
  user->Pick("Surface.1");
  PickFace("Top");
  EXPECT_EQ(Menu(kFacesField), one);
  PickFace("Front");
  EXPECT_EQ(Menu(kFacesField), Strings{" QARZVNRemoveMenu"});
  RemoveListed(2);
  EXPECT_EQ(Menu(kFacesField), one);
  RemoveListed(1);
  EXPECT_EQ(Menu(kFacesField), Strings{" "});
  user->Cancel();
}

// The focus moves between the widget's fields with the clicks and with the first surface.
TEST_F(ReplaceFaceWidgetPanelTest, TheWidgetsFocusMovesWithTheClicksAndTheFirstSurface) {
  generation = Generation::Widget;
  Start();
  EXPECT_TRUE(Focused(kSurfaceField));
  EXPECT_FALSE(Focused(kFacesField));
  ClickFacesField();
  EXPECT_FALSE(Focused(kSurfaceField));
  EXPECT_TRUE(Focused(kFacesField));
  ClickSurfaceField();
  EXPECT_TRUE(Focused(kSurfaceField));
  EXPECT_FALSE(Focused(kFacesField));
  user->Pick("Surface.1");
  EXPECT_FALSE(Focused(kSurfaceField));
  EXPECT_TRUE(Focused(kFacesField));
  // A click on the surface field's indicator in the view asks for a surface as well.
  auto* selector = QARWidgetControl<QARKstVidSelector>(kSurfaceField.widget);
  ASSERT_NE(selector, nullptr);
  ASSERT_TRUE(selector->ClickIndicator());
  EXPECT_TRUE(Focused(kSurfaceField));
  user->Pick("Surface.2");
  EXPECT_EQ(Surface(), "Surface.2");
  user->Cancel();
}

// The widget's fields show their indicators in the view while the command is active, and hide
// them while another command runs over it.
TEST_F(ReplaceFaceWidgetPanelTest, TheWidgetsFieldsShowTheirIndicatorsWhileActive) {
  generation = Generation::Widget;
  Start();
  auto* surface = QARWidgetControl<QARKstVidSelectorBase>(kSurfaceField.widget);
  auto* faces = QARWidgetControl<QARKstVidSelectorBase>(kFacesField.widget);
  ASSERT_NE(surface, nullptr);
  ASSERT_NE(faces, nullptr);
  EXPECT_EQ(surface->GetIndicatorVisibility(), 1);
  EXPECT_EQ(faces->GetIndicatorVisibility(), 1);
  QARStackedCommand::StartOverRunning();
  EXPECT_EQ(surface->GetIndicatorVisibility(), 0);
  EXPECT_EQ(faces->GetIndicatorVisibility(), 0);
  QARCommandSelector::Get().CancelInnermostCommand();
  EXPECT_EQ(surface->GetIndicatorVisibility(), 1);
  EXPECT_EQ(faces->GetIndicatorVisibility(), 1);
  EXPECT_TRUE(Running());
  // The command goes on where it was.
  user->Pick("Surface.1");
  EXPECT_EQ(Surface(), "Surface.1");
  user->Cancel();
}

// The context: the volume context only for "HYBRID" with a geometrical set of type 1 in work;
// the part context otherwise, whatever the set in work. The panels show the object to align in
// the volume context only.
TEST_P(ReplaceFacePanelsTest, TheContextComesFromTheArgumentAndTheBodyInWork) {
  const struct Case {
    const char* argument;
    int setInWork;  // -1: the box's pad in work; else a surface of "Elements" of that type
    int context;
  } cases[] = {{nullptr, -1, 0}, {"HYBRID", -1, 0}, {"HYBRID", 1, 4},
               {"HYBRID", 0, 0}, {nullptr, 1, 0},   {"anything", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.argument ? c.argument : "(none)") + " with " +
                 (c.setInWork < 0 ? std::string("the pad") : "a set of type " + std::to_string(c.setInWork)) +
                 " in work");
    MakeScene();
    if (c.setInWork >= 0) {
      QARIZVNTool_var(elements)->SetType(c.setInWork);
      QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(Named("Surface.2")));
    }
    Start(c.argument);
    ASSERT_EQ(Features().size(), 1u);
    EXPECT_EQ(Context(), c.context);
    // The work goes back to the body only in the part context with a set in work.
    EXPECT_EQ(QARJournalCalls({"put_InWorkObject"}).size(), c.context == 0 && c.setInWork >= 0 ? 1u : 0u);
    if (Widget()) {
      if (c.context == 4) {
        QARVidWidget* volume = QARShownWidget(kObjectField.widget);
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(volume->GetVisibleFlag(), 1);
      }
    } else {
      EXPECT_EQ(HasControl(kObjectField), c.context == 4);
      EXPECT_EQ(QARShownClassicControl("ObjectToAlignLabel") != nullptr, c.context == 4);
      if (c.context == 4) {
        // The user does not pick the object to align: it comes with the faces.
        EXPECT_EQ(QARShownClassicControl(kObjectField.classic)->GetSensitivity(), QARDlgDisable);
      }
    }
    user->Cancel();
    EXPECT_TRUE(Features().empty());
  }
}

// In the volume context the faces to remove are faces of a volume, which becomes the object to
// align; the classic panel shows it, and OK is offered once the object is known.
TEST_P(ReplaceFacePanelsTest, InTheVolumeContextAFaceOfAVolumeGivesTheObjectToAlign) {
  QARAddCurrentVolume(box.part, elements, "Volume.1");
  Start("HYBRID");
  ASSERT_EQ(Context(), 4);
  // No work moves out of the set in the volume context.
  EXPECT_TRUE(QARJournalCalls({"put_InWorkObject"}).empty());
  user->Pick("Surface.1");
  PickFace("Top", "Volume.1");
  EXPECT_EQ(Faces(), Strings{"Top"});
  EXPECT_EQ(ShownFaces(), Strings{"Top"});
  EXPECT_TRUE(ShownKeys().empty());
  if (!Widget()) {
    auto* object = QARClassicControl<QARZVNUISelector>(kObjectField.classic);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(NameOf(object->GetShownElement()), "Volume.1");
  }
  EXPECT_TRUE(OKOffered());
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Context(), 4);
  EXPECT_EQ(Faces(), Strings{"Top"});
  EXPECT_EQ(Surface(), "Surface.1");
}

// Started by name in the part context with a set in work that is not a body, the command first
// gives the work back to the main body, journals it and warns once; the feature goes into the
// main body.
TEST_P(ReplaceFacePanelsTest, StartedWithASetInWorkTheCommandMovesTheWorkToTheBody) {
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(Named("Surface.2")));
  Start();
  EXPECT_EQ(FatherName(), "PartBody");
  EXPECT_EQ(QARJournalCalls({"put_InWorkObject"}), Strings{"put_InWorkObject"});
  int warnings = 0;
  for (const QARRecord& window : Windows())
    if (window.catalog == "QARPrtIWOWarningPanel") ++warnings;
  EXPECT_EQ(warnings, 1);
  user->Pick("Surface.1");
  PickFace("Top");
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(FatherName(), "PartBody");
  // The move comes before the creation in the journal.
  const Strings lines = QARMacroJournal::GetLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("put_InWorkObject"), std::string::npos) << lines.front();
}

// The edit of an existing feature leaves the work where it is: no move, no warning.
TEST_P(ReplaceFacePanelsTest, TheEditLeavesTheWorkWhereItIs) {
  MakeReplaceFace("Surface.1", {"Top"});
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(Named("Surface.2")));
  Mark();
  Edit();
  EXPECT_TRUE(Running());
  EXPECT_TRUE(QARJournalCalls({"put_InWorkObject"}, journalMark + 1).empty());
  EXPECT_TRUE(ShownKeys().empty());
  user->Cancel();
}

INSTANTIATE_TEST_SUITE_P(Generations, ReplaceFacePanelsTest, testing::Values(Generation::Classic, Generation::Widget),
                         GenerationName);

}  // namespace
