// The draft widget panel as its definition command drives it: a command that sets the context,
// gives the dialog its draft, shows it and listens to the widget's events. The type buttons and
// their icons by context, the option combos, the element fields' menus by state, their focus, the
// events the user's clicks raise, the angle editor and the "More" preference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draft/vid/QARPrtDraftPanelVid.h"
#include "draft/vid/QARPrtDraftPanelVidWidget.h"
#include "framework/vid/QARPrtVidEventSubscription.h"
#include "qar/features/draft.h"
#include "qar/features/draftfillet.h"
#include "qar/features/prism.h"
#include "qar/guimenus.h"
#include "qar/preferences.h"
#include "qar/vidstyles.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestCaseName.h"
#include "testkit/QARTestParts.h"

namespace {

using Strings = std::vector<std::string>;
using Widget = QARPrtDraftPanelVidWidget;

// One list shared by every test in the process. The command appends to it and SetUp empties it, so
// an expectation on it covers the events raised since then, in the order they came.
Strings& Seen() {
  static Strings seen;
  return seen;
}

// Stands in for the definition command but only notes each event's name. It never answers by
// calling the widget, so whatever a test sees change in the widget was done by the widget or by
// the test itself.
class ListeningCommand : public QARCommand {
 public:
  ListeningCommand() : QARCommand(nullptr, "ListeningCommand") {}
  void OnEvent(QARBaseUnknown*, QARSYPEventArgs* args) { Seen().push_back(args->GetEventName()); }
};

// Keeps the order of the menu, which lets the tests compare its front, its back or its first
// entries.
Strings Items(const QARGuiContextualMenuData& menu) {
  Strings items;
  for (const auto& entry : menu.GetEntries()) items.push_back(entry.item);
  return items;
}

// The items go into a local first because both iterators must come from the same vector; Items
// returns a new one at each call.
bool Offers(const QARGuiContextualMenuData& menu, const char* item) {
  const Strings items = Items(menu);
  return std::find(items.begin(), items.end(), item) != items.end();
}

Strings Lines(const QARVidCtlBaseCombo* combo) {
  Strings lines;
  for (int i = 0; i < combo->GetLineCount(); ++i) lines.push_back(combo->GetLineText(i).str());
  return lines;
}

// SetUp stops short of opening the dialog. Each test calls Start itself, after it has stored the
// preferences or the session style that must be in place when the widget is built.
class DraftWidgetPanelTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    Seen().clear();
    box_ = QARBuildBoxPart();
    draft_ = QARIPrtFactory_var(box_.part)->CreateDraft();
    command_ = new ListeningCommand();
  }
  // The dialog goes before the command it was given, and the draft handle is dropped before the
  // session that holds its part is torn down. The dialog is tested for null because a test can end
  // before it calls Start.
  void TearDown() override {
    if (dialog_) dialog_->Release();
    command_->Release();
    draft_ = nullptr;
    QARSessionTest::TearDown();
  }
  // Plays the command's opening sequence: context, father command and draft are set before the
  // dialog is initialized, then it is shown. Call it once per test, since TearDown releases only
  // the last dialog. The result is null when the applicative widget is of another class, which is
  // why the tests wrap the call in ASSERT_TRUE.
  Widget* Start(int context = 0) {
    dialog_ = new QARPrtDraftPanelVid(command_);
    dialog_->SetContextType(context);
    dialog_->SetFatherCommand(command_);
    dialog_->SetFeature(draft_);
    dialog_->InitializeWithOkCancelPreview();
    dialog_->SetVisibleFlag(1);
    widget_ = dynamic_cast<Widget*>(dialog_->GetApplicativeWidget());
    // Subscribing comes last, so nothing raised while the panel is built or shown reaches Seen().
    // Only the events listed here are recorded: a test that expects another one must first add it
    // to this list.
    if (widget_)
      for (QARSYPEvent* event :
           {Widget::QARPrtDraftSimpleCheckClick(), Widget::QARPrtDraftVariableCheckClick(),
            Widget::QARPrtDraftReflectCheckClick(), Widget::QARPrtDraftPartingOptionComboSelected(),
            Widget::QARPrtDraftFaceToDraftFieldEditorClick(), Widget::QARPrtDraftNeutralFieldEditorClick(),
            Widget::QARPrtDraftPullDirFieldEditorClick(), Widget::QARPrtDraftPartingFieldEditorClick(),
            Widget::QARPrtDraftLimitingFieldEditorClick(), Widget::QARPrtDraftPointsFieldEditorClick(),
            Widget::QARPrtDraftRemoveElementLimitingField(), Widget::QARPrtDraftReplaceElementNeutralField(),
            Widget::QARPrtReversePullDirClick()})
        QARPrtVidEventSubscription::Subscribe(widget_, event, command_, &ListeningCommand::OnEvent);
    return widget_;
  }
  // Finds a child by its name in the style. A child of another class gives null, so tests assert
  // the pointer before using it, and Start must have succeeded because widget_ is dereferenced
  // unchecked.
  template <class Control>
  Control* Child(const char* name) const {
    return dynamic_cast<Control*>(widget_->RetrieveSypNamedObject(name));
  }
  QARISpecObject_var Element(QARSpecObject* object) const { return QARISpecObject_var(object); }
  // Keeps the order of the arguments, so the first object is element 1 of the list. List({}) gives
  // the empty list used to clear a field.
  QARListValQARISpecObject_var List(std::initializer_list<QARSpecObject*> objects) const {
    QARListValQARISpecObject_var list;
    for (QARSpecObject* object : objects) list.Append(Element(object));
    return list;
  }
  static QARSysPreferenceRepository* Preferences(const char* repository) {
    return QARSysPreferenceRepository::GetPreferenceRepository(repository);
  }

  QARTestBoxPart box_{};
  QARISpecObject_var draft_;
  ListeningCommand* command_ = nullptr;
  // Holds the reference obtained from new in Start; TearDown gives it back.
  QARPrtDraftPanelVid* dialog_ = nullptr;
  // Borrowed from the dialog and never released here, so it must not be used once the dialog is
  // gone.
  Widget* widget_ = nullptr;
};

