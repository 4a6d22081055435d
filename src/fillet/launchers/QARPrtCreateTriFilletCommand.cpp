// The tritangent fillet's creation: it has no radius of its own.
#include "fillet/launchers/QARPrtCreateTriFilletCommand.h"

#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/automation.h"
#include "qar/errors.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateTriFilletCommand, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

QARPrtCreateTriFilletCommand::QARPrtCreateTriFilletCommand(const char* context)
    : FilletCreationLauncher("CreateTriFillet", context, "QARPrtModifyTriFilletCommand") {}

bool QARPrtCreateTriFilletCommand::ActCreateFillet(void*) {
  RunCreation([&] {
    QARIPrtFilletFactory_var factory(GetActivePart());
    std::vector<QARISpecObject_var> faces(3);
    QARISpecObject_var feature;
    if (GetContextCode() == 5) {
      ActCreateFilletInFunctionalContext();
      RequireFunctionalFillet();
    }
    if (IsShapeOrVolume()) {
      faces = TakeSelectedFaces(
          3, true,
          [&](const QARISpecObject_var& on) {
            return factory ? factory->CreateSurfaceTritangentFillet(nullptr, nullptr, nullptr, on)
                           : QARISpecObject_var();
          },
          feature);
      EmptySelection();
    }
    if (!fillet_) {
      if (factory)
        fillet_ = IsShapeOrVolume() ? factory->CreateSurfaceTritangentFillet(nullptr, nullptr, nullptr, nullptr)
                                    : factory->CreateSolidTritangentFillet(nullptr, nullptr, nullptr, nullptr);
      if (!fillet_) (new QARPrtCloseInputError(0x20002, "PrtCloseInp2", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
    } else if (IsShapeOrVolume()) {
      QARITritangentFillet_var view(fillet_);
      if (faces[0]) view->SetFirstSupport(faces[0]);
      if (faces[1]) view->SetSecondSupport(faces[1]);
      if (faces[2]) view->SetFaceToRemove(faces[2]);
    }
    const bool surface = IsShapeOrVolume();
    WriteCreationEntry(
        surface ? "AddNewSurfaceTritangentFillet" : "AddNewSolidTritangentFillet", 4,
        [&](QARICallTrac2* entry) {
          // The faces actually taken, so that the macro replays this fillet.
          entry->SetObjectArgument(1, FirstArgument(faces[0]).get(), 1, 1);
          entry->SetObjectArgument(2, ReferenceOrNull(faces[1]).get(), 1, 1);
          entry->SetObjectArgument(3, ReferenceOrNull(faces[2]).get(), 1, 1);
        },
        OrvekTritangentFillet::ClassId());
    WriteRelimitationEntry();
    GetDefinition()->SetFillet(fillet_);
  });
  return true;
}

void QARPrtCreateTriFilletCommand::ActCreateFilletInFunctionalContext() {
  QARIPrtFunctionalFilletMaker_var maker = FunctionalFilletMaker();
  if (QARIPrtFunctionalTritangentFillet_var functional =
          maker ? QARIPrtFunctionalTritangentFillet_var(
                      maker->CreateFunctionalTritangentFillet(nullptr, nullptr, nullptr, nullptr, 5))
                : QARIPrtFunctionalTritangentFillet_var())
    fillet_ = functional->GetTritangentFillet();
}
