// The draft definition as the user drives it, rule by rule: the support a volume draft takes from
// its first picked face and gives back when its last face goes, the limiting elements the classic
// panel takes, the parting option chosen again, the widget's selection-by-neutral box and parting
// combo, and the resource files of the creation and widget commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../DraftScenario.h"
#include "draft/commands/QARPrtDialDraftModifyCom.h"
#include "draft/commands/QARPrtVidDraftModifyCom.h"
#include "draft/launchers/QARPrtDraftCreateCom.h"
#include "draft/panels/QARPrtDraftBothSidesPanel.h"
#include "draft/vid/QARPrtDraftPanelVidWidget.h"
#include "fillet/handles/QARPrtFilletMultiAxis.h"
#include "qar/features/shape.h"
#include "qar/features/update.h"
#include "qar/kstselectors.h"
#include "qar/settings.h"
#include "qar/vidcontrols.h"
#include "testkit/QARSceneBuilder.h"
#include "testkit/QARStackedCommand.h"

namespace {

using Strings = std::vector<std::string>;

class DraftDefinitionWalk : public DraftScenarioTest {
 protected:
  QARPrtDraftModifyCom* Start(const char* command, bool widget, const char* context = nullptr) {
    QARSetVidDisplayRequired(widget);
    auto* creation =
        dynamic_cast<QARPrtDraftCreateCom*>(context ? user->Start(command, context) : user->Start(command));
    return creation ? creation->GetDefinitionCommand() : nullptr;
  }
  // The preview flags the draft's preview reads: main, full, points, explicit.
  static std::vector<int> Flags(const QARPrtDraftModifyCom* command) {
    return {command->GetPreviewMainFlag(), command->GetPreviewFullFlag(), command->GetPreviewPointsFlag(),
            command->GetPreviewExplicitFlag()};
  }
  static size_t CountContaining(const std::string& text) {
    const Strings lines = Journal();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                             [&](const std::string& line) { return line.find(text) != line.npos; }));
  }
  // The ordered set "Volumes" holding the volume "Volume.1" (a cylinder apart from the box), made
  // the current feature so that a new draft starts without support.
  QARSpecObject* AddVolumesAndMakeTheSetCurrent() {
    QARSpecObject* volumes = QARAddTestFeature(box.part, "OrderedGeometricalSet", "Volumes");
    QARSpecObject* volume = QARSceneBuilder::AddCylinder("Volume.1", volumes, QARMathPoint(0, 100, 0), 20.0, 20.0);
    volume->SetAttribute("Behavior", static_cast<int>(QARMfBehaviorVolume));
    QARSceneBuilder::SetUpToDate(box.part);
    QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(volumes));
    return volume;
  }
  QARSpecObject* Support() const {
    QARIShapeInOutAccess_var access(AnyDraft());
    return access ? QARSpecObject::From(access->GetInputShape().get()) : nullptr;
  }
  // The last draft of the part, wherever it is.
  QARSpecObject* AnyDraft() const {
    std::vector<QARSpecObject*> drafts;
    std::vector<QARSpecObject*> todo{box.part};
    while (!todo.empty()) {
      QARSpecObject* object = todo.back();
      todo.pop_back();
      for (const auto& child : object->GetChildren()) {
        if (child->IsSubTypeOf("Draft")) drafts.push_back(child.get());
        todo.push_back(child.get());
      }
    }
    return drafts.empty() ? nullptr : drafts.back();
  }
};