struct IconCase {
  int context;
  const char* simple;
  const char* variable;
  const char* reflect;
};

class DraftWidgetIconTest : public DraftWidgetPanelTest, public testing::WithParamInterface<IconCase> {};

TEST_P(DraftWidgetIconTest, TheTypeButtonsShowTheIconsOfTheContext) {
  const IconCase& c = GetParam();
  ASSERT_TRUE(Start(c.context));
  // Called directly, so the expectations do not depend on whether opening the panel has already
  // set the icons.
  widget_->UpdateDraftTypeBtnIcon(c.context);
  EXPECT_EQ(Child<QARVidCtlButton>("SimpleDraft")->GetIcon().str(), c.simple);
  EXPECT_EQ(Child<QARVidCtlButton>("VariableDraft")->GetIcon().str(), c.variable);
  EXPECT_EQ(Child<QARVidCtlButton>("ReflectDraft")->GetIcon().str(), c.reflect);
}

// Contexts 0 and 1 share the plain icons, 4 has the volume ones and 5 the functional names. The
// context number alone names a case, so a second row for the same context would need a longer
// name.
INSTANTIATE_TEST_SUITE_P(Contexts, DraftWidgetIconTest,
                         testing::Values(IconCase{0, "I_Draft", "I_DraftVariable", "I_DraftReflectLine"},
                                         IconCase{1, "I_Draft", "I_DraftVariable", "I_DraftReflectLine"},
                                         IconCase{4, "I_DraftVolume", "I_DraftVariableVolume",
                                                  "I_DraftReflectLineVolume"},
                                         IconCase{5, "I_FuncDraft", "I_FuncDraftVariable", "I_FuncDraftReflectLine"}),
                         [](const testing::TestParamInfo<IconCase>& info) {
                           return QARTestCaseName({"Context", std::to_string(info.param.context)});
                         });

