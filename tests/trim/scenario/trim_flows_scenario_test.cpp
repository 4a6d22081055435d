// The user's paths through the trim commands from their start to their end, in either panel: the
// states walked through, the field that asks for the next pick, the buttons offered, what each
// field shows, the journal lines each step writes in their order, the in-work object the command
// leaves, and what the part holds at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TrimScenario.h"
#include "qar/features/trim.h"
#include "qar/services.h"
#include "qar/shapedesign.h"
#include "qar/visualization.h"
#include "testkit/QARJournalReplay.h"

namespace {

class TrimFlowsScenarioTest : public TrimScenarioTest {
 protected:
  // Whether the field asks for the next pick: the classic field is selected, the widget's field
  // holds the focus.
  bool Asks(const TrimField& field) const {
    if (Widget()) return Focused(field);
    auto* selector = QARClassicControl<QARZVNUISelector>(field.classic);
    return selector && selector->IsSelected();
  }
  // The OK and the Preview buttons of the shown panel, each offered and enabled or not.
  bool OKEnabled() const {
    if (!Widget()) return QARShownOKOffered();
    QARVidFraDialog* dialog = QARShownWidgetPanel();
    return dialog && dialog->HasButton(QARVidButtonOK) && dialog->GetButtonEnableFlag(QARVidButtonOK);
  }
  static bool WidgetOffersPreview() {
    QARVidFraDialog* dialog = QARShownWidgetPanel();
    return dialog && dialog->HasButton(QARVidButtonPreview) && dialog->GetButtonEnableFlag(QARVidButtonPreview);
  }
  static int Sensitivity(const char* classicControl) {
    QARDialog* control = QARShownClassicControl(classicControl);
    return control ? control->GetSensitivity() : -1;
  }
  QARSpecObject* InWork() const { return QARSpecObject::From(QARIPrtPart_var(part)->GetInWorkObject().get()); }
  static QARSpecObject* DefinedTrim() {
    QARPrtModifyCmd* definition = Definition();
    return definition ? QARSpecObject::From(definition->GiveMyFeature().get()) : nullptr;
  }
  static int DefinitionDone(QARSpecObject* trim) {
    const QARITrim_var faces(trim);
    return faces ? faces->GetDefinitionDone() : -1;
  }
  // A body under father holding a box of its own, inserted into the main body by an assembly, so
  // that it counts among the operands of the part's operations and not among its free bodies.
  QARSpecObject* AddAssembledBody(QARSpecObject* father, const char* name) {
    QARSpecObject* body = QARAddTestFeature(father, "Body", name);
    QARSceneBuilder::AddBox((std::string("Solid.") + name).c_str(), body, 5, 5, 5);
    AssembleIntoMainBody(body);
    return body;
  }
  void AssembleIntoMainBody(QARSpecObject* body) {
    QARSpecObject* assemble = QARAddTestFeature(mainBody, "Assemble", ("Assemble." + Name(body)).c_str());
    assemble->SetAttribute("OperatedBody", QARBaseUnknown_var(body));
  }
  // The objects the view highlights, in the order highlighted.
  static std::vector<QARSpecObject*> Highlighted() {
    std::vector<QARSpecObject*> highlighted;
    QARFrmEditor* editor = QARFrmEditor::GetCurrentEditor();
    QARHSO* hso = editor ? editor->GetHSO() : nullptr;
    for (int i = 1; hso && i <= hso->GetSize(); ++i) highlighted.push_back(QARSpecObject::From(hso->GetElement(i)));
    return highlighted;
  }
};

// Working in a plain geometrical set: the volume to trim is asked first, a volume picked twice is
// refused, the second volume makes the trim, journaled with both volumes and returned third, the
// creation panel gives way to the definition panel showing the cutting volume first, the volumes
// go out of view, OK validates the definition.
TEST_P(TrimFlowsScenarioTest, AVolumeTrimIsMadeFromTheVolumeToTrimThenTheCuttingVolumeAndValidatedByOK) {
  MakeScene(Scene::VolumesInSet);
  ASSERT_NE(Start(kCreateTrim), nullptr);
  EXPECT_EQ(State(), "SupportVolume");
  ASSERT_TRUE(PanelShown());
  EXPECT_TRUE(Asks(kFirstField));
  EXPECT_FALSE(Asks(kSecondField));
  EXPECT_FALSE(OKEnabled());
  EXPECT_FALSE(Enabled(kRemoveField));
  EXPECT_FALSE(Enabled(kKeepField));
  if (Widget()) {
    EXPECT_FALSE(WidgetOffersPreview());
    EXPECT_EQ(QARShownWidgetPanel()->GetIconName().str(), "I_TrimVolume.png");
  } else {
    EXPECT_EQ(ClassicPanelName(), "TrimPanelVolume");
  }

  user->Pick("Volume.1");
  EXPECT_EQ(State(), "CuttingVolume");
  EXPECT_EQ(ShownOne(kFirstField), volume1);
  EXPECT_EQ(ShownOne(kSecondField), nullptr);
  EXPECT_FALSE(Asks(kFirstField));
  EXPECT_TRUE(Asks(kSecondField));
  EXPECT_TRUE(TrimCalls().empty());

  user->Pick("Volume.1");
  EXPECT_EQ(ShownKeys(), Strings{"PrtBooleanInp9"});
  EXPECT_EQ(State(), "CuttingVolume");
  EXPECT_TRUE(Asks(kSecondField));
  EXPECT_TRUE(TrimCalls().empty());

  user->Pick("Volume.2");
  ASSERT_EQ(Trims().size(), 1u);
  QARSpecObject* trim = Trims().front();
  EXPECT_EQ(State(), "ModifState");
  EXPECT_EQ(InnerState(), "IntermediateState");
  EXPECT_EQ(TrimCalls(), Strings{"AddNewVolumeTrim"});
  EXPECT_EQ(ArgumentOf("AddNewVolumeTrim", 1), volume1);
  EXPECT_EQ(ArgumentOf("AddNewVolumeTrim", 2), volume2);
  ASSERT_NE(ItemOf("AddNewVolumeTrim"), nullptr);
  EXPECT_EQ(ItemOf("AddNewVolumeTrim")->GetReturnedPosition(), 3);
  EXPECT_EQ(ReturnedBy("AddNewVolumeTrim"), trim);
  EXPECT_EQ(DefinedTrim(), trim);
  EXPECT_FALSE(Shown(volume1));
  EXPECT_FALSE(Shown(volume2));
  EXPECT_TRUE(Shown(volume3));
  // One panel, the definition's: the cutting volume first, the volume trimmed second, the face
  // lists open.
  if (Widget()) {
    EXPECT_TRUE(QARShownClassicPanel() == nullptr);
  } else {
    EXPECT_EQ(ClassicPanelName(), "TrimPanelVolume");
    EXPECT_TRUE(QARShownWidgetPanel() == nullptr);
  }
  EXPECT_EQ(ShownOne(kFirstField), volume2);
  EXPECT_EQ(ShownOne(kSecondField), volume1);
  EXPECT_TRUE(Enabled(kRemoveField));
  EXPECT_TRUE(Enabled(kKeepField));
  EXPECT_TRUE(OKEnabled());
  EXPECT_EQ(DefinitionDone(trim), 0);

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Trims(), std::vector<QARSpecObject*>{trim});
  EXPECT_EQ(TrimModel::TrimObjectOf(trim), volume1);
  EXPECT_EQ(TrimModel::CuttingVolumeOf(trim), volume2);
  EXPECT_EQ(DefinitionDone(trim), 1);
  EXPECT_FALSE(Shown(volume1));
  EXPECT_FALSE(Shown(volume2));
  EXPECT_EQ(TrimCalls(), Strings{"AddNewVolumeTrim"});
}

