// The four fillet creation commands, started as the host starts them with a context string: the
// fillet they make from the selection or without it, the journal of the creation, OK and Cancel
// of the definition command they drive, and their failures.
#include <string>
#include <vector>

#include "FilletScenarioFixture.h"
#include "fillet/commands/QARPrtModifyFaceFilletCommand.h"
#include "fillet/commands/QARPrtModifyTriFilletCommand.h"
#include "fillet/launchers/QARPrtCreateFilletCommand.h"
#include "fillet/variable/QARPrtModifyVarFilletCommand.h"
#include "qar/commandheader.h"
#include "qar/editor.h"
#include "qar/engine.h"
#include "qar/errors.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/features/shape.h"
#include "qar/graphicproperties.h"
#include "qar/journal.h"
#include "qar/selection.h"
#include "qar/settings.h"
#include "testkit/QARTestCaseName.h"
#include "testkit/QARUserGestures.h"

namespace {

using Lines = std::vector<std::string>;

struct PartCase {
  const char* command;
  const char* context;
  const char* definition;
  const char* fillet;
  Lines journal;
  std::vector<const char*> preselected;  // cells of the pad
  Lines taken;                           // the definition command's journal of the preselection
};

class FilletPartContextTest : public FilletScenarioTest, public testing::WithParamInterface<PartCase> {};

// The launcher makes the fillet without inputs and leaves the selection to the definition
// command, which takes it as its own picks.
TEST_P(FilletPartContextTest, MakesASolidFilletWithoutInputsLeavesTheSelectionToTheDefinitionAndOKKeepsIt) {
  const PartCase& c = GetParam();
  for (const char* cell : c.preselected) QARPreselectInView(box.pad, cell);
  QARCommand* started = Start(c.command, c.context);
  ASSERT_TRUE(IsRunning(started));
  EXPECT_EQ(ResourceChain(started), Lines{c.command});
  ASSERT_TRUE(Definition());
  EXPECT_STREQ(Definition()->IsA(), c.definition);
  const QARISpecObject_var fillet = HandedFillet();
  ASSERT_TRUE(fillet);
  EXPECT_EQ(QARSpecObject::From(fillet.get())->GetName().str(), c.fillet);
  EXPECT_EQ(QARIMf3DBehavior_var(fillet)->IsASolid(), S_OK);
  Lines journal = c.journal;
  journal.insert(journal.end(), c.taken.begin(), c.taken.end());
  EXPECT_EQ(Journal(), journal);
  PressOK();
  EXPECT_FALSE(IsRunning(started));
  EXPECT_EQ(Fillets(), Lines{c.fillet});
  EXPECT_EQ(Journal(), journal);
}

TEST_P(FilletPartContextTest, CancelInTheDefinitionCommandTakesTheFilletAndItsJournalBack) {
  const PartCase& c = GetParam();
  QARCommand* started = Start(c.command, c.context);
  ASSERT_TRUE(HandedFillet());
  PressCancel();
  EXPECT_FALSE(IsRunning(started));
  EXPECT_TRUE(Fillets().empty());
  EXPECT_TRUE(Journal().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FilletPartContextTest,
    testing::Values(
        PartCase{
            "QARPrtCreateFilletCommand",
            "PART",
            "QARPrtModifyVarFilletCommand",
            "ConstRadEdgeFillet.1",
            {"constRadEdgeFillet1 = part1.AddNewSolidEdgeFilletWithConstantRadius(Nothing, 1, 2)"},
            {"Top/Front"},
            // The pick journals the panel's propagation, then the edge.
            {"constRadEdgeFillet1.put_EdgePropagation 1", "constRadEdgeFillet1.AddObjectToFillet ref(reference1)"}},
        PartCase{"QARPrtCreateVarFilletCommand",
                 "PARTCHORDAL",
                 "QARPrtModifyVarFilletCommand",
                 "VarRadEdgeFillet.1",
                 {"varRadEdgeFillet1 = part1.AddNewSolidEdgeFilletWithVaryingRadius(Nothing, 1, 1, 5)"},
                 {"Top/Front"},
                 // The edge's vertices take the panel's value: a point at each.
                 {"varRadEdgeFillet1.put_EdgePropagation 1", "varRadEdgeFillet1.put_FilletVariation 1",
                  "varRadEdgeFillet1.AddEdgeToFillet ref(reference1), 2",
                  "varRadEdgeFillet1.AddImposedVertex ref(pointOnEdge1), 2",
                  "varRadEdgeFillet1.AddImposedVertex ref(pointOnEdge2), 2"}},
        PartCase{"QARPrtCreateFaceFilletCommand",
                 "PART",
                 "QARPrtModifyFaceFilletCommand",
                 "FaceFillet.1",
                 {"faceFillet1 = part1.AddNewSolidFaceFillet(Nothing, Nothing, 5)"},
                 {"Top", "Front"},
                 {"faceFillet1.put_FirstFace ref(reference1)", "faceFillet1.put_SecondFace ref(reference2)"}},
        PartCase{"QARPrtCreateTriFilletCommand",
                 nullptr,
                 "QARPrtModifyTriFilletCommand",
                 "TritangentFillet.1",
                 {"tritangentFillet1 = part1.AddNewSolidTritangentFillet(Nothing, Nothing, Nothing)"},
                 {"Top", "Bottom", "Front"},
                 {"tritangentFillet1.put_FirstFace ref(reference1)", "tritangentFillet1.put_SecondFace ref(reference2)",
                  "tritangentFillet1.put_FaceToRemove ref(reference3)"}}),
    [](const testing::TestParamInfo<PartCase>& info) {
      return QARTestCaseName({info.param.command, info.param.context ? info.param.context : "NoContext"});
    });

}  // namespace

namespace {

class FilletSelectionTest : public FilletScenarioTest {
 protected:
  // The labels of the cells the featurized elements designate.
  static Lines Labels(const QARListValQARISpecObject_var& elements) {
    Lines labels;
    for (int i = 1; i <= elements.Size(); ++i) {
      QARListValQARBaseUnknown_var accesses;
      QARIMfBRep_var(elements[i])->GetBRepElements(accesses);
      labels.push_back(QARIBRepAccess_var(accesses[1])->GetCell()->GetLabel());
    }
    return labels;
  }
  static std::string Label(const QARISpecObject_var& element) {
    QARListValQARISpecObject_var one;
    if (element) one.Append(element);
    return element ? Labels(one).front() : "";
  }
};

TEST_F(FilletSelectionTest, TheShapeContextGivesTheSharpEdgesOfTheFirstEdgesFeatureAndJournalsTheLastOne) {
  QARPreselectInView(seamed, "Top/Front/Left");
  QARPreselectInView(other, "Top/Front");  // another feature: ignored
  QARPreselectInView(seamed, "Front/Right");
  QARCommand* started = Start("QARPrtCreateFilletCommand", "SHAPE");
  ASSERT_TRUE(IsRunning(started));
  QARISpecObject_var fillet = HandedFillet();
  ASSERT_TRUE(fillet);
  EXPECT_EQ(Labels(QARIEdgeFillet_var(fillet)->GetEdges()), (Lines{"Top/Front/Left", "Front/Right"}));
  EXPECT_EQ(QARIMf3DBehavior_var(fillet)->IsASurface(), S_OK);
  EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetRadius(), 5.0);
  EXPECT_EQ(QARIFilletBoundary_var(fillet)->GetBoundaryRelimitation(), 2);
  EXPECT_EQ(SelectedCount(), 0);
  EXPECT_EQ(Journal(),
            (Lines{"constRadEdgeFillet1 = part1.AddNewSurfaceEdgeFilletWithConstantRadius(ref(reference1), 1, 5)",
                   "constRadEdgeFillet1.put_FilletBoundaryRelimitation 2"}));
}

TEST_F(FilletSelectionTest, TheVolumeContextWritesNoRelimitationAndANoSelectionShapeFilletJournalsNoEdge) {
  QARPreselectInView(seamed, "Top/Left");
  Start("QARPrtCreateFilletCommand", "Volume");
  EXPECT_EQ(Journal(),
            (Lines{"constRadEdgeFillet1 = part1.AddNewSurfaceEdgeFilletWithConstantRadius(ref(reference1), 1, 5)"}));
  PressCancel();
  QARMacroJournal::StartRecording();
  Start("QARPrtCreateFilletCommand", "SHAPE");
  ASSERT_TRUE(HandedFillet());
  EXPECT_EQ(QARIEdgeFillet_var(HandedFillet())->GetEdges().Size(), 0);
  // No relimitation was chosen: none is journaled.
  EXPECT_EQ(Journal(), (Lines{"constRadEdgeFillet1 = part1.AddNewSurfaceEdgeFilletWithConstantRadius(Nothing, 1, 2)"}));
}

struct RefusalCase {
  const char* command;
  const char* context;
  std::vector<const char*> cells;  // of the seamed box, or of the solid box when solid is set
  bool solid;
  int sharpSwitch;
  const char* key;
  int highlighted;
};

class FilletRefusalTest : public FilletSelectionTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(FilletRefusalTest, TheErrorIsShownTheElementHighlightedAndNoFilletIsLeft) {
  const RefusalCase& c = GetParam();
  f_sharp_cso = c.sharpSwitch;
  for (const char* cell : c.cells) QARPreselectInView(c.solid ? box.pad : seamed, cell);
  QARCommand* started = Start(c.command, c.context);
  // The definition command, handed no fillet, has nothing to define and ends the launcher.
  EXPECT_FALSE(IsRunning(started));
  EXPECT_EQ(ShownErrorKeys(), Lines{c.key});
  EXPECT_EQ(HighlightedCount(), c.highlighted);
  EXPECT_TRUE(Fillets().empty());
  EXPECT_TRUE(Journal().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Selections, FilletRefusalTest,
    testing::Values(
        RefusalCase{"QARPrtCreateFilletCommand", "SHAPE", {"Top/Front", "Top/Seam"}, false, 0, "PrtFilletInp1", 1},
        // Under f_sharp_cso the smooth edge is told about once all edges were taken.
        RefusalCase{"QARPrtCreateFilletCommand", "SHAPE", {"Top/Seam", "Top/Front"}, false, 1, "PrtFilletInp1", 1},
        RefusalCase{"QARPrtCreateFilletCommand", "SHAPE", {"Top/Front/Seam"}, false, 0, "PrtFilletInp2", 1},
        RefusalCase{"QARPrtCreateFilletCommand", "SHAPE", {"Top/Front"}, true, 0, "PrtFilletInp35", 1},
        RefusalCase{"QARPrtCreateVarFilletCommand", "SHAPE", {"Top/Seam", "Top/Front"}, false, 0, "PrtFilletInp1", 1},
        RefusalCase{"QARPrtCreateVarFilletCommand", "Volume", {"Top/Front"}, true, 0, "PrtFilletInp35", 1},
        RefusalCase{"QARPrtCreateFaceFilletCommand", "SHAPE", {"Top"}, true, 0, "PrtFilletInp7", 0},
        RefusalCase{"QARPrtCreateTriFilletCommand", "SHAPE", {"Top"}, true, 0, "PrtFilletInp7", 1}),
    [](const testing::TestParamInfo<RefusalCase>& info) {
      std::string cells;
      for (const char* cell : info.param.cells) cells += std::string(cells.empty() ? "" : "_") + cell;
      return QARTestCaseName({info.param.command, info.param.context, cells, info.param.solid ? "Solid" : "Seamed",
                              info.param.sharpSwitch ? "SharpSwitch" : "", info.param.key});
    });

TEST_F(FilletSelectionTest, TheVariableRadiusCommandDropsLaterSmoothEdgesAndGivesEachEdgeTheRadius) {
  QARPreselectInView(seamed, "Top/Front/Left");
  QARPreselectInView(seamed, "Top/Seam");
  QARPreselectInView(seamed, "Top/Back/Right");
  Start("QARPrtCreateVarFilletCommand", "SHAPECHORDAL");
  QARISpecObject_var fillet = HandedFillet();
  ASSERT_TRUE(fillet);
  EXPECT_TRUE(ShownErrorKeys().empty());
  EXPECT_EQ(Labels(QARIEdgeFillet_var(fillet)->GetEdges()), (Lines{"Top/Front/Left", "Top/Back/Right"}));
  EXPECT_EQ(QARIPrtEdgeFillet_var(fillet)->GetChordal(), 1);
  // A variable-radius fillet in every context.
  EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetRadiusType(), 1);
  EXPECT_TRUE(Definition()->IsInShapeContext());
  EXPECT_EQ(Journal(),
            (Lines{"varRadEdgeFillet1 = part1.AddNewSurfaceEdgeFilletWithVaryingRadius(ref(reference1), 1, 1, 2)",
                   "varRadEdgeFillet1.put_FilletBoundaryRelimitation 2"}));
}

TEST_F(FilletSelectionTest, FaceAndTritangentFilletsTakeTheFacesOfTheFirstFeatureAndJournalTheFacesTaken) {
  QARPreselectInView(seamed, "TopLeft");
  QARPreselectInView(other, "Top");  // another feature: its slot stays empty
  QARPreselectInView(seamed, "Front");
  QARPreselectInView(seamed, "Back");  // past the three a tritangent fillet looks at
  Start("QARPrtCreateTriFilletCommand", "SHAPE");
  QARITritangentFillet_var tritangent(HandedFillet());
  ASSERT_TRUE(tritangent);
  EXPECT_EQ(Label(tritangent->GetFirstSupport()), "TopLeft");
  EXPECT_FALSE(tritangent->GetSecondSupport());
  EXPECT_EQ(Label(tritangent->GetFaceToRemove()), "Front");
  EXPECT_EQ(Journal(), (Lines{"tritangentFillet1 = part1.AddNewSurfaceTritangentFillet(ref(reference1), Nothing, "
                              "ref(reference2))",
                              // the definition command's ends relimitation of a shape fillet; its
                              // trim option, the fillet's already, is not written again
                              "tritangentFillet1.put_FilletBoundaryRelimitation 2"}));
  PressCancel();

  QARMacroJournal::StartRecording();
  QARPreselectInView(seamed, "TopLeft");
  QARPreselectInView(seamed, "Right");
  Start("QARPrtCreateFaceFilletCommand", "Volume");
  QARIFaceFillet_var faces(HandedFillet());
  ASSERT_TRUE(faces);
  EXPECT_EQ(Label(faces->GetFirstFace()), "TopLeft");
  EXPECT_EQ(Label(faces->GetSecondFace()), "Right");
  EXPECT_EQ(Journal(), (Lines{"faceFillet1 = part1.AddNewSurfaceFaceFillet(ref(reference1), ref(reference2), 5)"}));
  EXPECT_EQ(SelectedCount(), 0);
}

TEST_F(FilletSelectionTest, AnEdgeFirstGivesAFaceFilletWithoutFaces) {
  QARPreselectInView(seamed, "Top/Left");
  Start("QARPrtCreateFaceFilletCommand", "SHAPE");
  QARIFaceFillet_var faces(HandedFillet());
  ASSERT_TRUE(faces);
  EXPECT_FALSE(faces->GetFirstFace());
  EXPECT_EQ(QARIMf3DBehavior_var(HandedFillet())->IsASurface(), S_OK);
  EXPECT_EQ(SelectedCount(), 0);
}

TEST_F(FilletSelectionTest, TheFunctionalContextWithoutAFunctionalBodyEndsCancelledAfterSayingSo) {
  for (const char* command : {"QARPrtCreateFilletCommand", "QARPrtCreateVarFilletCommand",
                              "QARPrtCreateFaceFilletCommand", "QARPrtCreateTriFilletCommand"}) {
    SCOPED_TRACE(command);
    QARCommand* started = Start(command, "Functional");
    EXPECT_FALSE(IsRunning(started));
    EXPECT_TRUE(Fillets().empty());
    EXPECT_TRUE(Journal().empty());
  }
  EXPECT_EQ(ShownErrorKeys(), (Lines{"PrtInp15", "PrtInp15", "PrtInp15", "PrtInp15"}));
}

// A definition command whose checks refuse the first fillet it is handed, as with a fillet the
// command cannot work on: the library's command takes it, then raises the host error.
template <class Command>
class RefusingDefinition : public Command {
 public:
  using Command::Command;
  void SetFillet(QARISpecObject_var fillet) override {
    Command::SetFillet(fillet);
    if (!fillet || refused_) return;
    refused_ = true;
    (new QARPrtFilletInputError(0x20003, "PrtFilletInp3", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
  }

 private:
  bool refused_ = false;
};

template <class Command>
QARBaseUnknown* MakeRefusing(void* argument) {
  return new RefusingDefinition<Command>(static_cast<const QARPrtFilletDefinitionRequest*>(argument));
}

// The refusing definition commands under the library's names for the life of the object.
class RefusingDefinitions {
 public:
  RefusingDefinitions() {
    for (const auto& [name, creation] : kRefusing) {
      registered_.push_back(QARClassDictionary::Get().GetNamedCreation(name));
      QARClassDictionary::Get().AddNamedCreation(name, creation);
    }
  }
  ~RefusingDefinitions() {
    for (size_t i = 0; i < registered_.size(); ++i)
      QARClassDictionary::Get().AddNamedCreation(kRefusing[i].first, registered_[i]);
  }
  RefusingDefinitions(const RefusingDefinitions&) = delete;
  RefusingDefinitions& operator=(const RefusingDefinitions&) = delete;

 private:
  static constexpr std::pair<const char*, QARCreationFunction> kRefusing[] = {
      {"QARPrtModifyVarFilletCommand", &MakeRefusing<QARPrtModifyVarFilletCommand>},
      {"QARPrtModifyFaceFilletCommand", &MakeRefusing<QARPrtModifyFaceFilletCommand>},
      {"QARPrtModifyTriFilletCommand", &MakeRefusing<QARPrtModifyTriFilletCommand>}};
  std::vector<QARCreationFunction> registered_;
};

// The definition command refuses the fillet it is handed: the error is shown, the fillet and its
// journal are taken back, and the command, left without a fillet, ends the launcher.
TEST_F(FilletSelectionTest, AFilletRefusedByItsDefinitionCommandIsRemovedAndLetGo) {
  const RefusingDefinitions refusing;
  Lines shown;
  for (const char* command : {"QARPrtCreateFilletCommand", "QARPrtCreateVarFilletCommand",
                              "QARPrtCreateFaceFilletCommand", "QARPrtCreateTriFilletCommand"}) {
    shown.push_back("PrtFilletInp3");
    QARCommand* started = Start(command, "PART");
    EXPECT_FALSE(IsRunning(started)) << command;
    EXPECT_EQ(ShownErrorKeys(), shown) << command;
    EXPECT_TRUE(Fillets().empty()) << command;
    EXPECT_TRUE(Journal().empty()) << command;
  }
}

TEST_F(FilletSelectionTest, WithoutARegisteredDefinitionCommandTheLauncherEndsInTheErrorPanel) {
  // The constant-radius definition command taken out of the dictionary for this test.
  const QARCreationFunction registered = QARClassDictionary::Get().GetNamedCreation("QARPrtModifyFilletCommand");
  QARClassDictionary::Get().RemoveNamedCreation("QARPrtModifyFilletCommand");
  const int kept = force_old_cst_fillet_cmd;
  force_old_cst_fillet_cmd = 1;
  QARCommand* started = Start("QARPrtCreateFilletCommand", "PART");
  EXPECT_FALSE(IsRunning(started));
  force_old_cst_fillet_cmd = kept;
  QARClassDictionary::Get().AddNamedCreation("QARPrtModifyFilletCommand", registered);
  EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletNoDefinition"});
  EXPECT_TRUE(Fillets().empty());
}

TEST_F(FilletSelectionTest, AReplacedDefinitionCommandIsDestroyed) {
  auto* command = static_cast<QARPrtCreateFilletCommand*>(
      QARClassDictionary::Get().CreateByName("QARPrtCreateFilletCommand", const_cast<char*>("PART")));
  QARPrtModifyBaseFilletCommand* replacement = QARPrtMakeFilletDefinition("QARPrtModifyFilletCommand", 1, "PART");
  command->SetModifyFilletCommand(replacement);
  QARCommandSelector::Get().StartCommand(command);
  QARProcessDelayedDestructions();
  // The definition command replaced is gone (the session's leak check sees any left alive).
  EXPECT_EQ(command->GetDefinition(), replacement);
  EXPECT_STREQ(replacement->IsA(), "QARPrtModifyFilletCommand");
  EXPECT_EQ(QARSpecObject::From(replacement->GiveMyFeature().get())->GetName().str(), "ConstRadEdgeFillet.1");
}

}  // namespace

namespace {

// What becomes of a surface fillet and its support when the variable-radius command ends: on OK
// the support is shown or hidden as the fillet trims it and the fillet asked to go right after its
// support does; a cancelled creation touches neither.
TEST_F(FilletSelectionTest, TheVariableRadiusFilletTakesItsPlaceOnlyWhenTheDefinitionEndsByOK) {
  struct Case {
    bool ok;
    int trimSupport;
    Lines children;
    QARShowAttr support;
  };
  const std::vector<Case> cases = {
      {true, 0, {"Surface.1", "VarRadEdgeFillet.1", "Surface.2"}, QARShow},
      {true, 1, {"Surface.1", "VarRadEdgeFillet.1", "Surface.2"}, QARNoShow},
      {false, 0, {"Surface.1", "Surface.2"}, QARShow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ok ? "OK" : "Cancel");
    if (&c != &cases.front()) {  // a new part for each case
      TearDown();
      SetUp();
    }
    QARIGraphicProperties_var(seamed)->SetShowAttr(c.trimSupport ? QARShow : QARNoShow);
    QARPreselectInView(seamed, "Top/Front/Left");
    Start("QARPrtCreateVarFilletCommand", "SHAPE");
    QARSpecObject* fillet = QARSpecObject::From(HandedFillet().get());
    ASSERT_TRUE(fillet);
    fillet->SetAttribute("InsertMode", 1);
    QARIFillet_var(fillet)->SetTrimSupport(c.trimSupport);
    const QARShowAttr before = c.trimSupport ? QARShow : QARNoShow;
    if (c.ok)
      PressOK();
    else
      PressCancel();
    Lines children;
    for (const auto& child : surfaces->GetChildren()) children.push_back(child->GetName().ConvertToChar());
    EXPECT_EQ(children, c.children);
    QARShowAttr shown = QARShow;
    QARIGraphicProperties_var(seamed)->GetShowAttr(shown);
    EXPECT_EQ(shown, c.ok ? c.support : before);
  }
}

}  // namespace

namespace {

// A variable fillet made while the datum mode is checked leaves, once OK'd, only the datum of its
// result in the set of its support; cancelled, nothing; outside the datum mode the fillet stays.
// A fillet in datum mode that has no result to keep stays too, rather than vanish with the user's
// work.
TEST_F(FilletSelectionTest, AFilletMadeInDatumModeLeavesItsDatumInPlaceOfItselfOnceOK) {
  struct Case {
    const char* name;
    bool datumMode;
    bool result;
    bool ok;
    Lines children;
    Lines fillets;
  };
  const Lines kept = {"Surface.1", "VarRadEdgeFillet.1", "Surface.2"};
  const std::vector<Case> cases = {
      {"datum mode, OK", true, true, true, {"Surface.1", "VolumeDatum.1", "Surface.2"}, {}},
      {"datum mode, Cancel", true, true, false, {"Surface.1", "Surface.2"}, {}},
      {"datum mode, no result", true, false, true, kept, {"VarRadEdgeFillet.1"}},
      {"no datum mode", false, true, true, kept, {"VarRadEdgeFillet.1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != &cases.front()) {  // a new part for each case
      TearDown();
      SetUp();
    }
    QARCommandHeader::Declare("QARFormvaneDatumMode")->SetChecked(c.datumMode);
    QARPreselectInView(seamed, "Top/Front/Left");
    Start("QARPrtCreateVarFilletCommand", "SHAPE");
    QARSpecObject* fillet = QARSpecObject::From(HandedFillet().get());
    ASSERT_TRUE(fillet);
    EXPECT_EQ(fillet->HasAttribute("DatumMode"), c.datumMode ? 1 : 0);
    fillet->SetAttribute("InsertMode", 1);
    if (c.result) fillet->SetAttribute("Body", QARBaseUnknown_var(seamed->GetObject("Body")));
    if (c.ok)
      PressOK();
    else
      PressCancel();
    Lines children;
    for (const auto& child : surfaces->GetChildren()) children.push_back(child->GetName().ConvertToChar());
    EXPECT_EQ(children, c.children);
    for (const auto& child : surfaces->GetChildren())
      if (child->IsSubTypeOf("VolumeDatum")) {
        EXPECT_TRUE(child->GetObject("Body")) << "the datum holds the result";
      }
    EXPECT_EQ(Fillets(), c.fillets);
    EXPECT_EQ(ShownErrorKeys(), Lines{});
  }
}

}  // namespace

namespace {

// How a sharp edge picked for a fillet is featurized under the two intersect-edge settings of the
// user's selection filter: as an edge of its feature, as an intersection the fillet featurizes
// itself (following the generated edges), or as a C1 intersection that stands for the whole
// meeting of the features (flag set, hanging on no element).
TEST_F(FilletSelectionTest, TheIntersectEdgeSettingsDecideHowThePickedEdgeIsFeaturized) {
  struct Case {
    const char* name;
    const char* command;
    const char* context;
    bool intersection, c1, singleEdge, subElementMode;
    const char* type;
    int mode;
    int flag;
    bool keepsReference;
    int propagation;  // -1: the fillet's own
  };
  const int temporary = MfTemporaryBody;
  const int c1 = MfFeaturizeC1Intersection | MfTemporaryBody;
  const std::vector<Case> cases = {
      {"no setting", "QARPrtCreateFilletCommand", "SHAPE", false, false, false, false, "MfREdge", temporary, 0, false,
       -1},
      {"intersections", "QARPrtCreateFilletCommand", "SHAPE", true, false, false, false, "MfIntersectionEdge",
       MfFeaturizeIntersection | MfTemporaryBody, 0, true, 8},
      {"C1 intersections", "QARPrtCreateFilletCommand", "SHAPE", true, true, false, true, "MfIntersectionEdge", c1, 1,
       false, 0},
      {"C1, single sub-elements", "QARPrtCreateFilletCommand", "SHAPE", false, true, true, true, "MfIntersectionEdge",
       c1 | MfFeaturizeSubElement, 1, false, 1},
      {"C1, sub-element mode off", "QARPrtCreateFilletCommand", "SHAPE", false, true, true, false, "MfIntersectionEdge",
       c1, 1, false, 0},
      {"volume context", "QARPrtCreateFilletCommand", "Volume", true, true, false, false, "MfREdge", temporary, 0,
       false, -1},
      {"variable, intersections", "QARPrtCreateVarFilletCommand", "SHAPE", true, false, false, false,
       "MfIntersectionEdge", c1, 1, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != &cases.front()) {  // a new part for each case
      TearDown();
      SetUp();
    }
    const QARIMmiPartInfrastructurePreferencesAtt_var filter = QARUserSelectionFilter();
    ASSERT_TRUE(filter);
    if (c.intersection) filter->SwitchOnIntersectEdgeSelection(2, true);
    if (c.c1) filter->SwitchOnC1IntersectEdgeSelection(2, true);
    SingleEdgeActivation = c.singleEdge ? 1 : 0;
    QARAfrSelectionModeHeader::Declare("USMHGeometry")->SetChecked(c.subElementMode);
    QARPreselectInView(seamed, "Top/Front/Left");
    Start(c.command, c.context);
    QARISpecObject_var fillet = HandedFillet();
    ASSERT_TRUE(fillet);
    const int ownPropagation = QARIEdgeFillet_var(fillet)->GetPropagation();
    QARListValQARISpecObject_var edges = QARIEdgeFillet_var(fillet)->GetEdges();
    ASSERT_EQ(edges.Size(), 1);
    QARSpecObject* edge = QARSpecObject::From(edges[1].get());
    EXPECT_EQ(edge->GetType().str(), c.type);
    EXPECT_EQ(Label(edges[1]), "Top/Front/Left");
    EXPECT_EQ(edge->GetInteger("FeaturizeMode"), c.mode);
    if (QARIMfIntersectionEdge_var intersection{edges[1].get()}) {
      EXPECT_EQ(intersection->GetIntersectionFlag(), c.flag);
      EXPECT_EQ(static_cast<bool>(intersection->GetReferenceElement()), c.keepsReference);
    }
    if (c.propagation >= 0) {
      EXPECT_EQ(ownPropagation, c.propagation);
    }
    SingleEdgeActivation = 0;
  }
}

}  // namespace
