// The face-face fillet's creation.
#include "fillet/launchers/QARPrtCreateFaceFilletCommand.h"

#include "fillet/base/QARPrtModifyBaseFilletCommand.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/automation.h"
#include "qar/errors.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"

QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateFaceFilletCommand, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

QARPrtCreateFaceFilletCommand::QARPrtCreateFaceFilletCommand(const char* context)
    : FilletCreationLauncher("CreateFaceFillet", context, "QARPrtModifyFaceFilletCommand") {}

bool QARPrtCreateFaceFilletCommand::ActCreateFillet(void*) {
  RunCreation([&] {
    QARIPrtFilletFactory_var factory(GetActivePart());
    std::vector<QARISpecObject_var> faces(2);
    QARISpecObject_var feature;
    if (GetContextCode() == 5) {
      ActCreateFilletInFunctionalContext();
      RequireFunctionalFillet();
    }
    if (IsShapeOrVolume()) {
      faces = TakeSelectedFaces(
          2, false,
          [&](const QARISpecObject_var& on) {
            return factory ? factory->CreateSurfaceFaceFillet(nullptr, nullptr, DefaultRadius(), on)
                           : QARISpecObject_var();
          },
          feature);
      EmptySelection();
    }
    if (!fillet_) {
      if (factory)
        fillet_ = IsShapeOrVolume() ? factory->CreateSurfaceFaceFillet(nullptr, nullptr, DefaultRadius(), feature)
                                    : factory->CreateSolidFaceFillet(nullptr, nullptr, DefaultRadius(), feature);
      if (!fillet_) (new QARPrtCloseInputError(0x20002, "PrtCloseInp2", "QARPrtErrorMsg"))->Throw(__FILE__, __LINE__);
    } else if (IsShapeOrVolume()) {
      QARIFaceFillet_var view(fillet_);
      if (faces[0]) view->SetFirstFace(faces[0]);
      if (faces[1]) view->SetSecondFace(faces[1]);
    }
    QARIFaceFillet_var view(fillet_);
    view->SetRadius(view->GetRadius());
    const bool surface = IsShapeOrVolume();
    WriteCreationEntry(
        surface ? "AddNewSurfaceFaceFillet" : "AddNewSolidFaceFillet", 4,
        [&](QARICallTrac2* entry) {
          // The faces actually taken, so that the macro replays this fillet.
          entry->SetObjectArgument(1, FirstArgument(faces[0]).get(), 1, 1);
          entry->SetObjectArgument(2, ReferenceOrNull(faces[1]).get(), 1, 1);
          entry->SetRealArgument(3, view->GetRadius());
        },
        OrvekFaceFillet::ClassId());
    WriteRelimitationEntry();
    GetDefinition()->SetFillet(fillet_);
  });
  return true;
}

void QARPrtCreateFaceFilletCommand::ActCreateFilletInFunctionalContext() {
  QARIPrtFunctionalFilletMaker_var maker = FunctionalFilletMaker();
  if (QARIPrtFunctionalFaceFillet_var functional =
          maker ? QARIPrtFunctionalFaceFillet_var(maker->CreateFunctionalFaceFillet(nullptr, nullptr, 5.0, nullptr, 5))
                : QARIPrtFunctionalFaceFillet_var())
    fillet_ = functional->GetFaceFillet();
}
