// The face-face fillet's creation.
#include "fillet/launchers/QARPrtCreateFaceFilletCommand.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/automation.h"
#include "qar/features/fillet.h"
#include "qar/journal.h"

// Creates a face-face fillet by filling a FacesFilletKind with callbacks and letting the base's
// CreateFilletOnFaces call them in its own order. The callbacks share fillet_: it must be set
// before the faces, the radius or the journal argument are handled, since each of them converts it
// again. RunCreation surrounds the whole body, so an error raised in any callback ends the
// creation.
QAR_PRT_IMPLEMENT_CLASS(QARPrtCreateFaceFilletCommand, QARMMUIStateCommand, TypeOfClass_Implementation, "QARNull")

QARPrtCreateFaceFilletCommand::QARPrtCreateFaceFilletCommand(const char* context)
    : FilletCreationLauncher("CreateFaceFillet", context, "QARPrtModifyFaceFilletCommand") {}

bool QARPrtCreateFaceFilletCommand::ActCreateFillet(void*) {
  RunCreation([&] {
    QARIPrtFilletFactory_var factory(GetActivePart());
    FacesFilletKind kind;
    kind.faceCount = 2;
    kind.createFunctional = [this] { ActCreateFilletInFunctionalContext(); };
    kind.make = [&](bool surface, const QARISpecObject_var& on) {
      // A null result here is not an error yet; CreateFilletOnFaces turns it into "PrtCloseInp2".
      if (!factory) return QARISpecObject_var();
      return surface ? factory->CreateSurfaceFaceFillet(nullptr, nullptr, DefaultRadius(), on)
                     : factory->CreateSolidFaceFillet(nullptr, nullptr, DefaultRadius(), on);
    };
    kind.setFaces = [this](const std::vector<QARISpecObject_var>& faces) {
      QARIFaceFillet_var view(fillet_);
      // Both slots exist because faceCount is 2, but either may be null; a null one leaves that
      // side of the fillet unset.
      if (faces[0]) view->SetFirstFace(faces[0]);
      if (faces[1]) view->SetSecondFace(faces[1]);
    };
    kind.settle = [this] {
      QARIFaceFillet_var view(fillet_);
      view->SetRadius(view->GetRadius());
    };
    kind.surfaceMethod = "AddNewSurfaceFaceFillet";
    kind.solidMethod = "AddNewSolidFaceFillet";
    kind.fillAfterFaces = [this](QARICallTrac2* entry) {
      // The two faces fill arguments 1 and 2, so the radius goes third.
      entry->SetRealArgument(3, QARIFaceFillet_var(fillet_)->GetRadius());
    };
    kind.resultInterface = &OrvekFaceFillet::ClassId();
    // The make callback holds the local factory by reference, so kind must not be used after this
    // body returns.
    CreateFilletOnFaces(kind);
  });
  return true;
}

void QARPrtCreateFaceFilletCommand::ActCreateFilletInFunctionalContext() {
  QARIPrtFunctionalFilletMaker_var maker = FunctionalFilletMaker();
  // Without a maker or a functional fillet, fillet_ is left untouched. The radius here is a fixed
  // 5.0, whereas the factory's creations take DefaultRadius, which follows the model's scale.
  if (QARIPrtFunctionalFaceFillet_var functional =
          maker ? QARIPrtFunctionalFaceFillet_var(maker->CreateFunctionalFaceFillet(nullptr, nullptr, 5.0, nullptr, 5))
                : QARIPrtFunctionalFaceFillet_var())
    fillet_ = functional->GetFaceFillet();
}