// The cutting field clicked first: the volume-to-trim field gives up its pick, the cutting volume
// picked asks for the volume to trim, the same volume is refused there, another one makes the
// trim of it with the cutting volume.
TEST_P(TrimFlowsScenarioTest, TheCuttingVolumeFirstAsksForTheVolumeToTrimAndMakesTheSameTrim) {
  MakeScene(Scene::VolumesInSet);
  Start(kCreateTrim);
  ClickField(kSecondField);
  EXPECT_EQ(State(), "CuttingVolume");
  EXPECT_EQ(ShownOne(kFirstField), nullptr);
  if (Widget()) {
    EXPECT_TRUE(Asks(kFirstField));
    EXPECT_FALSE(Asks(kSecondField));
  }

  user->Pick("Volume.2");
  EXPECT_EQ(State(), "SupportVolume");
  EXPECT_EQ(ShownOne(kSecondField), volume2);
  EXPECT_EQ(ShownOne(kFirstField), nullptr);
  EXPECT_TRUE(Asks(kFirstField));
  EXPECT_FALSE(Asks(kSecondField));
  EXPECT_TRUE(TrimCalls().empty());

  user->Pick("Volume.2");
  EXPECT_EQ(ShownKeys(), Strings{"PrtBooleanInp9"});
  EXPECT_EQ(State(), "SupportVolume");

  user->Pick("Volume.1");
  ASSERT_EQ(Trims().size(), 1u);
  EXPECT_EQ(TrimCalls(), Strings{"AddNewVolumeTrim"});
  EXPECT_EQ(ArgumentOf("AddNewVolumeTrim", 1), volume1);
  EXPECT_EQ(ArgumentOf("AddNewVolumeTrim", 2), volume2);
  EXPECT_EQ(ShownOne(kFirstField), volume2);
  EXPECT_EQ(ShownOne(kSecondField), volume1);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(TrimModel::TrimObjectOf(Trims().front()), volume1);
  EXPECT_EQ(TrimModel::CuttingVolumeOf(Trims().front()), volume2);
}

// With datum creation on and Yes to the question, the definition runs on the trim the creation
// made and journaled, and the part's management is handed that trim.
TEST_P(TrimFlowsScenarioTest, WithDatumCreationOnTheDefinitionRunsOnTheTrimJournaled) {
  MakeScene(Scene::VolumesInSet);
  QARIMmiPartInfrastructurePreferencesAtt_var preferences = QARUserSelectionFilter();
  ASSERT_TRUE(preferences);
  preferences->SetDatumCreation(1);
  Start(kCreateTrim);
  user->Pick("Volume.1");
  QARScriptedUser::Answer(true);
  user->Pick("Volume.2");
  EXPECT_EQ(ShownKeys(), Strings{"DatumWarning"});
  EXPECT_EQ(State(), "ModifState");
  QARSpecObject* trim = ReturnedBy("AddNewVolumeTrim");
  ASSERT_NE(trim, nullptr);
  EXPECT_TRUE(trim->IsSubTypeOf("Trim"));
  EXPECT_EQ(DefinedTrim(), trim);
  const QARIPrtManagement_var management(part);
  ASSERT_TRUE(management);
  EXPECT_EQ(QARSpecObject::From(management->GetDefinedFeature().get()), trim);
  EXPECT_EQ(TrimModel::TrimObjectOf(trim), volume1);
  EXPECT_EQ(TrimModel::CuttingVolumeOf(trim), volume2);
  EXPECT_EQ(ShownOne(kFirstField), volume2);
  EXPECT_EQ(ShownOne(kSecondField), volume1);
  user->OK();
  EXPECT_FALSE(Running());
}