// In the volume context a draft without support takes, from the first face picked, the volume
// that made the face as its support, journaled once; later picks keep it. When its last face
// goes and no neutral or parting face holds it, the support is let go, and the next face picked
// gives it again.
TEST_F(DraftDefinitionWalk, TheFirstFaceOfAVolumeDraftGivesItsSupportUntilTheLastFaceGoes) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Restart();
    QARSpecObject* volume = AddVolumesAndMakeTheSetCurrent();
    QARSetVidDisplayRequired(widget);
    auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(
        QARClassDictionary::Get().CreateByName("QARPrtDraftStandardCreateCom", const_cast<char*>("Volume")));
    ASSERT_TRUE(creation);
    QARCommandSelector::Get().StartCommand(creation);
    QARPrtDraftModifyCom* command = creation->GetDefinitionCommand();
    ASSERT_TRUE(command);
    ASSERT_EQ(command->GetContextType(), 4);
    ASSERT_EQ(Support(), nullptr);

    user->PickCell("face", "Lateral", "Volume.1");
    EXPECT_EQ(Support(), volume);
    EXPECT_EQ(CountContaining(".SetVolumeSupport ref("), 1u);
    // A face the draft cannot tilt is refused; the support stays.
    user->PickCell("face", "Top", "Volume.1");
    EXPECT_EQ(QARShownMessages(), Strings{QARErrorText("PrtDraftInp15")});
    EXPECT_EQ(Support(), volume);
    EXPECT_EQ(CountContaining(".SetVolumeSupport ref("), 1u) << "a later pick keeps the support";

    user->PickCell("face", "Lateral", "Volume.1");
    ASSERT_EQ(QARIDraft_var(AnyDraft())->GetFaces().Size(), 0);
    EXPECT_EQ(Support(), nullptr) << "no face holds the support any more";

    user->PickCell("face", "Lateral", "Volume.1");
    EXPECT_EQ(Support(), volume);
    EXPECT_EQ(CountContaining(".SetVolumeSupport ref("), 2u);
    user->Cancel();
  }
}

// The classic panel's limiting field takes planar faces only; the widget's field takes any face.
TEST_F(DraftDefinitionWalk, TheClassicLimitingFieldTakesOnlyPlanarFaces) {
  QARSpecObject* set = QARAddTestFeature(box.part, "GeometricalSet", "Set.1");
  QARSceneBuilder::AddCylinder("Cylinder", set, QARMathPoint(0, 100, 0), 20.0, 20.0);
  QARSceneBuilder::SetUpToDate(box.part);
  QARIPrtPart_var(box.part)->SetCurrentFeature(QARISpecObject_var(box.pad));
  struct Case {
    const char* face;
    bool widget;
    int taken;
  };
  for (const Case& c : {Case{"Top", false, 1}, Case{"Lateral", false, 0}, Case{"Lateral", true, 1}}) {
    SCOPED_TRACE(std::string(c.face) + (c.widget ? " widget" : " classic"));
    QARPrtDraftModifyCom* command = Start("QARPrtDraftStandardCreateCom", c.widget);
    ASSERT_TRUE(command);
    user->PickCell("face", "Front");
    if (c.widget) {
      ASSERT_TRUE(Child<QARKstVidMultiSelector>(command, "LimitingSelector")->ClickEditor());
    } else {
      user->Select("LimitingSelectorList/Editor", "0");
    }
    user->PickCell("face", c.face, "Cylinder");
    QARListValQARISpecObject_var elements;
    std::vector<int> orientations;
    Draft()->GetLimitingElements(elements, orientations);
    EXPECT_EQ(elements.Size(), c.taken);
    EXPECT_EQ(command->GetLimitingArrows().size(), static_cast<size_t>(c.taken));
    user->Cancel();
  }
}

// Choosing the parting option the draft already has changes nothing: no journal line, the same
// option; choosing another one writes it.
TEST_F(DraftDefinitionWalk, ChoosingTheSamePartingOptionAgainChangesNothing) {
  QARPrtDraftModifyCom* command = Start("QARPrtDraftStandardCreateCom", true);
  ASSERT_TRUE(command);
  user->PickCell("face", "Front");
  user->Select("ComboPartingOption", "1");
  ASSERT_EQ(Draft()->GetPartingOption(), 1);
  const size_t journaled = Journal().size();
  user->Select("ComboPartingOption", "1");
  EXPECT_EQ(Draft()->GetPartingOption(), 1);
  EXPECT_EQ(Journal().size(), journaled);
  user->Select("ComboPartingOption", "0");
  EXPECT_EQ(Draft()->GetPartingOption(), 0);
  EXPECT_GT(Journal().size(), journaled);
  user->Cancel();
}

