// The feature-panel library as a widget panel builds on it: a dialog and widget pair of its own,
// initialised by the master panel, laying out selector, multi-selector, generic table, separator,
// expander and parameter frame from its style, remembering its expander as a panel preference, and
// reading back what the user did with the fields. Each test checks what the panel and the host see.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "qar/editor.h"
#include "qar/kstselectors.h"
#include "qar/ksttable.h"
#include "qar/preferences.h"
#include "qar/selection.h"
#include "qar/vidstyles.h"
#include "testkit/QARSessionTest.h"
#include "testkit/QARTestParts.h"

namespace {

constexpr const char* kStyle = "LibraryProbeVidWidget.sypstyle";
constexpr const char* kRepository = "VelmorVid";
constexpr const char* kExpanderKey = "Probe_MoreExp";

// A panel widget as the later panels write one: children by name, frames built from the feature,
// the expander's state read from the preferences and saved back.
class ProbeWidget : public QARKstMasterPanelVidWidget {
 public:
  explicit ProbeWidget(QARCommand* dialog) : QARKstMasterPanelVidWidget(dialog, "LibraryProbeVidWidget") {
    SetTemplateName("Default");
    SetCustomStyle(kStyle, "Default", "");
  }

  void TemplateDataUpdated() override {
    support = dynamic_cast<QARKstVidSelector*>(RetrieveSypNamedObject("SupportSelector"));
    faces = dynamic_cast<QARKstVidMultiSelector*>(RetrieveSypNamedObject("FacesSelector"));
    separator = dynamic_cast<QARKstVidSeparator*>(RetrieveSypNamedObject("TypeSeparator"));
    expander = dynamic_cast<QARVidCtlExpander*>(RetrieveSypNamedObject("MoreExpander"));
    depth = dynamic_cast<QARVidCtl*>(RetrieveSypNamedObject("DepthFrame"));
  }
  void SetFeature(const QARISpecObject_var& feature) override { feature_ = feature; }
  void SetFatherCommand(QARCommand* father) override { father_ = father; }

  void InitializeWidget() override {
    builtWithChildren = support && faces && separator && expander && depth;
    builtWithFeatureAndFather = feature_ && father_;
    QARSpecObject* pad = QARSpecObject::From(feature_.get());
    if (support) {
      support->SetFlagLabel("Support");
      support->AddElement(pad);
    }
    if (separator) separator->SetText("Options");
    InitializeVidFrameParameter(this, pad ? QARIQvoParm_var(pad->GetObject("Length")).get() : nullptr, depth,
                                "DepthEditor", QARQvo::QARQvoNoLabel);
    if (expander) expander->SetExpandedFlag(StoredStateOr(0));
  }

  void SaveVidPreferences() override {
    int expanded = expander && expander->GetExpandedFlag() ? 1 : 0;
    WritePanelPreference(kRepository, kExpanderKey, expanded);
  }

  QARKstVidSelector* support = nullptr;
  QARKstVidMultiSelector* faces = nullptr;
  QARKstVidSeparator* separator = nullptr;
  QARVidCtlExpander* expander = nullptr;
  QARVidCtl* depth = nullptr;
  bool builtWithChildren = false;
  bool builtWithFeatureAndFather = false;

 private:
  // The stored state, unless nothing is stored or a recorded session below level 7 runs.
  int StoredStateOr(int byDefault) {
    int value = 0;
    unsigned char found = 1;
    ReadPanelPreference(kRepository, kExpanderKey, value, found);
    int level = -1;
    unsigned char recording = 0;
    GetSoftwareRecordLevelForVidPanelKst(level, recording);
    return found && (recording == 0 || level >= 7) ? value : byDefault;
  }

  QARISpecObject_var feature_;
  QARCommand* father_ = nullptr;
};

class ProbePanel : public QARKstMasterPanelVid {
 public:
  explicit ProbePanel(QARCommand* father) : QARKstMasterPanelVid(father, "LibraryProbeVid") {}
  QARKstMasterPanelVidWidget* GiveMyVidPanelWidget() override {
    if (!widget_) widget_ = new ProbeWidget(this);
    return widget_;
  }