// Working in the main body: the main body is refused as the body to trim with; Body.2 makes the
// trim in the main body at once, journaled after the in-work object; the definition panel shows
// the body the trim stands in, fixed, and the body trimmed with; faces are listed, one picked
// again leaves its list, one replaced gives way to the next pick, one taken out by its list's
// button goes; OK keeps what is listed.
TEST_P(TrimFlowsScenarioTest, APartTrimIsMadeInTheInWorkBodyAndItsFacesListedReplacedAndWithdrawn) {
  WorkOn(pad1);
  Start(kCreateTrim);
  EXPECT_EQ(State(), "InitialState");
  EXPECT_FALSE(PanelShown());

  user->Pick("PartBody");
  EXPECT_TRUE(Trims().empty());
  EXPECT_EQ(State(), "InitialState");
  EXPECT_NE(WarningPanelText().find(mainBody->GetDisplayName().str()), std::string::npos) << WarningPanelText();
  EXPECT_TRUE(TrimCalls().empty());

  user->Pick("Body.2");
  ASSERT_EQ(Trims().size(), 1u);
  QARSpecObject* trim = Trims().front();
  EXPECT_EQ(State(), "ModifState");
  EXPECT_EQ(InnerState(), "IntermediateState");
  EXPECT_EQ(TrimCalls(), (Strings{"put_InWorkObject", "AddNewTrim"}));
  EXPECT_EQ(ArgumentOf("put_InWorkObject", 1), mainBody);
  EXPECT_EQ(ArgumentOf("AddNewTrim", 1), body2);
  ASSERT_NE(ItemOf("AddNewTrim"), nullptr);
  EXPECT_EQ(ItemOf("AddNewTrim")->GetReturnedPosition(), 2);
  EXPECT_EQ(ReturnedBy("AddNewTrim"), trim);
  EXPECT_EQ(TrimModel::TrimObjectOf(trim), body2);
  if (Widget()) {
    EXPECT_EQ(ShownOne(kFirstField), body2);
    EXPECT_EQ(ShownOne(kSecondField), mainBody);
    EXPECT_FALSE(Enabled(kSecondField));
    EXPECT_TRUE(Enabled(kFirstField));
  } else {
    EXPECT_EQ(ClassicPanelName(), "TrimPanel");
    EXPECT_EQ(ShownOne(kFirstField), mainBody);
    EXPECT_EQ(Sensitivity("LabSelectBody1"), QARDlgDisable);
    EXPECT_EQ(ShownOne(kSecondField), body2);
  }

  int mark = JournalMark();
  ClickField(kRemoveField);
  EXPECT_EQ(InnerState(), "SecondState");
  if (Widget()) {
    EXPECT_TRUE(Asks(kRemoveField));
  }
  PickFace("Pad.1/Top");
  EXPECT_EQ(InnerState(), "IntermediateState");
  if (Widget()) {
    EXPECT_FALSE(Asks(kRemoveField));
  }
  ClickField(kRemoveField);
  PickFace("Pad.1/Front");
  ClickField(kKeepField);
  EXPECT_EQ(InnerState(), "ThirdState");
  PickFace("Pad.2/Lateral");
  EXPECT_EQ(FacesShownIn(kRemoveField), (Strings{"Pad.1/Top", "Pad.1/Front"}));
  EXPECT_EQ(FacesShownIn(kKeepField), Strings{"Pad.2/Lateral"});
  EXPECT_EQ(TrimCalls(mark), (Strings{"AddFaceToRemove", "AddFaceToRemove", "AddFaceToKeep"}));

  // The face listed first, picked again to remove, only leaves its list.
  mark = JournalMark();
  ClickField(kRemoveField);
  PickFace("Pad.1/Top");
  EXPECT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.1/Front"});
  EXPECT_EQ(TrimCalls(mark), Strings{"WithdrawFaceToRemove"});
  EXPECT_EQ(FaceName(ArgumentOf("WithdrawFaceToRemove", 1)), "Pad.1/Top");

  // Front replaced: the next face picked to remove takes its place, the old one withdrawn first.
  mark = JournalMark();
  ClickField(kRemoveField);
  ReplaceListed(kRemoveField, 1);
  EXPECT_EQ(InnerState(), "SecondState");
  PickFace("Pad.1/Back");
  EXPECT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.1/Back"});
  EXPECT_EQ(TrimCalls(mark), (Strings{"WithdrawFaceToRemove", "AddFaceToRemove"}));
  EXPECT_EQ(FaceName(ArgumentOf("WithdrawFaceToRemove", 1, 2)), "Pad.1/Front");
  EXPECT_EQ(FaceName(ArgumentOf("AddFaceToRemove", 1, 3)), "Pad.1/Back");

  // The list's remove button takes Back out.
  mark = JournalMark();
  RemoveListed(kRemoveField, 1);
  EXPECT_TRUE(ShownIn(kRemoveField).empty());
  EXPECT_EQ(TrimCalls(mark), Strings{"WithdrawFaceToRemove"});
  EXPECT_EQ(FaceName(ArgumentOf("WithdrawFaceToRemove", 1, 3)), "Pad.1/Back");

  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(DefinitionDone(trim), 1);
  QARListValQARISpecObject_var removed;
  QARListValQARISpecObject_var kept;
  ASSERT_TRUE(QARITrim_var(trim));
  QARITrim_var(trim)->GetFaces(PrtRemoveFaces, removed);
  QARITrim_var(trim)->GetFaces(PrtKeepFaces, kept);
  EXPECT_EQ(removed.Size(), 0);
  ASSERT_EQ(kept.Size(), 1);
  EXPECT_EQ(FaceName(kept[1].get()), "Pad.2/Lateral");
}