TEST_F(DraftWidgetPanelTest, TheTypeButtonOfTheDraftIsCheckedAndABothSidesDraftChecksNone) {
  ASSERT_TRUE(Start());
  const char* const names[] = {"SimpleDraft", "VariableDraft", "ReflectDraft"};
  // Neither type has a button of its own, so all three must stay unchecked. The type is streamed
  // into the failure message because the loop runs the same expectation for both.
  for (int type : {0, 4}) {
    widget_->ManageDraftTypeBtn(type);
    for (const char* name : names) EXPECT_NE(Child<QARVidCtlButton>(name)->GetCheckState(), QARVidChecked) << type;
  }
  // Type 2 belongs to the variable button, and the simple one must not be checked along with it.
  widget_->ManageDraftTypeBtn(2);
  EXPECT_EQ(Child<QARVidCtlButton>("VariableDraft")->GetCheckState(), QARVidChecked);
  EXPECT_NE(Child<QARVidCtlButton>("SimpleDraft")->GetCheckState(), QARVidChecked);

  // The user's clicks only raise the events: the command decides.
  Child<QARVidCtlButton>("ReflectDraft")->PerformClick();
  Child<QARVidCtlButton>("SimpleDraft")->PerformClick();
  // The whole list is compared, so this also shows that the ManageDraftTypeBtn calls above raised
  // no click event: only the two PerformClick calls did, in their order.
  EXPECT_EQ(Seen(), (Strings{"QARPrtDraftReflectCheckClick", "QARPrtDraftSimpleCheckClick"}));
}

TEST_F(DraftWidgetPanelTest, TheOptionCombosAreRefilledByModeWithoutKeepingTheOldEntries) {
  ASSERT_TRUE(Start());
  auto* parting = Child<QARVidCtlBaseCombo>("ComboPartingOption");
  auto* form = Child<QARVidCtlBaseCombo>("ComboDraftForm");
  auto* material = Child<QARVidCtlBaseCombo>("ComboAddRemoveOption");
  ASSERT_TRUE(parting && form && material);
  EXPECT_EQ(Lines(parting).size(), 0u) << "only the command fills the parting options";
  EXPECT_EQ(Lines(form), (Strings{"Cone", "Square"}));
  EXPECT_EQ(Lines(material), (Strings{"Neutral", "Add material", "Remove material"}));

  struct Case {
    int mode;
    Strings parting;
  };
  // Mode 0 comes twice on purpose. The second pass finds three lines already there and must still
  // end with three, not six; modes 1 and 2 then shorten the list to two lines and one.
  for (const Case& c : {Case{0, {"Parting element", "Parting = Neutral", "Draft both sides"}},
                        Case{0, {"Parting element", "Parting = Neutral", "Draft both sides"}},
                        Case{1, {"Parting element", "Parting = Neutral"}}, Case{2, {"Parting element"}}}) {
    widget_->UpdatePartingCombo(c.mode);
    EXPECT_EQ(Lines(parting), c.parting) << c.mode;
  }
  widget_->UpdateDraftFormCombo(0);
  EXPECT_EQ(Lines(form), (Strings{"Cone"}));
  // Going back to mode 1 after mode 0 shows that "Square" is restored and that "Cone" is not
  // doubled.
  widget_->UpdateDraftFormCombo(1);
  EXPECT_EQ(Lines(form), (Strings{"Cone", "Square"}));

  widget_->SetAddRemoveOption(2);
  EXPECT_EQ(widget_->GetAddRemoveOption(), 2);
  // The loop ended in mode 2, which leaves a single line. Mode 0 brings back three, so that index
  // 2, "Draft both sides", exists to be selected.
  widget_->UpdatePartingCombo(0);
  parting->SelectLine(2);
  EXPECT_EQ(widget_->GetPartingOption(), 2);
  // A single event is expected although the combos were refilled several times and an option was
  // set: filling by program stays silent, and only the selected line is reported.
  EXPECT_EQ(Seen(), (Strings{"QARPrtDraftPartingOptionComboSelected"}));
}

