// The tritangent fillet's creation: it has no radius of its own.
#include "fillet/launchers/QARPrtCreateTriFilletCommand.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/automation.h"
#include "qar/features/fillet.h"

// Creates a tritangent fillet through the base's CreateFilletOnFaces, supplying callbacks that
// make the fillet and place its three faces. The order of selection matters, since each position
// has its own role, and fillet_ has to be set before the faces are placed.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateTriFilletCommand, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

QARPrtCreateTriFilletCommand::QARPrtCreateTriFilletCommand(const char* context)
    : FilletCreationLauncher("CreateTriFillet", context, "QARPrtModifyTriFilletCommand") {}

bool QARPrtCreateTriFilletCommand::ActCreateFillet(void*) {
  RunCreation([&] {
    QARIPrtFilletFactory_var factory(GetActivePart());
    FacesFilletKind kind;
    kind.faceCount = 3;
    kind.highlight = true;
    kind.createFunctional = [this] { ActCreateFilletInFunctionalContext(); };
    kind.make = [&](bool surface, const QARISpecObject_var& on) {
      // Leaves the missing fillet for CreateFilletOnFaces to report.
      if (!factory) return QARISpecObject_var();
      return surface ? factory->CreateSurfaceTritangentFillet(nullptr, nullptr, nullptr, on)
                     : factory->CreateSolidTritangentFillet(nullptr, nullptr, nullptr, on);
    };
    kind.setFaces = [this](const std::vector<QARISpecObject_var>& faces) {
      QARITritangentFillet_var view(fillet_);
      // Slots keep their positions: if the second object gives no face, the second support stays
      // unset and the third face is still the one to remove, not moved up.
      if (faces[0]) view->SetFirstSupport(faces[0]);
      if (faces[1]) view->SetSecondSupport(faces[1]);
      if (faces[2]) view->SetFaceToRemove(faces[2]);
    };
    kind.surfaceMethod = "AddNewSurfaceTritangentFillet";
    kind.solidMethod = "AddNewSolidTritangentFillet";
    // settle and fillAfterFaces stay empty, as there is no radius to write back or to journal.
    kind.resultInterface = &OrvekTritangentFillet::ClassId();
    CreateFilletOnFaces(kind);
  });
  return true;
}

void QARPrtCreateTriFilletCommand::ActCreateFilletInFunctionalContext() {
  QARIPrtFunctionalFilletMaker_var maker = FunctionalFilletMaker();
  // fillet_ changes only when a functional fillet was made; a null maker gives a null handle and
  // skips the assignment.
  if (QARIPrtFunctionalTritangentFillet_var functional =
          maker ? QARIPrtFunctionalTritangentFillet_var(
                      maker->CreateFunctionalTritangentFillet(nullptr, nullptr, nullptr, nullptr, 5))
                : QARIPrtFunctionalTritangentFillet_var())
    fillet_ = functional->GetTritangentFillet();
}