 private:
  ProbeWidget* widget_ = nullptr;  // the window's applicative widget once initialised
};

// The definition command: it hears the fields' clicks and reads back what they designate.
class ProbeCommand : public QARCommand {
 public:
  ProbeCommand() : QARCommand(nullptr, "ProbeDefinition") {}
  void OnEvent(QARBaseUnknown*, QARSYPEventArgs* args) { events.push_back(args->GetEventName()); }
  void Listen(QARVidWidget* control, const QARSYPEvent* event) {
    auto* handler = new QARSYPWRefMethEventHandler<ProbeCommand>(this, &ProbeCommand::OnEvent);
    control->AddHandler(event, handler, 0);
    handler->Release();
  }
  std::vector<std::string> events;
};

class FeaturePanelLibraryTest : public QARSessionTest {
 protected:
  void SetUp() override {
    QARSessionTest::SetUp();
    QARVidSetSessionStyle(kStyle,
                          "[Default]\n"
                          "SupportSelector = QARKstVidSelector\n"
                          "FacesSelector = QARKstVidMultiSelector\n"
                          "TypeSeparator = QARKstVidSeparator\n"
                          "MoreExpander = QARVidCtlExpander\n"
                          "DepthFrame = QARKstVidParameterFrame\n");
    box_ = QARBuildBoxPart();
    command_ = new ProbeCommand();
  }
  void TearDown() override {
    command_->Release();
    QARSessionTest::TearDown();
  }

  // The command's start: father, feature, initialisation, shown; the widget is the applicative one.
  ProbeWidget* Start(QARHandle<ProbePanel>& panel) {
    panel = QARHandle<ProbePanel>::Adopt(new ProbePanel(command_));
    panel->SetFatherCommand(command_);
    panel->SetFeature(QARISpecObject_var(box_.pad));
    panel->InitializeWithOkCancelPreview();
    panel->SetVisibleFlag(1);
    return dynamic_cast<ProbeWidget*>(panel->GetApplicativeWidget());
  }

  template <class Control>
  QARHandle<Control> Make(const char* name) {
    return QARHandle<Control>::Adopt(new Control(command_, name));
  }
  QARSpecObject_var Face(const char* name) { return QARSpecObject_var::Adopt(QARSpecObject::Create("Face", name)); }

  QARTestBoxPart box_;
  ProbeCommand* command_ = nullptr;
};

TEST_F(FeaturePanelLibraryTest, InitialisedWidgetHasItsChildrenFeatureAndFatherBeforeItBuildsItsFrames) {
  QARHandle<ProbePanel> panel;
  ProbeWidget* widget = Start(panel);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget, panel->GiveMyVidPanelWidget());
  EXPECT_TRUE(widget->builtWithChildren);
  EXPECT_TRUE(widget->builtWithFeatureAndFather);

  // What the frames show comes from the feature.
  EXPECT_EQ(widget->support->GetFeatureInSelector(), box_.pad);
  EXPECT_EQ(widget->separator->GetText().str(), "Options");
  EXPECT_EQ(GetQvoParameterInVidFrameParameter(widget->depth), box_.pad->GetObject("Length"));
  EXPECT_DOUBLE_EQ(GetNumericalValueInVidFrameParameter(widget->depth), 20.0);

  // A click on the field reaches the command, which reads the field back.
  command_->Listen(widget->support, QARKstVidSelector::QARKstClickOnSelectorEditor());
  EXPECT_TRUE(widget->support->ClickEditor());
  EXPECT_EQ(command_->events, std::vector<std::string>{"QARKstClickOnSelectorEditor"});
}