TEST_F(DraftWidgetPanelTest, TheFieldsOfferTheMenuOfTheirState) {
  ASSERT_TRUE(Start());
  auto* limiting = Child<QARKstVidMultiSelector>("LimitingSelector");
  auto* pullDir = Child<QARKstVidSelector>("PullDirSelector");
  auto* parting = Child<QARKstVidSelector>("PartingSelector");
  auto* faces = Child<QARKstVidMultiSelector>("FaceToDraftSelectorSyp");
  auto* neutral = Child<QARKstVidMultiSelector>("NeutralSelector");
  ASSERT_TRUE(limiting && pullDir && parting && faces && neutral);

  // The limiting field: its creation menu, with one element the view group and both removals.
  EXPECT_EQ(Items(limiting->GetContextualMenu()).front(), "QARZVNPlaneMenu");
  widget_->SetLimiting(List({box_.sketch}));
  const Strings filled = Items(limiting->GetContextualMenu());
  // Only the first seven entries are fixed here; what follows them in the menu is left open. The
  // list must hold at least seven for this range to be valid.
  EXPECT_EQ(
      Strings(filled.begin(), filled.begin() + 7),
      (Strings{"QARZVNCenterGraphMenu", "QARZVNReframeOnHSOMenu", "QARZVNSwapHideShowMenu", "QARZVNOpenPropertyMenu",
               "QARZVNOtherSelectionsMenu", "QARZVNRemoveUnusedCtxFeatsMenu", "QARZVNRemoveMenu"}));
  // Taking out the only element must bring the field back to its empty state, in its list and in
  // its menu alike.
  widget_->RemoveLimitingElement(Element(box_.sketch));
  EXPECT_EQ(limiting->GetObjectList().Size(), 0);
  EXPECT_FALSE(Offers(limiting->GetContextualMenu(), "QARZVNCenterGraphMenu"));

  // The pulling direction: its text when empty, the default entry but no removal when filled.
  widget_->SetPullDir(QARISpecObject_var());
  EXPECT_EQ(pullDir->GetText().str(), "Pulling direction:");
  EXPECT_EQ(pullDir->GetSelectorTextOpacity(), 255);
  EXPECT_FALSE(Offers(pullDir->GetContextualMenu(), "QARZVNCenterGraphMenu"));
  widget_->SetPullDir(Element(box_.pad));
  EXPECT_EQ(pullDir->GetFeatureInSelector(), box_.pad);
  EXPECT_TRUE(Offers(pullDir->GetContextualMenu(), "QARPrtDraftDefaultPullDirCtxMenu"));
  EXPECT_FALSE(Offers(pullDir->GetContextualMenu(), "QARZVNRemoveMenu"));

  // The parting field's creation menu ends with the plane browser, which the neutral's lacks.
  widget_->SetParting(QARISpecObject_var());
  EXPECT_EQ(parting->GetFeatureInSelector(), nullptr);
  EXPECT_EQ(Items(parting->GetContextualMenu()).back(), "QARZVNRefPlaneBrowserMenu");
  widget_->SetNeutral(List({}));
  EXPECT_FALSE(Offers(neutral->GetContextualMenu(), "QARZVNRefPlaneBrowserMenu"));

  // An empty list of faces empties the field and keeps the menu it had.
  widget_->SetFacesToDraft(List({box_.pad}));
  // Taken while the field holds the pad, then compared once it is empty. The limiting field above
  // behaves differently: its view entries leave with its last element.
  const Strings facesMenu = Items(faces->GetContextualMenu());
  widget_->SetFacesToDraft(List({}));
  EXPECT_EQ(faces->GetObjectList().Size(), 0);
  EXPECT_EQ(Items(faces->GetContextualMenu()), facesMenu);
}

// A limiting element added to the field comes after those shown, which stay.
TEST_F(DraftWidgetPanelTest, AddingALimitingElementKeepsThoseAlreadyShown) {
  ASSERT_TRUE(Start());
  auto* limiting = Child<QARKstVidMultiSelector>("LimitingSelector");
  widget_->AddLimiting(Element(box_.sketch));
  widget_->AddLimiting(Element(box_.pad));
  ASSERT_EQ(limiting->GetObjectList().Size(), 2);
  // These lists count from 1, so the sketch, added first, is element 1 and the pad is element 2.
  EXPECT_EQ(limiting->GetObjectList()[1].get(), box_.sketch);
  // The replacement takes the position of the element it replaces: the body is now element 1,
  // where the sketch was, and the pad stays second.
  widget_->ReplaceLimitingBy(Element(box_.sketch), Element(box_.body));
  EXPECT_EQ(limiting->GetObjectList()[1].get(), box_.body);
  // Leaves the pad alone in the field. The menu must remain that of a filled field until the last
  // element goes.
  widget_->RemoveLimitingElement(Element(box_.body));
  ASSERT_EQ(limiting->GetObjectList().Size(), 1);
  EXPECT_TRUE(Offers(limiting->GetContextualMenu(), "QARZVNRemoveMenu")) << "one element is left";
}

