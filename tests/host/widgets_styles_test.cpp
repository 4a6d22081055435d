// Styles and introspection as a panel widget meets them: the template's children made from the
// style (from a file on the resource path, or a session text), a child missing or of another
// class, TemplateDataUpdated once the children exist, children's events bound to the widget's
// handlers by name, and what the introspection registry answers about a widget class.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "qar/env.h"
#include "qar/sypintrospection.h"
#include "qar/vidcontrols.h"
#include "qar/vidlayouts.h"
#include "qar/vidstyles.h"
#include "testkit/QARSessionTest.h"

using WidgetStylesLog = std::vector<std::string>;

// Serves both as the file name looked up under the styles folder and as the key of a session style
// text, so the panel and the tests must share it.
static const char* const kStyleFile = "TestStyledPanel.sypstyle";

// A panel widget as the library writes one: style set by the constructor, children found in
// TemplateDataUpdated, a grid-constraints property that announces its changes to the style.
class TestStyledPanel : public QARVidCtl {
  QAR_DECLARE_CLASS(TestStyledPanel)
 public:
  // The introspection factory uses this constructor for a child made by a style. It names a
  // template but no style file, so a nested panel does not ask for the style that would give it
  // another nested panel.
  TestStyledPanel() { SetTemplateName("Default"); }
  TestStyledPanel(QARCommand* father, const QARString& name) : QARVidCtl(father, name) {
    SetTemplateName("Default");
    // Records which style to use; the children appear when ApplyStyle is called.
    SetCustomStyle(kStyleFile, "Default", "");
  }

  void TemplateDataUpdated() override {
    // The lookup gives null for a name the style did not make, and the cast gives null for a child
    // of another class, so each pointer may be null independently of the others.
    thin = dynamic_cast<QARVidCtlButton*>(RetrieveSypNamedObject("ThinButton"));
    combo = dynamic_cast<QARVidCtlSimpleCombo*>(RetrieveSypNamedObject("LimitCombo"));
    nested = dynamic_cast<TestStyledPanel*>(RetrieveSypNamedObject("Nested"));
    log.push_back("TemplateDataUpdated");
  }
  void OnClickThin(QARBaseUnknown*, QARSYPEventArgs* args) {
    // The event name is logged too, which shows that the handler named in the style was reached by
    // the control's own event.
    log.push_back(std::string("OnClickThin:") + args->GetEventName());
  }
  void OnSelectLimit(QARBaseUnknown*, QARSYPEventArgs*) { log.push_back("OnSelectLimit"); }

  const QARVidLayGridConstraints& GetGridCst() const { return grid; }
  void SetGridCst(const QARVidLayGridConstraints* value) {
    // Null and an equal value both leave without announcing, so a modification is announced only
    // when the grid really changes.
    if (!value || *value == grid) return;
    // The new value is stored before the announcement, so a reader reacting to it gets the new
    // grid.
    grid = *value;
    QARISYPIntrospectable* introspectable = nullptr;
    // A successful query hands over a reference, released below. The announcement is a method of
    // the adapter class and not of the interface, hence the further cast.
    if (SUCCEEDED(QueryInterface(QARISYPIntrospectable::ClassId(), reinterpret_cast<void**>(&introspectable)))) {
      if (auto* adapter = dynamic_cast<QARSYPIntrospectableAdapter*>(introspectable))
        adapter->DispatchModifyProperty("GridCst");
      introspectable->Release();
    }
  }

  QARVidCtlButton* thin = nullptr;
  QARVidCtlSimpleCombo* combo = nullptr;
  TestStyledPanel* nested = nullptr;
  // The property test compares against these starting numbers, so the two must change together.
  QARVidLayGridConstraints grid{2, 0, 3, 1, 1, 1, 0, 0};
  WidgetStylesLog log;
};

// Outside the anonymous namespace: the meta-class macro defines members this file does not call.
QAR_IMPLEMENT_CLASS(TestStyledPanel, QARVidCtl, TypeOfClass_Implementation, "QARNull", "HostTests")

