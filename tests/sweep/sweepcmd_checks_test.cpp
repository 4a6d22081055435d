// The checks of the rib and slot definition command through the host: a profile sketch refused by
// its check with the message of its code (an open profile taken by a thin sweep), a centre curve
// equal to the profile refused, and an edited sweep whose inputs no longer resolve reported
// without stopping the edition, when it starts and when it comes back from an interruption.
#include <gtest/gtest.h>

#include <functional>

#include "framework/sketchbased/SelectorField.h"
#include "qar/brep.h"
#include "qar/catalogs.h"
#include "qar/dialog.h"
#include "qar/graphicproperties.h"
#include "qar/settings.h"
#include "sweep/QARPrtSweepPanel.h"
#include "sweep_fixture.h"
#include "testkit/QARStackedCommand.h"

namespace sweeptest {
namespace {

class SweepChecksTest : public SweepTest {
 protected:
  // A cell of Pad.1's result, featurized as a pick makes it.
  QARISpecObject_var Featurized(const char* cell) const {
    QARPathElement* pick = QARPickPathOfCell(box.pad, cell);
    QARISpecObject_var element = QARIFeaturize_var(pick->GetLeafElement())->Featurize();
    pick->Release();
    return element;
  }

  // A sketch of the sweep deleted from the part, and the message that names it.
  struct DeletedSketch {
    const char* name;
    const char* key;
  };
  static constexpr DeletedSketch kDeletedSketches[] = {{"Sketch.2", "PrtProfileInp2"}, {"Sketch.3", "PrtSweepInp9"}};

