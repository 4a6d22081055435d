// The revolution's preview: an older revolution's preparation first, then the host's preview build.
#include "revol/QAREPrtRevolPreviewVisu.h"

#include "framework/registration/QARPrtMetaClasses.h"
#include "qar/errors.h"
#include "qar/features/algoconfig.h"
#include "qar/features/revol.h"

QAR_PRT_IMPLEMENT_CLASS(QAREPrtRevolPreviewVisu, QARIPrtPreviewVisu, TypeOfClass_DataExtension, "Groove", "Shaft")

namespace {

// The modification level from which a revolution needs no preparation.
constexpr int kCurrentRevolLevel = 4;

}  // namespace

HRESULT QAREPrtRevolPreviewVisu::InternalBuildPreview(QARError*& error) {
  HRESULT result = E_FAIL;
  QARISpecObject_var feature(GetImpl());
  QARError* caught = QARXHContext::Catch([&] {
    auto configuration = QARHandle<QARMfAlgoConfig>::Adopt(QARMfAlgoConfigServices::GetConfiguration(feature.get()));
    const int level = configuration ? configuration->GetModificationLevel("ModifRevol1") : 0;
    if (QARIRevol_var revol(feature); level < kCurrentRevolLevel && revol) revol->PrepareOldFeature();
    result = QARExtPrtPreviewVisu::InternalBuildPreview(error);
  });
  if (!caught) return result;
  error = caught;
  return E_FAIL;
}