TEST_F(FeaturePanelLibraryTest, ExpanderOpensAsTheLastPanelLeftItUnlessARecordedSessionBelowLevel7Runs) {
  struct Case {
    const char* name;
    std::optional<int> savedByLastPanel;
    int level;
    unsigned char recording;
    int expanded;
  } cases[] = {
      {"nothing stored: the panel's default", std::nullopt, 0, 0, 0},
      {"stored expanded", 1, 0, 0, 1},
      {"stored collapsed", 0, 0, 0, 0},
      {"recorded below level 7: the default", 1, 6, 1, 0},
      {"recorded at level 7", 1, 7, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QARResetSession();
    QARVidSetSessionStyle(kStyle, "[Default]\nMoreExpander = QARVidCtlExpander\n");
    box_ = QARBuildBoxPart();
    if (c.savedByLastPanel) {
      QARHandle<ProbePanel> last;
      ProbeWidget* widget = Start(last);
      widget->expander->SetExpandedFlag(*c.savedByLastPanel);
      widget->SaveVidPreferences();
    }
    QARSetSoftwareRecordLevelForVidPanelKst(c.level, c.recording);
    QARHandle<ProbePanel> panel;
    EXPECT_EQ(Start(panel)->expander->GetExpandedFlag(), c.expanded);
  }
  int stored = -1;
  EXPECT_EQ(QARSysPreferenceRepository::GetPreferenceRepository(kRepository)->ReadSetting(kExpanderKey, stored), S_OK);
  EXPECT_EQ(stored, 1);
}

TEST_F(FeaturePanelLibraryTest, BothSelectorKindsTakeTheLooksAPanelGivesThem) {
  auto selector = Make<QARKstVidSelector>("SupportSelector");
  auto multi = Make<QARKstVidMultiSelector>("FacesSelector");
  for (QARKstVidSelectorBase* field :
       {static_cast<QARKstVidSelectorBase*>(selector.get()), static_cast<QARKstVidSelectorBase*>(multi.get())}) {
    SCOPED_TRACE(field->GetName());
    field->SetContextualMenuStyle(1);
    field->SetContextualButtonStyle(1);
    field->SetNoFocusState(1);
    field->SetIndicatorVisibility(0);
    EXPECT_EQ(field->GetContextualMenuStyle(), 1);
    EXPECT_EQ(field->GetContextualButtonStyle(), 1);
    EXPECT_EQ(field->GetNoFocusState(), 1);
    EXPECT_EQ(field->GetIndicatorVisibility(), 0);
  }
  // A hidden indicator offers no click.
  command_->Listen(selector.get(), QARKstVidSelector::QARKstClickOnSelectorIndicator());
  EXPECT_FALSE(selector->ClickIndicator());
  EXPECT_TRUE(command_->events.empty());
}

TEST_F(FeaturePanelLibraryTest, MultiSelectorIndicatorVisibilityReachesEveryEntry) {
  auto faces = Make<QARKstVidMultiSelector>("FacesSelector");
  auto a = Face("Face.1"), b = Face("Face.2"), c = Face("Face.3");
  faces->AddObjectToMultiSelector(a.get());
  faces->AddObjectToMultiSelector(b.get());
  auto visibilities = [&] {
    std::vector<int> shown;
    const QARListPtr<QARVidWidget> items = faces->GetItemList();
    for (int i = 1; i <= items.Size(); ++i)
      shown.push_back(static_cast<QARKstVidSelector*>(items[i])->GetIndicatorVisibility());
    return shown;
  };
  EXPECT_EQ(visibilities(), (std::vector<int>{1, 1}));

  faces->SetIndicatorVisibility(0);
  faces->AddObjectToMultiSelector(c.get());
  EXPECT_EQ(visibilities(), (std::vector<int>{0, 0, 0}));

  // A panel shows the indicators again, then hides one entry's own.
  faces->SetIndicatorVisibility(1);
  static_cast<QARKstVidSelector*>(faces->GetItemList()[2])->SetIndicatorVisibility(0);
  EXPECT_EQ(visibilities(), (std::vector<int>{1, 0, 1}));
}

TEST_F(FeaturePanelLibraryTest, IndicatorOfOneEntryIsAnchoredAtItsPoint) {
  auto faces = Make<QARKstVidMultiSelector>("FaceToRemoveSelector");
  auto a = Face("Face.1"), b = Face("Face.2"), elsewhere = Face("Face.9");
  faces->SetObjectList([&] {
    QARListValQARBaseUnknown_var list;
    list.Append(a.get());
    list.Append(b.get());
    return list;
  }());
  EXPECT_TRUE(faces->SetIndicatorAnchorPoint(b.get(), QARMathPoint(10.0, 5.0, 20.0)));
  EXPECT_FALSE(faces->SetIndicatorAnchorPoint(elsewhere.get(), QARMathPoint(1.0, 1.0, 1.0)));

  const QARListPtr<QARVidWidget> items = faces->GetItemList();
  EXPECT_FALSE(static_cast<QARKstVidSelector*>(items[1])->GetIndicatorAnchorPoint().has_value());
  const std::optional<QARMathPoint>& anchor = static_cast<QARKstVidSelector*>(items[2])->GetIndicatorAnchorPoint();
  ASSERT_TRUE(anchor.has_value());
  EXPECT_DOUBLE_EQ(anchor->GetX(), 10.0);
  EXPECT_DOUBLE_EQ(anchor->GetZ(), 20.0);
}

TEST_F(FeaturePanelLibraryTest, FieldsPutTheirObjectsInTheHighlightedSetAndTakeThemOut) {
  QARFrmEditor* editor = QARFrmEditor::OpenEditor(box_.part);
  QARHSO* hso = editor->GetHSO();
  auto support = Make<QARKstVidSelector>("SupportSelector");
  support->AddElement(box_.pad);

  support->ManageHighlightObject(1);
  support->ManageHighlightObject(1);
  ASSERT_EQ(hso->GetSize(), 1);
  auto* path = dynamic_cast<QARPathElement*>(hso->GetElement(1));
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->GetLeafElement(), box_.pad);
  EXPECT_EQ((*path)[0], box_.part);

  support->ManageHighlightObject(0);
  EXPECT_EQ(hso->GetSize(), 0);

  // What the command highlighted itself, as a path, leaves with the field's object too; the
  // others stay.
  auto picked = QARHandle<QARPathElement>::Adopt(new QARPathElement(box_.part));
  picked->AddChildElement(box_.pad);
  hso->AddElement(picked.get());
  hso->AddElement(box_.sketch);
  auto faces = Make<QARKstVidMultiSelector>("FacesSelector");
  faces->AddObjectToMultiSelector(box_.pad);
  faces->AddObjectToMultiSelector(nullptr);
  faces->ManageHighlightObject(0);
  ASSERT_EQ(hso->GetSize(), 1);
  EXPECT_EQ(hso->GetElement(1), box_.sketch);
}