// A remove lump: what is no body is refused silently, the body picked gets the remove lump,
// journaled after the in-work object; the panel shows that body alone and its faces listed; OK
// keeps the face.
TEST_P(TrimFlowsScenarioTest, ARemoveLumpOfTheBodyPickedListsItsFacesAndOKKeepsThem) {
  AddSurfaceSet();
  Start(kCreateRemoveLump);
  user->Pick("Surfaces");
  EXPECT_TRUE(Trims().empty());
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(WarningPanelText(), "");

  user->Pick("Body.2");
  ASSERT_EQ(Trims().size(), 1u);
  QARSpecObject* lump = Trims().front();
  EXPECT_EQ(TrimCalls(), (Strings{"put_InWorkObject", "AddNewTrim"}));
  EXPECT_EQ(ArgumentOf("put_InWorkObject", 1), body2);
  EXPECT_EQ(ArgumentOf("AddNewTrim", 1), body2);
  ASSERT_NE(ItemOf("AddNewTrim"), nullptr);
  EXPECT_EQ(ItemOf("AddNewTrim")->GetReturnedPosition(), 2);
  EXPECT_EQ(TrimModel::TrimObjectOf(lump), nullptr);
  EXPECT_EQ(InnerState(), "IntermediateState");
  if (Widget()) {
    EXPECT_EQ(ShownOne(kFirstField), body2);
    EXPECT_FALSE(Enabled(kFirstField));
  } else {
    EXPECT_EQ(ClassicPanelName(), "TrimPanel");
    EXPECT_EQ(ShownOne(kFirstField), body2);
    EXPECT_FALSE(HasField(kSecondField));
  }
  EXPECT_TRUE(Enabled(kRemoveField));
  EXPECT_TRUE(Enabled(kKeepField));

  const int mark = JournalMark();
  ClickField(kRemoveField);
  EXPECT_EQ(InnerState(), "SecondState");
  PickFace("Pad.2/Top");
  EXPECT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.2/Top"});
  EXPECT_EQ(TrimCalls(mark), Strings{"AddFaceToRemove"});
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(DefinitionDone(lump), 1);
  QARListValQARISpecObject_var removed;
  QARITrim_var(lump)->GetFaces(PrtRemoveFaces, removed);
  ASSERT_EQ(removed.Size(), 1);
  EXPECT_EQ(FaceName(removed[1].get()), "Pad.2/Top");
}

// Working in a body that has no result, among four bodies: the body picked becomes the in-work
// object through the part's management while the location is asked; the location picked makes the
// trim there. Without the management interface the in-work object is left as it was.
TEST_P(TrimFlowsScenarioTest, WhileTheLocationIsAskedTheBodyPickedIsTheInWorkObjectThroughThePartsManagement) {
  for (const bool management : {true, false}) {
    SCOPED_TRACE(management ? "with the part's management" : "without it");
    MakeScene(Scene::Bodies);
    QARSpecObject* empty = AddEmptyBody();
    WorkOn(empty);
    ASSERT_EQ(InWork(), empty);
    if (!management) QARSwitchInterfaceOff(part, "QARIPrtManagement");
    Start(kCreateTrim);
    user->Pick("Body.2");
    EXPECT_EQ(State(), "StateLoc");
    EXPECT_TRUE(Trims().empty());
    EXPECT_EQ(InWork(), management ? body2 : empty);
    EXPECT_TRUE(PanelShown());
    // The panel that asks for the location shows the part's current feature and asks for the
    // other field.
    QARSpecObject* current = QARSpecObject::From(QARIPrtPart_var(part)->GetCurrentFeature().get());
    if (Widget()) {
      EXPECT_EQ(ShownOne(kFirstField), current);
      EXPECT_FALSE(Asks(kFirstField));
      EXPECT_TRUE(Asks(kSecondField));
    } else {
      EXPECT_EQ(ClassicPanelName(), "TrimPanel");
      EXPECT_EQ(ShownOne(kSecondField), current);
      EXPECT_EQ(ShownOne(kFirstField), nullptr);
      EXPECT_TRUE(Asks(kFirstField));
    }
    EXPECT_FALSE(OKEnabled());

    user->Pick("Body.3");
    ASSERT_EQ(Trims().size(), 1u);
    EXPECT_EQ(State(), "ModifState");
    EXPECT_EQ(TrimCalls(), (Strings{"put_InWorkObject", "AddNewTrim"}));
    EXPECT_EQ(ArgumentOf("put_InWorkObject", 1), body3);
    EXPECT_EQ(ArgumentOf("AddNewTrim", 1), body2);
    EXPECT_EQ(Trims().front()->GetFatherObject(), body3);
    user->OK();
    EXPECT_FALSE(Running());
  }
}

