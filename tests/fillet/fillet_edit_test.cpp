// The edition of existing fillets: the edit extension of each kind, the definition command it
// builds by radius kind and context, the surfacic services' first refusal, and an edition that
// has no definition command to run.
#include <string>
#include <vector>

#include "FilletScenarioFixture.h"
#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "fillet/launchers/FilletEditCommand.h"
#include "qar/editextensions.h"
#include "qar/engine.h"
#include "qar/features/draftfillet.h"
#include "qar/features/fillet.h"
#include "qar/path.h"
#include "qar/settings.h"
#include "qar/statecommand.h"

namespace {

using Lines = std::vector<std::string>;

// The helpers go from a fillet to its edit command and back: a fillet made by the factory is
// turned into a spec object, and its QARIEdit extension is activated on a path to it. The tests
// then either look into the command that comes back and release it without starting it, or hand it
// to the command selector and drive it to its end with OK or Cancel.
class FilletEditTest : public FilletScenarioTest {
 protected:
  // The path lives only for the activation, so the caller is left with the command alone. A test
  // that does not start the command releases it itself.
  QARCommand* Edit(QARSpecObject* fillet) {
    QARPathElement* path = QARPickPathOfFeature(fillet);
    QARCommand* command = QARIEdit_var(fillet)->Activate(path);
    path->Release();
    return command;
  }
  QARSpecObject* Made(QARISpecObject_var fillet) { return QARSpecObject::From(fillet.get()); }
};

TEST_F(FilletEditTest, TheDefinitionCommandFollowsTheRadiusKindTheSwitchAndTheFilletsContext) {
  QARIPrtFilletFactory_var factory(box.part);
  // The radius type is written only to fillets that answer to QARIEdgeFillet, so the 0 in the face
  // and tritangent rows has no effect on them.
  struct Case {
    QARSpecObject* fillet;
    int radiusType;
    int oldConstantCommand;
    const char* definition;
    int context;
  };
  // The switch matters to constant fillets only: with it at 1 the variable fillet still gets the
  // variable command, while a constant one gets QARPrtModifyFilletCommand. With it at 0, the
  // constant fillet of radius type 0 is defined by the variable command too. The factory argument
  // 1 in the fourth row is what turns the expected context from part to shape.
  const std::vector<Case> cases = {
      {Made(factory->CreateVarRadEdgeFillet(0)), 1, 1, "QARPrtModifyVarFilletCommand", QARPrtPanelCmd::PartContext},
      {Made(factory->CreateConstRadEdgeFillet(0)), 0, 0, "QARPrtModifyVarFilletCommand", QARPrtPanelCmd::PartContext},
      {Made(factory->CreateConstRadEdgeFillet(0)), 2, 1, "QARPrtModifyFilletCommand", QARPrtPanelCmd::PartContext},
      {Made(factory->CreateConstRadEdgeFillet(1)), 0, 1, "QARPrtModifyFilletCommand", QARPrtPanelCmd::ShapeContext},
      {Made(factory->CreateSolidFaceFillet(nullptr, nullptr, 2.0, nullptr)), 0, 0, "QARPrtModifyFaceFilletCommand",
       QARPrtPanelCmd::PartContext},
      {Made(factory->CreateSurfaceTritangentFillet(nullptr, nullptr, nullptr, nullptr)), 0, 0,
       "QARPrtModifyTriFilletCommand", QARPrtPanelCmd::ShapeContext},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.definition + std::string(" on ") + c.fillet->GetName().str());
    if (QARIEdgeFillet_var edge = QARIEdgeFillet_var(c.fillet)) edge->SetRadiusType(c.radiusType);
    // The switch has to be set before the edit command is made, because the definition is read
    // below from a command that is never started.
    force_old_cst_fillet_cmd = c.oldConstantCommand;
    QARCommand* command = Edit(c.fillet);
    auto* edit = dynamic_cast<FilletEditCommand*>(command);
    ASSERT_TRUE(edit);
    QARPrtModifyBaseFilletCommand* definition = edit->GetDefinition();
    ASSERT_TRUE(definition);
    EXPECT_STREQ(definition->IsA(), c.definition);
    EXPECT_EQ(definition->GetContextType(), c.context);
    EXPECT_EQ(Made(definition->GiveMyFeature()), c.fillet);
    // The edition's resources follow the kind of fillet and not its definition command: the four
    // edge rows expect the same name, although two different definition commands serve them.
    const char* edition = c.fillet->IsSubTypeOf("FaceFillet")         ? "QARPrtEditFaceFilletCommand"
                          : c.fillet->IsSubTypeOf("TritangentFillet") ? "QARPrtEditTriFilletCommand"
                                                                      : "QARPrtEditFilletCommand";
    EXPECT_EQ(ResourceChain(command), Lines{edition});
    command->Release();
  }
}