// A field highlights what enters it and takes out, when it leaves, only what it put there itself:
// an object the command highlighted stays, a field without automatic addition changes nothing,
// and a list highlights its entries once, through the list and not through its items.
TEST_F(FeaturePanelLibraryTest, FieldsHighlightWhatEntersThemAndTakeOutOnlyWhatTheyPutThere) {
  QARFrmEditor* editor = QARFrmEditor::OpenEditor(box_.part);
  QARHSO* hso = editor->GetHSO();
  auto designating = [&](QARBaseUnknown* object) {
    int count = 0;
    for (int i = 1; i <= hso->GetSize(); ++i) {
      auto* path = dynamic_cast<QARPathElement*>(hso->GetElement(i));
      count += (path ? path->GetLeafElement() : hso->GetElement(i)) == object ? 1 : 0;
    }
    return count;
  };
  auto support = Make<QARKstVidSelector>("SupportSelector");
  EXPECT_EQ(support->GetAutomaticAddInHSO(), 1);
  support->AddElement(box_.pad);
  ASSERT_EQ(hso->GetSize(), 1);
  auto* path = dynamic_cast<QARPathElement*>(hso->GetElement(1));
  ASSERT_NE(path, nullptr);
  EXPECT_EQ((*path)[0], box_.part);
  support->AddElement(box_.sketch);
  EXPECT_EQ(designating(box_.pad), 0);
  EXPECT_EQ(designating(box_.sketch), 1);

  // The command's own highlight is not the field's to take out.
  hso->AddElement(box_.pad);
  support->AddElement(box_.pad);
  support->RemoveElement();
  EXPECT_EQ(designating(box_.pad), 1);
  EXPECT_EQ(designating(box_.sketch), 0);
  hso->RemoveElement(box_.pad);

  // Turned off, the field leaves the set alone; what it put there before goes with its object.
  support->AddElement(box_.sketch);
  support->SetAutomaticAddInHSO(0);
  support->AddElement(box_.pad);
  EXPECT_EQ(designating(box_.pad), 0);
  EXPECT_EQ(designating(box_.sketch), 0);

  auto faces = Make<QARKstVidMultiSelector>("FacesSelector");
  const QARSpecObject_var top = Face("Top"), side = Face("Side");
  faces->AddObjectToMultiSelector(top.get());
  faces->AddObjectToMultiSelector(top.get());
  faces->AddObjectToMultiSelector(nullptr);
  EXPECT_EQ(hso->GetSize(), 1);
  faces->RemoveObjectFromMultiSelector(top.get());
  EXPECT_EQ(designating(top.get()), 1);  // still listed once
  faces->ReplaceObjectBy(top.get(), side.get());
  EXPECT_EQ(designating(top.get()), 0);
  EXPECT_EQ(designating(side.get()), 1);
  faces->EmptyListObject();
  EXPECT_EQ(hso->GetSize(), 0);

  // A field that goes takes its highlights with it.
  faces->SetObjectList([&] {
    QARListValQARBaseUnknown_var list;
    list.Append(side.get());
    return list;
  }());
  EXPECT_EQ(designating(side.get()), 1);
  faces = nullptr;
  EXPECT_EQ(hso->GetSize(), 0);
}