TEST_F(DraftWidgetPanelTest, AFieldTakingTheFocusClosesTheListsThatWouldHideIt) {
  ASSERT_TRUE(Start());
  auto* faces = Child<QARKstVidMultiSelector>("FaceToDraftSelectorSyp");
  auto* neutral = Child<QARKstVidMultiSelector>("NeutralSelector");
  auto* limiting = Child<QARKstVidMultiSelector>("LimitingSelector");
  auto* pullDir = Child<QARKstVidSelector>("PullDirSelector");
  EXPECT_EQ(faces->GetHasFocus(), 1) << "the faces field alone starts with the focus";
  EXPECT_EQ(neutral->GetHasFocus(), 0);

  // The list is opened by hand so that the next calls can show which fields close it: number 3,
  // the pulling direction, leaves it open, while number 2, the neutral field, closes it.
  limiting->SetPopUpListVisibility(1);
  widget_->ManageFieldFocus(3, 1);
  EXPECT_EQ(pullDir->GetHasFocus(), 1);
  EXPECT_EQ(faces->GetHasFocus(), 0);
  EXPECT_EQ(limiting->GetPopUpListVisibility(), 1) << "the pulling direction closes no list";

  // No field answers to 7, so the focus must stay where it was rather than be lost.
  widget_->ManageFieldFocus(7, 1);
  EXPECT_EQ(pullDir->GetHasFocus(), 1);

  widget_->ManageFieldFocus(2, 1);
  EXPECT_EQ(neutral->GetHasFocus(), 1);
  EXPECT_EQ(pullDir->GetHasFocus(), 0);
  EXPECT_EQ(limiting->GetPopUpListVisibility(), 0);
}

TEST_F(DraftWidgetPanelTest, TheUsersClicksOnTheFieldsRaiseTheirEventsAndNameTheElement) {
  ASSERT_TRUE(Start());
  auto* limiting = Child<QARKstVidMultiSelector>("LimitingSelector");
  auto* neutral = Child<QARKstVidMultiSelector>("NeutralSelector");
  Child<QARKstVidMultiSelector>("FaceToDraftSelectorSyp")->ClickEditor();
  // Opening the list of a multiple selector counts as a click on its field: the neutral event is
  // expected here just as for the fields whose editor is clicked.
  neutral->OpenList();
  Child<QARKstVidSelector>("PullDirSelector")->ClickEditor();
  Child<QARKstVidSelector>("PartingSelector")->ClickEditor();
  limiting->ClickEditor();
  Child<QARKstVidMultiSelector>("PointsSelectorSyp")->ClickEditor();
  EXPECT_EQ(Seen(), (Strings{"QARPrtDraftFaceToDraftFieldEditorClick", "QARPrtDraftNeutralFieldEditorClick",
                             "QARPrtDraftPullDirFieldEditorClick", "QARPrtDraftPartingFieldEditorClick",
                             "QARPrtDraftLimitingFieldEditorClick", "QARPrtDraftPointsFieldEditorClick"}));

  // Forgets the six field clicks, so that the next expectation covers the two buttons only, and
  // also shows that SetLimiting and SetNeutral raise nothing.
  Seen().clear();
  widget_->SetLimiting(List({box_.sketch, box_.pad}));
  widget_->SetNeutral(List({box_.pad}));
  // Positions count from 1: of the sketch and the pad shown in the limiting field, 2 designates
  // the pad.
  QARRawCollint second;
  second.Append(2);
  EXPECT_TRUE(limiting->ClickRemoveButton(second));
  EXPECT_TRUE(neutral->ClickReplaceButton(1));
  EXPECT_EQ(Seen(), (Strings{"QARPrtDraftRemoveElementLimitingField", "QARPrtDraftReplaceElementNeutralField"}));
  QARISpecObject_var removed, replaced;
  // The recorded events give only a name, so the command asks the widget afterwards which element
  // was meant. The removal was at row 2 of the limiting list and the replacement at row 1 of the
  // neutral list; both are the pad.
  widget_->GetRemovalFaceFromLimitingList(removed);
  widget_->GetReplaceFaceFromNeutralList(replaced);
  EXPECT_EQ(removed.get(), box_.pad);
  EXPECT_EQ(replaced.get(), box_.pad);
}