// One free body besides the bodies the part's operations insert, and one ordered geometrical set
// under the part: the bodies that set holds decide. With one, the main body is trimmed at once;
// with two, the location is asked; with none, the body picked is refused.
TEST_P(TrimFlowsScenarioTest, WithOneFreeBodyTheBodiesOfTheOrderedSetDecideWhereTheTrimGoes) {
  const struct {
    int bodiesInSet;
    const char* state;
    size_t trims;
  } cases[] = {{1, "ModifState", 1}, {2, "StateLoc", 0}, {0, "InitialState", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.bodiesInSet) + " bodies in the ordered set");
    MakeScene(Scene::TwoBodies);
    AssembleIntoMainBody(body2);
    QARSpecObject* set = QARAddTestFeature(part, "OrderedGeometricalSet", "Set.Ordered");
    for (int i = 1; i <= c.bodiesInSet; ++i) AddAssembledBody(set, ("Body.Set" + std::to_string(i)).c_str());
    QARSceneBuilder::SetUpToDate(part);
    WorkOn(pad2);
    Start(kCreateTrim);
    user->Pick("Body.2");
    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(Trims().size(), c.trims);
    if (c.trims == 1) {
      EXPECT_EQ(Trims().front()->GetFatherObject(), mainBody);
      EXPECT_EQ(TrimCalls(), (Strings{"put_InWorkObject", "AddNewTrim"}));
      EXPECT_EQ(ArgumentOf("put_InWorkObject", 1), mainBody);
      EXPECT_EQ(ArgumentOf("AddNewTrim", 1), body2);
    } else {
      EXPECT_TRUE(TrimCalls().empty());
    }
    EXPECT_EQ(WarningPanelText().empty(), c.bodiesInSet != 0) << WarningPanelText();
    QARCommandSelector::Get().CancelInnermostCommand();
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
  }
}

// Editing a volume trim: the cutting field asks, the volume trimmed is refused there, another
// volume becomes the cutting volume, journaled; the swap item exchanges the volumes; OK keeps them.
TEST_P(TrimFlowsScenarioTest, AnEditedVolumeTrimTakesANewCuttingVolumeAndSwapsItsVolumes) {
  MakeScene(Scene::VolumesInSet);
  QARSpecObject* trim = MakeVolumeTrim();
  ASSERT_NE(trim, nullptr);
  Edit(trim);
  ASSERT_TRUE(Running());
  EXPECT_EQ(InnerState(), "IntermediateState");
  EXPECT_EQ(ShownOne(kFirstField), volume2);
  EXPECT_EQ(ShownOne(kSecondField), volume1);

  ClickField(kFirstField);
  EXPECT_EQ(InnerState(), "CuttingVolume");
  if (Widget()) {
    EXPECT_TRUE(Asks(kFirstField));
  }
  int mark = JournalMark();
  user->Pick("Volume.1");
  EXPECT_EQ(InnerState(), "CuttingVolume");
  EXPECT_TRUE(TrimCalls(mark).empty());
  EXPECT_TRUE(ShownKeys().empty());

  user->Pick("Volume.3");
  EXPECT_EQ(InnerState(), "IntermediateState");
  EXPECT_EQ(TrimCalls(mark), Strings{"SetOperatingVolume"});
  EXPECT_EQ(ArgumentOf("SetOperatingVolume", 1), volume3);
  EXPECT_EQ(ShownOne(kFirstField), volume3);
  EXPECT_EQ(ShownOne(kSecondField), volume1);
  if (Widget()) {
    EXPECT_FALSE(Asks(kFirstField));
  }

  ClickField(kFirstField);
  QARCommand* field = Widget() ? static_cast<QARCommand*>(QARWidgetControl<QARKstVidSelector>(kFirstField.widget))
                               : static_cast<QARCommand*>(QARClassicControl<QARZVNUISelector>(kFirstField.classic));
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(QARChooseMenuItem(field, "QARPrtBoolSwapOperandsCtxMenu"));
  EXPECT_EQ(ShownOne(kFirstField), volume1);
  EXPECT_EQ(ShownOne(kSecondField), volume3);
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_EQ(TrimModel::CuttingVolumeOf(trim), volume1);
  EXPECT_EQ(TrimModel::TrimObjectOf(trim), volume3);
  // The macro of the creation and the edit makes the trim with its volumes as the user left them.
  QARReplayJournalOnAFreshScene(part,
                                [this] {
                                  MakeScene(Scene::VolumesInSet);
                                  return part;
                                },
                                {.fingerprint = QARModelFingerprintOfWhatWasMade});
  ASSERT_NE(LastTrim(), nullptr);
  EXPECT_EQ(TrimModel::CuttingVolumeOf(LastTrim()), volume1);
  EXPECT_EQ(TrimModel::TrimObjectOf(LastTrim()), volume3);
}