namespace {

using Log = WidgetStylesLog;

// The method is a template argument, so each instance is a plain function whose address the
// builder can store as the maker of a named handler.
template <void (TestStyledPanel::*Method)(QARBaseUnknown*, QARSYPEventArgs*)>
QARSYPEventHandlerBase* HandlerOnPanel(QARBaseUnknown* object) {
  auto* panel = dynamic_cast<TestStyledPanel*>(object);
  // An object of another class gives null instead of a handler bound to the wrong type.
  return panel ? new QARSYPWRefMethEventHandler<TestStyledPanel>(panel, Method) : nullptr;
}

// Describes the panel to the introspection registry: its property, the handlers a style may bind
// by name, and how to make one. It is reached through the creation name registered by the test
// suite.
QARBaseUnknown* fctCreateTestStyledPanelSYPMetaClassBuilder(void*) {
  auto* builder = new QARSYPMetaClassBuilder();
  builder->SetClassName("TestStyledPanel");
  builder->SetBaseMetaClassName("QARKstPanelBorders");
  builder->AddProperty(
      "GridCst", "QARVidLayGridConstraints",
      [](QARBaseUnknown* o) {
        // The getter returns a new copy owned by the caller, so changing it does not alter the
        // panel's grid.
        return QARBaseUnknown_var::Adopt(new QARVidLayGridConstraints(static_cast<TestStyledPanel*>(o)->GetGridCst()));
      },
      [](QARBaseUnknown* o, QARBaseUnknown* value) {
        // The static cast does no check and relies on the adapter having refused values of other
        // types. A null value stays null through the cast and is ignored by SetGridCst.
        static_cast<TestStyledPanel*>(o)->SetGridCst(static_cast<QARVidLayGridConstraints*>(value));
      });
  builder->AddEventHandler("OnClickThin", QARSYPEventArgs::MetaObject(),
                           &HandlerOnPanel<&TestStyledPanel::OnClickThin>);
  builder->AddEventHandler("OnSelectLimit", QARSYPEventArgs::MetaObject(),
                           &HandlerOnPanel<&TestStyledPanel::OnSelectLimit>);
  // Lets a style line such as "Nested = TestStyledPanel" create the widget from its class name
  // alone.
  builder->SetFactory([]() -> QARVidWidget* { return new TestStyledPanel(); });
  return builder;
}

// A bracketed line opens a template, "name = class" makes a child, and "child.event -> handler"
// binds an event to a handler of the panel. The names on the left must match those looked up in
// TemplateDataUpdated.
const char* const kFullStyle = R"(# the panel's children and bindings
[Default]
ThinButton = QARVidCtlButton
LimitCombo = QARVidCtlSimpleCombo
Nested     = TestStyledPanel
ThinButton.Click -> OnClickThin
LimitCombo.ComboSelect -> OnSelectLimit
)";

class WidgetStylesTest : public QARSessionTest {
 protected:
  static void SetUpTestSuite() {
    // The creation name is the class name followed by "SYPMetaClassBuilder". It is registered once
    // for the suite, before any panel or registry lookup needs it.
    QARClassDictionary::Get().AddNamedCreation("TestStyledPanelSYPMetaClassBuilder",
                                               &fctCreateTestStyledPanelSYPMetaClassBuilder);
  }
  static void TearDownTestSuite() {
    // Removes the entry so that other suites in the same program do not find this builder.
    QARClassDictionary::Get().RemoveNamedCreation("TestStyledPanelSYPMetaClassBuilder");
  }
  // A panel whose style has been applied, as the dialog's initialisation does.
  QARHandle<TestStyledPanel> StyledPanel() {
    // The handle takes over the reference made by new, so the tests release nothing themselves.
    auto panel = QARHandle<TestStyledPanel>::Adopt(new TestStyledPanel(nullptr, "Panel"));
    panel->ApplyStyle();
    return panel;
  }
};

TEST_F(WidgetStylesTest, ApplyingTheStyleMakesTheChildrenThenTellsTheWidget) {
  // The text has to be set before the panel is made, because StyledPanel applies the style at
  // once.
  QARVidSetSessionStyle(kStyleFile, kFullStyle);
  auto panel = StyledPanel();
  ASSERT_NE(panel->thin, nullptr);
  ASSERT_NE(panel->combo, nullptr);
  ASSERT_NE(panel->nested, nullptr) << "a library widget class is made by its introspection factory";
  // The panel is the father of the children, whether a built-in control or a widget made through
  // introspection.
  EXPECT_EQ(panel->thin->GetFather(), panel.get());
  EXPECT_EQ(panel->nested->GetFather(), panel.get());
  EXPECT_EQ(panel->RetrieveSypNamedObject("NoSuchChild"), nullptr);

  panel->ApplyStyle();  // once only
  EXPECT_EQ(panel->log, (Log{"TemplateDataUpdated"}));

  // The combo needs a line first, because SelectLine(0) must have something to select.
  panel->combo->SetLine("Blind");
  ASSERT_TRUE(panel->thin->PerformClick());
  ASSERT_TRUE(panel->combo->SelectLine(0));
  EXPECT_EQ(panel->log, (Log{"TemplateDataUpdated", "OnClickThin:Click", "OnSelectLimit"}));
}