// The widget's selection-by-neutral box can be set only while the draft has no face of its own.
TEST_F(DraftDefinitionWalk, TheWidgetsSelectionByNeutralBoxIsSensitiveOnlyWithoutFaces) {
  QARPrtDraftModifyCom* command = Start("QARPrtDraftStandardCreateCom", true);
  ASSERT_TRUE(command);
  auto* box = Child<QARVidCtlButton>(command, "SelectionByNeutralCheckBox");
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->GetEnableFlag());
  user->PickCell("face", "Front");
  EXPECT_FALSE(box->GetEnableFlag());
  user->PickCell("face", "Front");
  ASSERT_EQ(QARIDraft_var(Draft())->GetFaces().Size(), 0);
  EXPECT_TRUE(box->GetEnableFlag());
  user->Cancel();
}

// With the widget panel, a parting option other than the parting element takes the parting
// element out of the draft and out of its field.
TEST_F(DraftDefinitionWalk, AnotherPartingOptionTakesThePartingElementAway) {
  for (const char* option : {"1", "2"}) {
    SCOPED_TRACE(option);
    QARPrtDraftModifyCom* command = Start("QARPrtDraftStandardCreateCom", true);
    ASSERT_TRUE(command);
    user->PickCell("face", "Front");
    user->Select("ComboPartingOption", "0");
    auto* parting = Child<QARKstVidSelector>(command, "PartingSelector");
    ASSERT_TRUE(parting && parting->ClickEditor());
    user->PickCell("face", "Top");
    ASSERT_TRUE(QARIDraft_var(Draft())->GetPartingElement());
    user->Select("ComboPartingOption", option);
    EXPECT_FALSE(QARIDraft_var(Draft())->GetPartingElement());
    EXPECT_EQ(parting->GetFeatureInSelector(), nullptr);
    user->Cancel();
  }
}

// OK and Preview wait for a draft that can be computed: faces with a neutral element, or faces
// alone for a reflect-line draft, whose mode needs no neutral element.
TEST_F(DraftDefinitionWalk, OKWaitsForFacesAndANeutralElementUnlessTheModeNeedsNone) {
  struct Case {
    const char* command;
    bool neutral;
    bool defined;
  };
  for (const bool widget : {false, true}) {
    for (const Case& c :
         {Case{"QARPrtDraftStandardCreateCom", false, false}, Case{"QARPrtDraftStandardCreateCom", true, true},
          Case{"QARPrtDraftReflectCreateCom", false, true}}) {
      SCOPED_TRACE(std::string(c.command) + (c.neutral ? " with neutral" : "") + (widget ? " widget" : " classic"));
      QARPrtDraftModifyCom* command = Start(c.command, widget);
      ASSERT_TRUE(command);
      user->PickCell("face", "Front");
      if (c.neutral) {
        ClickField(command, "NeutralCont", "NeutralSelector", widget);
        user->PickCell("face", "Bottom");
      }
      EXPECT_EQ(command->PREVIEWAllowed(), c.defined);
      EXPECT_EQ(command->GetOKSensitivity(), c.defined ? QARDlgEnable : QARDlgDisable);
      user->Cancel();
    }
  }
}

// A variable draft's light preview lets its points be picked while the command runs; once a
// command the user starts over it interrupts it, the preview no longer does.
TEST_F(DraftDefinitionWalk, AnInterruptedVariableDraftsPreviewNoLongerTakesPoints) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARPrtDraftModifyCom* command = Start("QARPrtDraftVariableCreateCom", widget);
    ASSERT_TRUE(command);
    PickFrontAboutBottom(command, widget);
    auto flags = [command] { return Flags(command); };
    EXPECT_EQ(flags(), (std::vector<int>{1, 0, 1, 0}));
    QARStackedCommand::StartOverRunning();
    EXPECT_EQ(flags(), (std::vector<int>{1, 0, 0, 0}));
    QARCommandSelector::Get().CancelInnermostCommand();
    user->Cancel();
  }
}