// The field of the body trimmed with highlights that body while it asks; a faces field asked next
// takes the highlight away, and so does the face picked there.
TEST_P(TrimFlowsScenarioTest, TheOperandFieldHighlightsItsBodyAndAFacesFieldTakesTheHighlightAway) {
  prt_uniontrim = 0;
  Start(kCreateTrim);
  user->Pick("Body.2");
  ASSERT_EQ(InnerState(), "IntermediateState");
  ClickField(TrimObjectField());
  EXPECT_EQ(InnerState(), "TrimObject");
  EXPECT_EQ(Highlighted(), std::vector<QARSpecObject*>{body2});
  if (Widget()) {
    EXPECT_TRUE(Asks(TrimObjectField()));
  }
  ClickField(kRemoveField);
  EXPECT_EQ(InnerState(), "SecondState");
  EXPECT_TRUE(Highlighted().empty());
  if (Widget()) {
    EXPECT_FALSE(Asks(TrimObjectField()));
    EXPECT_TRUE(Asks(kRemoveField));
  }
  ClickField(TrimObjectField());
  EXPECT_EQ(InnerState(), "TrimObject");
  EXPECT_EQ(Highlighted(), std::vector<QARSpecObject*>{body2});
  ClickField(kKeepField);
  EXPECT_EQ(InnerState(), "ThirdState");
  EXPECT_TRUE(Highlighted().empty());
  PickFace("Pad.2/Lateral");
  EXPECT_EQ(InnerState(), "IntermediateState");
  EXPECT_TRUE(Highlighted().empty());
  EXPECT_EQ(FacesShownIn(kKeepField), Strings{"Pad.2/Lateral"});
  user->OK();
  EXPECT_FALSE(Running());
}

// Ordering services a test installs: their answer on the order of the highest tool that holds the
// new trim, and the element they were asked about.
class LinearityAnswer : public QARIMmiOrderingServices {
 public:
  static inline int answer = 0;
  static inline QARBaseUnknown* element = nullptr;
  // A host whose check of the order puts this body last among the children of `into`, or of its
  // father when `into` is null.
  static inline QARSpecObject* putsLast = nullptr;
  static inline QARSpecObject* into = nullptr;
  int CheckLinearity(QARBaseUnknown* about, int mode, int option) override {
    element = mode == 1 && option == 0 ? about : nullptr;
    if (QARSpecObject* holder = putsLast ? (into ? into : putsLast->GetFatherObject()) : nullptr)
      holder->InsertChild(putsLast);
    return answer;
  }
  int Compare(QARBaseUnknown*, QARBaseUnknown*, int, bool, QARBaseUnknown*) override { return 0; }
  int Compare(QARBaseUnknown*, QARBaseUnknown*, int, QARBaseUnknown*) override { return 0; }
};

// Working in a shape-design body: the mixed pair is asked first; once made, the trim in that body
// asks whether to go on when the ordering services say the body does not keep its linear order.
// No ends the command with the part and its journal as they were; Yes keeps the trim.
TEST_P(TrimFlowsScenarioTest, ATrimInAShapeDesignBodyAsksForItsOrderAndNoUndoesIt) {
  for (const int order : {0, 1}) {
    for (const bool yes : {true, false}) {
      if (order == 0 && !yes) continue;
      SCOPED_TRACE("ordering answers " + std::to_string(order) + (yes ? ", Yes" : ", No"));
      MakeScene(Scene::Bodies);
      QARSpecObject* hybrid = AddHybridBody();
      ASSERT_NE(hybrid, nullptr);
      WorkOn(&user->Feature("Solid.4"));
      QARInstallService("QARIMmiOrderingServices", []() -> QARBaseUnknown* { return new LinearityAnswer; });
      LinearityAnswer::answer = order;
      LinearityAnswer::element = nullptr;
      LinearityAnswer::putsLast = nullptr;
      const std::string before = Fingerprint();
      const Strings journal = Journal();
      Start(kCreateTrim);
      QARScriptedUser::Answer(true);
      if (order) QARScriptedUser::Answer(yes);
      user->Pick("Body.2");
      EXPECT_EQ(QARSpecObject::From(LinearityAnswer::element), hybrid);
      EXPECT_EQ(ShownKeys(),
                order ? (Strings{"WarningMixedSelection", "LinearityWarning"}) : Strings{"WarningMixedSelection"});
      if (yes) {
        ASSERT_EQ(Trims().size(), 1u);
        EXPECT_EQ(Trims().front()->GetFatherObject(), hybrid);
        EXPECT_EQ(State(), "ModifState");
        EXPECT_EQ(TrimCalls(), (Strings{"put_InWorkObject", "AddNewTrim"}));
        user->OK();
        EXPECT_EQ(Trims().size(), 1u);
      } else {
        EXPECT_TRUE(Trims().empty());
        EXPECT_EQ(Fingerprint(), before);
        EXPECT_EQ(Journal(), journal);
      }
      EXPECT_FALSE(Running());
    }
  }
}

// Editing a part trim: the trim's two bodies are highlighted and no field asks for a pick until
// the user clicks one; the field of the body the trim stands in takes no pick; OK leaves nothing
// highlighted.
TEST_P(TrimFlowsScenarioTest, AnEditedPartTrimHighlightsItsBodiesAndAsksForNothingUntilAFieldIsClicked) {
  prt_uniontrim = 0;
  QARSpecObject* trim = MakePartTrim(body2, {"Pad.1/Top"});
  ASSERT_NE(trim, nullptr);
  Edit(trim);
  ASSERT_TRUE(Running());
  EXPECT_EQ(InnerState(), "IntermediateState");
  // The widget's face fields highlight what they list as well: the bodies come first.
  const std::vector<QARSpecObject*> highlighted = Highlighted();
  ASSERT_GE(highlighted.size(), 2u);
  EXPECT_EQ(std::vector<QARSpecObject*>(highlighted.begin(), highlighted.begin() + 2),
            (std::vector<QARSpecObject*>{mainBody, body2}));
  if (!Widget()) {
    EXPECT_EQ(highlighted.size(), 2u);
  }
  for (const TrimField* field : {&kFirstField, &kSecondField, &kRemoveField, &kKeepField})
    EXPECT_FALSE(Asks(*field)) << FieldName(*field);
  EXPECT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.1/Top"});
  if (!Widget()) {
    EXPECT_EQ(Sensitivity("SelectBody1"), QARDlgDisable);
    EXPECT_EQ(Sensitivity("LabSelectBody1"), QARDlgDisable);
  } else {
    EXPECT_FALSE(Enabled(kSecondField));
  }
  ClickField(kKeepField);
  EXPECT_EQ(InnerState(), "ThirdState");
  if (Widget()) {
    EXPECT_TRUE(Asks(kKeepField));
  }
  user->OK();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Highlighted().empty());
}

