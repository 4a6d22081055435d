// The solid combine's preview: built by the host once the feature's check lets it.
#include "solidcombine/QAREPrtSolidCombinePreviewVisu.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/errors.h"
#include "qar/features/solidcombine.h"

QAR_PRT_IMPLEMENT_CLASS(QAREPrtSolidCombinePreviewVisu, QARIPrtPreviewVisu, TypeOfClass_DataExtension, "SolidCombine")

HRESULT QAREPrtSolidCombinePreviewVisu::InternalBuildPreview(QARError*& error) {
  if (QARIPrtSolidCombine_var computed{GetImpl()}; computed && computed->CheckPreview() == 0)
    return QARExtPrtPreviewVisu::InternalBuildPreview(error);
  error = new QARPrtSolidCombineInputError(0x20001, "PrtSolCombInp1", "QARPrtErrorMsg");
  return E_FAIL;
}