// The widget's limiting list: a removed entry leaves the draft with its arrow and the preview
// goes back to the light one; an entry chosen for replacement gives way to the next pick.
TEST_F(DraftDefinitionWalk, TheWidgetsLimitingListRemovesAndReplacesItsEntries) {
  QARPrtDraftModifyCom* command = Start("QARPrtDraftStandardCreateCom", true);
  ASSERT_TRUE(command);
  PickFrontAboutBottom(command, true);
  auto* limiting = Child<QARKstVidMultiSelector>(command, "LimitingSelector");
  ASSERT_TRUE(limiting && limiting->ClickEditor());
  user->PickCell("face", "Top");
  auto limits = [this] {
    QARListValQARISpecObject_var elements;
    std::vector<int> orientations;
    Draft()->GetLimitingElements(elements, orientations);
    return Labels(elements);
  };
  ASSERT_EQ(limits(), Strings{"Top"});
  ASSERT_EQ(command->GetLimitingArrows().size(), 1u);

  ASSERT_TRUE(limiting->ClickReplaceButton(1));
  EXPECT_EQ(command->GetPreviewFullFlag(), 0);
  user->PickCell("face", "Back");
  EXPECT_EQ(limits(), Strings{"Back"});
  EXPECT_EQ(command->GetLimitingArrows().size(), 1u);

  user->Apply();
  ASSERT_EQ(command->GetPreviewFullFlag(), 1);
  QARRawCollint first;
  first.Append(1);
  ASSERT_TRUE(limiting->ClickRemoveButton(first));
  EXPECT_TRUE(limits().empty());
  EXPECT_TRUE(command->GetLimitingArrows().empty());
  EXPECT_EQ(command->GetPreviewMainFlag(), 1);
  EXPECT_EQ(command->GetPreviewFullFlag(), 0);
  EXPECT_EQ(command->GetPreviewExplicitFlag(), 0);
  user->Cancel();
}

// An OK whose update failed leaves the edited draft in error; Cancel gives the draft back without
// that error, with either panel.
TEST_F(DraftDefinitionWalk, CancelForgetsTheErrorAFailedOKLeft) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    Restart();
    QARSetVidDisplayRequired(false);
    MakeFrontDraft();
    ASSERT_TRUE(Draft());
    ASSERT_FALSE(QARMfUpdateControl::IsInError(Draft().get()));
    QARSetVidDisplayRequired(widget);
    user->Edit("Draft.1");
    QARMfUpdateControl::FailNextUpdates(Draft().get(), QARUnicodeString("no draft"));
    user->OK();
    ASSERT_TRUE(QARMfUpdateControl::IsInError(Draft().get()));
    user->Cancel();
    EXPECT_FALSE(QARMfUpdateControl::IsInError(Draft().get()));
    QARMfUpdateControl::ClearFailures(Draft().get());
  }
}

// A point chosen for replacement and then removed is no longer to be replaced: the next pick
// adds a point, and the journal takes the removed point away once.
TEST_F(DraftDefinitionWalk, ARemovedPointIsNoLongerToBeReplaced) {
  QARPrtDraftModifyCom* command = Start("QARPrtDraftVariableCreateCom", true);
  ASSERT_TRUE(command);
  PickFrontAboutBottom(command, true);
  auto* points = Child<QARKstVidMultiSelector>(command, "PointsSelectorSyp");
  ASSERT_TRUE(points && points->ClickEditor());
  user->PickCell("vertex", "Top/Front/Left");
  const QARListValQARISpecObject_var before = Draft()->GetVariablePoints();
  ASSERT_EQ(before.Size(), 3);

  ASSERT_TRUE(points->ClickReplaceButton(3));
  QARRawCollint third;
  third.Append(3);
  ASSERT_TRUE(points->ClickRemoveButton(third));
  ASSERT_EQ(Draft()->GetVariablePoints().Size(), 2);
  EXPECT_EQ(CountContaining("RemoveVariablePoint"), 1u);

  user->PickCell("vertex", "Top/Front/Right");
  EXPECT_EQ(Draft()->GetVariablePoints().Size(), 3);
  EXPECT_EQ(CountContaining("RemoveVariablePoint"), 1u) << "the removed point is not removed again";
  EXPECT_EQ(command->GetPointHandles().size(), 3u);
  user->Cancel();
}