// Both panels offer Preview, which updates the trim without validating its definition: the
// command goes on, and Cancel then takes the new trim and its journal away.
TEST_P(TrimFlowsScenarioTest, PreviewKeepsTheCreationGoingAndCancelThenUndoesIt) {
  prt_uniontrim = 0;
  const std::string before = Fingerprint();
  const Strings journal = Journal();
  Start(kCreateTrim);
  user->Pick("Body.2");
  ASSERT_EQ(Trims().size(), 1u);
  QARSpecObject* trim = Trims().front();
  ClickField(kRemoveField);
  PickFace("Pad.1/Top");
  user->Apply();
  EXPECT_TRUE(Running());
  EXPECT_EQ(InnerState(), "IntermediateState");
  EXPECT_EQ(DefinitionDone(trim), 0);
  EXPECT_EQ(trim->IsUpToDate(), 1);
  EXPECT_TRUE(ShownKeys().empty());
  EXPECT_EQ(FacesShownIn(kRemoveField), Strings{"Pad.1/Top"});
  user->Cancel();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Trims().empty());
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(Journal(), journal);
  EXPECT_FALSE(PanelShown());
}

// What a body puts in view: its result, or the body itself without one.
QARSpecObject* InViewFor(QARSpecObject* body) {
  const QARIMechanicalTool_var tool(body);
  const QARISpecObject_var result = tool ? tool->GetResultFeature() : QARISpecObject_var();
  return result ? QARSpecObject::From(result.get()) : body;
}

void TakeOutOfView(QARSpecObject* object) {
  QARIGraphicProperties_var properties(object);
  ASSERT_TRUE(properties);
  properties->SetShowAttr(QARNoShow);
}

// OK of a part trim whose trim object is in view: what the object puts in view stays there while
// the object stands in its own place, and goes out of view when the trim holds the object.
TEST_P(TrimFlowsScenarioTest, OKKeepsTheTrimObjectInViewUnlessTheTrimHoldsIt) {
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "the trim holds its trim object" : "the trim object stays in its own place");
    MakeScene(Scene::Bodies);
    prt_uniontrim = 0;
    WorkOn(pad1);
    Start(kCreateTrim);
    user->Pick("Body.2");
    ASSERT_EQ(Trims().size(), 1u);
    QARSpecObject* trim = Trims().front();
    ASSERT_EQ(TrimModel::TrimObjectOf(trim), body2);
    if (held) {
      ASSERT_EQ(trim->InsertChild(body2), S_OK);
    }
    ASSERT_EQ(IsAggregatedBy(QARISpecObject_var(body2), QARISpecObject_var(trim)), held);
    QARSpecObject* inView = InViewFor(body2);
    ASSERT_TRUE(Shown(body2));
    ASSERT_TRUE(Shown(inView));
    user->OK();
    EXPECT_FALSE(Running());
    EXPECT_EQ(Shown(inView), !held);
  }
}

// The representation an object shows now, and whether it lies in the bag of its father's.
QARRep* RepOf(QARSpecObject* object) { return QARI3DGeoVisu_var(object)->GetRep(); }
bool LiesInItsFathersBag(QARSpecObject* object) {
  const std::vector<QARRep*>& bags = RepOf(object)->GetRepParents();
  return std::find(bags.begin(), bags.end(), RepOf(object->GetFatherObject())) != bags.end();
}
int PositionOf(QARSpecObject* object) { return object->GetFatherObject()->GetChildPosition(object); }

// Whether object is held by holder, as its mechanical-feature interface tells.
bool HeldBy(QARSpecObject* object, QARSpecObject* holder) {
  const QARIMechanicalFeature_var mechanical(object);
  return mechanical && mechanical->GetOwningTool().get() == QARISpecObject_var(holder).get();
}