// The command binds the angle of the current variable point, for instance.
TEST_F(DraftWidgetPanelTest, TheAngleIsReadFromTheParameterTheCommandBinds) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(widget_->GetAngleValue(), 0.0) << "nothing bound yet: no value, no failure";
  QARIQvoParm_var angle = QARIPrtDraft_var(draft_)->AddVariablePoint(Element(box_.sketch), 7.0);
  ASSERT_TRUE(angle);
  widget_->ReplaceDraftAngle(angle);
  // Compared with the parameter's own value and not with the 7.0 given above, so the test assumes
  // nothing about how the parameter stores it.
  EXPECT_DOUBLE_EQ(widget_->GetAngleValue(), angle->GetRealValue());
  // The earlier binding must survive the null handle, so the angle read is still that of the
  // variable point.
  widget_->ReplaceDraftAngle(QARIQvoParm_var());
  EXPECT_DOUBLE_EQ(widget_->GetAngleValue(), angle->GetRealValue()) << "a null parameter binds nothing";
}

TEST_F(DraftWidgetPanelTest, TheReferenceFieldOnlyDisplaysAndGoesWithItsLabelAndSpacer) {
  ASSERT_TRUE(Start(4));
  auto* label = Child<QARVidGPLabel>("ReferenceEltLabel");
  auto* selector = Child<QARKstVidSelector>("ReferenceEltSelector");
  auto* spacer = Child<QARVidWidget>("Spacer_Ref");
  ASSERT_TRUE(label && selector && spacer);
  widget_->ManageReferenceElementField(1);
  EXPECT_EQ(label->GetText().str(), "Reference element:");
  EXPECT_EQ(selector->GetVisibleFlag(), 1);
  // Visible but disabled: the element can be shown in the field, yet the user cannot pick in it.
  EXPECT_EQ(selector->GetEnableFlag(), 0);
  widget_->SetReferenceElement(Element(box_.sketch));
  EXPECT_EQ(selector->GetFeatureInSelector(), box_.sketch);
  widget_->ManageReferenceElementField(0);
  // One sum checks the three flags together: it is 0 when the label, the selector and the spacer
  // are all hidden.
  EXPECT_EQ(label->GetVisibleFlag() + selector->GetVisibleFlag() + spacer->GetVisibleFlag(), 0);
  EXPECT_EQ(selector->GetEnableFlag(), 0);
}

// A style that lacks a child, or holds one of another class, leaves the operations needing it idle.
TEST_F(DraftWidgetPanelTest, AStyleWithoutSomeChildrenLeavesTheOperationsThatNeedThemIdle) {
  // Must come before Start, which builds the widget from the style in force. This one leaves out
  // the material option's label and two of the three type buttons, and makes the points field a
  // label instead of a selector.
  QARVidSetSessionStyle("QARPrtDraftPanelVidWidget.sypstyle",
                        "[Default]\n"
                        "ComboAddRemoveOption = QARVidCtlSimpleCombo\n"
                        "FaceToDraftSelectorSyp = QARKstVidMultiSelector\n"
                        "NeutralSelector = QARKstVidMultiSelector\n"
                        "PullDirSelector = QARKstVidSelector\n"
                        "PartingSelector = QARKstVidSelector\n"
                        "LimitingSelector = QARKstVidMultiSelector\n"
                        "PointsSelectorSyp = QARVidGPLabel\n"
                        "SimpleDraft = QARVidCtlRadioButton\n");
  ASSERT_TRUE(Start());
  auto* material = Child<QARVidCtlBaseCombo>("ComboAddRemoveOption");
  ASSERT_TRUE(material);
  // Read instead of assumed, so the test only requires that the selection does not move.
  const int before = material->GetSelectedIndex();
  widget_->SetAddRemoveOption(2);
  EXPECT_EQ(material->GetSelectedIndex(), before) << "the option needs its label too";

  auto* neutral = Child<QARKstVidMultiSelector>("NeutralSelector");
  // The same call gives the neutral field the focus under the full style. Here one unsuitable
  // field is enough to stop the focus handling for all of them.
  widget_->ManageFieldFocus(2, 1);
  EXPECT_EQ(neutral->GetHasFocus(), 0) << "the points field is not a selector";

  widget_->ManageDraftTypeBtn(1);
  EXPECT_NE(Child<QARVidCtlButton>("SimpleDraft")->GetCheckState(), QARVidChecked) << "three buttons or none";
  // The style has no form combo, and the getter then answers 0 instead of failing.
  EXPECT_EQ(widget_->GetDraftForm(), 0);
  EXPECT_EQ(widget_->GetNeutralPropagation(), 0);
  // Nothing is expected of these last two calls except that they return: the points field is of
  // the wrong class and the reference field does not exist.
  widget_->SetPoints(List({box_.sketch}));
  widget_->ManageReferenceElementField(1);
}