  QARSpecObject_var Delete(const DeletedSketch& deleted) const {
    QARSpecObject_var gone(box.part->FindByName(deleted.name));
    if (gone) gone->GetFatherObject()->RemoveChild(gone.get());
    return gone;
  }
  static std::string MessageOf(const DeletedSketch& deleted) {
    const QARUnicodeString name(deleted.name);
    return QARMsgCatalog::BuildMessage("QARPrtErrorMsg", deleted.key, &name, 1).str();
  }
};

TEST_F(SweepChecksTest, AProfileSketchRefusedByItsCheckShowsTheMessageOfItsCode) {
  struct Case {
    int code;
    bool thin;
    const char* shown;  // null: taken
  };
  const Case cases[] = {
      {0x20002, false, "PrtSketchInp10"}, {0x20002, true, nullptr},          {0x20006, false, "PrtSketchInp6"},
      {0x20007, false, "PrtSketchInp7"},  {0x20008, false, "PrtSketchInp8"}, {0x20008, true, nullptr},
      {0x20005, false, "PrtSketchInp1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.code << (c.thin ? " thin" : ""));
    sketch->SetAttribute("SweepValidity", c.code);
    const size_t shown = QARShownMessages().size();
    user.Start("QARPrtCreateRibCmd");
    if (c.thin) QARISweep_var(Sweep())->SetThin(1);
    QARScriptedUser::Answer(false);  // the sketch is not kept
    user.Pick("Sketch.2");
    QARISweep_var rib(Sweep());
    const Strings messages = QARShownMessages();
    if (c.shown) {
      ASSERT_EQ(messages.size(), shown + 1);
      EXPECT_TRUE(messages.back().starts_with(QARErrorText(c.shown))) << messages.back();
      EXPECT_FALSE(rib->GetSketch());
      EXPECT_STREQ(Definition()->GetCurrentStateName(), "ProfileState");
    } else {
      EXPECT_EQ(messages.size(), shown);
      EXPECT_EQ(rib->GetSketch().get(), QARISpecObject_var(sketch).get());
      EXPECT_STREQ(Definition()->GetCurrentStateName(), "CenterCrvState");
    }
    user.Cancel();
    EXPECT_FALSE(Sweep());
  }
}

// A centre-curve sketch refused by its check names its code and asks whether to keep it; kept, it
// is the centre curve all the same. With the profile moved to the path only a code of
// "PrtSketchInp6" still refuses it.
TEST_F(SweepChecksTest, ACentreCurveSketchRefusedByItsCheckAsksWhetherToKeepIt) {
  struct Case {
    int code;
    bool moveToPath;
    bool keep;          // the user's answer to the question
    const char* shown;  // null: no question
  };
  const Case cases[] = {
      {0x20006, false, false, "PrtSketchInp6"}, {0x20007, false, false, "PrtSketchInp7"},
      {0x20005, false, false, "PrtSketchInp1"}, {0x20007, false, true, "PrtSketchInp7"},
      {0x20006, true, false, "PrtSketchInp6"},  {0x20007, true, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.code << (c.moveToPath ? " moved to the path" : "")
                                    << (c.keep ? " kept" : ""));
    path->SetAttribute("CenterCurveValidity", c.code);
    const size_t shown = QARShownMessages().size();
    user.Start("QARPrtCreateRibCmd");
    if (c.moveToPath) QARIPrtSweep_var(Sweep())->SetMoveProfileToPath(1);
    user.Pick("Sketch.2");
    QARScriptedUser::Answer(c.keep);
    user.Pick("Sketch.3");
    const Strings messages = QARShownMessages();
    const bool taken = !c.shown || c.keep;
    if (c.shown) {
      ASSERT_EQ(messages.size(), shown + 1);
      EXPECT_TRUE(messages.back().starts_with(QARErrorText(c.shown))) << messages.back();
      EXPECT_NE(messages.back().find(QARErrorText("PrtSketchKeep")), std::string::npos) << messages.back();
    } else {
      EXPECT_EQ(messages.size(), shown);
    }
    EXPECT_EQ(QARISweep_var(Sweep())->GetCenterCurveElement().get(), taken ? QARISpecObject_var(path).get() : nullptr);
    EXPECT_STREQ(Definition()->GetCurrentStateName(), taken ? "ModifyState" : "CenterCrvState");
    user.Cancel();
    EXPECT_FALSE(Sweep());
  }
}

// A face refused as the profile by its check names its code, without a question; an open one is
// the profile of a thin rib.
TEST_F(SweepChecksTest, APlanarProfileRefusedByItsCheckShowsTheMessageOfItsCode) {
  struct Case {
    int code;
    bool thin;
    const char* shown;  // null: taken
  };
  const Case cases[] = {{0x20002, false, "PrtSketchInp10"},
                        {0x20002, true, nullptr},
                        {0x20004, false, "PrtSketchInp4"},
                        {0x20006, false, "PrtSketchInp6"},
                        {0x20005, false, "PrtSketchInp1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.code << (c.thin ? " thin" : ""));
    QARISpecObject_var face = Featurized("Top");
    QARSpecObject::From(face.get())->SetAttribute("SweepValidity", c.code);
    const size_t shown = QARShownMessages().size();
    user.Start("QARPrtCreateRibCmd");
    if (c.thin) QARISweep_var(Sweep())->SetThin(1);
    QARPickInTree(QARSpecObject::From(face.get()));
    const Strings messages = QARShownMessages();
    QARIPrtProfile_var profile(QARISweep_var(Sweep())->GetProfile());
    if (c.shown) {
      ASSERT_EQ(messages.size(), shown + 1) << testing::PrintToString(messages);
      EXPECT_EQ(messages.back(), QARErrorText(c.shown));
      EXPECT_EQ(profile->GetElementCount(), 0);
      EXPECT_STREQ(Definition()->GetCurrentStateName(), "ProfileState");
    } else {
      EXPECT_EQ(messages.size(), shown);
      EXPECT_EQ(profile->GetElement(1).get(), face.get());
      EXPECT_STREQ(Definition()->GetCurrentStateName(), "CenterCrvState");
    }
    user.Cancel();
    EXPECT_FALSE(Sweep());
  }
}

TEST_F(SweepChecksTest, ASketchKeptAtTheQuestionIsTheProfileAllTheSame) {
  sketch->SetAttribute("SweepValidity", 0x20006);
  user.Start("QARPrtCreateRibCmd");
  QARScriptedUser::Answer(true);
  user.Pick("Sketch.2");
  EXPECT_EQ(QARISweep_var(Sweep())->GetSketch().get(), QARISpecObject_var(sketch).get());
}

TEST_F(SweepChecksTest, TheProfileCannotBeTheCentreCurve) {
  user.Start("QARPrtCreateSlotCmd");
  user.Pick("Sketch.2");
  user.Pick("Sketch.2");
  ASSERT_EQ(QARShownMessages().size(), 1u);
  EXPECT_EQ(QARShownMessages()[0], QARErrorText("PrtSweepInp7"));
  EXPECT_FALSE(QARISweep_var(Sweep())->GetCenterCurveElement());
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "CenterCrvState");
  user.Pick("Sketch.3");
  EXPECT_EQ(QARISweep_var(Sweep())->GetCenterCurveElement().get(), QARISpecObject_var(path).get());
}

// Nor can the centre curve become the profile: picked in the profile field it is refused plainly,
// without the keep question, and both stay as they were.
TEST_F(SweepChecksTest, TheCentreCurveCannotBecomeTheProfile) {
  user.Start("QARPrtCreateRibCmd");
  user.Pick("Sketch.2");
  user.Pick("Sketch.3");
  ClickProfileField();
  ASSERT_STREQ(Definition()->GetCurrentStateName(), "ProfileState");
  user.Pick("Sketch.3");
  ASSERT_EQ(QARShownMessages().size(), 1u);
  EXPECT_EQ(QARShownMessages()[0], QARErrorText("PrtSweepInp7"));
  QARISweep_var rib(Sweep());
  EXPECT_EQ(rib->GetSketch().get(), QARISpecObject_var(sketch).get());
  EXPECT_EQ(rib->GetCenterCurveElement().get(), QARISpecObject_var(path).get());
  EXPECT_STREQ(Definition()->GetCurrentStateName(), "ProfileState");
  user.OK();
  EXPECT_FALSE(Running());
}

TEST_F(SweepChecksTest, AnEditedSweepWhoseInputsNoLongerResolveIsReportedAndStaysEditable) {
  QARSpecObject* rib = MakeSweep("QARPrtCreateRibCmd");
  QARISweep_var sweep(rib);
  sweep->SetCenterCurveElement(Featurized("Top/Front"));
  sweep->SetPullingDirElement(Featurized("Top/Back"));
  sweep->SetReferenceSurface(Featurized("Top"));
  // Pad.1 is rebuilt without its cells.
  box.pad->SetAttribute("Body", QARBaseUnknown_var::Adopt(new QARBody));

  user.Edit(rib->GetName().str());
  EXPECT_EQ(QARShownMessages(),
            (Strings{QARErrorText("PrtSweepInp4"), QARErrorText("PrtSweepInp5"), QARErrorText("PrtSweepInp6")}));
  ASSERT_TRUE(Running());
  EXPECT_EQ(Definition()->GetNumberOfUnresolved(), 3);
  EXPECT_EQ(Definition()->GetCreateFlag(), 0);
  user.Cancel();
  EXPECT_FALSE(Running());
}

TEST_F(SweepChecksTest, AnEditedSweepWhoseProfileOrCentreCurveSketchWasDeletedSaysWhichAndStaysEditable) {
  for (const DeletedSketch& deleted : kDeletedSketches) {
    SCOPED_TRACE(deleted.name);
    QARSpecObject* rib = MakeSweep("QARPrtCreateRibCmd");
    const size_t shown = QARShownMessages().size();
    const QARSpecObject_var gone = Delete(deleted);
    ASSERT_TRUE(gone);

    user.Edit(rib->GetName().str());
    const Strings messages = QARShownMessages();
    ASSERT_GT(messages.size(), shown);
    EXPECT_EQ(messages[shown], MessageOf(deleted));
    EXPECT_TRUE(Running());
    user.Cancel();
    EXPECT_FALSE(Running());
    box.body->InsertChild(gone.get());
  }
}

TEST_F(SweepChecksTest, ASketchDeletedWhileTheEditionWasInterruptedIsReportedWhenItComesBack) {
  for (const DeletedSketch& deleted : kDeletedSketches) {
    SCOPED_TRACE(deleted.name);
    QARSpecObject* rib = MakeSweep("QARPrtCreateRibCmd");
    user.Edit(rib->GetName().str());
    ASSERT_TRUE(Running());
    QARStackedCommand::StartOverRunning();
    const QARSpecObject_var gone = Delete(deleted);
    ASSERT_TRUE(gone);
    const size_t shown = QARShownMessages().size();

    QARCommandSelector::Get().CancelInnermostCommand();
    const Strings messages = QARShownMessages();
    ASSERT_EQ(messages.size(), shown + 1);
    EXPECT_EQ(messages[shown], MessageOf(deleted));
    EXPECT_TRUE(Running());
    user.Cancel();
    EXPECT_FALSE(Running());
    box.body->InsertChild(gone.get());
  }
}

// A face taken as the profile is a planar result; the sweep's own preview takes its place on screen.
// The field names the profile, and under the new look its 3D label sits on the face.
TEST_F(SweepTest, APlanarProfileIsHiddenOnceItIsTheRibsProfileAndItsFieldsLabelSitsOnTheFace) {
  const int saved = prt_ui_modification;
  for (int look : {0, 1}) {
    SCOPED_TRACE(look);
    prt_ui_modification = look;
    QARISpecObject_var face = QARIFeaturize_var(QARBRepDecode(box.part, box.box->FindCell("Top")))->Featurize();
    ASSERT_TRUE(QARIPrtMonoDimPlanarResult_var(face));
    user.Start("QARPrtCreateRibCmd");
    QARPickInTree(QARSpecObject::From(face.get()));
    ASSERT_NE(Sweep(), nullptr);
    QARIPrtProfile_var profile(QARISweep_var(Sweep())->GetProfile());
    ASSERT_TRUE(profile);
    ASSERT_EQ(profile->GetElementCount(), 1);
    QARShowAttr show = QARShow;
    ASSERT_TRUE(SUCCEEDED(QARIGraphicProperties_var(profile->GetElement(1))->GetShowAttr(show)));
    EXPECT_EQ(show, QARNoShow);
    auto* field = dynamic_cast<SelectorField*>(Definition()->GetPanel()->FindDialog("ProfileId"));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->GetFeature(), QARISweep_var(Sweep())->GetProfile().get());
    EXPECT_EQ(field->Get3DLabelElement(), look ? QARBaseUnknown_var(profile->GetElement(1)).get() : nullptr);
    user.Cancel();
  }
  prt_ui_modification = saved;
}

// A line or an edge taken as the centre curve is a one-dimensional result: hidden while the command
// uses it (the preview takes its place), shown by OK, and given its former show state back by Cancel.
TEST_F(SweepTest, AOneDimensionalCentreCurveIsHiddenWhileUsedShownByOKAndRestoredByCancel) {
  QARSceneBuilder::AddLine("Line.1", box.body, {0, 0, 0}, {0, 0, 10});
  auto showOf = [](const QARISpecObject_var& element) {
    QARShowAttr show = QARShow;
    QARIGraphicProperties_var properties(element);
    EXPECT_TRUE(properties && SUCCEEDED(properties->GetShowAttr(show)));
    return show;
  };
  auto pickLine = [this] { user.Pick("Line.1"); };
  auto pickEdge = [this] { ASSERT_TRUE(user.PickCell("edge", "Top/Left", "Pad.1")); };
  struct Case {
    const char* curve;
    std::function<void()> pick;
    bool ok;
    QARShowAttr before;  // of the line; an edge is featurized shown
  };
  const Case cases[] = {
      {"line", pickLine, true, QARNoShow},
      {"line", pickLine, false, QARShow},
      {"edge", pickEdge, true, QARShow},
      {"edge", pickEdge, false, QARShow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.curve << (c.ok ? " OK" : " Cancel"));
    QARISpecObject_var line(box.part->FindByName("Line.1"));
    QARIGraphicProperties_var(line)->SetShowAttr(c.before);
    user.Start("QARPrtCreateRibCmd");
    user.Pick("Sketch.2");
    c.pick();
    if (HasFatalFailure()) return;
    QARISpecObject_var curve = QARISweep_var(Sweep())->GetCenterCurveElement();
    ASSERT_TRUE(curve) << "the pick is the rib's centre curve";
    EXPECT_NE(Journal().back().find(".put_CenterCurveElement ref("), std::string::npos) << Journal().back();
    EXPECT_EQ(showOf(curve), QARNoShow);
    if (c.ok) {
      user.OK();
      EXPECT_EQ(showOf(curve), QARShow);
      QARSpecObject* sweep = Sweep();
      QARSpecObject::From(sweep->GetFather().get())->RemoveChild(sweep);
      Part()->SetCurrentFeature(QARISpecObject_var(box.pad));
    } else {
      user.Cancel();
      EXPECT_EQ(showOf(curve), c.curve == std::string("line") ? c.before : QARShow);
    }
    EXPECT_FALSE(Running());
  }
}

}  // namespace
}  // namespace sweeptest
