// The automatic fillet of the volume and functional contexts, edited through the host with either
// panel generation: the widget keeps its support field shown and names the solid's selection, the
// radius picture and the help viewer keep the solid's look, no face joins the lists, and Cancel
// gives the fillet back with nothing journaled.
#include <gtest/gtest.h>

#include <string>

#include "autofillet/QARPrtAutoFilletPanel.h"
#include "autofillet/QARPrtAutoFilletPanelVidWidget.h"
#include "autofillet/QARPrtModifyAutoFilletCommand.h"
#include "qar/catalogs.h"
#include "qar/engine.h"
#include "qar/features/autofillet.h"
#include "qar/features/part.h"
#include "qar/features/privatefactory.h"
#include "qar/journal.h"
#include "qar/kstselectors.h"
#include "qar/preferences.h"
#include "qar/vidcontrols.h"
#include "qar/viewer2d.h"
#include "testkit/QARModelFingerprint.h"
#include "testkit/QARPanelGenerationsTest.h"
#include "testkit/QARScriptedUser.h"
#include "testkit/QARTestPictureFolder.h"

namespace {

class AutoFilletContextTest : public QARPanelGenerationsTest<QARPrtModifyAutoFilletCommand> {
 protected:
  void TearDown() override {
    fillet = QARIPrtAutoFillet_var();
    QARPanelGenerationsTest::TearDown();
  }
  // An automatic fillet the part's factory made in that context (as a replay makes it), edited by
  // its definition command in the same context with the panel of that generation.
  void EditIn(int context, bool widget) {
    QARIPrtPrivateFactory_var factory(QARISpecObject_var(box.part)->GetFeatContainer().get());
    ASSERT_TRUE(factory);
    QARBaseUnknown_var first, second;
    fillet = factory->CreateAutoFillet(QARISpecObject_var(), 3.0, 3.0, QARISpecObject_var(), first, second, context);
    ASSERT_TRUE(fillet);
    before = QARModelFingerprint(box.part);
    mark = QARMacroJournal::GetLines().size();
    QARSetVidDisplayRequired(widget);
    command = dynamic_cast<QARPrtModifyAutoFilletCommand*>(
        QARCommandSelector::Get().StartCommand(new QARPrtModifyAutoFilletCommand(fillet.get(), context)));
    ASSERT_TRUE(command);
    ASSERT_EQ(command->GetWidget() != nullptr, widget);
  }
  int Count(int state) const {
    QARListValQARISpecObject_var elements;
    if (state == AutoFilletFunctionalFaces) fillet->GetFunctionalFaces(elements);
    if (state == AutoFilletFacesToFillet) fillet->GetFacesToFillet(elements);
    return elements.Size();
  }
  std::string JournalSince() const {
    std::string lines;
    const auto& all = QARMacroJournal::GetLines();
    for (size_t i = mark; i < all.size(); ++i) lines += all[i] + "\n";
    return lines;
  }

  static std::string Message(const char* key) {
    return QARMsgCatalog::BuildMessage("QARPrtAutoFilletPanelVidWidget", key, nullptr, 0, "").str();
  }
  bool OkEnabled(bool widget) const {
    if (widget) return command->GiveMyVidPanel()->GetButtonEnableFlag(QARVidButtonOK) != 0;
    return command->GetPanel()->GetButtonSensitivity(QARDlgWndBtnOK) == QARDlgEnable;
  }