TEST_F(DraftWidgetPanelTest, ASecondRequestGivesTheSameWidgetInTheContextItWasMadeIn) {
  ASSERT_TRUE(Start(5));
  dialog_->SetContextType(0);
  // Compared by pointer, so a widget built anew for context 0 would fail even if it looked the
  // same.
  EXPECT_EQ(dialog_->GiveMyVidPanelWidget(), widget_);
}

// One starting state of the "More" part: what is stored, how the session is recorded, and whether
// the expander must then be open.
struct MoreCase {
  int context;
  int stored;  // -1: nothing stored
  int level;
  unsigned char recording;
  int expanded;
};

class DraftWidgetMoreTest : public DraftWidgetPanelTest, public testing::WithParamInterface<MoreCase> {};

TEST_P(DraftWidgetMoreTest, TheMorePartStartsAsStoredUnlessTheRecordingIsBelowLevelSeven) {
  const MoreCase& c = GetParam();
  // Context 5 keeps its setting in a repository of its own; the other contexts share one. Writing
  // to the wrong one would leave the widget without the stored value.
  const char* repository = c.context == 5 ? "MoldwiseVid" : "VelmorVid";
  // Written before Start, because the expander takes its state when the panel opens. A negative
  // value skips the write, which gives the case of a user with no setting yet.
  if (c.stored >= 0) Preferences(repository)->WriteSetting("Draft_MoreExp", c.stored);
  // Set in every case, even to 0, so that no case depends on the level another one left behind.
  QARSetSoftwareRecordLevelForVidPanelKst(c.level, c.recording);
  ASSERT_TRUE(Start(c.context));
  auto* more = Child<QARVidCtlExpander>("MoreExpander");
  ASSERT_TRUE(more);
  EXPECT_EQ(more->GetExpandedFlag(), c.expanded);

  // Flips whatever state the panel opened in, so the value saved must come from the expander as it
  // is now. For example, the case that stores 2 opens closed, is expanded here and must save 1.
  more->SetExpandedFlag(1 - c.expanded);
  widget_->SaveVidPreferences();
  // Starts at -1, a value the expander never gives, so a read that fills in nothing cannot pass
  // for a saved 0.
  int saved = -1;
  EXPECT_EQ(Preferences(repository)->ReadSetting("Draft_MoreExp", saved), S_OK);
  EXPECT_EQ(saved, 1 - c.expanded);
}

// Only a stored 1 opens the part: 2 and nothing stored both leave it closed. With recording on,
// level 6 keeps it closed despite the stored 1, while level 7 lets the 1 through; with recording
// off, level 0 does not matter.
INSTANTIATE_TEST_SUITE_P(States, DraftWidgetMoreTest,
                         testing::Values(MoreCase{0, 1, 0, 0, 1}, MoreCase{0, 2, 0, 0, 0}, MoreCase{0, -1, 0, 0, 0},
                                         MoreCase{1, 1, 6, 1, 0}, MoreCase{4, 1, 7, 1, 1}, MoreCase{5, 1, 0, 0, 1}),
                         [](const testing::TestParamInfo<MoreCase>& info) {
                           const int stored = info.param.stored;
                           // A test name cannot hold a minus sign, so -1 is spelled "Nothing". The
                           // level is not part of the name: two rows with the same context and
                           // stored value would clash.
                           return QARTestCaseName({"Context", std::to_string(info.param.context), "Stored",
                                                   stored < 0 ? "Nothing" : std::to_string(stored)});
                         });

}  // namespace