TEST_F(WidgetStylesTest, AMissingOrMistypedChildLeavesOnlyThatChildOut) {
  struct Case {
    const char* what;
    const char* style;
    bool thin, combo;
    const char* check;  // the failed check the style causes, or null
  };
  // These texts have no bracketed line, and their entries still count for the Default template.
  // The label case makes a child without any failed check; it is the panel's own cast that leaves
  // thin null.
  const Case cases[] = {
      {"thin button missing", "LimitCombo = QARVidCtlSimpleCombo\nThinButton.Click -> OnClickThin\n", false, true,
       "style binds a child it does not make"},
      {"thin button of another class", "ThinButton = QARVidGPLabel\nLimitCombo = QARVidCtlSimpleCombo\n", false, true,
       nullptr},
      {"unknown class", "ThinButton = QARVidCtlButton\nLimitCombo = NoSuchWidgetClass\n", true, false,
       "style names an unknown widget class"},
      {"unknown handler", "ThinButton = QARVidCtlButton\nThinButton.Click -> OnNothing\n", true, false,
       "style binds an unknown handler"},
      {"unknown event", "ThinButton = QARVidCtlButton\nThinButton.Swipe -> OnClickThin\n", true, false,
       "style binds an unknown event"},
  };
  for (const Case& c : cases) {
    // Each case replaces the style text of the one before, so a new panel sees only its own case.
    QARVidSetSessionStyle(kStyleFile, c.style);
    // Earlier cases have already left reports, so the expected growth is measured from here: one
    // for a named check, none otherwise.
    const size_t checks = QARVidCheckReports().size();
    auto panel = StyledPanel();
    EXPECT_EQ(panel->thin != nullptr, c.thin) << c.what;
    EXPECT_EQ(panel->combo != nullptr, c.combo) << c.what;
    // A faulty line does not stop the rest: the panel is told once in all five cases.
    EXPECT_EQ(panel->log, (Log{"TemplateDataUpdated"})) << c.what;
    if (c.check) {
      ASSERT_EQ(QARVidCheckReports().size(), checks + 1) << c.what;
      EXPECT_EQ(QARVidCheckReports().back().expression, c.check);
    } else {
      EXPECT_EQ(QARVidCheckReports().size(), checks) << c.what;
    }
  }
}