// Working in a shape-design body, with a host whose check of the order puts the body the trim is
// made with last among its father's children, or last in the shape-design body: the order accepted
// with Yes gives that body back to its father, puts it where it stood, with its representation
// built again there (its features' too at the creation), and brings it back into view; at the
// creation and when an edit takes another trim object.
TEST_P(TrimFlowsScenarioTest, YesToTheOrderPutsTheBodyTheTrimIsMadeWithBackWhereItStoodAndIntoView) {
  for (const bool intoTheShapeDesignBody : {false, true}) {
    SCOPED_TRACE(intoTheShapeDesignBody ? "the host takes the body into the shape-design body"
                                        : "the host puts the body last in its father");
    MakeScene(Scene::Bodies);
    QARSpecObject* hybrid = AddHybridBody();
    ASSERT_NE(hybrid, nullptr);
    WorkOn(&user->Feature("Solid.4"));
    QARInstallService("QARIMmiOrderingServices", []() -> QARBaseUnknown* { return new LinearityAnswer; });
    LinearityAnswer::answer = 1;
    LinearityAnswer::putsLast = body2;
    LinearityAnswer::into = intoTheShapeDesignBody ? hybrid : nullptr;
    const int position = PositionOf(body2);
    ASSERT_LT(position, static_cast<int>(part->GetChildren().size()));
    QARRep* bodyShown = RepOf(body2);
    QARRep* padShown = RepOf(pad2);
    TakeOutOfView(InViewFor(body2));
    Start(kCreateTrim);
    QARScriptedUser::Answer(true);
    QARScriptedUser::Answer(true);
    user->Pick("Body.2");
    EXPECT_EQ(ShownKeys(), (Strings{"WarningMixedSelection", "LinearityWarning"}));
    ASSERT_EQ(Trims().size(), 1u);
    QARSpecObject* trim = Trims().front();
    EXPECT_EQ(body2->GetFatherObject(), part);
    EXPECT_TRUE(HeldBy(body2, part));
    EXPECT_EQ(PositionOf(body2), position);
    EXPECT_NE(RepOf(body2), bodyShown);
    EXPECT_TRUE(LiesInItsFathersBag(body2));
    EXPECT_NE(RepOf(pad2), padShown);
    EXPECT_TRUE(LiesInItsFathersBag(pad2));
    EXPECT_TRUE(Shown(InViewFor(body2)));
    user->OK();
    ASSERT_FALSE(Running());
    EXPECT_EQ(PositionOf(body2), position);

    LinearityAnswer::putsLast = body3;
    const int editedPosition = PositionOf(body3);
    ASSERT_LT(editedPosition, static_cast<int>(part->GetChildren().size()));
    bodyShown = RepOf(body3);
    Edit(trim);
    ASSERT_TRUE(Running());
    TakeOutOfView(InViewFor(body3));
    const size_t asked = ShownKeys().size();
    ClickField(TrimObjectField());
    QARScriptedUser::Answer(true);
    QARScriptedUser::Answer(true);
    user->Pick("Body.3");
    const Strings keys = ShownKeys();
    ASSERT_GT(keys.size(), asked);
    EXPECT_EQ(keys.back(), "LinearityWarning");
    EXPECT_EQ(TrimModel::TrimObjectOf(trim), body3);
    EXPECT_EQ(body3->GetFatherObject(), part);
    EXPECT_TRUE(HeldBy(body3, part));
    EXPECT_EQ(PositionOf(body3), editedPosition);
    EXPECT_NE(RepOf(body3), bodyShown);
    EXPECT_TRUE(LiesInItsFathersBag(body3));
    EXPECT_TRUE(LiesInItsFathersBag(pad3));
    EXPECT_TRUE(Shown(InViewFor(body3)));
    user->OK();
    EXPECT_FALSE(Running());
    EXPECT_EQ(PositionOf(body3), editedPosition);
    LinearityAnswer::putsLast = nullptr;
    LinearityAnswer::into = nullptr;
  }
}

// An edit that another command interrupts once a new trim object is taken keeps the trim as the
// pick left it, the faces that lie on no operand now withdrawn: the journal of the creation and the
// edit, replayed, makes the part the interruption left, with or without the union trim's preview.
TEST_P(TrimFlowsScenarioTest, AnEditInterruptedAfterANewTrimObjectReplaysToThePartItLeft) {
  // The bodies, and a body holding a box, which the edit takes in place of the cylinder of Body.3.
  const auto scene = [this](int unionTrim) {
    MakeScene(Scene::Bodies);
    prt_uniontrim = unionTrim;
    QARSceneBuilder::AddBox("Box.5", QARAddTestFeature(part, "Body", "Body.5"), 5, 5, 5);
    QARSceneBuilder::SetUpToDate(part);
    WorkOn(pad1);
  };
  for (const int unionTrim : {0, 1}) {
    SCOPED_TRACE(unionTrim ? "union trim" : "no union trim");
    scene(unionTrim);
    QARSpecObject* trim = MakePartTrim(body3, {"Pad.3/Top"});
    ASSERT_NE(trim, nullptr);
    Edit(trim);
    ASSERT_TRUE(Running());
    ClickField(TrimObjectField());
    const int mark = JournalMark();
    user->Pick("Body.5");
    EXPECT_EQ(TrimCalls(mark), (Strings{"SetOperatedObject", "WithdrawFaceToRemove"}));
    ClickField(kKeepField);
    ASSERT_TRUE(QARCommandSelector::Get().StartCommand("QARPrtCreateScalingCom"));
    EXPECT_FALSE(Running()) << "the other command ends the edit";
    while (!QARCommandSelector::Get().GetRunningCommands().empty()) QARCommandSelector::Get().CancelInnermostCommand();
    QARProcessDelayedDestructions();
    EXPECT_EQ(Name(TrimModel::TrimObjectOf(trim)), "Body.5");
    QARReplayJournalOnAFreshScene(part,
                                  [&] {
                                    scene(unionTrim);
                                    return part;
                                  },
                                  {.fingerprint = QARModelFingerprintOfWhatWasMade});
  }
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, TrimFlowsScenarioTest,
                         testing::Values(Generation::Classic, Generation::Widget), GenerationName);

}  // namespace
