// The prism's preview: the modeler's check first, then the host's preview build.
#include "prism/QAREPrtPrismPreviewVisu.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/errors.h"
#include "qar/features/prismpreview.h"

QAR_PRT_IMPLEMENT_CLASS(QAREPrtPrismPreviewVisu, QARIPrtPreviewVisu, TypeOfClass_DataExtension, "Pad", "Pocket")

HRESULT QAREPrtPrismPreviewVisu::InternalBuildPreview(QARError*& error) {
  if (QARPrtPrismRefusesPreview(GetImpl())) {
    error = new QARPrtPrismInputError(0x20001, "PrtPrismInp1", "QARPrtErrorMsg");
    return E_FAIL;
  }
  return QARExtPrtPreviewVisu::InternalBuildPreview(error);
}
