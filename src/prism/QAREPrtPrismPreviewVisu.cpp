// The prism's preview: the modeler's check first, then the host's preview build.
#include "prism/QAREPrtPrismPreviewVisu.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/errors.h"
#include "qar/features/prism.h"

QAR_PRT_IMPLEMENT_CLASS(QAREPrtPrismPreviewVisu, QARIPrtPreviewVisu, TypeOfClass_DataExtension, "Pad", "Pocket")

HRESULT QAREPrtPrismPreviewVisu::InternalBuildPreview(QARError*& error) {
  if (QARIPrtPrism_var prism(GetImpl()); prism && prism->CanBePreviewed() == 0) {
    error = new QARPrtPrismInputError(0x20001, "PrtPrismInp1", "QARPrtErrorMsg");
    return E_FAIL;
  }
  return QARExtPrtPreviewVisu::InternalBuildPreview(error);
}