TEST_F(WidgetStylesTest, TheStyleFileIsFoundAlongTheResourcePathAndItsTemplateChosen) {
  // The process id in the folder name keeps test programs running at the same time apart.
  const auto folder = std::filesystem::temp_directory_path() / ("widgets_styles_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "styles");
  // Default is written second, so taking the file's first template would make the combo and fail
  // the test. The temporary stream closes at the end of the statement, which puts the text on disk
  // before the style is read.
  std::ofstream(folder / "styles" / kStyleFile) << "[Compact]\nLimitCombo = QARVidCtlSimpleCombo\n"
                                                << "[Default]\nThinButton = QARVidCtlButton\n";
  QARSetSessionEnv("QAR_RESOURCE_PATH", folder.string().c_str());

  auto panel = StyledPanel();
  EXPECT_NE(panel->thin, nullptr);
  EXPECT_EQ(panel->combo, nullptr) << "the other template's child";

  // The file is still on the path with its thin button, so a null thin shows that the session text
  // replaces the file and is not merged with it.
  QARVidSetSessionStyle(kStyleFile, "LimitCombo = QARVidCtlSimpleCombo\n");  // the session's text wins
  auto overridden = StyledPanel();
  EXPECT_EQ(overridden->thin, nullptr);
  EXPECT_NE(overridden->combo, nullptr);
  std::filesystem::remove_all(folder);
}

TEST_F(WidgetStylesTest, AStyleThatCannotBeFoundGivesNoChildren) {
  QARSetSessionEnv("QAR_RESOURCE_PATH", "/nonexistent-folder");
  auto panel = StyledPanel();
  EXPECT_EQ(panel->thin, nullptr);
  EXPECT_EQ(panel->log, (Log{"TemplateDataUpdated"})) << "the widget is told all the same";
  // Reading the style directly reports found as false, so a caller can tell a missing style from
  // one that is merely empty.
  EXPECT_FALSE(QARVidReadStyle(kStyleFile, "Default").found);
}

TEST_F(WidgetStylesTest, TheRegistryAnswersAWidgetClassesPropertiesAndHandlers) {
  const QARSYPIntrospectionClass* description = QARSYPFindIntrospectionClass("TestStyledPanel");
  ASSERT_NE(description, nullptr);
  // Looking up by name and by meta-class gives the same object, so the builder's description is
  // shared between the two ways.
  EXPECT_EQ(description, QARSYPFindIntrospectionClass(TestStyledPanel::MetaObject())) << "made once";
  EXPECT_EQ(description->GetBaseMetaClassName(), QARString("QARKstPanelBorders"));
  // The lists hold what the builder added for this class, with the handlers in the order they were
  // added.
  EXPECT_EQ(description->GetPropertyNames(), (std::vector<QARString>{"GridCst"}));
  EXPECT_EQ(description->GetHandlerNames(), (std::vector<QARString>{"OnClickThin", "OnSelectLimit"}));
  EXPECT_EQ(QARSYPFindIntrospectionClass("NoSuchWidget"), nullptr);
  // Having no description is a normal answer, even for a button class that styles can create.
  EXPECT_EQ(QARSYPFindIntrospectionClass(QARVidCtlButton::MetaObject()), nullptr);
}

TEST_F(WidgetStylesTest, AStyleWritesAPropertyOnlyWithAValueOfItsType) {
  // The style is never applied here: properties are reached through introspection and need no
  // children.
  auto panel = QARHandle<TestStyledPanel>::Adopt(new TestStyledPanel(nullptr, "Panel"));
  QARISYPIntrospectable* introspectable = nullptr;
  ASSERT_EQ(panel->QueryInterface(QARISYPIntrospectable::ClassId(), reinterpret_cast<void**>(&introspectable)), S_OK);
  auto* adapter = dynamic_cast<QARSYPIntrospectableAdapter*>(introspectable);
  ASSERT_NE(adapter, nullptr);

  const QARVidLayGridConstraints narrow(2, 0, 1, 1, 1, 1, 0, 0);
  // The text is refused on its type, although it looks like grid numbers, and the setter is not
  // reached.
  EXPECT_FALSE(adapter->SetProperty("GridCst", QARBoxingOfQARUnicodeString::Box("2 0 1 1")));
  // Success here means the null was delivered; SetGridCst ignores it, so the grid keeps its 2, 0,
  // 3, 1, 1, 1, 0, 0.
  EXPECT_TRUE(adapter->SetProperty("GridCst", nullptr)) << "null is passed on";
  EXPECT_TRUE(panel->GetGridCst() == QARVidLayGridConstraints(2, 0, 3, 1, 1, 1, 0, 0));
  // The cast is needed because the adapter takes a non-const pointer. The setter only reads the
  // value and copies it, so a local object is enough.
  EXPECT_TRUE(adapter->SetProperty("GridCst", const_cast<QARVidLayGridConstraints*>(&narrow)));
  EXPECT_TRUE(panel->GetGridCst() == narrow);
  EXPECT_FALSE(adapter->SetProperty("NoSuchProperty", nullptr));

  QARBaseUnknown_var read = adapter->GetProperty("GridCst");
  auto* readGrid = dynamic_cast<QARVidLayGridConstraints*>(read.get());
  ASSERT_NE(readGrid, nullptr);
  EXPECT_TRUE(*readGrid == narrow);
  // Of the writes above, only the narrow grid passed both the type check and the equality test, so
  // GridCst is listed once.
  EXPECT_EQ(adapter->GetModifiedProperties(), (std::vector<QARString>{"GridCst"})) << "one change, one announce";
  // Balances the reference obtained from QueryInterface; the adapter pointer refers to the same
  // object and must not be used after this.
  introspectable->Release();
}

}  // namespace