// With the faces found from the neutral face, picking that face in the faces field goes the way
// of a face taken back: the draft keeps its inputs and its preview is computed again, light; a
// pick of another face is only refused.
TEST_F(DraftDefinitionWalk, PickingTheNeutralFaceWhileTheFacesComeFromItGoesTheRemovalWay) {
  QARPrtDraftModifyCom* command = Start("QARPrtDraftStandardCreateCom", false);
  ASSERT_TRUE(command);
  user->Check("SelectionByNeutral/SelectionByNeutral", true);
  user->PickCell("face", "Bottom");
  ASSERT_EQ(Labels(Draft()->GetNeutralElements(1)), Strings{"Bottom"});
  user->Select("ElementContMulti/Editor", "0");
  user->Apply();
  ASSERT_EQ(Flags(command), (std::vector<int>{1, 1, 0, 1}));
  const size_t journaled = Journal().size();
  user->PickCell("face", "Bottom");
  EXPECT_EQ(Flags(command), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(QARIDraft_var(Draft())->GetFaces().Size(), 0);
  EXPECT_EQ(Labels(Draft()->GetNeutralElements(1)), Strings{"Bottom"});
  EXPECT_EQ(Journal().size(), journaled);
  EXPECT_EQ(QARShownMessages(), Strings{});
  user->Cancel();
}

// The edit of a draft shows an arrow on each limiting element, placed for the level the draft was
// built at: before its bifurcation modification a planar face's arrow is signed by its plane, from
// it on the arrow stands on the face's own side.
TEST_F(DraftDefinitionWalk, TheEditsLimitingArrowsFollowTheDraftsBifurcationLevel) {
  for (const bool widget : {false, true}) {
    for (const auto& [level, z] : std::vector<std::pair<int, double>>{{4, -1.0}, {5, 1.0}}) {
      SCOPED_TRACE(std::to_string(level) + (widget ? " widget" : " classic"));
      Restart();
      QARPrtDraftModifyCom* creation = Start("QARPrtDraftStandardCreateCom", false);
      ASSERT_TRUE(creation);
      PickFrontAboutBottom(creation, false);
      user->Select("LimitingSelectorList/Editor", "0");
      user->PickCell("face", "Top");
      user->OK();
      ASSERT_TRUE(Draft());
      QARSpecObject::From(Draft().get())->SetAttribute("CreationLevel", level);
      QARSetVidDisplayRequired(widget);
      user->Edit("Draft.1");
      QARPrtDraftModifyCom* command = nullptr;
      for (QARCommand* c = QARCommandSelector::Get().GetInnermostCommand(); c && !command; c = c->GetFather())
        command = dynamic_cast<QARPrtDraftModifyCom*>(c);
      ASSERT_TRUE(command);
      ASSERT_EQ(command->GetLimitingArrows().size(), 1u);
      QARPrtFilletMultiAxis* arrow = command->GetLimitingArrows()[0];
      ASSERT_EQ(arrow->GetNbPoints(), 1);
      EXPECT_NEAR(arrow->GetSubDirection(1).GetZ(), z, 1e-9);
      user->Cancel();
    }
  }
}

// The add and remove material choice is offered for a standard cone draft whose parting is an
// element of its own: not while the parting is the neutral element, not for a variable draft.
TEST_F(DraftDefinitionWalk, TheClassicMaterialChoiceWaitsForAPartingElementOfItsOwn) {
  struct Case {
    const char* command;
    bool partingIsNeutral;
    int material;
  };
  for (const Case& c : {Case{"QARPrtDraftStandardCreateCom", true, QARDlgDisable},
                        Case{"QARPrtDraftStandardCreateCom", false, QARDlgEnable},
                        Case{"QARPrtDraftVariableCreateCom", false, QARDlgDisable}}) {
    SCOPED_TRACE(std::string(c.command) + (c.partingIsNeutral ? " parting is neutral" : ""));
    auto* command = dynamic_cast<QARPrtDialDraftModifyCom*>(Start(c.command, false));
    ASSERT_TRUE(command);
    user->Check("PartingEqNeutral/PartingEqNeutral", !c.partingIsNeutral);
    user->Check("PartingEqNeutral/PartingEqNeutral", c.partingIsNeutral);
    ASSERT_EQ(Draft()->GetPartingOption(), c.partingIsNeutral ? 1 : 0);
    user->PickCell("face", "Front");
    QARDialog* frame = command->GetPanel()->FindDialog("MaterialOptionFrame");
    if (!frame) {
      EXPECT_EQ(c.material, QARDlgDisable) << "no choice offered";
    } else {
      EXPECT_EQ(frame->GetSensitivity(), c.material);
    }
    user->Cancel();
  }
}

// A new angle typed for a constant draft is followed at once: the draft takes it, and an explicit
// preview gives way to the light one.
TEST_F(DraftDefinitionWalk, ATypedAngleGivesTheLightPreviewBack) {
  for (const bool widget : {false, true}) {
    SCOPED_TRACE(widget ? "widget" : "classic");
    QARPrtDraftModifyCom* command = Start("QARPrtDraftStandardCreateCom", widget);
    ASSERT_TRUE(command);
    PickFrontAboutBottom(command, widget);
    user->Apply();
    ASSERT_EQ(Flags(command), (std::vector<int>{1, 1, 0, 1}));
    user->Type(widget ? "DraftAngleCtrl" : "Angle", "7");
    EXPECT_NEAR(QARIDraft_var(Draft())->GetAngle(1), 7.0, 1e-9);
    EXPECT_EQ(Flags(command), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(command->GetOKSensitivity(), QARDlgEnable);
    user->Cancel();
  }
}

// Messages and resources are looked up in the command's own file first: the creation commands
// then the common creation file, the widget definition command through its bases.
TEST_F(DraftDefinitionWalk, EachCommandNamesItsResourceFilesInOrder) {
  for (const char* name :
       {"QARPrtDraftStandardCreateCom", "QARPrtDraftReflectCreateCom", "QARPrtDraftVariableCreateCom"}) {
    for (const char* context : {static_cast<const char*>(nullptr), "Functional"}) {
      SCOPED_TRACE(std::string(name) + " " + (context ? context : "null"));
      auto* creation =
          dynamic_cast<QARPrtDraftCreateCom*>(QARClassDictionary::Get().CreateByName(name, const_cast<char*>(context)));
      ASSERT_NE(creation, nullptr);
      EXPECT_STREQ(creation->GetResourceFilename(0), name);
      EXPECT_STREQ(creation->GetResourceFilename(-1), name);
      EXPECT_STREQ(creation->GetResourceFilename(1), "QARPrtDraftCreateCom");
      ASSERT_NE(creation->GetDefinitionCommand(), nullptr);
      EXPECT_EQ(creation->GetDefinitionCommand()->GetContextType(), context ? 5 : 0);
      creation->Release();
    }
  }
  QARSetVidDisplayRequired(true);
  auto* creation = dynamic_cast<QARPrtDraftCreateCom*>(
      QARClassDictionary::Get().CreateByName("QARPrtDraftStandardCreateCom", nullptr));
  ASSERT_NE(creation, nullptr);
  auto* widget = dynamic_cast<QARPrtVidDraftModifyCom*>(creation->GetDefinitionCommand());
  ASSERT_NE(widget, nullptr);
  const Strings expected{"QARPrtVidDraftModifyCom", "QARPrtVidDraftModifyCom", "QARPrtDraftModifyCom",
                         "QARPrtModifyDressupFeatureCmd", "QARPrtModifyCmd"};
  for (int level = -1; level <= 3; ++level)
    EXPECT_STREQ(widget->GetResourceFilename(level), expected[static_cast<size_t>(level + 1)].c_str()) << level;
  creation->Release();
}

}  // namespace