  QARIPrtAutoFillet_var fillet;
  std::string before;
  size_t mark = 0;
};

// The widget of a volume or functional fillet keeps its support field shown, since only a solid's
// hides it, and otherwise looks like a solid's: its selection names the current solid, its radius
// picture and help viewer take no surfacic variant, and the help viewer has no background of its
// own and no round radius label.
TEST_F(AutoFilletContextTest, TheWidgetShowsTheSupportFieldAndTheSolidsTexts) {
  for (int context : {4, 5}) {
    SCOPED_TRACE(context);
    ASSERT_NO_FATAL_FAILURE(Open());
    QARTestPictureFolder pictures;
    pictures.WriteBmpPicture("Zw_AutoFilletSameRadius.bmp", 11, 7);
    pictures.WriteBmpPicture("Zw_AutoFilletSameRadiusPVX.bmp", 13, 7);
    for (const char* background : {"Zw_AutoFillet_CS1_FITTED_3D.bmp", "Zw_AutoFillet_AF1_FITTED_3D_PVX.bmp"})
      pictures.WritePicture(background, 340, 330);
    QARSysPreferenceRepository::GetPreferenceRepository("VelmorVid")->WriteSetting("AutoFillet_HelpPictureExp", 1);
    ASSERT_NO_FATAL_FAILURE(EditIn(context, true));
    EXPECT_TRUE(Child<QARKstVidSelector>("SupportSelector")->GetVisibleFlag());
    auto* combo = Child<QARVidCtlSimpleCombo>("ComboSelectionType");
    EXPECT_EQ(combo->GetLineText(0).str(), Message("SelectCurrentSolid"));
    EXPECT_EQ(combo->GetLineText(1).str(), Message("SelectFacesSelection"));
    QARPixelImage* radius = Child<QARVidGPSquare>("LabImageFrm")->GetPixelImage();
    ASSERT_TRUE(radius);
    int width = 0, height = 0;
    radius->GetSize(width, height);
    EXPECT_EQ(width, 11) << "the radius picture without the surfacic suffix";
    const QARMathPoint2Df bounds =
        Child<QARVidCtl2DViewer>("HelpingPictureImageViewer")->GetRequestedMinimumDimension();
    EXPECT_FLOAT_EQ(bounds.x, 340.0f);
    EXPECT_FLOAT_EQ(bounds.y, 330.0f);
    const QARPrtVidHelpViewerReps& reps = command->GetWidget()->GetHelpViewer().GetReps();
    int position = 0;
    EXPECT_FALSE(reps.FindRep("BackgroundImageRepId", &position));
    EXPECT_FALSE(reps.FindRep("TextRoundRadiusRepId", &position));
    EXPECT_TRUE(reps.FindRep("TextFuncSurfRepId", &position));
    user->Cancel();
  }
}

// Nothing can give a volume or functional fillet a support, so neither panel waits for one: OK
// and Preview stay usable on the current solid and are off on selected faces without a face to
// fillet; no pick joins a list. The same edit gives the same fillet and journal with either panel,
// and Cancel gives the fillet back with nothing journaled.
TEST_F(AutoFilletContextTest, EitherPanelEditsTheFilletWithoutASupport) {
  struct Case {
    int context;
    bool ok;
  };
  for (const Case& c : {Case{4, true}, Case{5, true}, Case{4, false}, Case{5, false}}) {
    std::string played[2];
    for (bool widget : {false, true}) {
      SCOPED_TRACE(std::to_string(c.context) + (widget ? " widget" : " classic") + (c.ok ? " OK" : " Cancel"));
      ASSERT_NO_FATAL_FAILURE(Open());
      ASSERT_NO_FATAL_FAILURE(EditIn(c.context, widget));
      EXPECT_EQ(std::string(command->GetCurrentStateName()), "FuncSurfState");
      EXPECT_TRUE(OkEnabled(widget));
      user->PickCell("face", "Top", "Pad.1");
      EXPECT_EQ(Count(AutoFilletFunctionalFaces), 0);
      user->Select(widget ? "ComboSelectionType" : "_CmbSelectionType", "1");
      EXPECT_FALSE(OkEnabled(widget)) << "no face to fillet";
      user->PickCell("face", "Top", "Pad.1");
      EXPECT_EQ(Count(AutoFilletFacesToFillet), 0);
      user->Select(widget ? "ComboSelectionType" : "_CmbSelectionType", "0");
      EXPECT_TRUE(OkEnabled(widget)) << "the current solid needs no support here";
      user->Type(widget ? "FilletRadiusParm" : "AutoFilletFilletRadius", "5");
      if (!c.ok) {
        user->Cancel();
        EXPECT_EQ(QARModelFingerprint(box.part), before);
        EXPECT_EQ(JournalSince(), "");
        continue;
      }
      user->OK();
      EXPECT_DOUBLE_EQ(fillet->GetFilletRadius(), 5.0);
      played[widget ? 1 : 0] = QARModelFingerprint(box.part) + JournalSince();
    }
    EXPECT_EQ(played[0], played[1]);
  }
}

}  // namespace