TEST_F(FilletEditTest, AFilletOfAnUnknownRadiusKindEndsItsEditionInTheErrorPanelWithoutChange) {
  QARSpecObject* fillet = Made(QARIPrtFilletFactory_var(box.part)->CreateConstRadEdgeFillet(0));
  // The table above covers the kinds 0, 1 and 2; with 3 no definition command fits, and the
  // edition ends as soon as it is started.
  QARIEdgeFillet_var(fillet)->SetRadiusType(3);
  QARCommand* command = QARCommandSelector::Get().StartCommand(Edit(fillet));
  EXPECT_FALSE(IsRunning(command));
  EXPECT_EQ(ShownErrorKeys(), Lines{"PrtFilletNoDefinition"});
  EXPECT_EQ(Fillets(), Lines{"ConstRadEdgeFillet.1"});
}

TEST_F(FilletEditTest, OKInTheEditionKeepsTheFilletAndCancelTakesTheChangesBack) {
  QARSpecObject* fillet = Made(QARIPrtFilletFactory_var(box.part)->CreateVarRadEdgeFillet(0));
  // A fillet of an edge, which OK can make.
  QARPathElement* cell = QARPickPathOfCell(box.pad, "Top/Front");
  // The edge is given to the fillet before the first edition starts, so it is not among the
  // changes that Cancel takes back, and the second edition can still end with OK.
  QARListValQARISpecObject_var edges;
  edges.Append(QARIFeaturize_var(cell->GetLeafElement())->Featurize());
  cell->Release();
  QARIEdgeFillet_var(fillet)->SetEdges(edges);
  QARCommand* edition = QARCommandSelector::Get().StartCommand(Edit(fillet));
  ASSERT_TRUE(IsRunning(edition));
  // The radius is written straight to the fillet while the edition runs. Cancel must bring back
  // 0.0, the value from before the edition; the same change under OK stays at 7.0.
  QARIEdgeFillet_var(fillet)->SetRadius(7.0);
  PressCancel();
  EXPECT_FALSE(IsRunning(edition));
  EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetRadius(), 0.0);
  edition = QARCommandSelector::Get().StartCommand(Edit(fillet));
  QARIEdgeFillet_var(fillet)->SetRadius(7.0);
  PressOK();
  EXPECT_FALSE(IsRunning(edition));
  EXPECT_EQ(QARIEdgeFillet_var(fillet)->GetRadius(), 7.0);
}

// The surfacic user-experience services, taking every edition offered to them.
int surfacicAsked = 0;
// Returning 1 claims the edition, and the command then comes from Edit, recognisable by its name.
// The count is kept outside the class because the instances are created through the dictionary,
// where the test has no hold on them.
class TakingSurfacicServices : public QARISurfacicUEServices {
 public:
  int TakesEdition(QARPathElement*) override {
    ++surfacicAsked;
    return 1;
  }
  QARCommand* Edit(QARPathElement*) override { return new QARStateCommand("SurfacicEdition"); }
};

TEST_F(FilletEditTest, EdgeAndFaceFilletsAreOfferedToTheSurfacicServicesWithoutASwitchTritangentOnesNever) {
  QARFillDictionary::RegisterFunctionCreation("QARSurfacicUEServices",
                                              []() -> QARBaseUnknown* { return new TakingSurfacicServices; });
  QARIPrtFilletFactory_var factory(box.part);
  // The second member is the name of the command expected from the surfacic services, or null
  // where they must not be asked and the fillet's own edit command is due.
  const std::vector<std::pair<QARSpecObject*, const char*>> cases = {
      {Made(factory->CreateConstRadEdgeFillet(0)), "SurfacicEdition"},
      {Made(factory->CreateSolidFaceFillet(nullptr, nullptr, 2.0, nullptr)), "SurfacicEdition"},
      {Made(factory->CreateSolidTritangentFillet(nullptr, nullptr, nullptr, nullptr)), nullptr}};
  // Kept at 0 for every row, so the offer is shown not to depend on this setting being on.
  prt_new_velmor = 0;
  for (const auto& [fillet, surfacic] : cases) {
    SCOPED_TRACE(fillet->GetName().str());
    // Counted afresh for each fillet: an edge or face fillet must ask exactly once, a tritangent
    // one not at all.
    surfacicAsked = 0;
    QARCommand* command = Edit(fillet);
    ASSERT_TRUE(command);
    EXPECT_EQ(surfacicAsked, surfacic ? 1 : 0);
    if (surfacic)
      EXPECT_EQ(std::string(command->GetName()), surfacic);
    else
      EXPECT_TRUE(dynamic_cast<FilletEditCommand*>(command));
    command->Release();
  }
  QARClassDictionary::Get().RemoveCreationByName("QARSurfacicUEServices");
}

}  // namespace