TEST_F(FeaturePanelLibraryTest, RowDeletedInTheMultiTableIsWhatTheRemoveHandlerReads) {
  auto faces = Make<QARKstVidMultiSelector>("FaceToLimit");
  auto a = Face("Face.1"), b = Face("Face.2");
  QARKstVidGenericTable* table = faces->GetMultiTable();
  table->AddAutoIndexColumn();
  table->AddColumnForSelector("Face", "Face_To_Limit", 90);
  table->AddColumnForButton("Invert", "Invert_Direction", "");
  for (QARBaseUnknown* face : {static_cast<QARBaseUnknown*>(a.get()), static_cast<QARBaseUnknown*>(b.get())}) {
    static_cast<QARKstVidSelector*>(faces->AddSelectorInColumn("Face_To_Limit"))->AddElement(face);
    faces->AddButtonInColumn("Invert_Direction");
  }
  command_->Listen(faces.get(), QARKstVidMultiSelector::QARKstVidMultiSelectorRemoveRowInMultiTable());
  command_->Listen(faces.get(), QARKstVidMultiSelector::QARKstVidClickOnMultiSelectorButtonInMultiTable());

  EXPECT_TRUE(faces->RemoveRowByUser(2));
  QARListValQARBaseUnknown_var deleted;
  QARListValQARUnicodeString names;
  faces->GetListOfDeletedObjectInMultiTable(deleted, names);
  ASSERT_EQ(deleted.Size(), 1);
  EXPECT_EQ(deleted[1].get(), b.get());
  EXPECT_EQ(names[1].str(), "Face.2");
  EXPECT_EQ(faces->GetDeletedRowInMultiTable(), 2);

  // A disabled field takes no click in its table, and its current cell stays.
  faces->SetEnableFlag(0);
  EXPECT_FALSE(faces->ClickButtonInMultiTable(1, "Invert_Direction"));
  EXPECT_EQ(faces->GetCurrentItemInMultiTable(), nullptr);
  EXPECT_EQ(command_->events, std::vector<std::string>{"QARKstVidMultiSelectorRemoveRowInMultiTable"});
}

TEST_F(FeaturePanelLibraryTest, PanelsRemoveARowByItsPositionFromZero) {
  auto generic = Make<QARKstVidGenericTable>("OtherThicknessFacesSelectorNew");
  auto multi = Make<QARKstVidMultiSelector>("OtherThicknessFacesSelector");
  struct Case {
    const char* name;
    QARKstVidGenericTable* table;
    std::function<void(int)> remove;
  } cases[] = {
      {"generic table", generic.get(), [&](int position) { generic->RemoveRow(position); }},
      {"multi-table", multi->GetMultiTable(), [&](int position) { multi->RemoveRowInMultiTable(position); }},
  };
  std::vector<QARSpecObject_var> faces = {Face("Face.1"), Face("Face.2"), Face("Face.3")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.table->AddColumnForSelector("Face", "Other_Face", 90);
    for (const QARSpecObject_var& face : faces)
      static_cast<QARKstVidSelector*>(c.table->AddSelectorInColumn("Other_Face"))->AddElement(face.get());
    auto faceAt = [&](int row) {
      return static_cast<QARKstVidSelector*>(c.table->GetItemAtRowWithProperty(row, "Other_Face"))
          ->GetFeatureInSelector();
    };

    c.remove(1);  // the panel removes row 2
    ASSERT_EQ(c.table->GetNumberOfRows(), 2);
    EXPECT_EQ(faceAt(1), faces[0].get());
    EXPECT_EQ(faceAt(2), faces[2].get());
    EXPECT_EQ(c.table->GetDeletedRow(), 2);
    ASSERT_EQ(c.table->GetListOfDeletedItemContent().Size(), 1);
    EXPECT_EQ(c.table->GetListOfDeletedItemContent()[1].get(), faces[1].get());

    for (int outside : {-1, 2}) c.remove(outside);
    EXPECT_EQ(c.table->GetNumberOfRows(), 2);
  }
}

