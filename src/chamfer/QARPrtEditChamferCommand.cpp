// The chamfer's edit launcher: the definition command on the chamfer, in the chamfer's context.
#include "chamfer/QARPrtEditChamferCommand.h"

#include "chamfer/QARPrtModifyChamferCommand.h"
#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/features/chamfer.h"

// Resolves the feature to its chamfer, derives the context string from it, and builds a definition
// command that already holds that chamfer. DefinitionFor does this while the constructor's base
// arguments are evaluated, so the helpers are free functions that need no finished object.
QAR_PRT_IMPLEMENT_CLASS(QARPrtEditChamferCommand, QARPrtEditCom, TypeOfClass_Implementation, "QARNull")

namespace {

// The chamfer to edit: the one a functional chamfer carries, else the feature itself.
QARISpecObject_var ChamferOf(const QARISpecObject_var& feature, bool& functional) {
  if (QARIPrtFunctionalChamfer_var carrier{feature}) {
    functional = true;
    return carrier->GetChamferFeature();
  }
  // A chamfer handed in directly can still sit under a functional one, so its father decides.
  QARSpecObject* spec = QARSpecObject::From(feature.get());
  QARSpecObject* father = spec ? spec->GetFatherObject() : nullptr;
  functional = father && QARIPrtFunctionalChamfer_var(QARISpecObject_var(father));
  return feature;
}

QARString EditedContextOf(const QARISpecObject_var& chamfer, bool functional) {
  // Being functional outranks the chamfer's own context type, which is then not read.
  if (functional) return "Functional";
  QARIChamfer_var modeler(chamfer);
  const int type = modeler ? modeler->GetContextType() : 0;
  if (type == 1) return "SHAPE";
  if (type == 4) return "Volume";
  return "Velmor";
}

QARPrtModifyChamferCommand* DefinitionFor(const QARISpecObject_var& feature) {
  bool functional = false;
  const QARISpecObject_var chamfer = ChamferOf(feature, functional);
  const QARString context = EditedContextOf(chamfer, functional);
  auto* definition = new QARPrtModifyChamferCommand(0, &context);
  // Set before the command starts, because BuildGraph leads to cancel when it has no chamfer.
  definition->SetChamfer(chamfer);
  return definition;
}

}  // namespace

QARPrtEditChamferCommand::QARPrtEditChamferCommand(QARISpecObject_var feature)
    : QARPrtEditCom(feature, DefinitionFor(feature)) {
  SetRepeatMode(0);
}

const char* QARPrtEditChamferCommand::GetResourceFilename(int level) const {
  return level <= 0 ? "QARPrtEditChamferCommand" : QARPrtEditCom::GetResourceFilename(level - 1);
}
