// The classic profile panel as the user works it: the title and list texts from its catalog, the
// selection of lines (one line makes an element current, two none), and the edit button that
// takes the command into the sketcher on the element's sketch and back.
#include <gtest/gtest.h>

#include "profile_support.h"
#include "qar/features/facades.h"
#include "qar/uiactivate.h"

namespace {

// A sketch the sketcher can make UI-active.
constexpr const char* kActivatableSketch = "ProfileTestActivatableSketch";
// This initializer runs while the file's globals are set up, in the order they are defined. The
// family therefore exists before the facade registration further down, which ties an extension to
// the same family name.
const bool activatableDeclared = [] {
  QAREnsureFeatureFamilies();
  QARDeclareFeatureFamily(kActivatableSketch, "Sketch", "sketch");
  return true;
}();

}  // namespace

class ProfileTestUIActivateFacade : public QARSpecFacade<QARIUIActivate> {
  QAR_DECLARE_CLASS(ProfileTestUIActivateFacade)
};
QAR_IMPLEMENT_CLASS(ProfileTestUIActivateFacade, QARIUIActivate, TypeOfClass_CodeExtension, kActivatableSketch,
                    "VelmorTests")
const QARFacadeRegistration<ProfileTestUIActivateFacade, QARIUIActivate> profileUIActivateRegistration;

namespace profiletest {
namespace {

class ProfilePanelTest : public ProfileTest {
 protected:
  // Returns a borrowed pointer. The local handle drops its reference on return, so the body that
  // received the sketch as a child has to keep it alive.
  QARSpecObject* AddActivatableSketch() {
    (void)activatableDeclared;
    QARSpecObject_var sketch = QARSpecObject_var::Adopt(QARSpecObject::Create(kActivatableSketch, "Sketch.3"));
    box.body->InsertChild(sketch.get());
    return sketch.get();
  }
};

TEST_F(ProfilePanelTest, TitleAndLinesComeFromThePanelsCatalog) {
  // The whole sketch goes in before the sub-element, and that order fixes both the line order and
  // the mode expected below.
  QARIPrtProfile_var(profile)->AddElement(QARISpecObject_var(sketch2));
  QARSpecObject_var edges = SubElement(box.sketch, "Line.1");
  for (const char* edge : {"Line.2", "Line.3", "Line.4"}) {
    QARHandle<QARPathElement> path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.sketch, edge));
    // Line.1 is already in the sub-element, so the three edges added here bring it to the 4 the
    // list reports.
    QARIMfSuperBRep_var(edges.get())->AddEdge(path->GetLeafElement());
  }
  QARIPrtProfile_var(profile)->AddElement(QARISpecObject_var(edges.get()));
  Start();

  EXPECT_EQ(Panel()->GetTitle().str(), "Profile Definition");
  EXPECT_EQ(Panel()->GetList()->GetColumnTitle(0).str(), "Support");
  EXPECT_EQ(Panel()->GetList()->GetColumnTitle(1).str(), "Elements");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Sketch.2|whole geometry", "Sketch.1|\\Sketch.1:Line.1 and 4 edges"}));
  // SetUp left the mode at 1, so reading 0 here shows that starting the command changed it to suit
  // Sketch.2.
  EXPECT_EQ(QARPrtModifyProfileCom::GetSubElementMode(), 0);  // the mode of the first element
}

TEST_F(ProfilePanelTest, ASubElementsLineCountsEveryEdgeItDesignates) {
  struct Case {
    std::vector<const char*> grouped;  // edges grouped with Line.1
    const char* line;
  };
  // The count includes Line.1 itself: no grouped edge gives 1, in the singular, and two grouped
  // edges give 1 + 2 = 3.
  const Case cases[] = {{{}, "Sketch.1|\\Sketch.1:Line.1 and 1 edge"},
                        {{"Line.2", "Line.3"}, "Sketch.1|\\Sketch.1:Line.1 and 3 edges"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SetUp();
    {
      // The block releases the element's handle before the command starts, leaving the profile as
      // an earlier command would.
      QARSpecObject_var element = SubElement(box.sketch, "Line.1");
      for (const char* edge : c.grouped) {
        QARHandle<QARPathElement> path = QARHandle<QARPathElement>::Adopt(QARPickPathOfCell(box.sketch, edge));
        QARIMfSuperBRep_var(element.get())->AddEdge(path->GetLeafElement());
      }
      QARIPrtProfile_var(profile)->AddElement(QARISpecObject_var(element.get()));
    }
    Start();
    EXPECT_EQ(Lines(), (std::vector<std::string>{c.line}));
    TearDown();
  }
}

TEST_F(ProfilePanelTest, OneSelectedLineMakesItsElementCurrentAndTwoMakeNone) {
  QARIPrtProfile_var(profile)->AddElement(QARISpecObject_var(AddActivatableSketch()));
  QARIPrtProfile_var(profile)->AddElement(QARISpecObject_var(sketch2));
  QARPrtModifyProfileCom::SetSubElementMode(0);
  Start();
  EXPECT_EQ(Panel()->GetEditButton()->GetSensitivity(), QARDlgDisable);

  ClickLine(0);
  EXPECT_EQ(command->GetCurrentIndex(), 1);
  EXPECT_EQ(Panel()->GetEditButton()->GetSensitivity(), QARDlgEnable);

  // This extends the selection instead of replacing it. With both lines selected there is no
  // single element to edit, so the index falls back to 0.
  ASSERT_TRUE(Panel()->GetList()->AddLineToSelection(1));
  EXPECT_EQ(command->GetCurrentIndex(), 0);
  EXPECT_EQ(Panel()->GetEditButton()->GetSensitivity(), QARDlgDisable);
}

TEST_F(ProfilePanelTest, EditTakesTheCommandIntoTheSketcherOnTheCurrentSketchAndBack) {
  QARSpecObject* sketch = AddActivatableSketch();
  QARIPrtProfile_var(profile)->AddElement(QARISpecObject_var(sketch));
  QARPrtModifyProfileCom::SetSubElementMode(0);
  Start();
  ClickLine(0);

  ASSERT_TRUE(Panel()->GetEditButton()->Push());

  ASSERT_EQ(State(), "EditSketchState");
  EXPECT_EQ(command->GetSketchEditionAgent()->GetEditedObject(), sketch);
  EXPECT_EQ(command->GetPreviewAgent()->GetVisibility(), 0);

  ASSERT_TRUE(command->GetSketchEditionAgent()->EndEdition());

  EXPECT_EQ(State(), "NulState");
  EXPECT_EQ(command->GetCurrentIndex(), 0);
  EXPECT_EQ(command->GetPreviewAgent()->GetVisibility(), 1);
}

TEST_F(ProfilePanelTest, EditDoesNothingOnASketchTheSketcherCannotActivate) {
  QARIPrtProfile_var(profile)->AddElement(QARISpecObject_var(sketch2));
  QARPrtModifyProfileCom::SetSubElementMode(0);
  Start();
  ClickLine(0);
  // Sketch.2 is of the plain family, without the extension registered above. The button is enabled
  // by force so that the push reaches the command and tests its own handling, not just a greyed
  // button.
  Panel()->GetEditButton()->SetSensitivity(QARDlgEnable);

  // The push itself still succeeds; the unchanged state is what shows that no edition began.
  ASSERT_TRUE(Panel()->GetEditButton()->Push());

  EXPECT_EQ(State(), "NulState");
}

}  // namespace
}  // namespace profiletest