TEST_F(FeaturePanelLibraryTest, AutoIndexCellIsALabelTheUserClicksAndTheCommentFollowsTheCurrentRow) {
  auto table = Make<QARKstVidGenericTable>("DressUpValuesList");
  table->AddAutoIndexColumn();
  table->AddCommentInAutoIndexCell("*");  // given before any row, as the panels build it
  table->AddColumnForSelector("Object", "Geometric_Object", 120);
  for (int row = 0; row < 3; ++row) table->AddSelectorInColumn("Geometric_Object");
  command_->Listen(table.get(), QARKstVidGenericTable::QARKstVidGenericTableClickInVidLabel());
  auto shown = [&] {
    std::vector<std::string> texts;
    for (int row = 1; row <= table->GetNumberOfRows(); ++row) {
      auto* cell = dynamic_cast<QARKstVidLabel*>(table->GetItemAtRowWithProperty(row, "Auto_Index"));
      texts.push_back(cell ? cell->GetText().str() : "no cell");
    }
    return texts;
  };
  EXPECT_EQ(shown(), (std::vector<std::string>{"1", "2", "3"}));

  EXPECT_TRUE(table->ClickCell(2, "Auto_Index"));
  EXPECT_EQ(command_->events, std::vector<std::string>{"QARKstVidGenericTableClickInVidLabel"});
  QARString property;
  int row = 0;
  ASSERT_TRUE(table->GetPropertyAndRowOfItem(table->GetCurrentItem(), property, row));
  EXPECT_EQ(property.str(), "Auto_Index");
  EXPECT_EQ(row, 2);

  table->UpdateCommentInAutoIndexCell();
  EXPECT_EQ(shown(), (std::vector<std::string>{"1", "*", "3"}));
  table->SetCurrentItem(table->GetItemAtRowWithProperty(3, "Geometric_Object"));
  table->UpdateCommentInAutoIndexCell();
  EXPECT_EQ(shown(), (std::vector<std::string>{"1", "2", "*"}));

  // Rows below a removed one move up with the comment; a removed row's comment goes with it.
  table->RemoveRow(0);
  EXPECT_EQ(shown(), (std::vector<std::string>{"1", "*"}));
  table->RemoveRow(1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"1"}));
  table->SetCurrentItem(table->GetItemAtRowWithProperty(1, "Geometric_Object"));
  table->UpdateCommentInAutoIndexCell();
  EXPECT_EQ(shown(), (std::vector<std::string>{"*"}));
  table->ResetCommentInAutoIndexCell();
  table->UpdateCommentInAutoIndexCell();
  EXPECT_EQ(shown(), (std::vector<std::string>{"1"}));
}

TEST_F(FeaturePanelLibraryTest, ColumnsKeepTheHelpsThePanelGaveEachOfThem) {
  auto table = Make<QARKstVidGenericTable>("PatternList");
  table->SetToolTipLongHelp("The analysed patterns");
  table->AddColumnForSelector("Title", "TitleSelectorColmn", 100);
  table->SetToolTipLongHelp("The pattern");
  table->AddColumnForLabel("Type", "TypeLblColmn", 80);
  table->SetToolTipLongHelp("Its type");
  table->InitializeMainListHeaderTollTip("TypeLblColmn", "Type of pattern");
  table->AddColumnForButton("Invert", "Invert_Direction", "Inverts the orientation");

  struct Case {
    const char* property;
    const char* longHelp;
    const char* tooltip;
  } cases[] = {
      {"TitleSelectorColmn", "The pattern", ""},
      {"TypeLblColmn", "Its type", "Type of pattern"},
      {"Invert_Direction", "Inverts the orientation", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    EXPECT_EQ(table->GetColumnLongHelp(c.property).str(), c.longHelp);
    EXPECT_EQ(table->GetColumnToolTip(c.property).str(), c.tooltip);
  }
  EXPECT_EQ(table->GetToolTipLongHelp().str(), "The analysed patterns");
}

}  // namespace
