// The sketch-based definition command's services around its inputs: a face picked as a limit
// turned into a reference the limit can keep, the filter that keeps planes out of a limit, the unresolved elements of a profile, the
// over-constrained test of a sketch and the commands available while a sketch is edited.
#include "framework/QARPrtModifySketchBasedFeatureCmd.h"
#include "qar/errors.h"
#include "qar/features/outputplane.h"
#include "qar/features/part.h"
#include "qar/features/shape.h"

namespace {

[[noreturn]] void RefuseLimit(unsigned id, const char* key) {
  (new QARPrtLimitInputError(id, key, "QARPrtErrorMsg"))->Throw();
}

QARBaseUnknown* ImplOf(const QARISpecObject_var& object) { return object ? object->GetImpl() : nullptr; }

}  // namespace

void QARPrtModifySketchBasedFeatureCmd::_DecodeRsurSel(QARFeatureImportAgent* agent, QARISpecObject_var& result,
                                                       QARISpecObject_var& feature, int mode) {
  result = QARISpecObject_var();
  QARIRSur_var face(agent ? agent->GetElementValue() : nullptr);
  if (!face) return;

  QARISpecObject_var picked = face->GetFeature();
  QARISpecObject_var reference;
  if (QARIShapeInOutAccess_var(picked)) {
    // The feature whose result first holds the face is the one that made it.
    if (feature && ImplOf(picked) == ImplOf(feature)) RefuseLimit(0x20007, "PrtLimitInp7");
    QARISpecObject_var pickedBody = picked->GetFather();
    QARISpecObject_var featureBody = feature ? feature->GetFather() : QARISpecObject_var();
    if (pickedBody && ImplOf(pickedBody) != ImplOf(featureBody)) {
      QARIPrtContainer_var container(feature ? feature->GetFeatContainer() : QARBaseUnknown_var());
      QARIPrtPart_var part(container ? container->GetPart() : QARISpecObject_var());
      QARISpecObject_var mainBody = part ? part->GetMainTool() : QARISpecObject_var();
      if (!mainBody || ImplOf(pickedBody) != ImplOf(mainBody)) RefuseLimit(0x20008, "PrtLimitInp8");
      reference = QARIShapeInOutAccess_var(picked)->GetResult();
    } else if (QARIShapeInOutAccess_var inOut{feature}) {
      reference = inOut->GetInputShape();
    }
  }

  QARIFeaturize_var featurize(face);
  if (!featurize) return;
  const unsigned featurizeMode = static_cast<unsigned>(mode);
  if (reference)
    result = mode > 0 ? featurize->FeaturizeR(reference, featurizeMode) : featurize->FeaturizeR(reference);
  else
    result = mode > 0 ? featurize->Featurize(featurizeMode) : featurize->Featurize();
}

bool QARPrtModifySketchBasedFeatureCmd::IsNotAnOutputPlane(QARDialogAgent* agent, void*) {
  auto* importAgent = dynamic_cast<QARFeatureImportAgent*>(agent);
  if (!importAgent) return false;
  QARPathElement* path = importAgent->GetValue();
  QARBaseUnknown* element = path ? path->FindElement(QARISpecObject::ClassName()) : nullptr;
  return !dynamic_cast<QARPlane*>(element) && !IsFeatureAnOutputPlane(element);
}

void QARPrtModifySketchBasedFeatureCmd::ResolveProfile(QARIPrtProfile_var& profile, int& count) {
  if (!profile) return;
  for (int i = 1; i <= profile->GetElementCount(); ++i) {
    QARISpecObject_var element = profile->GetElement(i);
    QARIMfBRep_var brep(element);
    if (!brep || SUCCEEDED(brep->IsAvailable())) continue;
    ++count;
    AddUnresolvedInISO(element);
  }
}

bool IsSketchOverConstrained(QARISpecObject_var element) {
  QARIPrtProfile_var profile(element);
  const int count = profile ? profile->GetElementCount() : 0;
  QARListValQARISpecObject_var constraints;
  for (int i = 1; i <= count; ++i) {
    if (QARIDescendants_var descendants{profile->GetElement(i)}) descendants->GetAllChildren("QARIDimCst", constraints);
    for (int k = 1; k <= constraints.Size(); ++k) {
      QARICst_var constraint(constraints[k]);
      QARI2DConstraint_var constraint2D(constraint);
      QARI2DCstDiagnostic_var diagnostic(constraint2D);
      if (diagnostic && diagnostic->GetStatus() == QARCstOverConstrained) return true;
    }
  }
  return false;
}

void InitializeSketchListCommand(QAREditAgent* agent) {
  if (!agent) return;
  auto* commands = new QARStackableCommandSet();
  QARListValQARString names;
  QARSketcherCommands::GetListOfCommands(names);
  for (int i = 1; i <= names.Size(); ++i) commands->AddCommand(names[i]);
  for (const char* name : {"FileNew", "FileOpen", "FileSave", "Cut", "Copy", "Paste", "Delete", "QARFormvaneDatumMode"})
    commands->AddCommand(name);
  agent->SetCommandSet(commands);
  commands->Release();
}
